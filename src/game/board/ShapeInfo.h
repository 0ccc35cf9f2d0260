// ShapeInfo.h: a shape of the tray: its blocks with their positions and colour classes, the positions
// from its catalogue entry, and its first block, the reference for placement. The tray that makes a
// shape hands it the entry's cells, the classes the game dealt and their pictures.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/GameTypes.h"
#include "game/board/BlockPictures.h"
#include "game/core/DropRules.h"
#include "game/core/PlacementRule.h"

namespace game {

struct ShapeBlock {
    engine::Node* block = nullptr;
    int rowID = 0;
    int columnID = 0;
    BlockType blockType = BlockType::A;

    ShapeBlock() = default;
    ShapeBlock(engine::Node* block_, int rowID_, int columnID_, BlockType blockType_)
        : block(block_), rowID(rowID_), columnID(columnID_), blockType(blockType_) {}
};

class ShapeInfo : public engine::Behaviour {
public:
    int ShapeID = 0;
    ShapeBlock firstBlock;
    const engine::Picture* blockImage = nullptr;
    int startOffsetX = 0;
    int startOffsetY = 0;
    std::vector<ShapeBlock> ShapeBlocks;
    bool canPlace = true;

    // The root's children are the blocks, in the order of the catalogue entry's `cells`: child i sits at
    // cells[i] and takes class ShapeBlockTypes[i].
    void CreateBlockList(const std::vector<placement::Cell>& cells, const std::vector<BlockType>& ShapeBlockTypes,
                         const BlockPictures& pictures);
    // The classes of its blocks, in block order.
    std::vector<BlockType> BlockTypes() const;
    // Its blocks as the placement rule takes them, in block order.
    std::vector<placement::Cell> Cells() const;
    // The shape as the drop rules take it: its ID, blocks and their classes.
    DropShape Drop() const;
    void Init();
};

}  // namespace game
