// DropProbe.h: candidate drops tested on the bit-board before the drop rules see them. A search tries
// every tray shape over every empty cell: most of those anchors do not fit, and most drops that fit
// complete nothing. The probe answers both from the board's bits: the fit of a shape at every anchor of
// a row in a few word operations and, for a drop that completes no row, column or area, its points and
// the board it leaves. A drop that may clear something is resolved by the drop rules, so which cells a
// clear breaks and what it scores are only ever decided there.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/core/DropRules.h"
#include "game/plan/BoardMask.h"

namespace game::plan {

class DropProbe {
public:
    // What a fitting drop does, as far as a search needs it.
    struct Drop {
        int points = 0;
        BoardMask after;                // the board's fill once the drop and its clear are done
        std::span<const int> breaking;  // every cell the clear breaks; empty when nothing clears
    };

    // Takes the board the next drops are tried on; it must fit a mask (BoardMask::Holds) and outlive
    // the calls below.
    void Reset(const BoardState& board);
    // Takes the shape the next drops place, on the board of the last Reset; it must outlive the calls
    // below.
    void SetShape(const DropShape& shape);

    const BoardMask& mask() const { return filled_; }
    // Bit c: the shape fits with its first block over (row, c).
    std::uint32_t FitsInRow(int row) const;
    // The drop of the shape with its first block over `anchor`, where it fits. Valid until the next call.
    const Drop& Resolve(placement::Cell anchor);
    // The holes of the last resolved drop's board (see BoardMask::Holes).
    int HolesAfter() const;

private:
    struct Offset {
        int row, column;  // from the first block
    };
    // Whether the drop whose fill is drop_.after completes a row, column or area through a placed cell,
    // or may: a board whose areas do not tile it is always left to the rules.
    bool MayComplete(placement::Cell anchor) const;
    // Marks in watch_ the cells whose row, column or area the shape could complete.
    void Watch();

    const BoardState* board_ = nullptr;
    const DropShape* shape_ = nullptr;
    BoardMask filled_;  // the cells that hold a block or a bomb: what a shape fits against, rows complete by
    BoardMask typed_;   // the cells with a colour class: what areas complete by (a bomb has none)
    bool areasTile_ = false;
    // What each row and column lacks to be filled, and each area to be coloured, areas row-major.
    std::array<int, BoardMask::kMaxSide> rowGaps_{}, columnGaps_{};
    std::vector<int> areaGaps_;
    std::array<int, BoardMask::kMaxSide + 1> holesAbove_{};  // holesAbove_[r]: the holes of rows 0 to r - 1

    std::vector<Offset> offsets_;
    int top_ = 0, bottom_ = 0;  // how far the blocks reach up and down from the first one
    bool tooWide_ = false;      // wider than the board: it fits nowhere
    int quietPoints_ = 0;       // what a drop completing nothing scores
    // A drop covering none of these cells completes nothing: no line or area it reaches lacks as few
    // cells as the shape brings to it.
    BoardMask watch_;

    DropOutcome outcome_;  // reused by every resolved drop, so that resolving allocates nothing
    Drop drop_;
    int dropRow_ = 0;      // the last drop's anchor row
    bool quiet_ = false;   // the last drop cleared nothing
};

}  // namespace game::plan
