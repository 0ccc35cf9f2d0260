// ShapeInfo.h: a shape of the tray: its blocks with their positions and colour classes, read from the
// names of its block objects ("Block-row-column"), and its first block, the reference for placement.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/GameTypes.h"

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

    void CreateBlockList();
    void CreateBlockList(const std::vector<BlockType>& ShapeBlockTypes);
    void Init();
};

}  // namespace game
