// GamePlayState.cpp: the game's state set as a whole and shown: at the start, after an undo and wherever
// the driver or a test sets a game up; and the move check over it.
#include "engine/World.h"
#include "game/frame/GameRandom.h"
#include "game/play/GamePlay.h"
#include "game/play/Timer.h"
#include "game/score/ScoreManager.h"

namespace game {

void GamePlay::SetState(GameState state) {
    state_ = std::move(state);
    GameRandom::Streams(world()) = state_.random;
    fitNowhere_ = FitNowhere(rules, state_);
    Show(false);
}

void GamePlay::CheckMoves() {
    TurnEvents checked = game::CheckMoves(rules, state_);
    fitNowhere_ = std::move(checked.fitNowhere);
    OnMovesChecked.raise();
    PlayEnding(checked);
}

void GamePlay::Show(bool animateTray) {
    OnShown.raise(animateTray);
    if (ScoreManager* score = ScoreManager::Find(world())) score->Show(state_);
    if (timeSlider) timeSlider->Show(state_);
}

}  // namespace game
