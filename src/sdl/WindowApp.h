// WindowApp.h: runs the game in a real window: SDL start-up, the main loop, input, drawing and pacing.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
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
    explicit WindowApp(WindowOptions options);
    // Saves as going to the background does, when the window was open.
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Returns the process exit status: 0 after the player quits, 1 when SDL cannot open a window.
    int run();

    // run() in its pieces, for a caller that turns the loop itself.
    // Opens the window and builds the scene; false, with the reason on standard error, when it cannot.
    bool open();
    // One turn of the main loop: every event so far, then a frame, unless the game is paused: then it
    // first waits a while for an event instead of drawing. False once the player has quit.
    bool turn();
    // After a successful open().
    engine::World& world();
    SDL_Renderer* renderer();

private:
    struct Devices;
    class Running;
    WindowOptions options_;
    std::unique_ptr<Devices> devices_;
    std::unique_ptr<Running> running_;  // made after, and ended before, the devices it draws on
};

}  // namespace sdl
