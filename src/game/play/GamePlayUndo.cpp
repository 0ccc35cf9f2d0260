// GamePlayUndo.cpp: the rules controller's one-step undo: the snapshot at each drop and going back to it.
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/board/Block.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/GamePlay.h"
#include "game/score/ScoreManager.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

void GamePlay::SetCurrentState() {
    // A clear still breaking its cells has scored them already: the snapshot is the board as it will
    // stand once that clear is done, so an undo never brings back what it took.
    gameStateData.boardState = SettledBoard();
    const std::vector<BoardCell>& settled = gameStateData.boardState->cells;
    gameStateData.blockImageSprites.clear();
    gameStateData.blockImageSprites.reserve(blockGrid.size());
    for (std::size_t i = 0; i < blockGrid.size(); ++i) {
        const Block* cell = blockGrid[i];
        const bool stays = i < settled.size() && settled[i].isFilled;
        gameStateData.blockImageSprites.push_back(stays && cell->blockImage ? cell->blockImage->picture : nullptr);
    }
    // The shape being dropped is still in its slot, so the tray's part holds it.
    if (BlockShapeSpawner* tray = BlockShapeSpawner::Find(world())) tray->SetCurrentState(gameStateData);
    if (const ScoreManager* score = ScoreManager::Find(world())) gameStateData.score = score->Score;
    undoCount = 1;
    CheckUndoCount();
}

void GamePlay::Undo() {
    if (!gameStateData.boardState || undoCount == 0) return;
    const std::vector<BoardCell>& cells = gameStateData.boardState->cells;
    for (std::size_t i = 0; i < cells.size() && i < blockGrid.size(); ++i) {
        Block& cell = *blockGrid[i];
        // Bombs are not taken back: one that came after the drop stays where it is, counter and all, and
        // the cell of one the drop's clear removed comes back empty, not as a filled cell without a bomb.
        if (cell.isBomb) continue;
        const bool wasBomb = cells[i].isBomb;
        const BoardCell saved = wasBomb ? BoardCell{} : cells[i];
        cell.blockID = saved.blockID;
        cell.blockType = saved.blockType;
        cell.isFilled = saved.isFilled;
        if (!cell.blockImage) continue;
        engine::Image& image = *cell.blockImage;
        // A break mark may still pulse on the cell, and a burst may have moved its picture.
        engine::tween::kill(image.node());
        image.node().setLocalPosition({0, 0});
        image.picture = !wasBomb && i < gameStateData.blockImageSprites.size() ? gameStateData.blockImageSprites[i] : nullptr;
        image.color = engine::Color::white().withAlpha(saved.isFilled ? 1.0f : 0.0f);
    }
    if (BlockShapeSpawner* tray = BlockShapeSpawner::Find(world())) tray->Undo(gameStateData);
    if (ScoreManager* score = ScoreManager::Find(world())) score->SetScore(gameStateData.score);
    undoCount = 0;
    CheckUndoCount();
}

void GamePlay::CheckUndoCount() {
    if (GamePlayUI* display = GamePlayUI::Find(world())) display->SetActiveUndoButton(undoCount > 0);
}

}  // namespace game
