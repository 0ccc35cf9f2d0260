// TrayRefill.cpp: packing moves and the slots a refill fills.
#include "game/core/TrayRefill.h"

#include <algorithm>
#include <deque>

namespace game::tray {

std::vector<SlotMove> PackMoves(const std::vector<bool>& occupied) {
    std::vector<SlotMove> moves;
    std::deque<int> emptySlots;
    for (int slot = 0; slot < static_cast<int>(occupied.size()); ++slot) {
        if (!occupied[slot]) {
            emptySlots.push_back(slot);
            continue;
        }
        // No gap to the left, so the shape stays put.
        if (emptySlots.empty()) continue;
        // With slots empty, full, full this gives 1 to 0, then 2 to 1: the second move lands in
        // the slot the first one left, so the moves must be applied in order.
        moves.push_back({slot, emptySlots.front()});
        emptySlots.pop_front();
        emptySlots.push_back(slot);
    }
    return moves;
}

std::vector<int> SlotsToRefill(const std::vector<bool>& occupied, bool keepFilledAlways) {
    std::vector<int> slots;
    // Also true for a tray of no slots, where the loop below adds nothing.
    const bool allEmpty = std::none_of(occupied.begin(), occupied.end(), [](bool o) { return o; });
    if (!keepFilledAlways && !allEmpty) return slots;
    for (int slot = 0; slot < static_cast<int>(occupied.size()); ++slot)
        if (!occupied[slot]) slots.push_back(slot);
    return slots;
}

}  // namespace game::tray
