// The window loop's time on a manual clock: how long it sleeps, and how the time of a sleep reaches the
// world, so that what falls due runs on time and nothing leaps after a stall.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/EngineWorld.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "sdl/WindowApp.h"

namespace {

using sdl::pacing::FrameTime;
using sdl::pacing::SleepMs;
using sdl::pacing::SplitFrameTime;

constexpr double kNever = std::numeric_limits<double>::infinity();

TEST(WindowPacing, SleepsUntilTheDueTimeRoundedUpAndNeverLongerThanTheLongestWait) {
    struct Case {
        const char* name;
        double due, worldTime, sinceFrame;
        Uint32 ms;
    } cases[] = {
            {"due now", 10.0, 10.0, 0.0, 0},
            {"overdue", 9.0, 10.0, 0.0, 0},
            {"due once the time since the frame is counted", 10.5, 10.0, 0.5, 0},
            {"due in 50 ms", 10.05, 10.0, 0.0, 50},
            {"due in 50 ms, 20 of them gone", 10.05, 10.0, 0.02, 30},
            {"due in a fraction of a millisecond: one, not a spin of zero waits", 10.0004, 10.0, 0.0, 1},
            {"due in 2 s", 12.0, 10.0, 0.0, sdl::pacing::kLongestWaitMs},
            {"nothing due", kNever, 10.0, 0.0, sdl::pacing::kLongestWaitMs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SleepMs(c.due, c.worldTime, c.sinceFrame), c.ms);
    }
}

TEST(WindowPacing, ASleepPassesOnTheClockUpToItsDueTimeAndTheRestIsAFrameCutShort) {
    constexpr double kFrame = sdl::pacing::kFrameAfterSleep;
    struct Case {
        const char* name;
        double sinceFrame;
        std::optional<double> sleptToward;  // the world was at 100 s
        double slept;
        float dt;
    } cases[] = {
            {"frames back to back", 0.016, std::nullopt, 0.0, 0.016f},
            {"a stall between frames", 5.0, std::nullopt, 0.0, sdl::pacing::kMaxFrameSeconds},
            {"slept to a call due in 2 s", 2.0, 102.0, 2.0 - kFrame, static_cast<float>(kFrame)},
            {"slept with nothing due, then a tap", 40.0, kNever, 40.0 - kFrame, static_cast<float>(kFrame)},
            {"woken by a tap at once", 0.004, 102.0, 0.0, 0.004f},
            {"slept, then stalled past the due time", 60.0, 102.0, 2.0, sdl::pacing::kMaxFrameSeconds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameTime t = SplitFrameTime(c.sinceFrame, c.sleptToward, 100.0);
        EXPECT_NEAR(t.slept, c.slept, 1e-9);
        EXPECT_NEAR(t.dt, c.dt, 1e-6);
    }
}

// A delayed call 2 s away, then a countdown repeating every 0.1 s: the loop sleeping toward the call runs
// it on time; sleeping toward the next tick and then stalled for a minute, it neither pulls the next call
// forward nor runs the countdown for the whole minute.
TEST(WindowPacing, AfterASleepTimersNeitherLagNorLeap) {
    testing_support::EngineWorld e;
    auto& owner = e.world.root().addChild("timers").add<engine::Behaviour>();
    e.world.awaken(e.world.root());
    e.frames(1);
    int calls = 0, ticks = 0;
    owner.invoke("later", 2.0f, [&] { ++calls; });
    const double start = e.world.time();

    FrameTime onTime = SplitFrameTime(2.0, e.world.nextFrameDue(), e.world.time());
    e.world.idle(onTime.slept);
    e.world.step(onTime.dt);
    EXPECT_EQ(calls, 1) << "a sleep of exactly 2 s ends with the call";
    EXPECT_NEAR(e.world.time(), start + 2.0, 1e-6);

    owner.invokeRepeating("countdown", 0.1f, 0.1f, [&] { ++ticks; });
    owner.invoke("later", 2.0f, [&] { ++calls; });
    const double before = e.world.time();
    FrameTime stalled = SplitFrameTime(60.0, e.world.nextFrameDue(), e.world.time());
    e.world.idle(stalled.slept);
    e.world.step(stalled.dt);
    EXPECT_NEAR(e.world.time() - before, 0.1 + sdl::pacing::kMaxFrameSeconds, 1e-5)
            << "the stall counts as one long frame after the tick slept toward";
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(calls, 1) << "the next call is still 2 s away on the world's clock";
}

}  // namespace
