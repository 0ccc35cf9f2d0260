// WindowApp.h: runs the game in a real window: SDL start-up, the main loop, input, drawing and pacing.
// The desktop's loop is run(): it sleeps while nothing can change the picture. A loop that is not the
// program's own (a browser calls the page once an animation frame) calls open(), then step() each time,
// and close() or the destructor at the end. Without threads it gives one engine::FrameJobRunner as
// WindowOptions::jobs and to layout::Preparation (started from `prepare`), sets `beforeDraw` to
// Preparation::paintShown, and lets the runner run for what is left of each animation frame after step().
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/JobRunner.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace sdl {

class SdlPlatform;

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
    // The window is made for OpenGL from the start (a page's canvas, whose context is made before the renderer):
    // SDL's GL renderer would otherwise make the window again, resizing the canvas twice more.
    bool madeForGL = false;
    // Makes the platform calls for the window (MakeDesktopPlatform on a desktop, see NetworkInterfaces.h), once it
    // is open and before its renderer is made.
    std::function<std::unique_ptr<SdlPlatform>(SDL_Window*)> makePlatform;
    // How the store keeps its commits, and who hears of each.
    engine::StoreOptions store;
    // Where the window's own work away from the frames runs (the analytics check); none: on threads.
    std::shared_ptr<engine::JobRunner> jobs;
    // Opens the sound device (MixerAudio::Open when not given); null when there is none.
    std::function<std::unique_ptr<engine::AudioOutput>(engine::Preferences::Logger)> openAudio;
    // Called before each frame is drawn, after the world has stepped.
    std::function<void(engine::World&)> beforeDraw;
    // How FreeType fits the text's glyphs to the pixel grid (TTF_HINTING_*): its auto-hinter is the slowest
    // part of rendering a line, which a first frame full of text waits for.
    int textHinting = TTF_HINTING_NORMAL;
    // The output keeps what was drawn on it from one frame to the next (a page's canvas made to preserve its
    // drawing): each frame then draws only what changed, straight on it. Else the last frame is kept in a texture.
    bool outputKeepsPixels = false;
    // Each frame gives a moving finger's position, predicted when no move of it came since the last frame
    // (InputRouter): for a loop that hears of touch moves unevenly among its frames, as a page does.
    bool resampleFingers = false;
    // Told as each step of the start is done: "renderer", "prefs" (the store opened), "scene" (built), then in
    // the first frame "updated" (the world stepped), "painted" (beforeDraw done) and "drawn" (before it is
    // presented). A page's account of where its first frame's time goes. With exitAfterFrames, "shown" once
    // the last of those frames is presented, before the run ends.
    std::function<void(const char* step)> reached;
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
    // close(), when the window is still open.
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Returns the process exit status: 0 after the player quits, 1 when SDL cannot open a window.
    int run();

    // run() in its pieces, for a caller that turns the loop itself.
    // Opens the window and builds the scene; false, with the reason on standard error, when it cannot.
    bool open();
    // One turn of the desktop's loop: while nothing can change the picture (or the game is paused) it
    // sleeps until an event, the world's next due time or a tenth of a second, whichever comes first;
    // then step(), and after a frame it waits out the rest of the game's frame time. False once the player
    // has quit.
    bool turn();
    // Never waits: every event so far, then a frame when something can change the picture (nothing while
    // the game is paused); the caller's loop paces the steps. False once the player has quit.
    bool step();
    // Hides the window, saves as going to the background does, then ends the scene, the sound and the window.
    // Nothing after it but the destructor.
    void close();

    // After a successful open(), until close().
    engine::World& world();
    SDL_Renderer* renderer();
    // Frames drawn and presented so far.
    int framesPresented() const;
    // Seconds until the next step() draws a frame: 0 when it would now; the time to the world's next due
    // timer or wait on an idle screen; infinity while paused or when nothing at all is due (only an event
    // brings the next frame then).
    double secondsToNextFrame() const;

private:
    struct Devices;
    class Running;
    WindowOptions options_;
    std::unique_ptr<Devices> devices_;
    std::unique_ptr<Running> running_;  // made after, and ended before, the devices it draws on
};

}  // namespace sdl
