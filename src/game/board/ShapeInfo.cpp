// ShapeInfo.cpp: pairing a shape's block objects with its catalogue cells and their classes, and the
// first block that anchors the shape on the board.
#include "game/board/ShapeInfo.h"

#include <string>

#include "engine/World.h"


namespace game {

namespace {

void ShowClass(const BlockPictures& pictures, engine::Node& block, BlockType type) {
    engine::Image* image = block.get<engine::Image>();
    const engine::Picture* sprite = pictures.ForClass(type);
    // A class without a picture leaves the block showing what its template came with.
    if (image && sprite) image->picture = sprite;
}

}  // namespace

// Same order as Cells(), so entry i of both lists describes the same block.
std::vector<BlockType> ShapeInfo::BlockTypes() const {
    std::vector<BlockType> types;
    types.reserve(ShapeBlocks.size());
    for (const ShapeBlock& b : ShapeBlocks) types.push_back(b.blockType);
    return types;
}

std::vector<placement::Cell> ShapeInfo::Cells() const {
    std::vector<placement::Cell> cells;
    cells.reserve(ShapeBlocks.size());
    for (const ShapeBlock& b : ShapeBlocks) cells.push_back({b.rowID, b.columnID});
    return cells;
}

// Builds fresh lists on each call, so the result does not follow later changes to ShapeBlocks.
DropShape ShapeInfo::Drop() const { return {ShapeID, Cells(), BlockTypes()}; }

// Pairs child i of the node with cells[i] and ShapeBlockTypes[i], so the template's child order
// must match the catalogue's. Earlier entries are dropped first, which lets the list be built
// again.
void ShapeInfo::CreateBlockList(const std::vector<placement::Cell>& cells, const std::vector<BlockType>& ShapeBlockTypes,
                                const BlockPictures& pictures) {
    ShapeBlocks.clear();
    const auto& children = node().children();
    if (children.size() != cells.size())
        world().log(engine::LogLevel::Error, "Shape " + std::to_string(ShapeID) + " has " +
                                                 std::to_string(children.size()) + " block objects for " +
                                                 std::to_string(cells.size()) + " cells.");
    // A count mismatch is logged but not fatal: five cells for four children yield four blocks,
    // and the fifth cell is ignored.
    for (std::size_t i = 0; i < cells.size() && i < children.size(); ++i) {
        // A list from another shape must not read past its end; such a block keeps class A.
        BlockType type = BlockType::A;
        if (i < ShapeBlockTypes.size()) {
            type = ShapeBlockTypes[i];
        } else {
            world().log(engine::LogLevel::Error, "Shape " + std::to_string(ShapeID) + ": no class for block " +
                                                     std::to_string(i) + ", using A.");
        }
        engine::Node& block = *children[i];
        ShapeBlocks.emplace_back(&block, cells[i].row, cells[i].column, type);
        ShowClass(pictures, block, type);
    }
    // Must follow the loop, as it reads the first block and the picture ShowClass has just given
    // it.
    Init();
}

// Without blocks the anchor fields keep their previous values.
void ShapeInfo::Init() {
    if (ShapeBlocks.empty()) {
        world().log(engine::LogLevel::Error, "Shape " + std::to_string(ShapeID) + " has no blocks.");
        return;
    }
    // The front block is the anchor that the placement rule puts over the target cell, so the
    // order of ShapeBlocks decides where a shape lands.
    firstBlock = ShapeBlocks.front();
    const engine::Image* image = firstBlock.block ? firstBlock.block->get<engine::Image>() : nullptr;
    blockImage = image ? image->picture : nullptr;
    // X holds the row and Y the column: a first block at row 1, column 0 gives 1 and 0.
    startOffsetX = firstBlock.rowID;
    startOffsetY = firstBlock.columnID;
}

}  // namespace game
