// Mouse, touch and keys reach the game once each, at the canvas point under the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "engine/EngineWorld.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "sdl/InputRouter.h"
#include "sdl/SceneRenderer.h"
#include "sdl/SoftwareTarget.h"

namespace {

using engine::Vec2;

struct Pad : engine::Behaviour, engine::PointerHandler {
    std::vector<std::pair<int, Vec2>> downs, ups, cancels;
    void onPointerDown(const engine::PointerEvent& e) override { downs.push_back({e.pointerId, e.position}); }
    void onPointerUp(const engine::PointerEvent& e) override { ups.push_back({e.pointerId, e.position}); }
    void onPointerCancel(const engine::PointerEvent& e) override { cancels.push_back({e.pointerId, e.position}); }
};

struct Routed {
    testing_support::EngineWorld env;
    testing_support::SoftwareTarget target;
    sdl::SceneRenderer scene;
    sdl::InputRouter input;
    int clicks = 0;
    Pad* pad = nullptr;

    // A 1440 x 1280 output: the canvas sits in its middle, 360 pixels in from the left.
    Routed() : target(1440, 1280), scene(target.renderer.get()), input(env.world, scene, nullptr) {
        engine::Node& button = env.world.root().addChild("button");
        button.setSize({200, 200});
        button.setLocalPosition({0, 300});
        button.add<engine::Image>(nullptr).raycastTarget = true;
        button.add<engine::Button>([this] { ++clicks; });
        engine::Node& area = env.world.root().addChild("pad");
        area.setSize({400, 400});
        area.setLocalPosition({0, -300});
        area.add<engine::Image>(nullptr).raycastTarget = true;
        pad = &area.add<Pad>();
        env.world.awaken(env.world.root());
        env.frames(1);
    }
    void send(const SDL_Event& e) { input.handle(e); }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        send(e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    }
    void key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        send(e);
    }
};

// Output pixel of a canvas point in the 1440 x 1280 output.
int PX(float x) { return static_cast<int>(x + 360 + 360); }
int PY(float y) { return static_cast<int>(640 - y); }

TEST(InputRouter, AMouseClickAndATouchTapAreOneClickEach) {
    Routed r;
    r.mouse(SDL_MOUSEBUTTONDOWN, PX(0), PY(300));
    r.mouse(SDL_MOUSEBUTTONUP, PX(0), PY(300));
    r.env.frames(1);
    EXPECT_EQ(r.clicks, 1);

    // A touch screen sends the finger and a synthetic mouse copy of it; only the finger counts.
    float nx = PX(10) / 1440.0f, ny = PY(300) / 1280.0f;
    r.finger(SDL_FINGERDOWN, 77, nx, ny);
    r.mouse(SDL_MOUSEBUTTONDOWN, PX(10), PY(300), SDL_TOUCH_MOUSEID);
    r.finger(SDL_FINGERUP, 77, nx, ny);
    r.mouse(SDL_MOUSEBUTTONUP, PX(10), PY(300), SDL_TOUCH_MOUSEID);
    r.env.frames(1);
    EXPECT_EQ(r.clicks, 2);
}

TEST(InputRouter, PointersArriveAtTheCanvasPointWithAnIdEach) {
    Routed r;
    r.mouse(SDL_MOUSEBUTTONDOWN, PX(-150), PY(-250));
    r.finger(SDL_FINGERDOWN, 5000, PX(120) / 1440.0f, PY(-400) / 1280.0f);
    r.env.frames(1);
    r.mouse(SDL_MOUSEBUTTONUP, PX(-100), PY(-200));
    r.finger(SDL_FINGERUP, 5000, PX(100) / 1440.0f, PY(-350) / 1280.0f);
    r.env.frames(1);
    ASSERT_EQ(r.pad->downs.size(), 2u);
    EXPECT_EQ(r.pad->downs[0].first, sdl::InputRouter::kMousePointer);
    EXPECT_NEAR(r.pad->downs[0].second.x, -150, 1);
    EXPECT_NEAR(r.pad->downs[0].second.y, -250, 1);
    EXPECT_EQ(r.pad->downs[1].first, 1) << "the first finger is pointer 1, whatever SDL calls it";
    EXPECT_NEAR(r.pad->downs[1].second.x, 120, 1);
    EXPECT_NEAR(r.pad->downs[1].second.y, -400, 1);
    ASSERT_EQ(r.pad->ups.size(), 2u);
    EXPECT_NEAR(r.pad->ups[1].second.y, -350, 1);
}

// A release where the pointer last was would complete a drag the player never finished.
TEST(InputRouter, LosingFocusCancelsHeldPointersInsteadOfReleasingThem) {
    Routed r;
    r.mouse(SDL_MOUSEBUTTONDOWN, PX(0), PY(-300));
    r.mouse(SDL_MOUSEMOTION, PX(40), PY(-280));
    r.finger(SDL_FINGERDOWN, 9, PX(0) / 1440.0f, PY(300) / 1280.0f);  // on the button
    r.env.frames(1);
    r.input.releaseAll();
    r.env.frames(1);
    r.mouse(SDL_MOUSEBUTTONUP, PX(80), PY(-260));  // already ended: reaches nobody
    r.finger(SDL_FINGERUP, 9, PX(0) / 1440.0f, PY(300) / 1280.0f);
    r.env.frames(1);
    EXPECT_TRUE(r.pad->ups.empty());
    ASSERT_EQ(r.pad->cancels.size(), 1u);
    EXPECT_NEAR(r.pad->cancels[0].second.x, 40, 1) << "the cancel says where the pointer last was";
    EXPECT_EQ(r.clicks, 0) << "a button held when the focus went does not click";

    // A press still queued when the focus goes is cancelled after it arrives, not left held.
    r.mouse(SDL_MOUSEBUTTONDOWN, PX(0), PY(-300));
    r.input.releaseAll();
    r.env.frames(1);
    EXPECT_EQ(r.pad->downs.size(), 2u);
    EXPECT_EQ(r.pad->cancels.size(), 2u);
}

TEST(InputRouter, KeysBecomeWhatTheyMeanToTheGame) {
    struct Case {
        SDL_Keycode sym;
        bool repeat;
        bool back, frameRate;
    };
    const Case cases[] = {{SDLK_ESCAPE, false, true, false}, {SDLK_AC_BACK, false, true, false},
                          {SDLK_F3, false, false, true},     {SDLK_ESCAPE, true, false, false},
                          {SDLK_a, false, false, false}};
    for (const Case& c : cases) {
        Routed r;
        r.key(c.sym, c.repeat);
        r.env.frames(1);
        EXPECT_EQ(r.env.world.keyDown(engine::Key::Back), c.back) << SDL_GetKeyName(c.sym) << " repeat " << c.repeat;
        EXPECT_EQ(r.env.world.keyDown(engine::Key::ToggleFrameRate), c.frameRate) << SDL_GetKeyName(c.sym);
    }
}

}  // namespace
