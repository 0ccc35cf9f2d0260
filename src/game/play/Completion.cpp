// Completion.cpp: completion of rows, columns and areas, the single-colour test and the break marks.
#include "game/play/Completion.h"

#include <algorithm>

namespace game::completion {

namespace {

// Keeps the order of first arrival, which the order of the completed lines and of the break marks
// rests on.
template <class T>
void AppendUnique(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The areas of the board as cell lists, in the order of their first cell, with their numbers.
struct AreaGroups {
    // Parallel to `cells`: numbers[g] is the area whose cell indices are in cells[g].
    std::vector<int> numbers;
    std::vector<std::vector<int>> cells;
};

// Area numbers may come in any order and with gaps. Cells with areas 3, 3, 1 give numbers {3, 1}
// and cells {{0, 1}, {2}}.
AreaGroups GroupAreas(const BoardCells& board) {
    AreaGroups groups;
    for (int i = 0; i < static_cast<int>(board.cells.size()); ++i) {
        int area = board.cells[i].area;
        auto it = std::find(groups.numbers.begin(), groups.numbers.end(), area);
        if (it == groups.numbers.end()) {
            groups.numbers.push_back(area);
            groups.cells.emplace_back();
            // The push_back may have moved the list, so the iterator is taken again before the
            // group's position is worked out from it.
            it = groups.numbers.end() - 1;
        }
        groups.cells[it - groups.numbers.begin()].push_back(i);
    }
    return groups;
}

}  // namespace

std::vector<int> RowCells(const BoardCells& board, int row) {
    std::vector<int> out;
    out.reserve(board.columns);
    for (int c = 0; c < board.columns; ++c) out.push_back(row * board.columns + c);
    return out;
}

std::vector<int> ColumnCells(const BoardCells& board, int column) {
    std::vector<int> out;
    out.reserve(board.rows);
    // One row down is `columns` indices further: with 9 columns, column 2 is 2, 11, 20 and so on.
    for (int r = 0; r < board.rows; ++r) out.push_back(r * board.columns + column);
    return out;
}

bool IsLineComplete(const BoardCells& board, const std::vector<int>& line) {
    return std::all_of(line.begin(), line.end(), [&](int i) {
        return board.cells[i].filled || board.cells[i].previewed;
    });
}

// Reads the class and not `filled`, so a previewed cell counts through the class it carries.
bool IsAreaComplete(const BoardCells& board, const std::vector<int>& area) {
    return std::all_of(area.begin(), area.end(), [&](int i) { return board.cells[i].type != BlockType::NONE; });
}

bool IsSingleColoured(const std::vector<BlockType>& classes) {
    if (classes.empty() || classes.front() == BlockType::NONE) return false;
    return std::all_of(classes.begin(), classes.end(), [&](BlockType t) { return t == classes.front(); });
}

// A line completed with a bomb in it fails here: the bomb has no class, so it either comes first
// as NONE or differs from the first cell.
bool IsSingleColoured(const BoardCells& board, const std::vector<int>& cells) {
    std::vector<BlockType> classes;
    classes.reserve(cells.size());
    for (int i : cells) classes.push_back(board.cells[i].type);
    return IsSingleColoured(classes);
}

// Previewed cells are not filled and so are left out; BreakMarkSet adds them itself.
std::vector<int> CellsOfType(const BoardCells& board, BlockType type) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(board.cells.size()); ++i)
        if (board.cells[i].filled && board.cells[i].type == type) out.push_back(i);
    return out;
}

Completed FindCompleted(const BoardCells& board, const std::vector<int>& touched) {
    std::vector<int> rows, columns, areas;
    for (int i : touched) {
        // With 9 columns, touched cell 20 gives row 2 here and column 2 below. Untouched lines are
        // not tested, even when they are full.
        AppendUnique(rows, i / board.columns);
        AppendUnique(columns, i % board.columns);
        AppendUnique(areas, board.cells[i].area);
    }

    Completed done;
    for (int r : rows)
        if (auto line = RowCells(board, r); IsLineComplete(board, line)) done.rows.push_back(std::move(line));
    for (int c : columns)
        if (auto line = ColumnCells(board, c); IsLineComplete(board, line)) done.columns.push_back(std::move(line));

    // Going through the groups instead of the touched areas gives the areas in the order of their
    // first cell, whatever the order of `touched`. A group's cells are moved out once it is found
    // complete.
    AreaGroups groups = GroupAreas(board);
    for (std::size_t g = 0; g < groups.numbers.size(); ++g)
        if (std::find(areas.begin(), areas.end(), groups.numbers[g]) != areas.end() &&
            IsAreaComplete(board, groups.cells[g]))
            done.areas.push_back(std::move(groups.cells[g]));
    return done;
}

std::vector<int> BreakMarkSet(const BoardCells& board, const std::vector<int>& previewed) {
    Completed done = FindCompleted(board, previewed);

    // Areas match their class first, then rows, then columns; each class once.
    std::vector<BlockType> matched;
    // Taking the front cell is valid because IsSingleColoured is false for an empty list.
    for (const auto& area : done.areas)
        if (IsSingleColoured(board, area)) AppendUnique(matched, board.cells[area.front()].type);
    for (const auto* lines : {&done.rows, &done.columns})
        for (const auto& line : *lines)
            if (IsSingleColoured(board, line)) AppendUnique(matched, board.cells[line.front()].type);

    // The order of the calls below is the order of the marks; a cell reached twice keeps its first
    // place.
    std::vector<int> marks;
    auto add = [&](const std::vector<int>& cells) {
        for (int i : cells) AppendUnique(marks, i);
    };
    for (const auto& line : done.rows) add(line);
    for (const auto& line : done.columns) add(line);
    // A matched class reaches over the whole board: a completed row all of one class also marks
    // the filled cells of that class in other rows, and the previewed ones.
    for (BlockType t : matched) {
        add(CellsOfType(board, t));
        for (int i : previewed)
            if (board.cells[i].type == t) AppendUnique(marks, i);
    }
    // Completed areas of mixed colours get their marks here; a single-coloured one was already
    // reached through its class.
    for (const auto& area : done.areas) add(area);
    return marks;
}

}  // namespace game::completion
