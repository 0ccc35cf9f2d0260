// UIImageColor.h: an image whose tint is the theme's colour of its tag.
#pragma once

#include "engine/Image.h"
#include "game/settings/UIThemeColouring.h"

namespace game {

class UIImageColor : public UIThemeColouring {
public:
    engine::Image* currentImage = nullptr;

    using UIThemeColouring::UIThemeColouring;

    void awake() override;  // finds the node's image
    void UpdateImageUI() { ApplyThemeColor(currentImage ? &currentImage->color : nullptr); }

protected:
    void UpdateColor() override { UpdateImageUI(); }
};

}  // namespace game
