// The screens a player idles on settle: the window then sleeps there instead of drawing the same
// picture again, while the frame-rate overlay, whose figures change every frame, keeps it drawing.
#include <gtest/gtest.h>

#include "Harness.h"

namespace {

// The real scene settles on each screen a player idles on: nothing there may keep frames going.
TEST(FrameDue, TheMenuTheBoardAndThePauseScreenSleepAndTheFrameRateOverlayKeepsDrawing) {
    testing_support::Harness h;
    auto settle = [&] { h.advance(3.0f); };  // past every opening tween and input lock
    settle();
    EXPECT_FALSE(h.world.needsFrame()) << "main menu";
    ASSERT_TRUE(h.tap("MainScreen/btn-play"));
    settle();
    EXPECT_FALSE(h.world.needsFrame()) << "a board waiting for a drag";
    ASSERT_TRUE(h.tap("GamePlay/btn-pause"));
    settle();
    EXPECT_FALSE(h.world.needsFrame()) << "pause screen";

    h.world.keyPressed(engine::Key::ToggleFrameRate);
    h.step();
    h.step();
    EXPECT_TRUE(h.world.needsFrame()) << "the overlay's figures change every frame";
    h.world.keyPressed(engine::Key::ToggleFrameRate);
    h.step();
    EXPECT_FALSE(h.world.needsFrame()) << "hidden again";
}

}  // namespace
