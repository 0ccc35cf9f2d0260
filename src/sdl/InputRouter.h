// InputRouter.h: turns SDL's input events into the world's pointer and key input: window pixels become
// canvas units (origin at the centre, y up), each finger and the mouse become one pointer each, and the
// keys become what they mean to the game.
//
// Touch screens also send synthetic mouse events for the first finger; those are skipped, so that a tap
// is one press and not two.
//
// Where moves reach the loop unevenly among its frames (a browser's), the fingers are resampled: each frame
// that received no move of a moving finger gets the position predicted for it (FingerResampler). A lift is
// always where the finger really was: when the last position given was a prediction, the real one is given
// first, so a drop lands where the finger lifted.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/Math.h"
#include "engine/World.h"
#include "sdl/FingerResampler.h"
#include "sdl/SceneRenderer.h"

namespace sdl {

class InputRouter {
public:
    static constexpr int kMousePointer = 0;  // fingers are 1, 2, ... while they touch

    // Without a window (headless), event coordinates are taken as output pixels.
    InputRouter(engine::World& world, SceneRenderer& scene, SDL_Window* window, bool resampleFingers = false);

    // True when the event was input and went to the world.
    bool handle(const SDL_Event& event);
    // At the start of a frame, after its events (`ms` on SDL's clock): with resampling, the predicted position
    // of each finger that moves but sent nothing since the last frame.
    void frame(Uint32 ms);
    // Cancels every press: a window losing focus must neither leave a drag held nor complete it (a
    // shape would land wherever the pointer last was). The buttons still down are then ignored.
    void releaseAll();

private:
    struct Finger {
        int pointer;
        FingerResampler track;
    };
    engine::Vec2 fromWindow(float x, float y);
    engine::Vec2 fromNormalised(float x, float y);

    engine::World& world_;
    SceneRenderer& scene_;
    SDL_Window* window_;
    bool resampleFingers_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace sdl
