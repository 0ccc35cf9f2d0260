// CanvasScaleSetter.h: scales the canvas by width on tall displays and by height otherwise.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class CanvasScaleSetter : public engine::Behaviour {
public:
    float matchWidthOrHeight = 1.0f;  // 0: match width, 1: match height; read by the backend's letterboxing
    void start() override;
};

}  // namespace game
