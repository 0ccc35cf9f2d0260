// TrayRefill.h: the tray's packing and refill policy over plain slot occupancy, so the spawner and
// anything that plays the rules without a scene move and refill the slots the same way.
#pragma once

#include <vector>

namespace game::tray {

// One shape moving from slot `from` into the empty slot `to`.
struct SlotMove {
    int from = 0;
    int to = 0;
    bool operator==(const SlotMove&) const = default;
};

// Closes the gaps: walking left to right with a queue of empty slots, each shape moves into the first
// queued slot and the slot it left joins the queue. Shapes keep their order and end up leftmost.
std::vector<SlotMove> PackMoves(const std::vector<bool>& occupied);

// The slots that get a new shape once the tray is packed, left to right: every empty one when the
// tray is kept filled, otherwise all of them, and only when the whole tray is empty.
std::vector<int> SlotsToRefill(const std::vector<bool>& occupied, bool keepFilledAlways);

}  // namespace game::tray
