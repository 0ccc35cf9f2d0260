// BoardMask.h: the board's occupancy as one bit a cell, a word a row, for the planner: it tests a shape
// against every anchor of a row in a few word operations, counts holes and open areas, and hashes a
// board in a handful of multiplies. Boards up to kMaxSide x kMaxSide cells (the game's is 9 x 9).
#pragma once

#include <array>
#include <cstdint>

#include "game/core/BoardState.h"

namespace game::plan {

// The set bits of a word. std::popcount becomes a library call where the target has no popcount
// instruction (x86-64 without -mpopcnt, WebAssembly builds vary), and the planner counts bits in its
// innermost loop: this is the branch-free form, inline.
constexpr int CountBits(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

struct BoardMask {
    static constexpr int kMaxSide = 32;

    int rows = 0;
    int columns = 0;
    int areaSize = 3;
    std::array<std::uint32_t, kMaxSide> filled{};  // bit c of filled[r]: cell (r, c) holds a block or a bomb

    // Whether a board of that size fits in a mask.
    static bool Holds(const BoardState& board);
    static BoardMask Of(const BoardState& board);

    std::uint32_t FullRow() const { return columns >= 32 ? ~0u : (1u << columns) - 1u; }
    std::uint32_t EmptyIn(int row) const { return ~filled[row] & FullRow(); }
    void Fill(int index) { filled[index / columns] |= 1u << (index % columns); }
    void Clear(int index) { filled[index / columns] &= ~(1u << (index % columns)); }

    int FilledCount() const;
    // Empty cells whose four neighbours are filled or off the board: only a single block fills one.
    int Holes() const;
    // The holes of rows `first` to `last` (clipped to the board): a change to some rows moves the
    // holes of those rows and their neighbours only.
    int HolesInRows(int first, int last) const;
    // Areas without a filled cell.
    int OpenAreas() const;
    // Neighbouring cells (the board's edge counting as filled) of which one is filled and one empty:
    // the length of the empty space's outline, which a ragged board makes long.
    int Edges() const;

    std::uint64_t Hash() const;
    bool operator==(const BoardMask& other) const;
};

}  // namespace game::plan
