// UIThemeColouring.h: what the themed text and image share: a colour named by tag, taken from the theme
// in force when the part shows, again a moment later, and whenever the theme changes while it shows.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class UIThemeColouring : public engine::Behaviour {
public:
    std::string UIColorTag;

    UIThemeColouring() = default;
    explicit UIThemeColouring(std::string tag) : UIColorTag(std::move(tag)) {}

    // Subscribes and colours. The colour is taken at once, so that a screen opened after a switch never
    // shows a frame of the other theme, and once more 0.1 s later, for what the screen set meanwhile.
    void onEnable() override;
    void onDisable() override;  // unsubscribes

protected:
    // Sets the colour the tag names in the current theme: its hue, keeping the opacity the target has
    // (fades and pop-ups hidden by opacity live in it). No target, no theme or no such tag: unchanged.
    void ApplyThemeColor(engine::Color* target);
    // Colours the component's target.
    virtual void UpdateColor() = 0;
};

}  // namespace game
