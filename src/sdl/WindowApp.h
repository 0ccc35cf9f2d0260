// WindowApp.h: runs the game in a real window: SDL start-up, the main loop, input, drawing and pacing.
#pragma once

#include <functional>
#include <string>

#include "engine/World.h"

namespace sdl {

struct WindowOptions {
    std::string dataDir;  // empty: the user's preference folder for the game
    // Fills a fresh world with the game's scene; called once, before the first frame.
    std::function<void(engine::World&)> buildScene;
};

class WindowApp {
public:
    explicit WindowApp(WindowOptions options) : options_(std::move(options)) {}
    // Returns the process exit status: 0 after the player quits, 1 when SDL cannot open a window.
    int run();

private:
    WindowOptions options_;
};

}  // namespace sdl
