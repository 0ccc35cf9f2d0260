// TutorialBoard.h: what each step of the tutorial lays on the board: the figure the player completes
// with one block (a row or the centre area, mixed or one-coloured) and the decoration of the corner
// areas. Plain computation over the board's shape, so the steps are checked without a scene.
#pragma once

#include <string>
#include <vector>

#include "game/GameTypes.h"

namespace game::tutorial {

// The tutorial's last step; reaching it ends the tutorial.
inline constexpr int kStepCount = 4;
// The shape id a prepared block carries, as if placed from a shape of its own.
inline constexpr int kBlockID = 100;

struct TutorialCell {
    int index = 0;  // row-major board index
    BlockType blockType = BlockType::NONE;
    bool operator==(const TutorialCell&) const = default;
};

// The board's cells as the tutorial reads them: its size and each cell's area number, row-major.
struct TutorialBoardShape {
    int rows = 0;
    int columns = 0;
    std::vector<int> areaNumbers;
};

// The cells step `step` fills (0..3), in the order they are filled; none for any other step. The
// figure's hole is left empty: on a 9 x 9 board of 3 x 3 areas it is the centre cell.
std::vector<TutorialCell> StepCells(const TutorialBoardShape& board, int step);

// The only cell that takes a drop during the tutorial.
int DropTargetIndex(int cellCount);

// The tag of the step's explanation; empty for a step without one.
std::string StepTextTag(int step);

}  // namespace game::tutorial
