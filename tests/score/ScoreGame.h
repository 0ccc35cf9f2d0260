// ScoreGame.h: a game of any mode on the real scene, for the score and head-up display tests, with the
// clips played and the coin balance at hand, and points scored as the rules score a drop's and shown.
#pragma once

#include <algorithm>
#include <string>

#include "Harness.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/GameController.h"
#include "game/core/Turn.h"
#include "game/frame/StackManager.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/GamePlay.h"
#include "game/score/ScoreManager.h"

namespace score_testing {

struct ScoreGame {
    testing_support::Harness h;
    game::ScoreManager* score = nullptr;
    game::GamePlayUI* hud = nullptr;
    game::GameState scored;  // the game as the points scored here leave it

    explicit ScoreGame(game::GameMode mode = game::GameMode::CLASSIC, testing_support::HarnessOptions options = {})
        : h(std::move(options)) {
        game::GameController::gameMode(h.world) = mode;
        game::StackManager::Instance(h.world).ActivateGamePlay();
        h.step();
        h.step();
        score = game::ScoreManager::Find(h.world);
        hud = game::GamePlayUI::Find(h.world);
        scored = game::GamePlay::Find(h.world)->State();
    }

    // `points` scored by the rules and shown as a move's, counting up.
    void Score(int points) {
        game::TurnEvents events;
        game::AddScore(scored, events, points);
        score->ShowTurn(scored, events);
    }
    // The game's score set at once, as an undo or a resume sets it.
    void SetScore(int points) {
        game::GamePlay& play = *game::GamePlay::Find(h.world);
        game::GameState state = play.State();
        state.score = points;
        play.SetState(state);
        scored.score = points;
    }

    int coins() { return game::CurrencyManager::Instance(h.world).GetCoinBalance(); }
    int played(const std::string& clip) {
        const auto& all = h.world.playedClips();
        return static_cast<int>(std::count(all.begin(), all.end(), clip));
    }
    bool shown(const std::string& path) const {
        engine::Node* n = h.find(path);
        return n && n->activeInHierarchy();
    }
};

}  // namespace score_testing
