// WindowApp.cpp: the window build's start-up, main loop and shutdown.
#include "sdl/WindowApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include "engine/AudioOutput.h"
#include "engine/JsonLinesAnalytics.h"
#include "engine/OutsideServices.h"
#include "engine/Preferences.h"
#include "sdl/InputRouter.h"
#include "sdl/Lifecycle.h"
#include "sdl/MixerAudio.h"
#include "sdl/SceneRenderer.h"
#include "sdl/VideoOverlay.h"
#include "sdl/SdlPlatform.h"

namespace sdl {

namespace {

constexpr const char* kTitle = "Kestrune";
// The window starts at the portrait canvas scaled to fit this share of the display.
constexpr float kDisplayShare = 0.9f;

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using WindowPtr = std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>>;

struct SdlSession {
    bool ok = false;
    SdlSession() {
        // Android delivers its back key only when asked to; it then arrives as SDLK_AC_BACK.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!ok) return;
        SDL_InitSubSystem(SDL_INIT_HAPTIC);  // most desktops have no haptic device, which is fine
        if (TTF_Init() != 0) std::fprintf(stderr, "[error] cannot start the text renderer: %s\n", TTF_GetError());
    }
    ~SdlSession() {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

SDL_Point InitialWindowSize() {
    float scale = 1.0f;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min({1.0f, usable.w * kDisplayShare / SceneRenderer::kCanvasWidth,
                          usable.h * kDisplayShare / SceneRenderer::kCanvasHeight});
    return {static_cast<int>(SceneRenderer::kCanvasWidth * scale), static_cast<int>(SceneRenderer::kCanvasHeight * scale)};
}

RendererPtr MakeRenderer(SDL_Window* window, engine::Platform& platform) {
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer) return renderer;
    platform.log(engine::LogLevel::Warning, std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// The store's file, in the folder given or the user's preference folder; empty when there is neither.
std::string PreferencePath(const std::string& dataDir, engine::Platform& platform) {
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        if (ec) platform.log(engine::LogLevel::Error, "cannot make the data folder " + dataDir + ": " + ec.message());
        return (std::filesystem::path(dataDir) / "prefs.db").string();
    }
    char* folder = SDL_GetPrefPath("Kestrune", "Kestrune");
    if (!folder) {
        platform.log(engine::LogLevel::Error, std::string("no preference folder: ") + SDL_GetError());
        return {};
    }
    std::string path = std::string(folder) + "prefs.db";
    SDL_free(folder);
    return path;
}

engine::Preferences::Logger LogTo(SdlPlatform& platform) {
    return [&platform](engine::LogLevel level, const std::string& message) { platform.log(level, message); };
}

void Tell(const WindowOptions& options, const char* step) {
    if (options.reached) options.reached(step);
}

double SecondsSince(Uint64 then) {
    return static_cast<double>(SDL_GetPerformanceCounter() - then) / SDL_GetPerformanceFrequency();
}

// With a target frame rate, a frame that finished early waits out the rest of its time (vsync usually
// has done that already).
void Pace(int targetFrameRate, Uint64 frameStart) {
    if (targetFrameRate <= 0) return;
    double frame = 1.0 / targetFrameRate;
    double spent = SecondsSince(frameStart);
    if (spent + 0.001 < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
}

}  // namespace

namespace pacing {

Uint32 SleepMs(double due, double worldTime, double sinceFrame) {
    double left = due - worldTime - sinceFrame;
    if (left <= 0) return 0;
    // Rounded up (past the noise of the clock's sums): a wake a little early would find nothing due and
    // spin through short waits.
    return static_cast<Uint32>(std::min<double>(kLongestWaitMs, std::max(1.0, std::ceil(left * 1000.0 - 1e-6))));
}

FrameTime SplitFrameTime(double sinceFrame, std::optional<double> sleptToward, double worldTime) {
    double slept = 0;
    if (sleptToward) slept = std::clamp(sinceFrame - kFrameAfterSleep, 0.0, std::max(0.0, *sleptToward - worldTime));
    return {slept, std::clamp(static_cast<float>(sinceFrame - slept), 0.0f, kMaxFrameSeconds)};
}

}  // namespace pacing

// What SDL gives the game to run in: the library, the window, the platform calls, the sound device and the
// renderer.
struct WindowApp::Devices {
    SdlSession session;
    WindowPtr window;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<engine::AudioOutput> audio;
    RendererPtr renderer;

    // Null, with the reason on standard error, when SDL cannot give a window to draw in.
    static std::unique_ptr<Devices> Open(const WindowOptions& options) {
        auto d = std::make_unique<Devices>();
        if (!d->session.ok) {
            std::fprintf(stderr, "[error] cannot start SDL: %s\n", SDL_GetError());
            return nullptr;
        }
        SDL_Point size = InitialWindowSize();
        d->window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                             (options.madeForGL ? SDL_WINDOW_OPENGL : 0)));
        if (!d->window) {
            std::fprintf(stderr, "[error] cannot open the window: %s\n", SDL_GetError());
            return nullptr;
        }
        if (!options.makePlatform) {
            std::fprintf(stderr, "[error] the window was given no platform\n");
            return nullptr;
        }
        d->platform = options.makePlatform(d->window.get());
        if (options.openAudio) d->audio = options.openAudio(LogTo(*d->platform));
        else d->audio = MixerAudio::Open(LogTo(*d->platform));
        bool soundDevice = d->audio != nullptr;
        if (!soundDevice) d->audio = std::make_unique<engine::SilentAudio>();
        if (options.prepare) options.prepare(soundDevice);
        d->renderer = MakeRenderer(d->window.get(), *d->platform);
        if (!d->renderer) {
            d->platform->log(engine::LogLevel::Error, std::string("cannot draw in the window: ") + SDL_GetError());
            return nullptr;
        }
        Tell(options, "renderer");
        return d;
    }
};

// The game in the open window: its store, sound, scene and the main loop's state.
class WindowApp::Running {
public:
    Running(Devices& devices, const WindowOptions& options)
        : devices_(devices),
          platform_(*devices.platform),
          prefsPath_(PreferencePath(options.dataDir, platform_)),
          prefs_(OpenPreferences(prefsPath_, platform_, options.store)),
          scene_(devices.renderer.get(), options.textHinting,
                 options.outputKeepsPixels ? RetainedFrame::Kept::OnOutput : RetainedFrame::Kept::InTexture),
          world_(platform_, *prefs_, *devices.audio),
          input_(world_, scene_, devices.window.get(), options.resampleFingers),
          video_(world_, devices.renderer.get(), devices.window.get()),
          lifecycle_(world_),
          reached_(options.reached),
          exitAfterFrames_(options.exitAfterFrames) {
        Tell(options, "prefs");
        world_.setRenderer([this, beforeDraw = options.beforeDraw] {
            bool first = presented_ == 0 && reached_;
            if (first) reached_("updated");
            if (beforeDraw) beforeDraw(world_);
            if (first) reached_("painted");
            scene_.draw(world_);
            if (first) reached_("drawn");
            video_.draw();
            // The video was drawn over the kept frame: the next frame draws the whole scene again.
            if (video_.playing()) scene_.forget();
        });
        // The analytics file lives beside the store; without a data folder there is no analytics.
        if (!prefsPath_.empty())
            world_.state<engine::OutsideServices>().analytics = std::make_shared<engine::JsonLinesAnalytics>(
                (std::filesystem::path(prefsPath_).parent_path() / "analytics.jsonl").string(), platform_,
                options.jobs ? options.jobs : std::make_shared<engine::ThreadJobRunner>());
        if (options.buildScene) options.buildScene(world_);
        Tell(options, "scene");
        last_ = SDL_GetPerformanceCounter();
    }
    // Closing the window is how a desktop player leaves; the game saves as it would going to the background.
    ~Running() { lifecycle_.pause(); }

    engine::World& world() { return world_; }

    bool turn() {
        SDL_Event e;
        // Hidden, minimised or in the background, the game does not run; on screen with nothing to draw,
        // it does not draw. Either way it sleeps until an event comes or the world has something due.
        // The event is handled here: pushed back, it would queue behind the marker that ends SDL's poll,
        // the poll in step() would never reach it and the loop would spin.
        if (Uint32 ms = sleepMs()) {
            if (!lifecycle_.paused()) sleptToward_ = world_.nextFrameDue();
            if (SDL_WaitEventTimeout(&e, static_cast<int>(ms))) handle(e);
        }
        int presented = presented_;
        bool more = step();
        // The desktop's loop keeps to the game's frame rate itself; a browser's paces the steps on its own.
        if (presented_ > presented) Pace(platform_.targetFrameRate(), last_);
        return more;
    }

    bool step() {
        lifecycle_.service();
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (!video_.playing()) input_.frame(SDL_GetTicks());
        quit_ = quit_ || platform_.quitRequested();
        if (quit_) return false;
        Uint64 now = SDL_GetPerformanceCounter();
        if (lifecycle_.paused()) {
            // The world's clock stands still while it is away.
            last_ = now;
            sleptToward_.reset();
            return true;
        }
        if (sleepMs() > 0) {
            // Woken by an event that changes nothing, or a while short of due. A loop that does not sleep
            // here idles all the same: its clock passes over the idle time toward what falls due next.
            if (!sleptToward_) sleptToward_ = world_.nextFrameDue();
            return true;
        }
        frame(now);
        ++presented_;
        if (exitAfterFrames_ > 0 && presented_ >= exitAfterFrames_) {
            if (reached_) reached_("shown");
            quit_ = true;
        }
        return !quit_;
    }

    int framesPresented() const { return presented_; }

    double secondsToNextFrame() const {
        if (lifecycle_.paused()) return std::numeric_limits<double>::infinity();
        if (mustDraw()) return 0;
        return std::max(0.0, world_.nextFrameDue() - world_.time() - SecondsSince(last_));
    }

private:
    static std::unique_ptr<engine::Preferences> OpenPreferences(const std::string& path, SdlPlatform& platform,
                                                                const engine::StoreOptions& store) {
        if (path.empty()) platform.log(engine::LogLevel::Error, "progress is kept in memory only and ends with this run");
        return std::make_unique<engine::Preferences>(path.empty() ? ":memory:" : path, LogTo(platform), store);
    }

    // Whether the next frame is drawn whatever the world has due. A playing video moves and counts down on
    // every frame.
    bool mustDraw() const {
        return redraw_ || video_.playing() || (exitAfterFrames_ > 0 && presented_ < exitAfterFrames_);
    }

    // How long the loop may sleep before its next frame; 0 when one is due now.
    Uint32 sleepMs() const {
        if (lifecycle_.paused()) return pacing::kLongestWaitMs;
        if (mustDraw()) return 0;
        return pacing::SleepMs(world_.nextFrameDue(), world_.time(), SecondsSince(last_));
    }

    void frame(Uint64 now) {
        double sinceFrame = static_cast<double>(now - last_) / SDL_GetPerformanceFrequency();
        // The clock first passes over the sleep, so that what fell due in it runs in this frame.
        pacing::FrameTime time = pacing::SplitFrameTime(sinceFrame, sleptToward_, world_.time());
        last_ = now;
        sleptToward_.reset();
        redraw_ = false;
        world_.idle(time.slept);
        world_.step(time.dt);
        SDL_RenderPresent(devices_.renderer.get());
    }

    void handle(const SDL_Event& e) {
        // A playing video covers the game and takes its input.
        if (video_.handle(e)) return;
        if (input_.handle(e)) return;
        if (e.type == SDL_QUIT) quit_ = true;
        // The renderer lost its textures (and the kept frame): the next frame is drawn whole.
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            scene_.forget();
            redraw_ = true;
        }
        if (e.type == SDL_APP_DIDENTERFOREGROUND) lifecycle_.resume();
        if (e.type == SDL_WINDOWEVENT) windowEvent(e.window);
    }

    // A window manager hides a minimised window (X11 unmaps it: hidden and minimised, then shown and
    // restored); the game pauses while either holds and resumes once neither does.
    void windowEvent(const SDL_WindowEvent& e) {
        bool wasOut = hidden_ || minimised_;
        switch (e.event) {
            case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
            case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: input_.releaseAll(); return;
            // What was on screen is gone or no longer fits the window: draw it again.
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: redraw_ = true; return;
            default: return;
        }
        bool out = hidden_ || minimised_;
        if (out && !wasOut) lifecycle_.pause();
        if (!out && wasOut) lifecycle_.resume();
    }

    Devices& devices_;
    SdlPlatform& platform_;
    std::string prefsPath_;  // empty: the store is in memory
    std::unique_ptr<engine::Preferences> prefs_;
    SceneRenderer scene_;
    engine::World world_;
    InputRouter input_;
    VideoOverlay video_;
    Lifecycle lifecycle_;
    std::function<void(const char*)> reached_;
    Uint64 last_ = 0;                   // when the last frame began
    std::optional<double> sleptToward_;  // the world's due time, while the loop sleeps between frames
    bool redraw_ = false;
    int exitAfterFrames_ = 0;
    int presented_ = 0;
    bool quit_ = false;
    bool hidden_ = false, minimised_ = false;
};

WindowApp::WindowApp(WindowOptions options) : options_(std::move(options)) {}

WindowApp::~WindowApp() { close(); }

bool WindowApp::open() {
    devices_ = Devices::Open(options_);
    if (!devices_) return false;
    running_ = std::make_unique<Running>(*devices_, options_);
    return true;
}

bool WindowApp::turn() { return running_->turn(); }

bool WindowApp::step() { return running_->step(); }

void WindowApp::close() {
    // The window goes as soon as the player leaves: what follows never shows, and the sound device's close
    // waits for its last buffers to play out (two of them, some 50 ms) and for SDL's device watcher.
    if (devices_) SDL_HideWindow(devices_->window.get());
    running_.reset();  // saves, as going to the background does
    devices_.reset();
}

engine::World& WindowApp::world() { return running_->world(); }

SDL_Renderer* WindowApp::renderer() { return devices_->renderer.get(); }

int WindowApp::framesPresented() const { return running_->framesPresented(); }

double WindowApp::secondsToNextFrame() const { return running_->secondsToNextFrame(); }

int WindowApp::run() {
    if (!open()) return 1;
    while (turn()) {
    }
    close();
    return 0;
}

}  // namespace sdl
