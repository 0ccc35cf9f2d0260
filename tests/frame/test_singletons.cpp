// Single instances and GameController: the first instance wins, Instance creates one when needed, the
// display measurement and the canvas matching, reachability and quitting.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"
#include "game/frame/CanvasScaleSetter.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"

using engine::Vec2;
using testing_support::Harness;

namespace {

// Works for any component type with a static Instance(world). The extra component sits on a node
// of its own because the duplicate takes its whole node with it.
template <class T>
void ExpectSecondInstanceDestroysItself() {
    Harness h;
    T& first = T::Instance(h.world);
    engine::Node& extra = h.world.root().addChild("Extra");
    extra.add<T>();
    // Awakening and one full step give the late instance time to notice the first one and its node
    // time to leave the tree.
    h.world.awaken(extra);
    h.step();
    EXPECT_EQ(h.world.root().find("Extra"), nullptr);
    EXPECT_EQ(&T::Instance(h.world), &first);
}

TEST(Singleton, SecondInstanceInTheLayoutDestroysItsObject) {
    ExpectSecondInstanceDestroysItself<game::GameController>();
    ExpectSecondInstanceDestroysItself<game::StackManager>();
}

// Has no behaviour of its own, so the test sees just what the Singleton base does.
class Probe : public game::Singleton<Probe> {};

TEST(Singleton, InstanceCreatesAControllerWhenNoneLives) {
    Harness h;
    // Find only looks, while Instance below creates what it does not find.
    ASSERT_EQ(Probe::Find(h.world), nullptr);
    Probe& made = Probe::Instance(h.world);
    EXPECT_EQ(made.node().name(), "Controller");
    EXPECT_EQ(&Probe::Instance(h.world), &made);

    made.node().destroy();
    h.step();
    Probe& again = Probe::Instance(h.world);
    EXPECT_EQ(again.node().name(), "Controller") << "a destroyed instance is replaced";
    // Guards against handing back the old node, which has the same name.
    EXPECT_FALSE(again.node().markedForDestroy());
}

// A bare world with only the controller and the canvas scaler, over a display of the given size.
struct Display {
    // The screen size is set before the world awakens, so the controller measures the given
    // display. The step lets the scaler and the frame rate settle before a test reads them.
    explicit Display(Vec2 size) {
        platform.screen = size;
        engine::Node& n = world.root().addChild("Controller");
        controller = &n.add<game::GameController>();
        scaler = &world.root().add<game::CanvasScaleSetter>();
        world.awaken(world.root());
        world.step(1.0f / 60);
    }
    engine::FakePlatform platform;
    engine::Preferences prefs{":memory:", [](engine::LogLevel, const std::string&) {}};
    engine::SilentAudio audio;
    // Built from the three members above, so they must be declared before it; they are also
    // destroyed after it.
    engine::World world{platform, prefs, audio};
    game::GameController* controller = nullptr;
    game::CanvasScaleSetter* scaler = nullptr;
};

TEST(GameController, MeasuresTheDisplayAndPicksTheCanvasMatch) {
    // The aspect is height divided by width, so 1080 x 2160 gives 2.0.
    struct Case {
        Vec2 screen;
        float aspect;
        float match;
    } cases[] = {
        {{1080, 2160}, 2.0f, 0.0f},     // taller than 16:9: match the width
        {{1080, 1920}, 1.7778f, 1.0f},  // 16:9 itself: match the height
        {{720, 1280}, 1.7778f, 1.0f},
        {{1200, 1600}, 1.3333f, 1.0f},
    };
    for (const Case& c : cases) {
        Display d(c.screen);
        // The tolerance covers the table's rounding: 16 / 9 is 1.77777..., written as 1.7778.
        EXPECT_NEAR(d.controller->screenAspect, c.aspect, 1e-3) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(d.scaler->matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(d.platform.targetFrameRate, 60);
    }
}

TEST(GameController, ModeStartsClassicInEveryNewProcess) {
    Harness first;
    // gameMode returns a reference into the state of the given world. The first world stays alive
    // here, so a mode shared between worlds would show up as BLAST in the second.
    game::GameController::gameMode(first.world) = game::GameMode::BLAST;
    Harness second;
    EXPECT_EQ(game::GameController::gameMode(second.world), game::GameMode::CLASSIC);
}

TEST(GameController, ReachabilityAndQuit) {
    Harness h;
    auto& controller = game::GameController::Instance(h.world);
    using engine::Reachability;
    // Both the carrier and the local network count as online.
    for (auto [reach, online] : {std::pair{Reachability::NotReachable, false},
                                 std::pair{Reachability::ViaCarrierDataNetwork, true},
                                 std::pair{Reachability::ViaLocalAreaNetwork, true}}) {
        h.platform.reachability = reach;
        EXPECT_EQ(controller.isInternetAvailable(), online);
    }
    // Quitting is only a request to the platform, which the fake one records.
    controller.QuitGame();
    EXPECT_TRUE(h.platform.quitRequested);
}

}  // namespace
