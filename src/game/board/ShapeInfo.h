// ShapeInfo.h: a shape of the tray: its blocks with their positions and colour classes, read from the
// names of its block objects ("Block-row-column"), and its first block, the reference for placement.
// The tray that makes a shape hands it the number of classes in play and their pictures.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/GameTypes.h"
#include "game/board/BlockPictures.h"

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

    // Classes chosen by the colouring rule among the first `classCount`.
    void CreateBlockList(int classCount, const BlockPictures& pictures);
    // Block i below the root takes class ShapeBlockTypes[i].
    void CreateBlockList(const std::vector<BlockType>& ShapeBlockTypes, const BlockPictures& pictures);
    void Init();
};

}  // namespace game
