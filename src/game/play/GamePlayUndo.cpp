// GamePlayUndo.cpp: the rules controller's one-step undo: the state kept at each drop and going back to it.
#include "engine/World.h"
#include "game/core/Turn.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/GamePlay.h"

namespace game {

void GamePlay::SetCurrentState() {
    // The state's board is the board as the running clears leave it, so an undo never brings back what
    // they took; the shape being dropped is still in its slot, so the kept tray holds it.
    gameStateData = State();
    undoCount = 1;
    CheckUndoCount();
}

void GamePlay::Undo() {
    if (!gameStateData || undoCount == 0) return;
    Show(Undone(State(), *gameStateData), false);
    undoCount = 0;
    CheckUndoCount();
}

void GamePlay::CheckUndoCount() {
    if (GamePlayUI* display = GamePlayUI::Find(world())) display->SetActiveUndoButton(undoCount > 0);
}

}  // namespace game
