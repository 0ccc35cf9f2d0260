// Image.h: a picture (or a plain colour) drawn over the node's rectangle, tinted, optionally partly filled.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Picture.h"

namespace engine {

class Image : public Component {
public:
    enum class Fill { None, Horizontal, Vertical };

    const Picture* picture = nullptr;  // none: a plain rectangle of `color`
    Color color = Color::white();      // multiplies the picture; its alpha is the image's opacity
    Fill fill = Fill::None;
    float fillAmount = 1.0f;           // 0..1 of the rectangle shown, from the left or the bottom
    bool raycastTarget = false;        // receives touches: the event system stops at it
    bool enabled = true;               // drawn and hit-tested only when enabled

    Image() = default;
    explicit Image(const Picture* p, Color c = Color::white()) : picture(p), color(c) {}
};

}  // namespace engine
