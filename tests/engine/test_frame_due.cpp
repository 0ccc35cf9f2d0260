// When the world next needs a frame: the window sleeps until then, so anything that moves or falls due
// and is not reported here would freeze on screen or run late. And what is under way that ends by
// itself: the driver's `settle` steps until none is, so endless work counted there would never settle
// and finite work missed would be cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "EngineWorld.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ParticleEmitter.h"
#include "engine/Tween.h"

using engine::Node;
using testing_support::EngineWorld;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

class Waiter : public engine::Behaviour {
public:
    engine::Task WaitHalfASecond() { co_await engine::wait(0.5f); }
    engine::Task WaitForNextFrame() {
        for (;;) co_await engine::nextFrame();
    }
};

TEST(FrameDue, EachKindOfActivityAsksForAFrameNowOrAtItsDueTime) {
    struct Case {
        const char* name;
        std::function<void(EngineWorld&, Node&, Waiter&)> set;
        double due;  // seconds from now; 0: a frame now; kNever: only input wakes the world
        bool underWay = true;  // something that ends by itself is running
    } cases[] = {
            {"nothing moves", [](EngineWorld&, Node&, Waiter&) {}, kNever, false},
            {"a tween moves", [](EngineWorld&, Node& n, Waiter&) { engine::tween::moveX(n, 100, 1.0f); }, 0},
            {"an endless pulse",
             [](EngineWorld&, Node& n, Waiter&) { engine::tween::moveX(n, 100, 1.0f).loops(-1, engine::LoopType::Yoyo); },
             0, false},
            {"a tween waits out a delay of 1 s",
             [](EngineWorld&, Node& n, Waiter&) { engine::tween::moveX(n, 100, 1.0f).delay(1.0f); }, 1.0},
            {"a sequence waits 0.5 s", [](EngineWorld&, Node&, Waiter& w) { w.startCoroutine(w.WaitHalfASecond()); }, 0.5},
            {"a sequence waits for every frame",
             [](EngineWorld&, Node&, Waiter& w) { w.startCoroutine(w.WaitForNextFrame()); }, 0},
            {"a delayed call in 2 s", [](EngineWorld&, Node&, Waiter& w) { w.invoke("later", 2.0f, [] {}); }, 2.0},
            {"a call repeating every 0.1 s after 3 s",
             [](EngineWorld&, Node&, Waiter& w) { w.invokeRepeating("tick", 3.0f, 0.1f, [] {}); }, 3.0, false},
            {"a cancelled call", [](EngineWorld&, Node&, Waiter& w) {
                 w.invoke("later", 2.0f, [] {});
                 w.cancelInvoke("later");
             }, kNever, false},
            {"a shown read-out", [](EngineWorld& e, Node&, Waiter&) { e.world.drawEveryFrameWhile([] { return true; }); }, 0,
             false},
            {"a hidden read-out", [](EngineWorld& e, Node&, Waiter&) { e.world.drawEveryFrameWhile([] { return false; }); },
             kNever, false},
            {"a press waits to be dispatched", [](EngineWorld& e, Node&, Waiter&) { e.world.pointerDown(0, {0, 0}); }, 0},
            {"a key waits to be dispatched",
             [](EngineWorld& e, Node&, Waiter&) { e.world.keyPressed(engine::Key::ToggleFrameRate); }, 0},
            // Whatever locked input counts frame time to open it again (the failsafe).
            {"input is locked", [](EngineWorld& e, Node&, Waiter&) { e.world.eventSystem().enabled = false; }, 0},
            {"a burst is in flight", [](EngineWorld&, Node& n, Waiter&) { n.addChild("burst").add<engine::ParticleEmitter>(); }, 0},
            {"a behaviour waits to start", [](EngineWorld&, Node& n, Waiter&) { n.addChild("late").add<Waiter>(); }, 0},
            {"a node waits to be destroyed", [](EngineWorld&, Node& n, Waiter&) { n.addChild("gone").destroy(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineWorld e;
        Node& n = e.world.root().addChild("n");
        n.add<engine::Image>();
        Waiter& waiter = n.add<Waiter>();
        e.world.awaken(e.world.root());
        e.frames(3);
        ASSERT_FALSE(e.world.needsFrame()) << "a settled world sleeps";
        ASSERT_FALSE(e.world.activity().any()) << e.world.activity().describe();
        c.set(e, n, waiter);
        double due = e.world.nextFrameDue() - e.world.time();
        if (c.due == kNever)
            EXPECT_EQ(e.world.nextFrameDue(), kNever);
        else if (c.due == 0)
            EXPECT_LE(due, 0.0);
        else
            EXPECT_NEAR(due, c.due, 1e-6);
        EXPECT_EQ(e.world.needsFrame(), c.due == 0);
        EXPECT_EQ(e.world.activity().any(), c.underWay) << e.world.activity().describe();
    }
}

// The window's clock skips a sleep with World::idle: what fell due runs in the frame after it, once, and
// what integrates frame time (a burst) sees only that frame.
TEST(FrameDue, AStretchSkippedWithNoFrameKeepsTimersOnTimeAndMovesNothing) {
    EngineWorld e;
    Node& n = e.world.root().addChild("n");
    Waiter& waiter = n.add<Waiter>();
    e.world.awaken(e.world.root());
    e.frames(1);
    int calls = 0;
    waiter.invoke("later", 2.0f, [&] { ++calls; });
    double due = e.world.nextFrameDue();

    e.world.idle(due - e.world.time() - 1.0 / 60.0);
    EXPECT_EQ(calls, 0);
    e.frames(1);
    EXPECT_EQ(calls, 1) << "due at the frame the sleep ended with";
    EXPECT_NEAR(e.world.time(), due, 1e-6);
    EXPECT_EQ(e.world.nextFrameDue(), kNever);
}

}  // namespace
