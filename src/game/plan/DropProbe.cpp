// DropProbe.cpp: the fit and the quiet drop read off the board's bits, and the hand-over to the rules.
#include "game/plan/DropProbe.h"

#include <algorithm>

namespace game::plan {

void DropProbe::Reset(const BoardState& board) {
    board_ = &board;
    filled_ = BoardMask::Of(board);
    typed_ = filled_;
    typed_.filled.fill(0);
    const BoardCell* cell = board.cells.data();
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.columns; ++c, ++cell)
            if (cell->blockType != BlockType::NONE) typed_.filled[r] |= 1u << c;
    // Where areas leave a strip of cells over, which area such a cell counts in is the rules' business.
    const int a = board.areaSize;
    areasTile_ = a <= 0 || (a < BoardMask::kMaxSide && board.rows % a == 0 && board.columns % a == 0);

    columnGaps_.fill(0);
    holesAbove_[0] = 0;
    for (int r = 0; r < board.rows; ++r) {
        const std::uint32_t empty = filled_.EmptyIn(r);
        rowGaps_[r] = CountBits(empty);
        for (int c = 0; c < board.columns; ++c) columnGaps_[c] += static_cast<int>(empty >> c & 1u);
        holesAbove_[r + 1] = holesAbove_[r] + filled_.HolesInRows(r, r);
    }
    areaGaps_.clear();
    if (a <= 0 || !areasTile_) return;
    const std::uint32_t areaColumns = (1u << a) - 1u;
    for (int top = 0; top < board.rows; top += a)
        for (int left = 0; left < board.columns; left += a) {
            int coloured = 0;
            for (int r = top; r < top + a; ++r) coloured += CountBits(typed_.filled[r] & areaColumns << left);
            areaGaps_.push_back(a * a - coloured);
        }
}

void DropProbe::SetShape(const DropShape& shape) {
    shape_ = &shape;
    offsets_.clear();
    top_ = bottom_ = 0;
    int left = 0, right = 0;
    if (!shape.blocks.empty()) {
        const placement::Cell first = shape.blocks.front();
        for (const placement::Cell& b : shape.blocks) {
            const Offset o{b.row - first.row, b.column - first.column};
            top_ = std::min(top_, o.row);
            bottom_ = std::max(bottom_, o.row);
            left = std::min(left, o.column);
            right = std::max(right, o.column);
            offsets_.push_back(o);
        }
    }
    // Past this, shifting a row word by a block's offset would run off the word.
    tooWide_ = offsets_.empty() || right - left >= filled_.columns;
    quietPoints_ = ResolveClear(*board_, {}, {}, {}, static_cast<int>(shape.blocks.size())).score.points;
    Watch();
}

void DropProbe::Watch() {
    // The most blocks the shape brings to one row and to one column.
    int inRow = 0, inColumn = 0;
    for (const Offset& o : offsets_) {
        inRow = std::max(inRow, static_cast<int>(std::count_if(offsets_.begin(), offsets_.end(),
                                                               [&](const Offset& p) { return p.row == o.row; })));
        inColumn = std::max(inColumn, static_cast<int>(std::count_if(
                                          offsets_.begin(), offsets_.end(), [&](const Offset& p) { return p.column == o.column; })));
    }
    const std::uint32_t full = filled_.FullRow();
    std::uint32_t columns = 0;
    for (int c = 0; c < filled_.columns; ++c)
        if (columnGaps_[c] <= inColumn) columns |= 1u << c;
    watch_ = filled_;
    for (int r = 0; r < filled_.rows; ++r) watch_.filled[r] = rowGaps_[r] <= inRow ? full : columns;
    if (areaGaps_.empty()) return;
    const int a = filled_.areaSize, perRow = filled_.columns / a;
    const std::uint32_t areaColumns = (1u << a) - 1u;
    for (int k = 0; k < static_cast<int>(areaGaps_.size()); ++k) {
        if (areaGaps_[k] > static_cast<int>(offsets_.size())) continue;
        const int top = k / perRow * a, leftColumn = k % perRow * a;
        for (int r = top; r < top + a; ++r) watch_.filled[r] |= areaColumns << leftColumn;
    }
}

std::uint32_t DropProbe::FitsInRow(int row) const {
    if (tooWide_ || row + top_ < 0 || row + bottom_ >= filled_.rows) return 0;
    // Bit c of a block's word: the cell it covers from anchor (row, c) is on the board and empty.
    std::uint32_t fits = filled_.FullRow();
    for (const Offset& o : offsets_) {
        const std::uint32_t empty = filled_.EmptyIn(row + o.row);
        fits &= o.column >= 0 ? empty >> o.column : empty << -o.column;
    }
    return fits & filled_.FullRow();
}

const DropProbe::Drop& DropProbe::Resolve(placement::Cell anchor) {
    dropRow_ = anchor.row;
    drop_.after = filled_;
    for (const Offset& o : offsets_) drop_.after.filled[anchor.row + o.row] |= 1u << (anchor.column + o.column);
    quiet_ = !MayComplete(anchor);
    if (quiet_) {
        drop_.points = quietPoints_;
        drop_.breaking = {};
        return drop_;
    }
    ResolveDrop(*board_, *shape_, anchor, outcome_);
    drop_.points = outcome_.score.points;
    for (int i : outcome_.breaking) drop_.after.Clear(i);
    drop_.breaking = outcome_.breaking;
    return drop_;
}

int DropProbe::HolesAfter() const {
    if (!quiet_) return drop_.after.Holes();
    // Only the placed rows changed, so only their holes and their neighbours' can differ from the board's.
    const int rows = filled_.rows;
    const int first = std::max(dropRow_ + top_ - 1, 0), last = std::min(dropRow_ + bottom_ + 1, rows - 1);
    return holesAbove_[rows] - (holesAbove_[last + 1] - holesAbove_[first]) + drop_.after.HolesInRows(first, last);
}

bool DropProbe::MayComplete(placement::Cell anchor) const {
    if (!areasTile_) return true;
    bool watched = false;
    for (const Offset& o : offsets_) watched = watched || (watch_.filled[anchor.row + o.row] >> (anchor.column + o.column) & 1u);
    if (!watched) return false;

    const BoardMask& after = drop_.after;
    const std::uint32_t full = after.FullRow();
    std::uint32_t columnsFull = full;
    for (int r = 0; r < after.rows; ++r) columnsFull &= after.filled[r];
    const int a = after.areaSize;
    for (const Offset& o : offsets_) {
        const int row = anchor.row + o.row, column = anchor.column + o.column;
        if (after.filled[row] == full || (columnsFull >> column & 1u)) return true;
        if (a <= 0) continue;
        // The area holding the placed cell, with the placed cells counted as coloured.
        const std::uint32_t areaBits = ((1u << a) - 1u) << (column / a * a);
        std::uint32_t typed = areaBits;
        for (int r = row / a * a; r < row / a * a + a; ++r) typed &= typed_.filled[r] | (after.filled[r] ^ filled_.filled[r]);
        if (typed == areaBits) return true;
    }
    return false;
}

}  // namespace game::plan
