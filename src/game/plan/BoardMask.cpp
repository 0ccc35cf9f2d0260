// BoardMask.cpp: packing the board value into row words and the counts read from them.
#include "game/plan/BoardMask.h"

namespace game::plan {

bool BoardMask::Holds(const BoardState& board) {
    return board.rows > 0 && board.columns > 0 && board.rows <= kMaxSide && board.columns <= kMaxSide;
}

BoardMask BoardMask::Of(const BoardState& board) {
    BoardMask mask;
    mask.rows = board.rows;
    mask.columns = board.columns;
    mask.areaSize = board.areaSize;
    const BoardCell* cell = board.cells.data();
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.columns; ++c, ++cell)
            if (cell->isFilled) mask.filled[r] |= 1u << c;
    return mask;
}

int BoardMask::FilledCount() const {
    int count = 0;
    for (int r = 0; r < rows; ++r) count += CountBits(filled[r]);
    return count;
}

int BoardMask::Holes() const { return HolesInRows(0, rows - 1); }

int BoardMask::HolesInRows(int first, int last) const {
    const std::uint32_t full = FullRow();
    const std::uint32_t leftEdge = 1u, rightEdge = 1u << (columns - 1);
    int holes = 0;
    for (int r = first < 0 ? 0 : first; r <= last && r < rows; ++r) {
        const std::uint32_t row = filled[r];
        const std::uint32_t above = r > 0 ? filled[r - 1] : full;
        const std::uint32_t below = r + 1 < rows ? filled[r + 1] : full;
        // Bit c of (row << 1) is cell c - 1, the left neighbour; column 0's is the edge.
        const std::uint32_t left = (row << 1) | leftEdge;
        const std::uint32_t right = (row >> 1) | rightEdge;
        holes += CountBits(~row & full & above & below & left & right);
    }
    return holes;
}

int BoardMask::OpenAreas() const {
    if (areaSize <= 0) return 0;
    const std::uint32_t areaColumns = (1u << areaSize) - 1u;
    int open = 0;
    for (int top = 0; top + areaSize <= rows; top += areaSize) {
        std::uint32_t band = 0;
        for (int r = top; r < top + areaSize; ++r) band |= filled[r];
        for (int left = 0; left + areaSize <= columns; left += areaSize)
            if (!(band & (areaColumns << left))) ++open;
    }
    return open;
}

int BoardMask::Edges() const {
    const std::uint32_t full = FullRow();
    int edges = 0;
    for (int r = 0; r < rows; ++r) {
        // Across the row: each cell against its right neighbour, then the two ends against the edge.
        const std::uint32_t row = filled[r];
        edges += CountBits((row ^ (row >> 1)) & (full >> 1));
        edges += (row & 1u ? 0 : 1) + (row >> (columns - 1) & 1u ? 0 : 1);
        // Down the columns, from the row above (the top edge for row 0).
        const std::uint32_t above = r > 0 ? filled[r - 1] : full;
        edges += CountBits((filled[r] ^ above) & full);
    }
    edges += CountBits((filled[rows - 1] ^ full) & full);
    return edges;
}

std::uint64_t BoardMask::Hash() const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int r = 0; r < rows; ++r) {
        h ^= filled[r];
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

bool BoardMask::operator==(const BoardMask& other) const {
    if (rows != other.rows || columns != other.columns) return false;
    for (int r = 0; r < rows; ++r)
        if (filled[r] != other.filled[r]) return false;
    return true;
}

}  // namespace game::plan
