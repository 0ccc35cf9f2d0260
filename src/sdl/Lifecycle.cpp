// Lifecycle.cpp: the background handshake between SDL's event filter and the main loop.
#include "sdl/Lifecycle.h"

#include <chrono>

namespace sdl {

namespace {
// How long the operating system's thread waits for the save; a stuck main loop must not hang it for ever.
constexpr auto kSaveWait = std::chrono::seconds(3);
}  // namespace

Lifecycle::Lifecycle(engine::World& world) : world_(world), mainThread_(std::this_thread::get_id()) {
    SDL_SetEventFilter(&Lifecycle::Filter, this);
}

Lifecycle::~Lifecycle() { SDL_SetEventFilter(nullptr, nullptr); }

// The end of the application (a page unloaded, a phone ending it) saves as going to the background does:
// nothing runs after it, and no destructor will.
int Lifecycle::Filter(void* self, SDL_Event* event) {
    if (event->type != SDL_APP_WILLENTERBACKGROUND && event->type != SDL_APP_TERMINATING) return 1;
    static_cast<Lifecycle*>(self)->enterBackground();
    return 0;  // handled here; the queue would deliver it too late
}

void Lifecycle::enterBackground() {
    if (std::this_thread::get_id() == mainThread_) {
        pause();
        return;
    }
    std::unique_lock lock(mutex_);
    requested_ = true;
    if (!answered_.wait_for(lock, kSaveWait, [this] { return !requested_; }))
        world_.log(engine::LogLevel::Error, "the game did not save before going to the background");
}

void Lifecycle::service() {
    std::lock_guard lock(mutex_);
    if (!requested_) return;
    pause();
    requested_ = false;
    answered_.notify_all();
}

void Lifecycle::pause() {
    if (paused_) return;
    paused_ = true;
    world_.applicationPause(true);
    world_.step(0.0f);
    // What the pause saved must reach the file, even when the player leaves before the store's file was made.
    world_.prefs().create();
}

void Lifecycle::resume() {
    if (!paused_) return;
    paused_ = false;
    world_.applicationPause(false);
}

}  // namespace sdl
