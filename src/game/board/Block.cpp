// Block.cpp: the states of one board cell (empty, previewed, filled, bomb) and how its picture shows them.
#include "game/board/Block.h"

#include <string>

#include "engine/Tween.h"
#include "game/core/BombRules.h"
#include "game/frame/GameController.h"

namespace game {

namespace {

constexpr engine::Color kPreviewColor{1, 1, 1, 0.5f};

}  // namespace

void Block::onEnable() {
    // A board lives for one game, so the mode it starts in is the mode it breaks its cells in.
    bombMode_ = bombs::HasBombs(GameController::gameMode(world()));
    if (!bombMode_) return;
    // A fresh copy of the template is enabled before the board generator hands it its picture.
    engine::Node* picture = blockImage ? &blockImage->node() : node().childCount() ? &node().child(0) : nullptr;
    if (picture && picture->childCount() > 0) txtCounter = picture->child(0).get<engine::Text>();
}

void Block::SetHighlightImage(int _blockID, BlockType _blockType) {
    blockID = _blockID;
    blockType = _blockType;
    if (!blockImage) return;
    blockImage->picture = pictures.ForClass(_blockType);
    blockImage->color = kPreviewColor;
}

void Block::StopHighlighting() {
    if (blockImage) {
        blockImage->picture = nullptr;
        blockImage->color = engine::Color::clear();
    }
    blockID = -1;
    blockType = BlockType::NONE;
}

void Block::SetBlockImage(int _blockID, BlockType _blockType) {
    blockID = _blockID;
    blockType = _blockType;
    if (blockImage) {
        blockImage->picture = pictures.ForClass(_blockType);
        blockImage->color = engine::Color::white();
    }
    isFilled = true;
}

void Block::ConvertToFilledBlock(int _blockID) {
    isFilled = true;
    blockID = _blockID;
}

void Block::ConvertToBomb(int counterValue) {
    if (blockImage) {
        blockImage->picture = pictures.bomb;
        blockImage->color = engine::Color::white();
    }
    // A bomb has no colour class: a stored game may name a bomb on a coloured block, and the colour
    // rule must not take the bomb for a block of that colour.
    blockType = BlockType::NONE;
    isBomb = true;
    isFilled = true;
    SetCounter(counterValue);
}

void Block::SetCounter(int counterValue) {
    bombCounter = counterValue;
    if (!txtCounter) return;
    txtCounter->node().setActive(true);
    txtCounter->text = std::to_string(counterValue);
}

void Block::RemoveCounter() {
    if (txtCounter) {
        txtCounter->text = "";
        txtCounter->node().setActive(false);
    }
    isBomb = false;
    bombCounter = 0;
}

void Block::BreakBlock() {
    if (blockImage) {
        // A break mark may still pulse on it (a clear can reach a cell the next drag has marked); an
        // empty cell must show nothing, so its tweens end here.
        engine::tween::kill(blockImage->node());
        // The clearing effect may have moved the picture; the next block must sit on the cell again.
        blockImage->node().setLocalPosition({0, 0});
        blockImage->picture = nullptr;
        blockImage->color = engine::Color::clear();
    }
    blockID = -1;
    blockType = BlockType::NONE;
    isFilled = false;
    if (bombMode_) RemoveCounter();
}

}  // namespace game
