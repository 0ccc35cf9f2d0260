// The tutorial's boards as plain computation, on a board other than the game's: the figures follow
// the middle row and the centre area of any odd-sized board, and the drop target is its centre cell.
#include <gtest/gtest.h>

#include "game/core/TutorialBoard.h"

namespace {

using game::BlockType;
using namespace game::tutorial;

// A 5 x 5 board whose areas are numbered out of order, as a layout may number them: the areas are
// taken in the order their first cell appears.
TutorialBoardShape Board5() {
    return {5, 5, {7, 7, 3, 3, 3,   //
                   7, 7, 3, 3, 3,   //
                   1, 1, 1, 9, 9,   //
                   1, 1, 1, 9, 9,   //
                   1, 1, 1, 9, 9}};
}

std::string Picture(const TutorialBoardShape& board, int step) {
    std::string cells(board.areaNumbers.size(), '.');
    for (const TutorialCell& c : StepCells(board, step)) cells[c.index] = static_cast<char>('A' + static_cast<int>(c.blockType));
    return cells;
}

TEST(TutorialBoard, FiguresAndDecorationOnAnyBoard) {
    // Areas in order: 7 (4 cells), 3 (6), 1 (9), 9 (6); the centre one is index 2 (area 1), the
    // decorated ones are index 0 (area 7) only.
    const struct {
        int step;
        const char* cells;
    } cases[] = {
        {0, "..........AB.BA.........."},
        {1, "..........ABA..B.B..ABA.."},
        {2, ".A...BA...AA.AA.........."},
        {3, ".A...BA...AAA..A.A..AAA.."},
        {4, "........................."},
        {-1, "........................."},
    };
    for (const auto& c : cases) EXPECT_EQ(Picture(Board5(), c.step), c.cells) << "step " << c.step;
    EXPECT_EQ(DropTargetIndex(25), 12);
    EXPECT_EQ(DropTargetIndex(81), 40);
}

TEST(TutorialBoard, TextTagsOfTheSteps) {
    EXPECT_EQ(StepTextTag(0), "txt-tutorial-line");
    EXPECT_EQ(StepTextTag(3), "txt-tutorial-same-area");
    EXPECT_EQ(StepTextTag(4), "");
}

}  // namespace
