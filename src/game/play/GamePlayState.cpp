// GamePlayState.cpp: the game on screen as one GameState value, the form undo and the saved game keep.
#include "engine/World.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/play/GamePlay.h"
#include "game/play/Timer.h"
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

}  // namespace game
