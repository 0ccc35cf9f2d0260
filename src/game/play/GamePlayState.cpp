// GamePlayState.cpp: the game on screen as one GameState value, the form undo and the saved game keep,
// and putting such a value back on screen.
#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/board/Block.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/play/GamePlay.h"
#include "game/play/Timer.h"
#include "game/save/SavedGameDocument.h"
#include "game/score/ScoreManager.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

GameState GamePlay::State() const {
    GameState state;
    state.mode = GameController::gameMode(world());
    // A clear still breaking its cells has scored them already: the state is the board once it is done.
    state.boardState = SettledBoard();
    if (const BlockShapeSpawner* tray = BlockShapeSpawner::Find(world())) tray->SetCurrentState(state);
    if (const ScoreManager* score = ScoreManager::Find(world())) {
        state.score = score->Score;
        state.progress = {score->Level, score->exp};
    }
    state.MoveCount = MoveCount;
    if (timeSlider) {
        state.timeRemaining = timeSlider->timeRemaining;
        state.timerRunning = timeSlider->IsTicking();
    }
    state.TotalRescueDone = TotalRescueDone;
    state.TotalFreeRescueDone = TotalFreeRescueDone;
    if (ending.OfferUp()) state.rescueOffer = ending.reason();
    state.random = GameRandom::Streams(world());
    return state;
}

void GamePlay::Show(const GameState& state, bool animateTray) {
    const std::vector<BoardCell>& cells = state.boardState.cells;
    for (std::size_t i = 0; i < cells.size() && i < blockGrid.size(); ++i) {
        const BoardCell& kept = cells[i];
        Block& cell = *blockGrid[i];
        if (kept.isBomb) {
            if (!cell.isBomb || cell.bombCounter != kept.bombCounter) cell.ConvertToBomb(kept.bombCounter);
            continue;
        }
        if (cell.isBomb) continue;
        if (!kept.isFilled) {
            // A cell still showing a block, or a clear's picture on its way out, is emptied at once.
            if (cell.isFilled || (cell.blockImage && cell.blockImage->picture)) cell.BreakBlock();
            continue;
        }
        if (cell.blockImage) {
            // A break mark may still pulse on the cell, and a burst may have moved its picture.
            engine::tween::kill(cell.blockImage->node());
            cell.blockImage->node().setLocalPosition({0, 0});
        }
        if (kept.blockType != BlockType::NONE)
            cell.SetBlockImage(kept.blockID, kept.blockType);
        else
            cell.ConvertToFilledBlock(kept.blockID);
    }
    // The tray's new colour classes are drawn from the game's sources.
    GameRandom::Streams(world()) = state.random;
    if (BlockShapeSpawner* tray = BlockShapeSpawner::Find(world())) tray->Show(state, animateTray);
    if (ScoreManager* score = ScoreManager::Find(world())) score->SetScore(state.score);
    MoveCount = state.MoveCount;
    TotalRescueDone = state.TotalRescueDone;
    TotalFreeRescueDone = state.TotalFreeRescueDone;
    if (savedgame::HasCountdown(state.mode) && timeSlider) timeSlider->timeRemaining = state.timeRemaining;
}

}  // namespace game
