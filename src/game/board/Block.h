// Block.h: one board cell: its row, column and area, whether it is filled, the colour class and shape
// of its block, and the bomb it may carry with its counter.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameTypes.h"
#include "game/board/BlockPictures.h"

namespace game {

class Block : public engine::Behaviour {
public:
    int rowID = 0;
    int columnID = 0;
    bool isFilled = false;
    engine::Image* blockImage = nullptr;  // the picture of the cell's block: its first child's image
    int blockID = -1;
    BlockType blockType = BlockType::NONE;
    int bombCounter = 0;
    engine::Text* txtCounter = nullptr;   // first child of the block picture; found on enable in BLAST and CHALLENGE
    bool isBomb = false;
    BlockPictures pictures;               // what the cell shows for a class and a bomb; handed over at layout

    int areaNumber() const { return areaNumber_; }
    void SetAreaNumber(int number) { areaNumber_ = number; }

    void onEnable() override;

    void SetHighlightImage(int _blockID, BlockType _blockType);
    void StopHighlighting();
    void SetBlockImage(int _blockID, BlockType _blockType);
    void ConvertToFilledBlock(int _blockID);
    void ConvertToBomb(int counterValue);
    void SetCounter(int counterValue);
    void RemoveCounter();
    void BreakBlock();

private:
    int areaNumber_ = 0;
    bool bombMode_ = false;  // the game this cell belongs to has bombs: decided when it becomes active
};

}  // namespace game
