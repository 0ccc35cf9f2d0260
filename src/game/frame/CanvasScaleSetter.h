// CanvasScaleSetter.h: scales the canvas by width on tall displays and by height otherwise.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class CanvasScaleSetter : public engine::Behaviour {
public:
    // 0: match width, 1: match height. The desktop window letterboxes the whole canvas, which comes to the
    // same choice, so only a phone's canvas scaler needs the value.
    float matchWidthOrHeight = 1.0f;
    void start() override;
};

}  // namespace game
