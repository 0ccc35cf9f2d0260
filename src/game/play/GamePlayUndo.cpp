// GamePlayUndo.cpp: the rules controller's one-step undo: the state kept at each drop and going back to it.
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/board/Block.h"
#include "game/core/Turn.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/GamePlay.h"
#include "game/score/ScoreManager.h"
#include "game/tray/BlockShapeSpawner.h"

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
    BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    const GameState restored = Undone(State(), *gameStateData);
    const std::vector<BoardCell>& cells = restored.boardState.cells;
    for (std::size_t i = 0; i < cells.size() && i < blockGrid.size(); ++i) {
        Block& cell = *blockGrid[i];
        // A bomb stays as it is (the rule leaves it on the board).
        if (cell.isBomb) continue;
        if (!cells[i].isFilled) {
            cell.BreakBlock();
            continue;
        }
        if (cell.blockImage) {
            // A break mark may still pulse on the cell, and a burst may have moved its picture.
            engine::tween::kill(cell.blockImage->node());
            cell.blockImage->node().setLocalPosition({0, 0});
        }
        cell.SetBlockImage(cells[i].blockID, cells[i].blockType);
    }
    if (tray) tray->Undo(restored);
    if (ScoreManager* score = ScoreManager::Find(world())) score->SetScore(restored.score);
    undoCount = 0;
    CheckUndoCount();
}

void GamePlay::CheckUndoCount() {
    if (GamePlayUI* display = GamePlayUI::Find(world())) display->SetActiveUndoButton(undoCount > 0);
}

}  // namespace game
