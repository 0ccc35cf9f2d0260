// Text.h: a line (or lines, split at '\n') of UTF-8 text drawn inside the node's rectangle.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Text : public Component {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    float fontSize = 32.0f;  // reference units
    Color color = Color::white();
    Align align = Align::Center;
    bool bold = false;
    bool enabled = true;
    // A ring of `outlineColor` this wide (reference units) around the letters, so that a text over
    // the board reads on either theme; 0: none.
    float outline = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.8f};

    Text() = default;
    explicit Text(std::string t, float size = 32.0f, Color c = Color::white()) : text(std::move(t)), fontSize(size), color(c) {}
};

}  // namespace engine
