// TutorialBoard.cpp: the four prepared boards of the tutorial.
#include "game/core/TutorialBoard.h"

#include <algorithm>

namespace game::tutorial {

namespace {

// The board's areas, each a list of its cells in board order; areas in the order their first cell
// appears.
std::vector<std::vector<int>> Areas(const TutorialBoardShape& board) {
    std::vector<int> numbers;
    std::vector<std::vector<int>> areas;
    for (int i = 0; i < static_cast<int>(board.areaNumbers.size()); ++i) {
        const int number = board.areaNumbers[i];
        auto at = std::find(numbers.begin(), numbers.end(), number);
        if (at == numbers.end()) {
            numbers.push_back(number);
            areas.emplace_back();
            at = numbers.end() - 1;
        }
        areas[at - numbers.begin()].push_back(i);
    }
    return areas;
}

BlockType Alternating(int i, BlockType even, BlockType odd) { return i % 2 == 0 ? even : odd; }

// The middle row without the cell under the centre column: the line of steps 0 and 2.
void AddRow(const TutorialBoardShape& board, bool mixed, std::vector<TutorialCell>& out) {
    const int row = board.columns / 2, hole = board.rows / 2;
    if (row >= board.rows) return;
    for (int c = 0; c < board.columns; ++c)
        if (c != hole)
            out.push_back({row * board.columns + c, mixed ? Alternating(c, BlockType::A, BlockType::B) : BlockType::A});
}

// The centre area without its middle cell: the figure of steps 1 and 3.
void AddCentreArea(const std::vector<std::vector<int>>& areas, bool mixed, std::vector<TutorialCell>& out) {
    if (areas.empty()) return;
    const std::vector<int>& area = areas[areas.size() / 2];
    for (int i = 0; i < static_cast<int>(area.size()); ++i)
        if (i != static_cast<int>(area.size()) / 2)
            out.push_back({area[i], mixed ? Alternating(i, BlockType::A, BlockType::B) : BlockType::A});
}

// The one-coloured steps decorate every other area (not the centre one) with a cross of both classes,
// so that the clear visibly takes the other blocks of its colour along.
void AddDecoration(const std::vector<std::vector<int>>& areas, std::vector<TutorialCell>& out) {
    const int centre = static_cast<int>(areas.size()) / 2;
    for (int a = 0; a < static_cast<int>(areas.size()); a += 2) {
        if (a == centre) continue;
        const std::vector<int>& area = areas[a];
        const int middle = static_cast<int>(area.size()) / 2;
        for (int i = 0; i < static_cast<int>(area.size()); ++i)
            if (i % 2 == 1 || i == middle) out.push_back({area[i], Alternating(i, BlockType::B, BlockType::A)});
    }
}

}  // namespace

std::vector<TutorialCell> StepCells(const TutorialBoardShape& board, int step) {
    std::vector<TutorialCell> cells;
    if (step < 0 || step >= kStepCount) return cells;
    const std::vector<std::vector<int>> areas = Areas(board);
    const bool mixed = step < 2;
    if (step % 2 == 0)
        AddRow(board, mixed, cells);
    else
        AddCentreArea(areas, mixed, cells);
    if (!mixed) AddDecoration(areas, cells);
    return cells;
}

int DropTargetIndex(int cellCount) { return cellCount / 2; }

std::string StepTextTag(int step) {
    static const char* const kTags[kStepCount] = {"txt-tutorial-line", "txt-tutorial-area", "txt-tutorial-same-line",
                                                  "txt-tutorial-same-area"};
    return step >= 0 && step < kStepCount ? kTags[step] : "";
}

}  // namespace game::tutorial
