// FrameChecker.h: the frame-rate overlay of development builds: the smoothed frame time, the frame rate
// and the worst frame rate of the last 15 s, in the upper left corner.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace game {

class FrameChecker : public engine::Behaviour {
public:
    // How the overlay's text is drawn, in screen pixels.
    struct Style {
        int fontSize = 0;
        engine::Color color{0, 1, 1, 1};  // cyan
    };

    float deltaTime = 0.0f;   // smoothed frame duration, seconds
    Style style;
    engine::Rect rect;        // the band the text fills, in pixels from the upper left corner of the screen
    int size = 2;
    float msec = 0.0f;
    float fps = 0.0f;
    float worstFps = 100.0f;
    std::string text;
    engine::Text* output = nullptr;  // the text part the overlay draws into
    bool visible = false;            // toggled by the frame-rate key

    void awake() override;
    void update() override;

    // The immediate-mode drawing: measures and writes the line.
    void OnGUI();
};

}  // namespace game
