// The window's main loop through SDL's own event queue: hidden, minimised or sent to the background, the
// game hears one pause, stops stepping and drawing, and sleeps; back on screen it hears the matching
// resume and draws again at the next frame. On screen it draws only while something can change.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tween.h"
#include "sdl/NetworkInterfaces.h"
#include "sdl/WindowApp.h"
#include "sdl/PauseLog.h"

namespace {

using testing_support::PauseLog;

// The real window on the dummy video driver, showing one full-canvas colour.
struct Window {
    std::filesystem::path dir;
    std::vector<bool> pauses;
    engine::Image* backdrop = nullptr;
    std::unique_ptr<sdl::WindowApp> window;
    sdl::WindowApp& app;

    Window()
        : dir((UseDummyDrivers(), MakeDir())),
          window(std::make_unique<sdl::WindowApp>(Options(dir.string(), [this](engine::World& world) { build(world); }))),
          app(*window) {}
    ~Window() {
        window.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static sdl::WindowOptions Options(std::string dataDir, std::function<void(engine::World&)> build) {
        sdl::WindowOptions options;
        options.dataDir = std::move(dataDir);
        options.buildScene = std::move(build);
        options.makePlatform = sdl::MakeDesktopPlatform;
        return options;
    }
    // No display and no sound card: the loop under test is the same on every driver.
    static void UseDummyDrivers() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static std::filesystem::path MakeDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-window-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? pattern : "";
    }
    void build(engine::World& world) {
        engine::Node& n = world.root().addChild("backdrop");
        n.setSize({720, 1280});
        backdrop = &n.add<engine::Image>(nullptr, engine::Color(1, 0, 0));
        n.add<PauseLog>(pauses);
        world.awaken(world.root());
    }
    std::uint64_t frames() { return app.world().frameCount(); }
    // The red, green and blue of the window's centre pixel as last presented.
    std::vector<int> centre() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(app.renderer(), &w, &h);
        SDL_Rect px{w / 2, h / 2, 1, 1};
        Uint32 argb = 0;
        SDL_RenderReadPixels(app.renderer(), &px, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF)};
    }
};

// An event as SDL's video and application back-ends post it.
struct Posted {
    Uint32 type;
    Uint8 windowEvent;
};

void Post(const std::vector<Posted>& events) {
    for (const Posted& p : events) {
        SDL_Event e{};
        e.type = p.type;
        if (p.type == SDL_WINDOWEVENT) e.window.event = p.windowEvent;
        SDL_PushEvent(&e);
    }
}

TEST(WindowApp, AwayTheGameSleepsAndBackOnScreenItDrawsAtTheNextFrame) {
    constexpr Uint32 W = SDL_WINDOWEVENT;
    struct Case {
        const char* name;
        std::vector<Posted> away, back;
    } cases[] = {
        {"minimised and restored", {{W, SDL_WINDOWEVENT_MINIMIZED}}, {{W, SDL_WINDOWEVENT_RESTORED}}},
        // What X11 sends when a window manager unmaps a window and maps it again.
        {"unmapped and mapped", {{W, SDL_WINDOWEVENT_HIDDEN}, {W, SDL_WINDOWEVENT_MINIMIZED}},
         {{W, SDL_WINDOWEVENT_SHOWN}, {W, SDL_WINDOWEVENT_RESTORED}}},
        {"hidden and shown", {{W, SDL_WINDOWEVENT_HIDDEN}}, {{W, SDL_WINDOWEVENT_SHOWN}}},
        {"sent to the background and brought back",
         {{SDL_APP_WILLENTERBACKGROUND, 0}, {SDL_APP_DIDENTERBACKGROUND, 0}},
         {{SDL_APP_WILLENTERFOREGROUND, 0}, {SDL_APP_DIDENTERFOREGROUND, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        ASSERT_TRUE(w.app.open());
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.app.turn());
        EXPECT_EQ(w.centre(), (std::vector<int>{255, 0, 0}));

        Post(c.away);
        ASSERT_TRUE(w.app.turn());
        EXPECT_EQ(w.pauses, std::vector<bool>{true});
        std::uint64_t frozen = w.frames();
        w.backdrop->color = engine::Color(0, 1, 0);
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(w.app.turn());  // nothing comes: each waits and returns
        EXPECT_EQ(w.frames(), frozen) << "away, the game does not step";
        EXPECT_EQ(w.centre(), (std::vector<int>{255, 0, 0})) << "away, nothing is drawn";

        Post(c.back);
        ASSERT_TRUE(w.app.turn());
        EXPECT_EQ(w.pauses, (std::vector<bool>{true, false})) << "one resume, heard at the first frame back";
        EXPECT_EQ(w.frames(), frozen + 1);
        EXPECT_EQ(w.centre(), (std::vector<int>{0, 255, 0})) << "the picture is back at once";
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(w.app.turn());
        EXPECT_EQ(w.frames(), frozen + 1) << "and with nothing moving it sleeps rather than draw the same again";
    }
}

TEST(WindowApp, OnScreenItDrawsWhileSomethingMovesOrTheWindowIsExposedAndOtherwiseSleeps) {
    Window w;
    ASSERT_TRUE(w.app.open());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.app.turn());
    std::uint64_t settled = w.frames();
    ASSERT_TRUE(w.app.turn());
    EXPECT_EQ(w.frames(), settled) << "nothing moves: no frame";

    engine::tween::fade(*w.backdrop, 0.0f, 10.0f);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.app.turn());
    EXPECT_EQ(w.frames(), settled + 3) << "a tween runs: a frame every turn";
    engine::tween::kill(w.backdrop->node());
    ASSERT_TRUE(w.app.turn());  // the frame in which the killed tween leaves
    settled = w.frames();

    w.backdrop->color = engine::Color(0, 0, 1);
    Post({{SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED}});
    ASSERT_TRUE(w.app.turn());
    EXPECT_EQ(w.frames(), settled + 1) << "an exposed window is drawn again";
    EXPECT_EQ(w.centre(), (std::vector<int>{0, 0, 255}));
    ASSERT_TRUE(w.app.turn());
    EXPECT_EQ(w.frames(), settled + 1);
}

// A loop that is not the window's own (a browser's animation frames) calls step(), which never waits: it
// draws only when something falls due, says when that is, and passes the idle time on the world's clock,
// so that a timer runs on time in the first frame after it falls due.
TEST(WindowApp, StepNeverWaitsDrawsWhenSomethingFallsDueAndRunsItOnTime) {
    Window w;
    ASSERT_TRUE(w.app.open());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.app.step());
    EXPECT_EQ(w.app.secondsToNextFrame(), std::numeric_limits<double>::infinity()) << "nothing is due";
    const int settled = w.app.framesPresented();
    ASSERT_TRUE(w.app.step());
    EXPECT_EQ(w.app.framesPresented(), settled);

    bool called = false;
    const double armedAt = w.app.world().time();
    w.backdrop->node().get<PauseLog>()->invoke("later", 0.2f, [&] { called = true; });
    EXPECT_NEAR(w.app.secondsToNextFrame(), 0.2, 0.05);
    const Uint64 start = SDL_GetTicks64();
    while (!called && SDL_GetTicks64() - start < 2000) {
        ASSERT_TRUE(w.app.step());
        SDL_Delay(2);
    }
    EXPECT_TRUE(called);
    EXPECT_EQ(w.app.framesPresented(), settled + 1) << "one frame, when the call fell due";
    EXPECT_GE(w.app.world().time() - armedAt, 0.2 - 1e-6) << "the idle time passed on the clock";

    Post({{SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN}});
    ASSERT_TRUE(w.app.step());
    EXPECT_EQ(w.pauses, std::vector<bool>{true}) << "a hidden page saves and pauses";
    EXPECT_EQ(w.app.secondsToNextFrame(), std::numeric_limits<double>::infinity());
}

TEST(WindowApp, ClosingTheWindowEndsTheLoopAndSavesAsGoingToTheBackground) {
    Window w;
    ASSERT_TRUE(w.app.open());
    ASSERT_TRUE(w.app.turn());
    Post({{SDL_QUIT, 0}});
    EXPECT_FALSE(w.app.turn());
    EXPECT_TRUE(w.pauses.empty());
    w.window.reset();
    EXPECT_EQ(w.pauses, std::vector<bool>{true});
}

}  // namespace
