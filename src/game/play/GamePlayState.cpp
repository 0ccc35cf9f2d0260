// GamePlayState.cpp: the game's state put on screen: the cells, the tray, the score and the countdown
// drawn from it, at the start, after an undo and wherever the driver or a test sets a game up.
#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/board/Block.h"
#include "game/frame/GameRandom.h"
#include "game/play/GamePlay.h"
#include "game/play/Timer.h"
#include "game/score/ScoreManager.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

void GamePlay::SetState(GameState state) {
    state_ = std::move(state);
    GameRandom::Streams(world()) = state_.random;
    fitNowhere_ = FitNowhere(rules, state_);
    Show(false);
}

void GamePlay::CheckMoves() {
    const TurnEvents checked = game::CheckMoves(rules, state_);
    fitNowhere_ = checked.fitNowhere;
    ShowMoveCheck();
    PlayEnding(checked);
}

void GamePlay::ShowCells() {
    const std::vector<BoardCell>& cells = state_.boardState.cells;
    for (std::size_t i = 0; i < cells.size() && i < blockGrid.size(); ++i) {
        const BoardCell& kept = cells[i];
        Block& cell = *blockGrid[i];
        if (kept.isBomb) {
            if (!cell.isBomb || cell.bombCounter != kept.bombCounter) cell.ConvertToBomb(kept.bombCounter);
            continue;
        }
        if (!kept.isFilled) {
            // A cell still showing a block, or a clear's picture on its way out, is emptied at once.
            if (cell.isFilled || (cell.blockImage && cell.blockImage->picture)) cell.BreakBlock();
            continue;
        }
        if (cell.isBomb) cell.BreakBlock();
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
}

void GamePlay::Show(bool animateTray) {
    ShowCells();
    if (BlockShapeSpawner* tray = BlockShapeSpawner::Find(world())) tray->Show(state_, animateTray);
    ShowMoveCheck();
    if (ScoreManager* score = ScoreManager::Find(world())) score->Show(state_);
    if (timeSlider) timeSlider->Show(state_);
}

}  // namespace game
