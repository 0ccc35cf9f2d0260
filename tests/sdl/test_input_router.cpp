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

// Keeps what it hears in four separate lists, each in order of arrival, as pointer id and canvas
// position. Releases and cancels stay apart, so a test can tell which of the two ended a press.
struct Pad : engine::Behaviour, engine::PointerHandler {
    std::vector<std::pair<int, Vec2>> downs, drags, ups, cancels;
    void onPointerDown(const engine::PointerEvent& e) override { downs.push_back({e.pointerId, e.position}); }
    void onDrag(const engine::PointerEvent& e) override { drags.push_back({e.pointerId, e.position}); }
    void onPointerUp(const engine::PointerEvent& e) override { ups.push_back({e.pointerId, e.position}); }
    void onPointerCancel(const engine::PointerEvent& e) override { cancels.push_back({e.pointerId, e.position}); }
};

// A world with one button and one pad, wired through a real renderer and router to memory instead
// of a window. The member order matters: the scene is built on the target's renderer and the
// router on the world and the scene, and they are destroyed in reverse.
struct Routed {
    testing_support::EngineWorld env;
    testing_support::SoftwareTarget target;
    sdl::SceneRenderer scene;
    sdl::InputRouter input;
    int clicks = 0;
    // Points at a behaviour added to a node of env's world, so it is good only as long as this
    // object lives.
    Pad* pad = nullptr;

    // A 1440 x 1280 output: the canvas sits in its middle, 360 pixels in from the left.
    explicit Routed(bool resampleFingers = false)
        : target(1440, 1280), scene(target.renderer.get()), input(env.world, scene, nullptr, resampleFingers) {
        engine::Node& button = env.world.root().addChild("button");
        // The button covers x from -100 to 100 and y from 200 to 400. The pad below covers x from
        // -200 to 200 and y from -500 to -100. They do not overlap, so a point's y alone tells
        // which of them a test means.
        button.setSize({200, 200});
        button.setLocalPosition({0, 300});
        button.add<engine::Image>(nullptr).raycastTarget = true;
        // The callback holds this object's address, so a Routed must stay where it was built and
        // not be copied or moved.
        button.add<engine::Button>([this] { ++clicks; });
        engine::Node& area = env.world.root().addChild("pad");
        area.setSize({400, 400});
        area.setLocalPosition({0, -300});
        area.add<engine::Image>(nullptr).raycastTarget = true;
        pad = &area.add<Pad>();
        // The nodes are in place before the world is awakened, and one frame runs before a test
        // sends its first event.
        env.world.awaken(env.world.root());
        env.frames(1);
    }
    void send(const SDL_Event& e) { input.handle(e); }
    // SDL_Event is a union, so motion and button events need their own members filled. The last
    // argument names the device; passing SDL_TOUCH_MOUSEID makes the event a mouse copy of a
    // touch.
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
    // SDL gives finger positions as fractions of the output from 0 to 1, not in pixels, so callers
    // divide by 1440 and 1280. The timestamp matters to the resampling test; the others leave it
    // at 0.
    void finger(Uint32 type, SDL_FingerID id, float x, float y, Uint32 ms = 0) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.timestamp = ms;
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
// Canvas y grows upwards from the middle while output y grows downwards from the top, so canvas
// 300 is output row 340 and canvas -300 is row 940.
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
    // Press and release of the finger are both waiting when this one frame runs, and they must
    // still make a click. The total goes from 1 to 2; a 3 would mean the mouse copy was counted
    // too.
    r.env.frames(1);
    EXPECT_EQ(r.clicks, 2);
}

TEST(InputRouter, PointersArriveAtTheCanvasPointWithAnIdEach) {
    Routed r;
    r.mouse(SDL_MOUSEBUTTONDOWN, PX(-150), PY(-250));
    // Canvas (120, -400) is output pixel (840, 1040), sent as the fractions 0.583 and 0.8125. The
    // mouse is still held, so the two pointers are down together.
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
    // One cancel and not two: the mouse was pressed on the pad, but the finger was pressed on the
    // button.
    ASSERT_EQ(r.pad->cancels.size(), 1u);
    EXPECT_NEAR(r.pad->cancels[0].second.x, 40, 1) << "the cancel says where the pointer last was";
    EXPECT_EQ(r.clicks, 0) << "a button held when the focus went does not click";

    // A press still queued when the focus goes is cancelled after it arrives, not left held.
    r.mouse(SDL_MOUSEBUTTONDOWN, PX(0), PY(-300));
    // No frame runs between the press and this call. The counts below are running totals, so the
    // second down and the second cancel both belong to this press.
    r.input.releaseAll();
    r.env.frames(1);
    EXPECT_EQ(r.pad->downs.size(), 2u);
    EXPECT_EQ(r.pad->cancels.size(), 2u);
}

// A page hears of a finger's moves unevenly among its frames; each frame must still show where the finger is,
// without running past a finger that stopped, and a lift lands where the finger really was.
TEST(InputRouter, ResampledFingersGiveEachFrameWhereTheFingerIs) {
    enum Kind { Down, Move, Frame, Up };
    // A Frame step has no position of its own; its x stays 0 and is not used.
    struct Step {
        Kind kind;
        Uint32 ms;
        float x = 0;  // canvas x on the pad's row
    };
    // One finger's story and the drags expected from it. In the first case the finger goes from
    // -90 to -80 in 16 ms, so the frame at 48, with no new move, shows it at -70. In the third its
    // last step was 2 units in 4 ms; that speed over 15 ms would give more than 7 units, but the
    // frame may add just 2, from -88 to -86. Where a frame ran ahead, a drag back to the true
    // place follows.
    struct Case {
        const char* name;
        bool resample;
        std::vector<Step> steps;
        std::vector<float> drags;  // the x of every drag the pad heard, in order
        float up = 0;
    };
    // The finger moves about 10 units a frame (16 ms) to the right, from a touch at -130 (past the drag threshold).
    const Case cases[] = {
        {"a frame without a move shows the finger one frame on",
         true, {{Down, 0, -130}, {Move, 16, -90}, {Move, 32, -80}, {Frame, 33}, {Frame, 48}, {Move, 64, -60}, {Frame, 65},
                {Up, 70, -60}},
         {-90, -80, -70, -60}, -60},
        {"moves come two in one frame: the step is read over both",
         true, {{Down, 0, -130}, {Move, 16, -90}, {Frame, 17}, {Move, 48, -75}, {Move, 48, -70}, {Frame, 49}, {Frame, 64},
                {Up, 70, -70}},
         {-90, -75, -70, -60, -70}, -70},
        {"never farther ahead than the finger's own last step",
         true, {{Down, 0, -130}, {Move, 16, -90}, {Move, 20, -88}, {Frame, 21}, {Frame, 36}, {Up, 40, -88}},
         {-90, -88, -86, -88}, -88},
        {"a move after a pause is not carried on",
         true, {{Down, 0, -130}, {Move, 60, -90}, {Frame, 61}, {Frame, 77}, {Frame, 93}, {Up, 100, -90}}, {-90}, -90},
        {"a stopped finger goes back to where it stopped, then nothing more",
         true, {{Down, 0, -130}, {Move, 16, -90}, {Move, 32, -80}, {Frame, 33}, {Frame, 48}, {Frame, 64}, {Frame, 90},
                {Frame, 120}, {Up, 130, -80}},
         {-90, -80, -70, -80}, -80},
        {"without resampling, frames add nothing",
         false, {{Down, 0, -130}, {Move, 16, -90}, {Move, 32, -80}, {Frame, 33}, {Frame, 48}, {Up, 70, -80}},
         {-90, -80}, -80},
    };
    for (const Case& c : cases) {
        // A fresh world and router for each case, so no earlier finger movement or recorded drag
        // carries over.
        Routed r(c.resample);
        for (const Step& s : c.steps) {
            float nx = PX(s.x) / 1440.0f, ny = PY(-300) / 1280.0f;
            switch (s.kind) {
                case Down: r.finger(SDL_FINGERDOWN, 3, nx, ny, s.ms); break;
                case Move: r.finger(SDL_FINGERMOTION, 3, nx, ny, s.ms); break;
                case Up: r.finger(SDL_FINGERUP, 3, nx, ny, s.ms); break;
                // Tells the router the time of the frame, which is when it may add a move of its
                // own. It comes before the world's frame below, so that move is heard in the same
                // step.
                case Frame: r.input.frame(s.ms); break;
            }
            // The world runs after every step, moves included, so two moves between Frame steps
            // are heard as two drags.
            r.env.frames(1);
        }
        std::vector<float> drags;
        for (const auto& d : r.pad->drags) drags.push_back(d.second.x);
        // Ends the test on a wrong count, since the loop below indexes both lists by the same
        // number. The drags heard are printed to show where the two part.
        ASSERT_EQ(drags.size(), c.drags.size()) << c.name << ": " << testing::PrintToString(drags);
        // The tolerance of one unit covers PX cutting the position down to a whole pixel.
        for (std::size_t i = 0; i < drags.size(); ++i) EXPECT_NEAR(drags[i], c.drags[i], 1) << c.name << ", drag " << i;
        ASSERT_EQ(r.pad->ups.size(), 1u) << c.name;
        EXPECT_NEAR(r.pad->ups[0].second.x, c.up, 1) << c.name;
    }
}

TEST(InputRouter, KeysBecomeWhatTheyMeanToTheGame) {
    // The expected outcome has a flag for each game key, so a row also says which key must stay
    // up. Escape and the Android back key share one meaning, a repeat of a held Escape counts for
    // nothing, and a letter without a meaning sets neither flag.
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
        // The key is read after one frame has run, and the new Routed per row keeps an earlier key
        // press from showing up here.
        r.env.frames(1);
        EXPECT_EQ(r.env.world.keyDown(engine::Key::Back), c.back) << SDL_GetKeyName(c.sym) << " repeat " << c.repeat;
        EXPECT_EQ(r.env.world.keyDown(engine::Key::ToggleFrameRate), c.frameRate) << SDL_GetKeyName(c.sym);
    }
}

}  // namespace
