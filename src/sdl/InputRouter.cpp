// InputRouter.cpp: mouse, touch and key events to pointers and keys.
#include "sdl/InputRouter.h"

#include <algorithm>
#include <optional>

namespace sdl {

InputRouter::InputRouter(engine::World& world, SceneRenderer& scene, SDL_Window* window, bool resampleFingers)
    : world_(world), scene_(scene), window_(window), resampleFingers_(resampleFingers) {}

// Mouse positions are in window points, which a high-density display maps to several output pixels.
engine::Vec2 InputRouter::fromWindow(float x, float y) {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    scene_.outputSize(pw, ph);
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // A window 800 points wide with a 1600 pixel output doubles x, so 100 becomes 200. Without a
    // window, or with a size of zero, there is no division and the position passes through as
    // output pixels.
    if (ww > 0 && wh > 0) {
        x *= static_cast<float>(pw) / ww;
        y *= static_cast<float>(ph) / wh;
    }
    return scene_.toCanvas(x, y);
}

// Finger positions are fractions of the window, which the output covers whole.
engine::Vec2 InputRouter::fromNormalised(float x, float y) {
    int w = 0, h = 0;
    scene_.outputSize(w, h);
    return scene_.toCanvas(x * w, y * h);
}

bool InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press while one is held is refused, so the world never gets two presses of
            // the mouse in a row.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) return false;
            mouseDown_ = true;
            world_.pointerDown(kMousePointer, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            world_.pointerMove(kMousePointer, fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
            mouseDown_ = false;
            world_.pointerUp(kMousePointer, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_FINGERDOWN: {
            // A finger already held keeps its pointer and its track; a repeated touch would
            // otherwise press twice.
            if (fingers_.count(e.tfinger.fingerId)) return false;
            // The lowest pointer number not in use, so that ids stay small however many taps there were.
            int pointer = 1;
            // With pointers 1 and 3 held, 1 is taken and 2 is free, so the new finger gets 2.
            while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second.pointer == pointer; }))
                ++pointer;
            engine::Vec2 at = fromNormalised(e.tfinger.x, e.tfinger.y);
            // The track starts on the event's timestamp, in milliseconds on the same SDL clock
            // that frame is given, so the two can be subtracted.
            fingers_.emplace(e.tfinger.fingerId, Finger{pointer, {}}).first->second.track.down(e.tfinger.timestamp, at);
            world_.pointerDown(pointer, at);
            return true;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            // After releaseAll a finger still touching is unknown here, and its moves and lift are
            // ignored until it touches again.
            if (it == fingers_.end()) return false;
            engine::Vec2 at = fromNormalised(e.tfinger.x, e.tfinger.y);
            it->second.track.moved(e.tfinger.timestamp, at);
            world_.pointerMove(it->second.pointer, at);
            return true;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return false;
            engine::Vec2 at = fromNormalised(e.tfinger.x, e.tfinger.y);
            // What was under the finger at its last drag decides a drop: that must be where it lifted.
            if (it->second.track.predicted()) world_.pointerMove(it->second.pointer, at);
            world_.pointerUp(it->second.pointer, at);
            fingers_.erase(it);
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                world_.keyPressed(engine::Key::Back);
                return true;
            }
            if (e.key.keysym.sym == SDLK_F3) {
                world_.keyPressed(engine::Key::ToggleFrameRate);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void InputRouter::frame(Uint32 ms) {
    // The tracks are then never asked for a prediction, so their last given position stays the
    // real one and a lift adds no move.
    if (!resampleFingers_) return;
    // A track that got a real move since the last frame only clears its mark and gives nothing.
    // Otherwise, with x 0 at 100 ms and x 10 at 110 ms, a frame at 118 ms is 8 ms past a 10 ms
    // step, so x becomes 18.
    for (auto& [id, finger] : fingers_)
        if (std::optional<engine::Vec2> at = finger.track.frame(ms)) world_.pointerMove(finger.pointer, *at);
}

void InputRouter::releaseAll() {
    // With nothing held the world is not told to cancel, so calling this twice cancels once.
    if (!mouseDown_ && fingers_.empty()) return;
    mouseDown_ = false;
    fingers_.clear();
    world_.cancelPointers();
}

}  // namespace sdl
