// The input gate: one press locks input for 0.25 s, the touch switch, and the 30 s failsafe.
#include <gtest/gtest.h>

#include "Harness.h"
#include "game/frame/InputManager.h"

using game::InputManager;
using testing_support::Harness;

namespace {

// The harness must stay declared before input, whose initializer uses its world.
struct Gate {
    Harness h;
    InputManager& input = InputManager::Instance(h.world);
    bool available() { return InputManager::isTouchAvailable(h.world); }
    bool eventsOn() { return h.world.eventSystem().enabled; }
};

TEST(InputGate, OnePressLocksInputForADelay) {
    Gate g;
    // A granted request with true as second argument also takes the lock, which switches the event
    // system off until the delay has passed.
    ASSERT_TRUE(g.input.canInput(0.25f, true));
    EXPECT_FALSE(g.eventsOn());
    EXPECT_FALSE(g.input.canInput(0.25f, true));
    g.h.advance(0.2f);
    EXPECT_FALSE(g.input.canInput(0.25f, true));
    // 0.26 s after the granted press. The refused request at 0.2 s must not restart the delay, or
    // input would stay locked until 0.45 s.
    g.h.advance(0.06f);
    EXPECT_TRUE(g.eventsOn());
    EXPECT_TRUE(g.input.canInput(0.25f, true));
}

TEST(InputGate, AskingWithoutDisablingChangesNothing) {
    Gate g;
    EXPECT_TRUE(g.input.canInput(0.25f, false));
    EXPECT_TRUE(g.available());
    EXPECT_TRUE(g.eventsOn());
}

TEST(InputGate, DisableTouchHoldsUntilEnabled) {
    Gate g;
    g.input.canInput(0.25f, true);  // a pending re-enable, which DisableTouch must cancel
    g.input.DisableTouch();
    EXPECT_FALSE(g.input.canInput(0.25f, true));
    // Well past 0.25 s, so the earlier re-enable would have fired by now if it were still pending.
    g.h.advance(1.0f);
    EXPECT_FALSE(g.available());
    EXPECT_FALSE(g.eventsOn());

    g.input.EnableTouch();
    EXPECT_TRUE(g.available());
    EXPECT_TRUE(g.eventsOn());
}

TEST(InputGate, DisableForDelayRestartsTheDelay) {
    Gate g;
    g.input.DisableTouchForDelay(0.5f);
    g.h.advance(0.4f);
    g.input.DisableTouchForDelay(0.5f);
    // At 0.8 s the first delay would have ended (0.5 s), but the second runs until 0.9 s.
    g.h.advance(0.4f);
    EXPECT_FALSE(g.available());
    g.h.advance(0.15f);
    EXPECT_TRUE(g.available());
}

TEST(InputGate, FailsafeReopensInputAfterThirtySeconds) {
    Gate g;
    g.input.DisableTouch();
    g.h.advance(29.9f);
    EXPECT_FALSE(g.available());
    EXPECT_FALSE(g.h.platform.logged(engine::LogLevel::Error, "Touch Error! : Force Touch Activation."));

    // Now 30.1 s after the touch was disabled, just over the limit.
    g.h.advance(0.2f);
    EXPECT_TRUE(g.available());
    EXPECT_TRUE(g.h.platform.logged(engine::LogLevel::Error, "Touch Error! : Force Touch Activation."));
    // Taps must reach the screens again, not just the flag.
    EXPECT_TRUE(g.eventsOn());
    EXPECT_FLOAT_EQ(g.input.touchDisableTime, 0.0f) << "reset once input is open";
}

}  // namespace
