// The tray's packing moves and refill policy over plain slot occupancy.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/TrayRefill.h"

namespace {

using game::tray::SlotMove;

// A move is a pair of source and target slot, and a shape already in its place gives none. The
// order matters to whoever applies them: with slots 1 and 3 filled, {1, 0} must empty slot 1
// before {3, 1} fills it.
TEST(TrayRefill, PackingKeepsTheOrderAndFillsTheLeftmostSlots) {
    struct Case {
        std::vector<bool> occupied;
        std::vector<SlotMove> moves;
    } cases[] = {
        {{true, true, true}, {}},
        {{false, true, true}, {{1, 0}, {2, 1}}},
        {{true, false, true}, {{2, 1}}},
        {{false, false, true}, {{2, 0}}},
        {{false, true, false}, {{1, 0}}},
        {{true, true, false}, {}},
        {{false, true, false, true}, {{1, 0}, {3, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::tray::PackMoves(c.occupied), c.moves) << ::testing::PrintToString(c.occupied);
    }
}

// Without the flag a single remaining shape holds back the refill, and only a wholly empty tray
// gets new ones. With it each empty slot is named, in ascending order, and a full tray names none.
TEST(TrayRefill, APartlyUsedTrayIsToppedUpOnlyWhenKeptFilled) {
    struct Case {
        std::vector<bool> occupied;
        bool keepFilledAlways;
        std::vector<int> refilled;
    } cases[] = {
        {{false, false, false}, false, {0, 1, 2}},
        {{true, false, false}, false, {}},
        {{true, false, false}, true, {1, 2}},
        {{true, true, true}, true, {}},
        {{false, false, false}, true, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::tray::SlotsToRefill(c.occupied, c.keepFilledAlways), c.refilled)
            << ::testing::PrintToString(c.occupied) << " kept filled " << c.keepFilledAlways;
    }
}

}  // namespace
