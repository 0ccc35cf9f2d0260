// CellOverlay.cpp: the per-cell pictures of an effect layer, made on demand and reused.
#include "game/effects/CellOverlay.h"

#include <algorithm>

#include "engine/Tween.h"
#include "game/board/Block.h"

namespace game {

// Keeps at most one image per board index, added under the bound layer on the first Show and
// reused afterwards. Show and Hide keep shown_ in step with the images that are active, and both
// stop a running tween before changing an image. Bind has to come first, since Show gives null
// without a layer.
void CellOverlay::Bind(engine::Node* layer, const engine::Picture* picture, float grow) {
    layer_ = layer;
    picture_ = picture;
    grow_ = grow;
}

engine::Image* CellOverlay::Show(const Block& cell, int index, engine::Color colour) {
    if (!layer_ || index < 0) return nullptr;
    if (index >= static_cast<int>(images_.size())) images_.resize(index + 1, nullptr);
    // Taken after the resize, which may move the storage and would leave an earlier reference
    // dangling.
    engine::Image*& image = images_[index];
    if (!image) {
        engine::Node& made = layer_->addChild("Cell-" + std::to_string(cell.rowID) + "-" + std::to_string(cell.columnID));
        image = &made.add<engine::Image>(picture_);
    }
    engine::Node& at = image->node();
    // A reused picture may still be fading from its last showing.
    engine::tween::kill(at);
    const engine::Node& cellNode = cell.node();
    at.setLocalScale(1.0f);
    at.setSize(cellNode.size() * cellNode.worldScale().x * grow_);
    at.setWorldPosition(cellNode.worldPosition());
    image->color = colour;
    at.setActive(true);
    if (std::find(shown_.begin(), shown_.end(), index) == shown_.end()) shown_.push_back(index);
    return image;
}

void CellOverlay::Hide(int index) {
    if (index < 0 || index >= static_cast<int>(images_.size()) || !images_[index]) return;
    engine::tween::kill(images_[index]->node());
    images_[index]->node().setActive(false);
    std::erase(shown_, index);
}

void CellOverlay::HideAll() {
    // Walks a copy, because Hide erases from shown_ during the loop.
    for (int index : std::vector<int>(shown_)) Hide(index);
}

}  // namespace game
