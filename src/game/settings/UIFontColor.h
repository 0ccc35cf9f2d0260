// UIFontColor.h: a text whose colour is the theme's colour of its tag.
#pragma once

#include "engine/Text.h"
#include "game/settings/UIThemeColouring.h"

namespace game {

class UIFontColor : public UIThemeColouring {
public:
    engine::Text* currentText = nullptr;

    using UIThemeColouring::UIThemeColouring;

    void awake() override;  // finds the node's text
    void UpdateFontUI() { ApplyThemeColor(currentText ? &currentText->color : nullptr); }

protected:
    void UpdateColor() override { UpdateFontUI(); }
};

}  // namespace game
