// DropRules.h: what a drop does, as a value. Given the board and a shape at an anchor, the rules say
// which cells the shape fills, which rows, columns and areas it completes, what the colour rule takes
// with them, the points, sounds and pop-up of the clear, and the board afterwards. The game scene, the
// bot and replays all ask these functions; none of them computes a rule of its own.
#pragma once

#include <vector>

#include "game/GameTypes.h"
#include "game/core/BoardState.h"
#include "game/core/ClearScore.h"
#include "game/core/PlacementRule.h"

namespace game {

// A shape as the rules see it: its blocks inside the shape in block order (blocks[0] the first
// block, the one placed on the anchor) and one colour class per block.
struct DropShape {
    int shapeID = -1;
    std::vector<placement::Cell> blocks;
    std::vector<BlockType> classes;
};

struct DropOutcome {
    bool fits = false;
    std::vector<int> placed;  // board indices the shape fills, in block order
    // Completed lines and areas, in the order the clear plays them: rows in the order the placed
    // cells first reach them, then columns likewise, areas in increasing area number.
    std::vector<std::vector<int>> rows, columns, areas;
    std::vector<BlockType> matched;  // classes the colour rule matched, each once, in clearing order
    std::vector<int> extraCells;     // blocks the colour rule takes beyond the lines and areas
    std::vector<int> breaking;       // every cell the clear breaks, each once, in breaking order
    ClearCounts counts;
    ClearOutcome score;  // a drop completing nothing scores its cell count
    ClearPopup popup = ClearPopup::Multi;

    bool clears() const { return !rows.empty() || !columns.empty() || !areas.empty(); }
    // The cells of the one completed line or area the AtLine pop-up sits over; empty otherwise.
    const std::vector<int>& PopupCells() const;
};

// The drop of `shape` with its first block over `anchor`. When it does not fit, `fits` is false and
// nothing else is set. The overload writing into `out` reuses its buffers, for callers that resolve
// many candidate drops.
DropOutcome ResolveDrop(const BoardState& board, const DropShape& shape, placement::Cell anchor);
void ResolveDrop(const BoardState& board, const DropShape& shape, placement::Cell anchor, DropOutcome& out);

// The outcome of a drop whose cells (`placed`, in block order) are already filled on `board`.
DropOutcome ResolvePlaced(const BoardState& board, const std::vector<int>& placed);

// The clearing part alone, for the given completed lines and areas on `board`: the colour rule, the
// cells to break, points, sounds and pop-up. `placedCount` is the placed shape's cell count (0 when
// the clear is not a placement's). Lines may hold empty cells; they break harmlessly.
DropOutcome ResolveClear(const BoardState& board, std::vector<std::vector<int>> rows,
                         std::vector<std::vector<int>> columns, std::vector<std::vector<int>> areas,
                         int placedCount);

// The board after the drop and its clear: the placed cells filled with the shape's ID and classes,
// then every breaking cell emptied (a bomb among them goes too). Nothing changes for a drop that
// does not fit.
void ApplyDrop(BoardState& board, const DropShape& shape, const DropOutcome& outcome);

}  // namespace game
