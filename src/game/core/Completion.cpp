// Completion.cpp: completion of rows, columns and areas and the single-colour test.
#include "game/core/Completion.h"

#include <algorithm>

namespace game::completion {

namespace {

// Whether key(placed[j]) already came up for an earlier placed cell: the placed cells are a shape's
// few blocks, so a scan beats any set.
template <class Key>
bool SeenBefore(std::span<const int> placed, std::size_t j, Key key) {
    for (std::size_t k = 0; k < j; ++k)
        if (key(placed[k]) == key(placed[j])) return true;
    return false;
}

void AppendRow(const BoardState& board, int row, std::vector<int>& out) {
    for (int c = 0; c < board.columns; ++c) out.push_back(board.Index(row, c));
}

void AppendColumn(const BoardState& board, int column, std::vector<int>& out) {
    for (int r = 0; r < board.rows; ++r) out.push_back(board.Index(r, column));
}

// The next entry of `lines`, emptied; the storage of an entry left from an earlier call is reused.
std::vector<int>& NextLine(Lines& lines, std::size_t& used) {
    if (used == lines.size()) lines.emplace_back();
    std::vector<int>& line = lines[used++];
    line.clear();
    return line;
}

}  // namespace

std::vector<int> RowCells(const BoardState& board, int row) {
    std::vector<int> out;
    AppendRow(board, row, out);
    return out;
}

std::vector<int> ColumnCells(const BoardState& board, int column) {
    std::vector<int> out;
    AppendColumn(board, column, out);
    return out;
}

bool IsRowComplete(const BoardState& board, int row) {
    for (int c = 0; c < board.columns; ++c)
        if (!board.cells[board.Index(row, c)].isFilled) return false;
    return board.columns > 0;
}

bool IsColumnComplete(const BoardState& board, int column) {
    for (int r = 0; r < board.rows; ++r)
        if (!board.cells[board.Index(r, column)].isFilled) return false;
    return board.rows > 0;
}

bool IsAreaComplete(const BoardState& board, int area) {
    bool complete = board.AreasPerRow() > 0;
    board.ForEachAreaCell(area, [&](int i) { complete = complete && board.cells[i].blockType != BlockType::NONE; });
    return complete;
}

bool IsSingleColoured(const BoardState& board, const std::vector<int>& cells) {
    if (cells.empty()) return false;
    const BlockType first = board.cells[cells.front()].blockType;
    if (first == BlockType::NONE) return false;
    return std::all_of(cells.begin(), cells.end(), [&](int i) { return board.cells[i].blockType == first; });
}

std::vector<int> CellsOfType(const BoardState& board, BlockType type) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(board.cells.size()); ++i)
        if (board.cells[i].isFilled && board.cells[i].blockType == type) out.push_back(i);
    return out;
}

Completed FindCompleted(const BoardState& board, std::span<const int> placed) {
    Completed done;
    FindCompleted(board, placed, done.rows, done.columns, done.areas);
    return done;
}

void FindCompleted(const BoardState& board, std::span<const int> placed, Lines& rowLines, Lines& columnLines,
                   Lines& areaLines) {
    const auto rowOf = [&](int i) { return board.RowOf(i); };
    const auto columnOf = [&](int i) { return board.ColumnOf(i); };
    std::size_t rows = 0, columns = 0, areas = 0;
    for (std::size_t j = 0; j < placed.size(); ++j)
        if (const int r = rowOf(placed[j]); !SeenBefore(placed, j, rowOf) && IsRowComplete(board, r))
            AppendRow(board, r, NextLine(rowLines, rows));
    for (std::size_t j = 0; j < placed.size(); ++j)
        if (const int c = columnOf(placed[j]); !SeenBefore(placed, j, columnOf) && IsColumnComplete(board, c))
            AppendColumn(board, c, NextLine(columnLines, columns));
    // Areas go in increasing number, whatever order the placed cells reach them in. Only the areas the
    // placed cells touch are looked at; one scratch list per thread keeps a bot resolving millions of
    // candidates from allocating it each time.
    thread_local std::vector<int> touched;
    touched.clear();
    const int areaCount = board.AreaCount();
    for (int i : placed)
        if (const int a = board.AreaOf(i); a < areaCount) touched.push_back(a);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (int a : touched) {
        if (IsAreaComplete(board, a)) {
            std::vector<int>& line = NextLine(areaLines, areas);
            board.ForEachAreaCell(a, [&](int i) { line.push_back(i); });
        }
    }
    rowLines.resize(rows);
    columnLines.resize(columns);
    areaLines.resize(areas);
}

}  // namespace game::completion
