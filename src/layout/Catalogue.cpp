// Catalogue.cpp: the shapes, their stable IDs (they are saved with the tray) and their weights.
#include "layout/Catalogue.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "game/Const.h"
#include "game/board/ShapeInfo.h"
#include "layout/Art.h"

namespace layout {

namespace {

constexpr float kBlockSide = 56.0f;
constexpr float kBlockStep = 61.0f;  // the board's cell step: 56 plus the 5-unit gap
constexpr float kMinTouchSide = 3 * kBlockStep - (kBlockStep - kBlockSide);

using game::placement::Cell;

// The blocks of a picture like {"X.", "XX"}, in reading order.
std::vector<Cell> Pattern(std::initializer_list<const char*> rows) {
    std::vector<Cell> blocks;
    int r = 0;
    for (const char* row : rows) {
        for (int c = 0; row[c]; ++c)
            if (row[c] == 'X') blocks.push_back({r, c});
        ++r;
    }
    return blocks;
}

engine::Prefab ShapeTemplate(int id, std::vector<Cell> blocks) {
    return [id, blocks](engine::Node& parent) -> engine::Node& {
        int rows = 0, columns = 0;
        for (const Cell& b : blocks) {
            rows = std::max(rows, b.row + 1);
            columns = std::max(columns, b.column + 1);
        }
        engine::Node& root = parent.addChild("Shape-" + std::to_string(id));
        // Small shapes get the touch area of a 3 x 3 one: at the tray's scale a single block is too
        // small a target for a finger.
        auto side = [](int cells) { return std::max(cells * kBlockStep - (kBlockStep - kBlockSide), kMinTouchSide); };
        root.setSize({side(columns), side(rows)});
        root.add<game::ShapeInfo>().ShapeID = id;
        // Invisible, but it takes the press that picks the shape up.
        root.add<engine::Image>(nullptr, engine::Color::clear()).raycastTarget = true;
        const engine::Picture* picture = &Art::shared().get("block-0-0");
        for (const Cell& b : blocks) {
            engine::Node& block = root.addChild("Block-" + std::to_string(b.row) + "-" + std::to_string(b.column));
            block.setSize({kBlockSide, kBlockSide});
            block.setLocalPosition({(b.column - (columns - 1) / 2.0f) * kBlockStep,
                                    ((rows - 1) / 2.0f - b.row) * kBlockStep});
            block.add<engine::Image>(picture);
        }
        return root;
    };
}

// Each block becomes one child of the shape's root, in list order, so the template order is the list's.
game::ShapeBlockList Build(const std::vector<ShapeData>& defs) {
    game::ShapeBlockList list;
    for (const ShapeData& d : defs) list.ShapeBlocks.push_back({d.id, ShapeTemplate(d.id, d.blocks), d.weight, d.blocks});
    return list;
}

// Lines, squares and small pieces come often; the 3 x 3 square, the big corners and the long lines,
// which need the most room, come rarely, so a board is not lost to the draw alone.
std::vector<ShapeData> NormalShapes() {
    return {
        {1, 4, Pattern({"X"})},
        {2, 4, Pattern({"XX"})},
        {3, 4, Pattern({"X", "X"})},
        {4, 4, Pattern({"XXX"})},
        {5, 4, Pattern({"X", "X", "X"})},
        {6, 3, Pattern({"XXXX"})},
        {7, 3, Pattern({"X", "X", "X", "X"})},
        {8, 1, Pattern({"XXXXX"})},
        {9, 1, Pattern({"X", "X", "X", "X", "X"})},
        {10, 4, Pattern({"XX", "XX"})},
        {11, 1, Pattern({"XXX", "XXX", "XXX"})},
        // small corners
        {12, 2, Pattern({"XX", "X."})},
        {13, 2, Pattern({"XX", ".X"})},
        {14, 2, Pattern({".X", "XX"})},
        {15, 2, Pattern({"X.", "XX"})},
        // big corners
        {16, 1, Pattern({"XXX", "X..", "X.."})},
        {17, 1, Pattern({"XXX", "..X", "..X"})},
        {18, 1, Pattern({"..X", "..X", "XXX"})},
        {19, 1, Pattern({"X..", "X..", "XXX"})},
        // L
        {20, 2, Pattern({"X.", "X.", "XX"})},
        {21, 2, Pattern({"XXX", "X.."})},
        {22, 2, Pattern({"XX", ".X", ".X"})},
        // Listed from the left end of its bottom row, so this shape's anchor is not in its top row.
        {23, 2, {{1, 0}, {1, 1}, {1, 2}, {0, 2}}},
        // J
        {24, 2, Pattern({".X", ".X", "XX"})},
        {25, 2, Pattern({"X..", "XXX"})},
        {26, 2, Pattern({"XX", "X.", "X."})},
        {27, 2, Pattern({"XXX", "..X"})},
        // T
        {28, 2, Pattern({"XXX", ".X."})},
        {29, 2, Pattern({".X", "XX", ".X"})},
        {30, 2, Pattern({".X.", "XXX"})},
        {31, 2, Pattern({"X.", "XX", "X."})},
        // S and Z
        {32, 2, Pattern({".XX", "XX."})},
        {33, 2, Pattern({"X.", "XX", ".X"})},
        {34, 2, Pattern({"XX.", ".XX"})},
        {35, 2, Pattern({".X", "XX", "X."})},
        {game::Const::EXCHANGE_SHAPE_ID, 0, Pattern({"X"})},
    };
}

}  // namespace

const std::vector<ShapeData>& NormalShapeData() {
    static const std::vector<ShapeData> shapes = NormalShapes();
    return shapes;
}

const game::ShapeBlockList& NormalCatalogue() {
    static const game::ShapeBlockList catalogue = Build(NormalShapeData());
    return catalogue;
}

const game::ShapeBlockList& TutorialCatalogue() {
    static const game::ShapeBlockList catalogue = Build({{1, 1, Pattern({"X"})}});
    return catalogue;
}

}  // namespace layout
