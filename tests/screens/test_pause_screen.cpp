// The pause screen: resuming the game, and the three ways out behind the fade (home, restart, tutorial)
// with what each leaves on the stack and on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/score/ScoreManager.h"
#include "game/screens/PausedScreen.h"

using game::GameController;
using game::GameMode;
using game::ScoreManager;
using game::StackManager;
using testing_support::Harness;
using Stack = std::vector<std::string>;

namespace {

// A CLASSIC game started from the menu, with a score to tell it from a fresh one, and paused.
struct PausedGame {
    Harness h;
    StackManager& stack = StackManager::Instance(h.world);
    game::PausedScreen& paused = *stack.pauseScreen->get<game::PausedScreen>();

    PausedGame() {
        EXPECT_TRUE(h.tap("MainScreen/btn-play"));
        h.advance(0.5f);
        ScoreManager::Find(h.world)->Score = 77;
        EXPECT_TRUE(h.tap("GamePlay/btn-pause"));
        EXPECT_EQ(stack.screenStack, (Stack{"GamePlay", "Paused"}));
        h.advance(0.3f);  // past the input lock
    }
    long clicks() { return std::count(h.world.playedClips().begin(), h.world.playedClips().end(), "click"); }
    // The score of the game on screen, or -1 without one.
    int score() {
        ScoreManager* score = ScoreManager::Find(h.world);
        return score ? score->Score : -1;
    }
};

}  // namespace

TEST(PausedScreen, ResumeClosesItAndTheSameGameGoesOn) {
    PausedGame g;
    long before = g.clicks();
    ASSERT_TRUE(g.h.tap("Paused/btn-close"));
    EXPECT_EQ(g.clicks(), before + 1);
    EXPECT_EQ(g.stack.screenStack, (Stack{"GamePlay"}));
    g.h.advance(0.25f);
    EXPECT_FALSE(g.stack.pauseScreen->activeSelf()) << "hidden once its closing animation is over";
    EXPECT_EQ(g.score(), 77);
}

TEST(PausedScreen, WaysOutChangeTheGameBehindTheFade) {
    struct Case {
        const char* button;
        Stack stackAfter;
        GameMode modeAfter;
        int scoreAfter;  // -1: no game on screen
        bool hasGameExit;
    };
    const Case cases[] = {
        {"btn-home", {"GamePlay", "MainScreen"}, GameMode::CLASSIC, -1, true},
        {"btn-reset", {"GamePlay"}, GameMode::CLASSIC, 0, false},
        {"btn-tutorial", {"GamePlay"}, GameMode::TUTORIAL, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PausedGame g;
        long before = g.clicks();
        ASSERT_TRUE(g.h.tap(std::string("Paused/") + c.button));
        EXPECT_EQ(g.clicks(), before + 1);

        // Nothing changes until the display is fully black.
        g.h.advance(0.36f);
        EXPECT_EQ(g.stack.screenStack, (Stack{"GamePlay", "Paused"}));
        EXPECT_EQ(g.score(), 77);
        EXPECT_GT(g.stack.loadingImage->color.a, 0.8f);

        g.h.advance(0.1f);
        EXPECT_EQ(g.stack.screenStack, c.stackAfter);
        EXPECT_EQ(GameController::gameMode(g.h.world), c.modeAfter);
        EXPECT_EQ(g.score(), c.scoreAfter);
        EXPECT_EQ(g.stack.gamePlayScreen.get() != nullptr, c.scoreAfter >= 0);
        EXPECT_FALSE(g.stack.pauseScreen->activeSelf()) << "closed without its animation";
        EXPECT_FALSE(g.paused.loadingObj->activeSelf());
        EXPECT_EQ(g.paused.hasGameExit, c.hasGameExit);

        g.h.advance(0.5f);
        EXPECT_FALSE(g.stack.loadingImage->node().activeSelf()) << "the fade is over";
    }
}

TEST(PausedScreen, OpeningAgainForgetsAnEarlierWayHome) {
    PausedGame g;
    ASSERT_TRUE(g.h.tap("Paused/btn-home"));
    g.h.advance(0.5f);
    ASSERT_TRUE(g.paused.hasGameExit);

    ASSERT_TRUE(g.h.tap("MainScreen/btn-play"));
    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.tap("GamePlay/btn-pause"));
    EXPECT_FALSE(g.paused.hasGameExit);
}

TEST(PausedScreen, ASecondButtonWithinTheLockIsIgnored) {
    PausedGame g;
    ASSERT_TRUE(g.h.tap("Paused/btn-reset"));
    ASSERT_TRUE(g.h.tap("Paused/btn-tutorial"));
    g.h.advance(0.5f);
    EXPECT_EQ(GameController::gameMode(g.h.world), GameMode::CLASSIC);
    EXPECT_EQ(g.score(), 0);
}
