// WindowApp.h: runs the game in a real window: SDL start-up, the main loop, input, drawing and pacing.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/World.h"

namespace sdl {

struct WindowOptions {
    std::string dataDir;  // empty: the user's preference folder for the game
    // Fills a fresh world with the game's scene; called once, before the first frame.
    std::function<void(engine::World&)> buildScene;
    // Called once it is known whether a sound device opened, before the renderer starts (the slowest
    // step of opening a window): what the scene needs can be made there on other threads meanwhile.
    std::function<void(bool soundDevice)> prepare;
    // When more than 0, the run ends (as closing the window does) once that many frames are presented,
    // drawing every frame until then: start-up is measured to the first frames on screen.
    int exitAfterFrames = 0;
};

// How the main loop spends time, apart from SDL's clock so that it can be checked on a manual one.
namespace pacing {

// Paused, or with nothing to draw, the loop sleeps in SDL's wait; it still wakes this often, because a
// background notice handled on another thread waits for the main loop to answer it.
constexpr Uint32 kLongestWaitMs = 100;
// A frame after a stall (a debugger, a dragged window) counts as this long at most, so that timers and
// tweens do not leap.
constexpr float kMaxFrameSeconds = 0.1f;
// The first frame after a sleep counts as one ordinary frame.
constexpr double kFrameAfterSleep = 1.0 / 60.0;

// How long the loop may sleep, `sinceFrame` seconds after a frame that left the world at `worldTime`
// with its next frame due at `due`: 0 when that is now; never past it, never longer than the longest wait.
Uint32 SleepMs(double due, double worldTime, double sinceFrame);

struct FrameTime {
    double slept;  // passes on the world's clock with no frame (World::idle)
    float dt;      // the frame's own time
};
// Splits the time since the last frame. After a sleep toward a due time, the sleep passes on the clock
// up to that time, so that what fell due runs on time; beyond it the time was a stall, cut short like
// any other.
FrameTime SplitFrameTime(double sinceFrame, std::optional<double> sleptToward, double worldTime);

}  // namespace pacing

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
    // One turn of the main loop: every event so far, then a frame when something can change the picture.
    // Otherwise (or while the game is paused) it first sleeps until an event, the world's next due time
    // or a tenth of a second, whichever comes first, and draws only if there is then something to draw.
    // False once the player has quit.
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
