// CellOverlay.h: one picture per board cell in a layer of its own (a glow, a frame, a flash), made the
// first time its cell needs it, placed over the cell and shown or hidden by cell index. The layer's
// place among the screen's nodes decides what the pictures draw over.
#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Picture.h"

namespace game {

class Block;

class CellOverlay {
public:
    // `grow` enlarges each picture beyond its cell (1: the cell's own size).
    void Bind(engine::Node* layer, const engine::Picture* picture, float grow = 1.0f);

    // Shows the picture of `cell` (board index `index`) over it, in `colour`; null without a layer.
    engine::Image* Show(const Block& cell, int index, engine::Color colour);
    void Hide(int index);
    void HideAll();
    // Board indices shown, in the order they were shown.
    const std::vector<int>& shown() const { return shown_; }

private:
    engine::Node* layer_ = nullptr;
    const engine::Picture* picture_ = nullptr;
    float grow_ = 1.0f;
    std::vector<engine::Image*> images_;  // by board index; null until first shown
    std::vector<int> shown_;
};

}  // namespace game
