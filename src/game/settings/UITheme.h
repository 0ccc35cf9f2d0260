// UITheme.h: a colour theme as the screens read it: named colours in list order, read from a theme
// resource ("UI Theme" and its light counterpart).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace game {

struct UIThemeTag {
    std::string tagName;
    engine::Color UIColor;
};

struct UITheme {
    std::vector<UIThemeTag> UIStyle;

    // The first tag whose name equals `tagName` exactly, or null.
    const UIThemeTag* find(std::string_view tagName) const;

    // Reads a theme document: <UITheme><UIThemeTag tagName="..." r=".." g=".." b=".."/>...</UITheme>, each
    // channel from 0 to 1. A theme gives hues only: the opacity of what it colours is the layout's and
    // its fades', so every colour reads with alpha 1. A document that is not XML, has another root, or
    // holds a tag without a name or a channel that is not a number from 0 to 1 is refused whole, with
    // the reason in `error`.
    static std::optional<UITheme> Parse(std::string_view text, std::string& error);
};

}  // namespace game
