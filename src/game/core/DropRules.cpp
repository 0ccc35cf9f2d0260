// DropRules.cpp: resolving a drop on the board value: placing, completion, the colour rule and scoring.
#include "game/core/DropRules.h"

#include <algorithm>

#include "game/core/Completion.h"

namespace game {

namespace {

BlockType ClassOf(const DropShape& shape, std::size_t block) {
    return block < shape.classes.size() ? shape.classes[block] : BlockType::NONE;
}

bool Has(const std::vector<int>& cells, int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

// Writes the shape's blocks into `board` at the cells of `placed`.
void Place(BoardState& board, const DropShape& shape, const std::vector<int>& placed) {
    for (std::size_t b = 0; b < placed.size(); ++b) {
        BoardCell& cell = board.cells[placed[b]];
        cell.isFilled = true;
        cell.blockID = shape.shapeID;
        cell.blockType = ClassOf(shape, b);
    }
}

// Adds every cell of `lines` not yet broken to the cells to break; counts the single-coloured ones and
// records their classes once each.
void CollectLines(const BoardState& board, const std::vector<std::vector<int>>& lines, DropOutcome& out,
                  int& singles) {
    for (const auto& line : lines) {
        for (int i : line)
            if (!Has(out.breaking, i)) out.breaking.push_back(i);
        if (!completion::IsSingleColoured(board, line)) continue;
        ++singles;
        const BlockType t = board.cells[line.front()].blockType;
        if (std::find(out.matched.begin(), out.matched.end(), t) == out.matched.end()) out.matched.push_back(t);
    }
}

// The clear of out.rows, out.columns and out.areas on `board`, where the placed cells already stand.
void ResolveClearOn(const BoardState& board, int placedCount, DropOutcome& out) {
    out.breaking.clear();
    out.matched.clear();
    out.extraCells.clear();
    ClearCounts& n = out.counts;
    n = ClearCounts{};
    n.rows = static_cast<int>(out.rows.size());
    n.columns = static_cast<int>(out.columns.size());
    n.areas = static_cast<int>(out.areas.size());
    n.boardSide = board.columns;
    n.areaSize = board.areaSize;
    n.placedCount = placedCount;

    CollectLines(board, out.rows, out, n.singleRows);
    CollectLines(board, out.columns, out, n.singleColumns);
    CollectLines(board, out.areas, out, n.singleAreas);

    // The colour rule: every other block of a matched class, anywhere on the board, goes with the clear.
    for (BlockType t : out.matched)
        for (int i = 0; i < static_cast<int>(board.cells.size()); ++i)
            if (board.cells[i].isFilled && board.cells[i].blockType == t && !Has(out.breaking, i)) {
                out.breaking.push_back(i);
                out.extraCells.push_back(i);
            }
    n.extraCells = static_cast<int>(out.extraCells.size());
    n.classMatched = !out.matched.empty();

    out.score = ScoreClear(n);
    out.popup = ChoosePopup(n);
}

void ResolvePlacedOn(const BoardState& board, int placedCount, DropOutcome& out) {
    completion::FindCompleted(board, out.placed, out.rows, out.columns, out.areas);
    ResolveClearOn(board, placedCount, out);
}

}  // namespace

const std::vector<int>& DropOutcome::PopupCells() const {
    static const std::vector<int> none;
    if (counts.rows + counts.columns + counts.areas != 1) return none;
    return !rows.empty() ? rows.front() : !columns.empty() ? columns.front() : areas.front();
}

DropOutcome ResolveDrop(const BoardState& board, const DropShape& shape, placement::Cell anchor) {
    DropOutcome out;
    ResolveDrop(board, shape, anchor, out);
    return out;
}

void ResolveDrop(const BoardState& board, const DropShape& shape, placement::Cell anchor, DropOutcome& out) {
    if (!placement::FitsAt(board, shape.blocks, anchor)) {
        out = DropOutcome{};
        return;
    }
    out.fits = true;
    out.placed.clear();
    const placement::Cell first = shape.blocks.front();
    for (const placement::Cell& b : shape.blocks) {
        const placement::Cell c = placement::Covered(b, first, anchor);
        out.placed.push_back(board.Index(c.row, c.column));
    }
    // The rules read the board with the shape on it. One scratch copy per thread keeps a bot resolving
    // millions of candidates from allocating a board for each.
    thread_local BoardState placedBoard;
    placedBoard = board;
    Place(placedBoard, shape, out.placed);
    ResolvePlacedOn(placedBoard, static_cast<int>(out.placed.size()), out);
}

DropOutcome ResolvePlaced(const BoardState& board, const std::vector<int>& placed) {
    DropOutcome out;
    out.fits = true;
    out.placed = placed;
    ResolvePlacedOn(board, static_cast<int>(placed.size()), out);
    return out;
}

DropOutcome ResolveClear(const BoardState& board, std::vector<std::vector<int>> rows,
                         std::vector<std::vector<int>> columns, std::vector<std::vector<int>> areas,
                         int placedCount) {
    DropOutcome out;
    out.fits = true;
    out.rows = std::move(rows);
    out.columns = std::move(columns);
    out.areas = std::move(areas);
    ResolveClearOn(board, placedCount, out);
    return out;
}

void ApplyDrop(BoardState& board, const DropShape& shape, const DropOutcome& outcome) {
    if (!outcome.fits) return;
    Place(board, shape, outcome.placed);
    for (int i : outcome.breaking) board.cells[i] = BoardCell{};
}

}  // namespace game
