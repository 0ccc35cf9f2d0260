// GamePlayUndo.cpp: the game's one-step undo: back to the state kept at the last drop.
#include "engine/World.h"
#include "game/core/Turn.h"
#include "game/play/GamePlay.h"

namespace game {

void GamePlay::Undo() {
    if (!gameStateData || undoCount == 0) return;
    SetState(Undone(state_, *gameStateData));
    undoCount = 0;
    CheckUndoCount();
}

void GamePlay::CheckUndoCount() {
    OnUndoChanged.raise(undoCount > 0);
}

}  // namespace game
