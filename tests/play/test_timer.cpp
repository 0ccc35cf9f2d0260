// The countdown of the timed modes on the real game-play screen: its single-precision ticks and the
// time-over ending, a rescue's added time and its cap, its bar, the pause screen holding it, and its
// absence from the other modes.
#include <gtest/gtest.h>

#include "PlayGame.h"
#include "game/frame/StackManager.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/Timer.h"

using namespace play_testing;

namespace {

// The tests build a game in a chosen mode, reach its countdown through the play object's
// timeSlider, and read timeRemaining back after time has passed. Time passes either through direct
// ElapseTimer calls or through the harness clock, which also drives the screens. The rescue test
// leaves the timer alone and runs the turn rules on a copied state instead.
game::Timer& Countdown(PlayGame& g) { return *g.play->timeSlider; }

bool GameOverShown(PlayGame& g) { return game::StackManager::Instance(g.h.world).Peek() == "GameOver"; }

TEST(Countdown, SixtySecondsRunOutOnTheSixHundredAndFirstTickAndEndTheGameOnce) {
    PlayGame g({}, game::GameMode::TIMED);
    game::Timer& timer = Countdown(g);
    timer.PauseTimer();  // the ticks are counted by hand here
    for (int tick = 1; tick <= 600; ++tick) timer.ElapseTimer();
    EXPECT_GT(timer.timeRemaining, 0.0f);  // single-precision steps leave a small rest
    EXPECT_LT(timer.timeRemaining, 0.001f);
    // With the timer paused, a second of game time must neither use up the small rest nor end the
    // game, so the next manual tick is the one that does.
    g.h.advance(1.0f);
    EXPECT_FALSE(GameOverShown(g));

    timer.ElapseTimer();
    EXPECT_FALSE(timer.IsTicking());
    EXPECT_EQ(game::GamePlay::Find(g.h.world)->ending.reason(), game::GameOverReason::TIME_OVER);
    // Time over always brings the rescue offer; declined, the game ends.
    g.h.advance(2.5f);
    ASSERT_EQ(game::StackManager::Instance(g.h.world).Peek(), "Rescue");
    ASSERT_TRUE(g.h.tap("Rescue/btn-close"));
    g.h.advance(1.5f);
    EXPECT_TRUE(GameOverShown(g));
}

TEST(Countdown, TicksWithTheClockAndHoldsWhileThePauseScreenIsUp) {
    PlayGame g({}, game::GameMode::CHALLENGE);
    game::Timer& timer = Countdown(g);
    EXPECT_TRUE(timer.node().activeInHierarchy());
    g.h.advance(10.0f);
    // Ten of the 60 seconds are gone; the tolerance leaves room for one 0.1 s tick falling on
    // either side of the boundary.
    EXPECT_NEAR(timer.timeRemaining, 50.0f, 0.11f);
    EXPECT_NEAR(timer.imageProgress->fillAmount, 50.0f / 60.0f, 0.01f);

    ASSERT_TRUE(g.h.tap("GamePlay/btn-pause"));
    const float paused = timer.timeRemaining;
    g.h.advance(5.0f);
    // Exact equality is meant: even one tick while the pause screen is up would change the value.
    EXPECT_EQ(timer.timeRemaining, paused);

    ASSERT_TRUE(g.h.tap("Paused/btn-close"));
    g.h.advance(5.0f);
    EXPECT_NEAR(timer.timeRemaining, paused - 5.0f, 0.6f);  // the closing animation takes a moment
    EXPECT_TRUE(g.h.platform.logged(engine::LogLevel::Error, "Resuming Time Slider."));
}

TEST(Countdown, AfterGoingHomeFromThePauseScreenTheNextGamePausesAndResumesToo) {
    PlayGame g({}, game::GameMode::TIMED);
    ASSERT_TRUE(g.h.tap("GamePlay/btn-pause"));
    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.tap("Paused/btn-home"));
    g.h.advance(2.0f);

    game::GameController::gameMode(g.h.world) = game::GameMode::TIMED;
    game::StackManager::Instance(g.h.world).ActivateGamePlay();
    g.h.advance(1.0f);
    // Looked up through the world again, because g.play was set for the first game and this timer
    // belongs to the second.
    game::Timer& timer = *game::GamePlay::Find(g.h.world)->timeSlider;
    ASSERT_TRUE(g.h.tap("GamePlay/btn-pause"));
    const float paused = timer.timeRemaining;
    g.h.advance(3.0f);
    EXPECT_EQ(timer.timeRemaining, paused);
    ASSERT_TRUE(g.h.tap("Paused/btn-close"));
    g.h.advance(3.0f);
    // Three seconds pass but only a drop of more than two is required, which leaves time for the
    // pause screen to close.
    EXPECT_LT(timer.timeRemaining, paused - 2.0f);
}

TEST(Countdown, ARescueAddsTimeUpToTheFullLength) {
    PlayGame g({}, game::GameMode::TIMED);
    struct Case {
        float before, after;
    };
    // A rescue adds 30 seconds: 45 + 30 = 75 is cut to 60, while -0.05 + 30 gives 29.95, so the
    // last tick's overshoot is carried over and not rounded up to zero first.
    const Case cases[] = {{45.0f, 60.0f}, {-0.05f, 29.95f}};
    for (const Case& c : cases) {
        // A copy, so each case starts from the same untouched game state.
        game::GameState s = g.play->State();
        s.timeRemaining = c.before;
        s.timerRunning = false;
        s.rescueOffer = game::GameOverReason::TIME_OVER;
        const game::TurnResult rescued = game::Turn(g.play->rules, s, game::move::Rescue{});
        EXPECT_FLOAT_EQ(rescued.state.timeRemaining, c.after) << c.before;
        EXPECT_TRUE(rescued.state.timerRunning);
    }
}

TEST(Countdown, StandsStillAndHiddenOutsideTheTimedModes) {
    for (game::GameMode mode : {game::GameMode::CLASSIC, game::GameMode::BLAST, game::GameMode::ADVANCE}) {
        PlayGame g({}, mode);
        game::Timer& timer = Countdown(g);
        g.h.advance(3.0f);
        EXPECT_FALSE(timer.node().activeInHierarchy()) << game::ModeName(mode);
        EXPECT_FALSE(timer.IsTicking()) << game::ModeName(mode);
        // Exact, since a single tick would already have moved it off the full length.
        EXPECT_EQ(timer.timeRemaining, 60.0f) << game::ModeName(mode);
    }
}

}  // namespace
