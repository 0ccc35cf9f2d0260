// Lifecycle.h: the application going to the background and coming back, told to the world.
//
// A phone may kill an application soon after it has gone to the background, so the game must have saved
// by the time the operating system's notice returns: SDL delivers that notice through an event filter,
// possibly on another thread, and the filter waits until the main loop has stepped the pause through the
// world. The notice that the application ends (SDL_APP_TERMINATING: a page being unloaded, where main
// never returns and no destructor runs) is answered the same way. A minimised window and the end of the
// run pause the same way, so nothing is lost on a desktop either.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/World.h"

namespace sdl {

class Lifecycle {
public:
    // Installs the event filter; must be made on the main loop's thread.
    explicit Lifecycle(engine::World& world);
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // On the main thread: the world hears of the pause at once (one frame of no time).
    void pause();
    // The world hears of it at the next frame.
    void resume();
    bool paused() const { return paused_; }
    // Called by the main loop: answers a pause asked for on another thread.
    void service();

private:
    static int Filter(void* self, SDL_Event* event);
    void enterBackground();

    engine::World& world_;
    std::thread::id mainThread_;
    bool paused_ = false;
    std::mutex mutex_;
    std::condition_variable answered_;
    bool requested_ = false;
};

}  // namespace sdl
