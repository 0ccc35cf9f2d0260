// Pointer input: the topmost raycast target wins, clicks need release over the same button, drags start past
// the threshold, a switched-off event system lets no new press through, and a cancelled press ends
// without a release or a click.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineWorld.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/HitArea.h"
#include "engine/Image.h"
#include "engine/Node.h"

using engine::Node;
using engine::Vec2;
using testing_support::EngineWorld;

namespace {

// Records the pointer calls it receives in order, so a test can compare a whole gesture with one
// list. Only a cancel also notes its x, which shows the position the cancel was reported at.
class Dragger : public engine::Behaviour, public engine::PointerHandler {
public:
    std::vector<std::string> log;
    void onPointerDown(const engine::PointerEvent&) override { log.push_back("down"); }
    void onDrag(const engine::PointerEvent&) override { log.push_back("drag"); }
    void onPointerUp(const engine::PointerEvent&) override { log.push_back("up"); }
    void onPointerCancel(const engine::PointerEvent& e) override {
        // The cast to int drops the decimals that to_string would print for a float, giving
        // "cancel 30".
        log.push_back("cancel " + std::to_string(static_cast<int>(e.position.x)));
    }
};

Node& Target(Node& parent, const std::string& name, Vec2 pos) {
    Node& n = parent.addChild(name);
    n.setLocalPosition(pos);
    // Only images marked as raycast targets catch the pointer, so each test node needs the flag to
    // be pressed.
    n.add<engine::Image>().raycastTarget = true;
    return n;
}

}  // namespace

TEST(EventSystem, ClicksGoToTheTopmostButtonReleasedOverIt) {
    EngineWorld w;
    int under = 0, over = 0;
    Target(w.world.root(), "under", {0, 0}).add<engine::Button>([&] { ++under; });
    // Added after "under", so it is the later sibling and lies on top where the two overlap.
    Node& top = Target(w.world.root(), "over", {40, 0});
    top.add<engine::Button>([&] { ++over; });
    Node& label = top.addChild("label");  // a picture inside the button still clicks it
    // The label catches the pointer but has no Button, so the press must find the one on its
    // parent.
    label.add<engine::Image>().raycastTarget = true;

    w.world.pointerDown(0, {45, 0});
    w.world.pointerUp(0, {45, 0});
    // Pointer calls are only queued; the step dispatches them, so results are checked after a
    // frame.
    w.frames(1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    w.world.pointerDown(0, {45, 0});
    w.world.pointerUp(0, {-200, 0});  // released elsewhere
    w.frames(1);
    EXPECT_EQ(over, 1);

    // Switched off before the press, so neither the press nor its release may reach "under".
    w.world.eventSystem().enabled = false;
    w.world.pointerDown(0, {-30, 0});
    w.world.pointerUp(0, {-30, 0});
    w.frames(1);
    EXPECT_EQ(under, 0);
}

TEST(EventSystem, DragStartsPastTheThreshold) {
    EngineWorld w;
    Node& n = Target(w.world.root(), "shape", {0, 0});
    auto& d = n.add<Dragger>();
    // With a threshold of 10, the move to 5 logs nothing and the move to 20 is the first drag. The
    // move to 21 is only one unit further but logs too, because the threshold matters only until
    // the drag has begun.
    w.world.eventSystem().dragThreshold = 10;
    w.world.pointerDown(1, {0, 0});
    w.world.pointerMove(1, {5, 0});
    w.world.pointerMove(1, {20, 0});
    w.world.pointerMove(1, {21, 0});
    w.world.pointerUp(1, {21, 0});
    w.frames(1);
    EXPECT_EQ(d.log, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

TEST(EventSystem, OverlapPointFindsTheLastMadeEnabledArea) {
    EngineWorld w;
    Node& a = w.world.root().addChild("a");
    auto& first = a.add<engine::HitArea>(Vec2{100, 100});
    Node& b = w.world.root().addChild("b");
    auto& second = b.add<engine::HitArea>(Vec2{100, 100});
    // Both areas cover the point, so the order of making decides. Disabling the second component
    // and then deactivating the first one's node remove them in turn, until nothing is hit.
    EXPECT_EQ(w.world.overlapPoint({10, 10}), &second);
    second.enabled = false;
    EXPECT_EQ(w.world.overlapPoint({10, 10}), &first);
    a.setActive(false);
    EXPECT_EQ(w.world.overlapPoint({10, 10}), nullptr);
}

// Pointer 1 drags a shape while pointer 2 holds a button, and each case then cancels both in its
// own way. The events that follow must be ignored for the old presses, and a new press must work
// normally.
TEST(EventSystem, ACancelledPressEndsWithoutReleaseOrClick) {
    struct Case {
        const char* name;
        std::function<void(EngineWorld&)> cancel;
    } cases[] = {
        {"asked for", [](EngineWorld& w) { w.world.eventSystem().cancelPointers(); }},
        {"queued by the backend", [](EngineWorld& w) { w.world.cancelPointers(); }},
        {"the application leaving the foreground", [](EngineWorld& w) { w.world.applicationPause(true); }},
        {"the same pointers going down again, on nothing",
         [](EngineWorld& w) {
             // Neither target lies at this point. A second down without an up between must end the
             // earlier press of the same pointer.
             w.world.pointerDown(1, {500, 500});
             w.world.pointerDown(2, {500, 500});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineWorld w;
        int clicks = 0;
        auto& button = Target(w.world.root(), "button", {0, 200}).add<engine::Button>([&] { ++clicks; });
        auto& d = Target(w.world.root(), "shape", {0, 0}).add<Dragger>();
        w.world.awaken(w.world.root());
        w.world.pointerDown(1, {0, 0});
        w.world.pointerMove(1, {30, 0});
        w.world.pointerDown(2, {0, 200});
        w.frames(1);
        // The button must be seen pressed first, or the later check that it is not would prove
        // nothing.
        ASSERT_TRUE(button.pressed);

        c.cancel(w);
        // Some cancels are queued, so a frame dispatches them before the later events arrive.
        w.frames(1);
        w.world.pointerMove(1, {60, 0});
        w.world.pointerUp(1, {60, 0});
        // Released where it was pressed, which would be a click if the press were still alive.
        // Likewise the log must stop at "cancel 30", the last position before the cancel, and not
        // show 60.
        w.world.pointerUp(2, {0, 200});
        w.frames(1);
        EXPECT_EQ(d.log, (std::vector<std::string>{"down", "drag", "cancel 30"}));
        EXPECT_FALSE(button.pressed);
        EXPECT_EQ(clicks, 0);

        // The next press is an ordinary one again.
        w.world.pointerDown(2, {0, 200});
        // The paused case never sends a resume, and this press must still click.
        w.world.pointerUp(2, {0, 200});
        w.frames(1);
        EXPECT_EQ(clicks, 1);
    }
}
