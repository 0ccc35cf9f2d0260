// GameBoardGenerator.cpp: the layout of the grid: cell sizes and positions, area numbers and shading,
// the row-major cell list it hands back, and the restore of a saved board onto it.
#include "game/board/GameBoardGenerator.h"

#include <algorithm>

#include "engine/HitArea.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "game/board/Block.h"
#include "game/frame/GameController.h"
#include "game/play/GamePlay.h"
#include "game/play/Timer.h"
#include "game/save/GameProgressManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/score/ScoreManager.h"

namespace game {

namespace {

// The picture's side inside a cell: 95 % of it, raised by one when that would break the parity of an
// even cell, so the picture stays centred on whole units.
int PictureSide(int cellSide) {
    // The cast truncates: a 56-unit cell gives 53.2, so 53, which is odd and goes up to 54. A
    // 55-unit cell gives 52 and stays there, since only even cells are corrected.
    int side = static_cast<int>(cellSide * 0.95f);
    if (cellSide > side && cellSide % 2 == 0 && side % 2 != 0) ++side;
    return side;
}

}  // namespace

// Has to run before GenerateBoard, which takes the board size and contents from
// previousSessionData and then clears the stored progress. In the other order the saved game would
// be cleared without being shown.
void GameBoardGenerator::start() {
    if (GameProgressManager* progress = GameProgressManager::Find(world()))
        previousSessionData = progress->GetPreviousSessionData();
    const char* event = GameController::gameMode(world()) == GameMode::TUTORIAL ? "TutorialStart"
                        : previousSessionData                                   ? "GameStart"
                                                                                : "prevData_GameStart";
    AnalyticsManager::Report(world(), event);
}

std::vector<Block*> GameBoardGenerator::GenerateBoard(const BlockPictures& pictures) {
    std::vector<Block*> cells;
    if (!BoardContent) {
        // Leaving here also skips the restore at the end, so the stored progress is not cleared.
        world().log(engine::LogLevel::Error, "The board generator has no BoardContent to lay the cells in.");
        return cells;
    }
    if (previousSessionData && !previousSessionData->blockGridInfo.empty()) {
        const auto& grid = previousSessionData->blockGridInfo;
        // One string per row, with cells separated by commas: nine strings whose first holds eight
        // commas make a 9 by 9 board. Only the first row is measured, and AreaSize keeps its
        // configured value.
        TotalRows = static_cast<int>(grid.size());
        TotalColumns = static_cast<int>(std::count(grid.front().begin(), grid.front().end(), ',')) + 1;
    }
    // The scaled side overwrites the configured one, so a second call would scale again: with
    // BlockSize 0.5, 56 becomes 28 and then 14. It must come before the loop, because
    // GenerateNewBlock and the spacing read the scaled values.
    blockWidth = static_cast<int>(BlockSize * blockWidth);
    blockHeight = static_cast<int>(BlockSize * blockHeight);
    // Centres the grid on BoardContent's origin. Nine columns of 56 with a gap of 5 span 61 * 8 =
    // 488 between the outer cell centres, so x runs from -244 to 244. Rows start at the positive
    // end and step down.
    startPosx = -((blockWidth + blockSpace) * (TotalColumns - 1)) / 2;
    startPosy = ((blockHeight + blockSpace) * (TotalRows - 1)) / 2;

    int y = startPosy;
    for (int r = 0; r < TotalRows; ++r) {
        int x = startPosx;
        for (int c = 0; c < TotalColumns; ++c) {
            engine::Node& cell = GenerateNewBlock(r, c);
            cell.setLocalPosition({static_cast<float>(x), static_cast<float>(y)});
            // The hit area spans the cell alone; the blockSpace gap around it is left out.
            if (auto* hit = cell.get<engine::HitArea>())
                hit->size = {static_cast<float>(blockWidth), static_cast<float>(blockHeight)};
            Block* block = cell.get<Block>();
            if (!block) {
                // The caller gets the cells finished so far, and neither the restore nor the
                // clearing of progress takes place.
                world().log(engine::LogLevel::Error, "The cell template carries no Block.");
                return cells;
            }
            block->pictures = pictures;
            // May be null when the template has no child; Block checks for that before it draws.
            // Instantiating the template has already enabled the Block, which is why onEnable
            // looks for the picture through the child instead.
            block->blockImage = cell.childCount() > 0 ? cell.child(0).get<engine::Image>() : nullptr;
            block->rowID = r;
            block->columnID = c;
            block->blockType = BlockType::NONE;
            block->SetAreaNumber(GetAreaNumber(r, c));
            cells.push_back(block);
            ++cellIndex;
            x += blockWidth + blockSpace;
        }
        y -= blockHeight + blockSpace;
    }
    // Needs the complete list, since saved cells are matched to board cells by their row-major
    // index.
    SetupPreviousSessionBoard(cells);
    return cells;
}

// Puts the saved cells, score, move count and remaining time back into the running game. Without a
// saved game the new board stays empty and only the stored progress is cleared.
void GameBoardGenerator::SetupPreviousSessionBoard(const std::vector<Block*>& cells) {
    GameProgressManager* progress = GameProgressManager::Find(world());
    if (const PreviousSessionData* saved = previousSessionData.get()) {
        const BoardState board = savedgame::SavedBoard(*saved, BoardState::Empty(TotalRows, TotalColumns, AreaSize));
        // Stops at the shorter list, so a saved board of another size cannot index past the end.
        for (std::size_t i = 0; i < board.cells.size() && i < cells.size(); ++i) {
            const BoardCell& kept = board.cells[i];
            Block& cell = *cells[i];
            // A cell with a colour class gets its picture back. One that is filled without a
            // class, as a bomb is, gets only its ID and filled state here.
            if (kept.blockType != BlockType::NONE)
                cell.SetBlockImage(kept.blockID, kept.blockType);
            else if (kept.isFilled)
                cell.ConvertToFilledBlock(kept.blockID);
            // Comes last because ConvertToBomb replaces the picture and resets the class to NONE;
            // SetBlockImage after it would cover the bomb. The block ID set above survives.
            if (kept.isBomb) cell.ConvertToBomb(kept.bombCounter);
        }
        const GameMode mode = GameController::gameMode(world());
        if (ScoreManager* score = ScoreManager::Find(world())) score->SetScore(saved->score);
        // A play view on the same node takes precedence over one found elsewhere in the world.
        GamePlay* play = node().get<GamePlay>();
        if (!play) play = GamePlay::Find(world());
        if (play) play->MoveCount = saved->movesCount;
        if (savedgame::HasCountdown(mode) && play && play->timeSlider) play->timeSlider->SetTime(saved->remainingTime);
    }
    if (progress) progress->ClearProgress();
}

// Relies on GenerateBoard having checked BoardContent and scaled the block sides; it does neither
// itself. The caller sets the position.
engine::Node& GameBoardGenerator::GenerateNewBlock(int rowIndex, int columnIndex) {
    engine::Node& cell = world().instantiate(emptyBlockTemplate, *BoardContent);
    if (auto* background = cell.get<engine::Image>()) background->picture = GetAreaSprite(rowIndex, columnIndex);
    cell.setSize({static_cast<float>(blockWidth), static_cast<float>(blockHeight)});
    // The first child is the picture that GenerateBoard hands to the Block as blockImage.
    if (cell.childCount() > 0)
        cell.child(0).setSize({static_cast<float>(PictureSide(blockWidth)), static_cast<float>(PictureSide(blockHeight))});
    cell.setLocalScale(1.0f);
    cell.setName("Block-" + std::to_string(rowIndex) + "-" + std::to_string(columnIndex));
    return cell;
}

// Areas are numbered row-major from 0 by integer division. On a 9 by 9 board with AreaSize 3, row
// 4, column 7 gives 1 * 3 + 2 = 5. Numbers are unique as long as TotalColumns is a multiple of
// AreaSize.
int GameBoardGenerator::GetAreaNumber(int rowIndex, int columnIndex) const {
    return (rowIndex / AreaSize) * (TotalColumns / AreaSize) + columnIndex / AreaSize;
}

const engine::Picture* GameBoardGenerator::GetAreaSprite(int rowIndex, int columnIndex) const {
    // Shades the areas like a chessboard, repeating every two areas. With AreaSize 3, row 4 is in
    // the lower band (4 % 6 = 4) and column 7 in the left one (7 % 6 = 1), so the cell takes
    // emptyBlockSprite2; row 4, column 4 is in both bands and takes emptyBlockSprite1.
    const bool lowerBand = rowIndex % (2 * AreaSize) >= AreaSize;
    const bool rightBand = columnIndex % (2 * AreaSize) >= AreaSize;
    return lowerBand != rightBand ? emptyBlockSprite2 : emptyBlockSprite1;
}

}  // namespace game
