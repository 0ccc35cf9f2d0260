// WindowApp.cpp: the window build's start-up, main loop and shutdown.
#include "sdl/WindowApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/AudioOutput.h"
#include "engine/Preferences.h"
#include "sdl/InputRouter.h"
#include "sdl/Lifecycle.h"
#include "sdl/MixerAudio.h"
#include "sdl/SceneRenderer.h"
#include "sdl/SdlPlatform.h"

namespace sdl {

namespace {

constexpr const char* kTitle = "Kestrune";
// The window starts at the portrait canvas scaled to fit this share of the display.
constexpr float kDisplayShare = 0.9f;
// A frame after a stall (a debugger, a dragged window) counts as this long at most, so that timers and
// tweens do not leap.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr Uint32 kPausedWaitMs = 100;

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

// With a target frame rate, a frame that finished early waits out the rest of its time (vsync usually
// has done that already).
void Pace(int targetFrameRate, Uint64 frameStart) {
    if (targetFrameRate <= 0) return;
    double frame = 1.0 / targetFrameRate;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
    if (spent + 0.001 < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
}

}  // namespace

int WindowApp::run() {
    SdlSession session;
    if (!session.ok) {
        std::fprintf(stderr, "[error] cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Point size = InitialWindowSize();
    WindowPtr window(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::fprintf(stderr, "[error] cannot open the window: %s\n", SDL_GetError());
        return 1;
    }
    SdlPlatform platform(window.get());
    RendererPtr renderer = MakeRenderer(window.get(), platform);
    if (!renderer) {
        platform.log(engine::LogLevel::Error, std::string("cannot draw in the window: ") + SDL_GetError());
        return 1;
    }
    auto log = [&platform](engine::LogLevel level, const std::string& message) { platform.log(level, message); };

    std::string prefsPath = PreferencePath(options_.dataDir, platform);
    if (prefsPath.empty()) platform.log(engine::LogLevel::Error, "progress is kept in memory only and ends with this run");
    engine::Preferences prefs(prefsPath.empty() ? ":memory:" : prefsPath, log);

    std::unique_ptr<engine::AudioOutput> audio = MixerAudio::Open(log);
    if (!audio) audio = std::make_unique<engine::SilentAudio>();

    bool quit = false;
    {
        SceneRenderer scene(renderer.get());
        engine::World world(platform, prefs, *audio);
        world.setRenderer([&] { scene.draw(world); });
        InputRouter input(world, scene, window.get());
        Lifecycle lifecycle(world);
        if (options_.buildScene) options_.buildScene(world);

        Uint64 last = SDL_GetPerformanceCounter();
        while (!quit) {
            lifecycle.service();
            SDL_Event e;
            // Minimised or in the background, the game does not run: it waits for the window to come back.
            if (lifecycle.paused() && SDL_WaitEventTimeout(&e, kPausedWaitMs)) SDL_PushEvent(&e);
            while (SDL_PollEvent(&e)) {
                if (input.handle(e)) continue;
                if (e.type == SDL_QUIT) quit = true;
                if (e.type == SDL_APP_DIDENTERFOREGROUND) lifecycle.resume();
                if (e.type == SDL_WINDOWEVENT) {
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) lifecycle.pause();
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED) lifecycle.resume();
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.releaseAll();
                }
            }
            quit = quit || platform.quitRequested();
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = std::clamp(static_cast<float>(now - last) / SDL_GetPerformanceFrequency(), 0.0f, kMaxFrameSeconds);
            last = now;
            if (quit || lifecycle.paused()) continue;
            world.step(dt);
            SDL_RenderPresent(renderer.get());
            Pace(platform.targetFrameRate(), now);
        }
        // Closing the window is how a desktop player leaves; the game saves as it would going to the background.
        lifecycle.pause();
    }
    return 0;
}

}  // namespace sdl
