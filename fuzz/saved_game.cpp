// Any text stored as a mode's saved game, laid out as the next game of that mode on the real game-play
// screen. The first byte picks the mode. The game must come up (a fresh one when the text cannot be
// resumed) with no cell both a bomb and coloured, and a score and a move count that are not negative.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzScene.h"
#include "engine/World.h"
#include "game/board/Block.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/hud/PlayView.h"
#include "game/play/GamePlay.h"
#include "game/save/GameProgressManager.h"
#include "game/score/ScoreManager.h"

namespace {

constexpr game::GameMode kModes[] = {game::GameMode::CLASSIC, game::GameMode::TIMED, game::GameMode::BLAST,
                                     game::GameMode::CHALLENGE};

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "saved game fault: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::Scene* g = new fuzzing::Scene;
    if (size == 0) return 0;
    const game::GameMode mode = kModes[data[0] % std::size(kModes)];
    g->prefs.setString(game::GameProgressManager::Key(mode), std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    game::GameController::gameMode(g->world) = mode;
    auto& stack = game::StackManager::Instance(g->world);
    stack.ActivateGamePlay();
    for (int i = 0; i < 3; ++i) g->session.step();

    const game::GamePlay* play = game::GamePlay::Find(g->world);
    Check(play != nullptr, "no game on screen");
    const game::PlayView* view = game::PlayView::Find(g->world);
    Check(view != nullptr, "no board on screen");
    for (const game::Block* b : view->blockGrid) Check(!(b->isBomb && b->blockType != game::BlockType::NONE), "a cell is a bomb and coloured");
    Check(play->State().MoveCount >= 0, "a negative move count");
    if (const game::ScoreManager* score = game::ScoreManager::Find(g->world)) Check(score->Score >= 0, "a negative score");

    stack.DeactivateGamePlay();
    stack.Pop("GamePlay");
    g->session.step();
    g->platform.logs.clear();
    return 0;
}
