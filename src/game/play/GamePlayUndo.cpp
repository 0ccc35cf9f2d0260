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
    GameState& kept = gameStateData.emplace();
    // A clear still breaking its cells has scored them already: the kept board is the board as it will
    // stand once that clear is done, so an undo never brings back what it took.
    kept.boardState = SettledBoard();
    // The shape being dropped is still in its slot, so the tray's part holds it.
    if (const BlockShapeSpawner* tray = BlockShapeSpawner::Find(world())) tray->SetCurrentState(kept);
    if (const ScoreManager* score = ScoreManager::Find(world())) kept.score = score->Score;
    undoCount = 1;
    CheckUndoCount();
}

void GamePlay::Undo() {
    if (!gameStateData || undoCount == 0) return;
    BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    GameState now;
    now.boardState = ReadBoard();
    now.containerState.resize(tray ? tray->ShapeContainers.size() : 0);
    const GameState restored = Undone(now, *gameStateData);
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
