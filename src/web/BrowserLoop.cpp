// BrowserLoop.cpp: the page's side of the game's loop. The browser calls Step once an animation frame;
// page.js calls the exported kestrune_* functions for what only the page hears of (the back gesture, a
// hidden page, the test interface's lines) and is told of commits, the first frame and the quit.
#include "web/BrowserLoop.h"

#include "sdl/SceneRenderer.h"
#include "web/LateAudio.h"
#include "web/WebPlatform.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace web {

namespace {

struct Page {
    explicit Page(BrowserOptions given) : options(std::move(given)) {}

    BrowserOptions options;
    std::unique_ptr<sdl::WindowApp> app;
    std::function<CommandResult(const std::string&)> driver;
    LateAudio* audio = nullptr;  // the app's sound device, opened once the first frame is on screen
    bool firstFrame = false;
    // The game's own work in the animation frames so far, for the test interface's figures: what a frame
    // costs apart from the browser's drawing, in the step and in the slices of deferred work after it.
    double stepMs = 0;
    double jobsMs = 0;
    int steps = 0;
    bool sleeping = false;  // the loop is paused until kestrune_wake: resuming a running loop would start a second
};
Page* page = nullptr;  // the page's one game; never freed, as the page is never left by main returning

EM_JS(int, PageAsksForDriver, (), { return new URLSearchParams(location.search).get("driver") === "1" ? 1 : 0; });
EM_JS(void, Mark, (const char* name), { Module.kestrunePage.mark(UTF8ToString(name)); });
EM_JS(void, TellFirstFrame, (), { Module.kestrunePage.firstFrame(); });
EM_JS(void, TellCommitted, (), { Module.kestrunePage.committed(); });
EM_JS(void, TellQuit, (), { Module.kestrunePage.quit(); });
EM_JS(void, OfferDriver, (), { Module.kestrunePage.offerDriver(); });
EM_JS(int, FingerHeld, (), { return Module.kestrunePage.held() ? 1 : 0; });
EM_JS(void, SleepUntilWoken, (double seconds), { Module.kestrunePage.sleep(seconds); });
EM_JS(void, MakeCanvasContext, (), { Module.kestrunePage.makeCanvasContext(); });

// Once the player has quit: everything is saved as in going to the background (the window's end), the
// sound stops with SDL, and the page shows its still screen.
void Quit() {
    emscripten_cancel_main_loop();
    page->driver = nullptr;
    page->app.reset();
    TellQuit();
}

// A frame's share of the browser's 16.7 ms that the jobs may take, after the step's own time.
constexpr double kFrameBudgetMs = 12.0;
constexpr double kLeastJobMs = 2.0;

void Step() {
    double start = emscripten_get_now();
    // What the first frame did not wait for: the sound device, and on a first visit the store's file (until it
    // is made, the game's changes wait in memory).
    if (page->firstFrame) {
        page->audio->open();
        page->app->world().prefs().create();
    }
    if (!page->app->step()) {
        Quit();
        return;
    }
    double stepped = emscripten_get_now();
    page->stepMs += stepped - start;
    ++page->steps;
    engine::FrameJobRunner* jobs = page->options.jobs.get();
    // The first frame reaches the screen when this task ends: the slices of deferred work wait for the next.
    if (!page->firstFrame && page->app->framesPresented() > 0) {
        page->firstFrame = true;
        TellFirstFrame();
    } else if (jobs && !jobs->idle()) {
        double left = std::max(kLeastJobMs, kFrameBudgetMs - (stepped - start));
        jobs->runFor(std::chrono::microseconds(static_cast<long long>(left * 1000)));
        page->jobsMs += emscripten_get_now() - stepped;
    }
    // Nothing on screen moves: the page stops asking for animation frames until an input, a resize or the
    // world's next due time wakes it (page.js), so a still screen costs nothing. A finger on the glass keeps
    // the frames coming: a browser delivers its moves with the frames, and a drag must follow at 60 a second.
    if (double seconds = page->app->secondsToNextFrame(); seconds > 0 && !FingerHeld() && (!jobs || jobs->idle())) {
        emscripten_pause_main_loop();
        page->sleeping = true;
        SleepUntilWoken(seconds);
    }
}

// The canvas is made the layout's own box, centred in the page, and the page around it the letterbox's colour:
// the bars are the page's, not drawn. A browser reads back or composites the whole canvas in each frame that
// changes it (in software, most of a drag's frame), and on a phone the bars are a fifth of the screen. The box
// is whole device pixels from a whole device pixel, a tenth of one to spare against the page's rounding: the
// canvas's pixels then fall on the screen's one for one, as a whole-screen canvas's do, and are not blurred
// across them. Sized before SDL's handler of the same resize reads it.
EM_JS(void, FitCanvasToLayout, (double width, double height, int r, int g, int b), {
  const canvas = Module.canvas;
  document.documentElement.style.background = document.body.style.background = "rgb(" + r + ", " + g + ", " + b + ")";
  const fit = () => {
    const ratio = devicePixelRatio, screenWidth = innerWidth * ratio, screenHeight = innerHeight * ratio;
    const scale = Math.min(screenWidth / width, screenHeight / height);
    const w = Math.floor(width * scale + 0.001), h = Math.floor(height * scale + 0.001);
    const css = (pixels) => (pixels + 0.1) / ratio + "px";
    Object.assign(canvas.style, { margin: "0", width: css(w), height: css(h),
                                  left: Math.round((screenWidth - w) / 2) / ratio + "px",
                                  top: Math.round((screenHeight - h) / 2) / ratio + "px" });
  };
  fit();
  window.addEventListener("resize", fit);
});

void PushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
}

}  // namespace

bool DriverRequested() { return PageAsksForDriver() != 0; }

bool RunInBrowser(BrowserOptions options) {
    page = new Page(std::move(options));
    sdl::WindowOptions& window = page->options.window;
    window.openAudio = [](engine::Preferences::Logger log) {
        auto audio = std::make_unique<LateAudio>(std::move(log));
        page->audio = audio.get();
        return audio;
    };
    // The page copies the store's file to IndexedDB between commits: a rollback journal leaves each commit
    // whole in that one file. The file is the page's own copy, which nothing else writes: it is read once. On a
    // first visit it is made after the first frame.
    window.store = {.journal = engine::JournalMode::Delete, .committed = [] { TellCommitted(); }, .readAtOpening = true,
                    .createLater = true};
    window.madeForGL = true;
    window.makePlatform = [](SDL_Window* w) {
        MakeCanvasContext();
        return std::make_unique<WebPlatform>(w);
    };
    // At a phone's pixel ratio the glyphs are large enough to stay sharp unfitted, and the first frame does
    // not wait for the auto-hinter.
    window.textHinting = TTF_HINTING_NONE;
    // Drawing only what changed on the canvas itself spares a frame the copy of a whole kept frame, which in a
    // browser drawing in software costs more than the rest of a drag's frame. The canvas keeps them: a browser
    // must make page.js's context as asked, and without WebGL, SDL's software renderer keeps its surface.
    window.outputKeepsPixels = true;
    // A page hears of touch moves in bursts among its animation frames: each frame shows where the finger is.
    window.resampleFingers = true;
    window.reached = [](const char* step) { Mark(step); };
    Mark("main");
    constexpr SDL_Color bars = sdl::SceneRenderer::kLetterbox;
    FitCanvasToLayout(sdl::SceneRenderer::kCanvasWidth, sdl::SceneRenderer::kCanvasHeight, bars.r, bars.g, bars.b);
    page->app = std::make_unique<sdl::WindowApp>(window);
    if (!page->app->open()) return false;
    Mark("opened");
    engine::World& world = page->app->world();
    if (page->options.makeDriver && DriverRequested()) {
        page->driver = page->options.makeDriver(world);
        OfferDriver();
    }
    // 0: the browser's own frame rate (requestAnimationFrame); the loop never sleeps in a page.
    emscripten_set_main_loop(Step, 0, false);
    return true;
}

}  // namespace web

extern "C" {

// The phone's back gesture or button (the page's history stepped back): the game's back button.
EMSCRIPTEN_KEEPALIVE void kestrune_back() {
    if (web::page && web::page->app) web::PushKey(SDLK_AC_BACK);
}

// The page was hidden (away = 1) or shown again. Hidden, the browser stops the animation frames at once, so
// the save cannot wait for the loop: the background notice is handled where it is pushed.
EMSCRIPTEN_KEEPALIVE void kestrune_background(int away) {
    if (!web::page || !web::page->app) return;
    SDL_Event e{};
    e.type = away ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
}

// Input, a resize, a command or the due time: the loop steps again from the next animation frame.
EMSCRIPTEN_KEEPALIVE void kestrune_wake() {
    if (!web::page || !web::page->app || !web::page->sleeping) return;
    web::page->sleeping = false;
    emscripten_resume_main_loop();
}

// Frames presented so far, for the test interface's figures.
EMSCRIPTEN_KEEPALIVE int kestrune_frames() { return web::page && web::page->app ? web::page->app->framesPresented() : 0; }

// The animation frames the game has stepped in so far, and the milliseconds of its steps and of the deferred
// work in them.
EMSCRIPTEN_KEEPALIVE int kestrune_steps() { return web::page ? web::page->steps : 0; }
EMSCRIPTEN_KEEPALIVE double kestrune_step_ms() { return web::page ? web::page->stepMs : 0; }
EMSCRIPTEN_KEEPALIVE double kestrune_jobs_ms() { return web::page ? web::page->jobsMs : 0; }

// One driver line, for window.kestrune.command: "1" and what it printed, or "0" and the driver's message.
// The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* kestrune_command(const char* line) {
    web::CommandResult result{false, "the game is not running"};
    if (web::page && web::page->driver) {
        // A line may write to the store and be told it is kept: one that comes between the first frame and the
        // next has the store's file made first.
        web::page->app->world().prefs().create();
        result = web::page->driver(line);
    }
    std::string text = (result.ok ? "1" : "0") + result.output;
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // extern "C"
