// The screen stack: push, pop and peek, opening and closing screens and pop-ups, the game-play screen's
// life, the black fade, and the back button on every kind of top screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/InputManager.h"
#include "game/frame/PopupAnimation.h"
#include "game/frame/ScreenTable.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"

using game::StackManager;
using game::ExtentionMethods::Activate;
using game::ExtentionMethods::Deactivate;
using testing_support::Harness;
using Stack = std::vector<std::string>;

namespace {

// The harness must stay declared before stack, whose initializer uses its world. Each Screens
// starts with the main menu already open and on the stack.
struct Screens {
    Harness h;
    StackManager& stack = StackManager::Instance(h.world);
    // Waits out the input lock of the previous press.
    void settle() { h.advance(0.3f); }
    bool onStack(const std::string& name) const {
        return std::find(stack.screenStack.begin(), stack.screenStack.end(), name) != stack.screenStack.end();
    }
};

TEST(StackManager, PushPopPeek) {
    Screens s;
    // Removes the main menu's name, so the test starts from nothing.
    s.stack.screenStack.clear();
    EXPECT_EQ(s.stack.Peek(), "");
    s.stack.Push("A");
    s.stack.Push("B");
    // A name already on the stack is not pushed again and keeps its place: the result is A, B, C
    // and not B, A, C.
    s.stack.Push("A");
    s.stack.Push("C");
    EXPECT_EQ(s.stack.screenStack, (Stack{"A", "B", "C"}));
    // Pop takes the name out wherever it stands, not only from the top, and a name that is not
    // there changes nothing.
    s.stack.Pop("B");
    s.stack.Pop("missing");
    EXPECT_EQ(s.stack.screenStack, (Stack{"A", "C"}));
    EXPECT_EQ(s.stack.Peek(), "C");
}

TEST(StackManager, StartOpensTheMainMenuFirst) {
    Screens s;
    EXPECT_EQ(s.stack.screenStack, (Stack{"MainScreen"}));
    EXPECT_TRUE(s.stack.mainMenu->activeSelf());
}

TEST(StackManager, ReopeningAScreenBringsItFrontAndReplaysItWithoutANewName) {
    Screens s;
    engine::Node& quit = *s.stack.quitConfirmGameScreen;
    engine::Node& tip = *s.stack.tipScreen;
    Activate(quit);
    Activate(tip);
    // Lets the opening animations finish, so the window scale checked below can only come from a
    // restarted one.
    s.h.advance(0.5f);
    Activate(quit);
    // Draw order and stack order differ here: the reopened screen is drawn in front, but Tip stays
    // last on the stack and so remains the top screen for Peek.
    EXPECT_EQ(s.stack.screenStack, (Stack{"MainScreen", "Quit-Confirm-Game", "Tip"}));
    EXPECT_GT(quit.siblingIndex(), tip.siblingIndex());
    engine::Node* window = quit.find("Window");
    EXPECT_EQ(window->get<engine::Animator>()->lastTrigger(), "Open");
    EXPECT_FLOAT_EQ(window->localScale().x, 0.7f) << "the opening animation starts again";
}

TEST(StackManager, AnimatedCloseLeavesTheStackAtOnceAndHidesAfterItsAnimation) {
    Screens s;
    engine::Node& quit = *s.stack.quitConfirmGameScreen;
    Activate(quit);
    s.h.advance(0.5f);
    Deactivate(quit, true);
    EXPECT_FALSE(s.onStack("Quit-Confirm-Game"));
    // The closing animation takes about 0.2 s: the node is still active at 0.19 s and hidden at
    // 0.21 s.
    s.h.advance(0.19f);
    EXPECT_TRUE(quit.activeSelf());
    s.h.advance(0.02f);
    EXPECT_FALSE(quit.activeSelf());

    // Closing without the animation, or a screen without one, hides at once.
    Activate(quit);
    Deactivate(quit, false);
    EXPECT_FALSE(quit.activeSelf());
    Deactivate(*s.stack.mainMenu, true);
    EXPECT_FALSE(s.stack.mainMenu->activeSelf());
    EXPECT_TRUE(s.stack.screenStack.empty());
}

TEST(StackManager, APopupMissingItsWindowOrAnimatorClosesAtOnce) {
    for (bool withWindow : {false, true}) {
        SCOPED_TRACE(withWindow ? "window without animator" : "no window");
        Screens s;
        engine::Node& bare = s.h.find("Screens")->addChild("Bare");
        // Inactive before it is awakened, so that the Activate below is a real opening, as for any
        // other screen.
        bare.setActive(false);
        auto& animation = bare.add<game::PopupAnimation>();
        if (withWindow) animation.WindowContent = &bare.addChild("Window");
        s.h.world.awaken(bare);
        Activate(bare);
        // Opening turns the flag off when there is nothing to animate. The animated close below
        // then hides the node at once instead of waiting for an animation.
        EXPECT_FALSE(animation.AnimateOnDestroy);
        Deactivate(bare, true);
        EXPECT_FALSE(bare.activeSelf());
        EXPECT_FALSE(s.onStack("Bare"));
    }
}

TEST(StackManager, ReopenedDuringItsCloseAPopupStaysOpen) {
    Screens s;
    engine::Node& quit = *s.stack.quitConfirmGameScreen;
    Activate(quit);
    s.h.advance(0.5f);
    Deactivate(quit, true);
    // Half-way through the 0.2 s close, while hiding the node is still pending.
    s.h.advance(0.1f);
    Activate(quit);
    // Runs past the moment the old close would have hidden the node, so a hide that was not
    // cancelled would show here.
    s.h.advance(0.5f);
    EXPECT_TRUE(quit.activeSelf());
    // The close had already taken the name off the stack, so reopening has to push it again.
    EXPECT_EQ(s.stack.Peek(), "Quit-Confirm-Game");
}

TEST(StackManager, FadeIsBlackAtHalfTimeAndHiddenAtTheEnd) {
    Screens s;
    engine::Image& layer = *s.stack.loadingImage;
    // The layer darkens for the first 0.4 s and clears for the last 0.4 s.
    s.stack.Fade(0.8f);
    EXPECT_TRUE(layer.node().activeInHierarchy());
    s.h.advance(0.4f);
    EXPECT_NEAR(layer.color.a, 1.0f, 1e-4);
    EXPECT_EQ(layer.color.r, 0.0f);
    s.h.advance(0.2f);
    EXPECT_GT(layer.color.a, 0.0f);
    EXPECT_LT(layer.color.a, 1.0f);
    s.h.advance(0.2f);
    EXPECT_FALSE(layer.node().activeSelf());
    // Drawn above every screen, including ones brought to the front later.
    Activate(*s.stack.pauseScreen);
    // Sibling indexes compare only between children of one parent, so the layer is measured
    // against the pause screen's parent and not against the screen itself.
    EXPECT_GT(layer.node().siblingIndex(), s.stack.pauseScreen->parent()->siblingIndex());
}

TEST(StackManager, GamePlayIsCreatedOnceAndRemovedAtTheEndOfTheFrame) {
    Screens s;
    s.stack.ActivateGamePlay();
    // The field is a handle: get() gives null once the node is gone, which the checks after the
    // removal rely on.
    engine::Node* first = s.stack.gamePlayScreen.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "GamePlay");
    EXPECT_EQ(first->size(), engine::Vec2(720, 1280));
    s.stack.ActivateGamePlay();
    EXPECT_EQ(s.stack.gamePlayScreen.get(), first);

    s.stack.DeactivateGamePlay();
    EXPECT_NE(s.stack.gamePlayScreen.get(), nullptr) << "still there until the end of the frame";
    s.h.step();
    EXPECT_EQ(s.stack.gamePlayScreen.get(), nullptr);
    EXPECT_TRUE(s.onStack("GamePlay")) << "the name stays on the stack";

    s.stack.ActivateGamePlay();
    // The name left behind by the removed game is reused, not doubled.
    EXPECT_EQ(std::count(s.stack.screenStack.begin(), s.stack.screenStack.end(), "GamePlay"), 1);
}

TEST(StackManager, RestartWithinOneFrameStartsAWorkingGame) {
    Screens s;
    s.stack.ActivateGamePlay();
    s.h.step();
    s.stack.DeactivateGamePlay();
    // The old screen is still alive in this frame, so two GamePlay components exist side by side.
    // If the new one gave way as a second instance, no rules would be left after the step.
    s.stack.ActivateGamePlay();
    s.h.step();
    engine::Node* screen = s.stack.gamePlayScreen.get();
    ASSERT_NE(screen, nullptr);
    game::GamePlay* rules = game::GamePlay::Find(s.h.world);
    ASSERT_NE(rules, nullptr) << "the new game's rules must not give way to the old one";
    // The rules found must belong to the new screen, not be left over from the old one.
    EXPECT_TRUE(&rules->node() == screen || rules->node().isDescendantOf(*screen));
}

// The back button, from the screen on top to what it leaves on the stack, on every screen of the table.
TEST(StackManager, BackButtonActsOnTheTopScreen) {
    // One row of the table: open brings the named screen to the top of the stack, and check runs
    // after a single back press.
    struct Case {
        const char* name;
        std::function<void(Screens&)> open;
        std::function<void(Screens&)> check;
    };
    // Takes a pointer to a member, not a node, because each case builds its own Screens; the field
    // is looked up in that case's stack manager when the case runs.
    auto openOverMenu = [](engine::Node* StackManager::*field) {
        return [field](Screens& s) { Activate(*(s.stack.*field)); };
    };
    auto openNamed = [](const char* name) { return [name](Screens& s) { Activate(*s.h.find(name)); }; };
    // Leaves GamePlay alone on the stack: the game is pushed above the menu, then the menu is
    // closed.
    auto startGame = [](Screens& s) {
        s.stack.ActivateGamePlay();
        Deactivate(*s.stack.mainMenu, false);
        s.h.step();
    };
    // The name must go at once, while the node may take its closing animation, so it is checked
    // only after 0.3 s.
    auto closes = [](const char* name) {
        return [name](Screens& s) {
            EXPECT_FALSE(s.onStack(name)) << name;
            s.h.advance(0.3f);
            EXPECT_FALSE(s.h.find(name)->activeSelf()) << name;
        };
    };
    // The back press must leave the stack as it was, with the screen still on top. The expected
    // stack is captured by value because the returned check outlives this call.
    auto ignores = [](Stack expected) { return [expected](Screens& s) { EXPECT_EQ(s.stack.screenStack, expected); }; };

    const Case cases[] = {
        {"MainScreen", [](Screens&) {},
         [](Screens& s) { EXPECT_EQ(s.stack.screenStack, (Stack{"MainScreen", "Quit-Confirm-Game"})); }},
        {"Quit-Confirm-Game", openOverMenu(&StackManager::quitConfirmGameScreen), closes("Quit-Confirm-Game")},
        {"Settings", openOverMenu(&StackManager::settingsScreen), closes("Settings")},
        {"Tip", openOverMenu(&StackManager::tipScreen), closes("Tip")},
        {"Ads", openOverMenu(&StackManager::adsScreen), closes("Ads")},
        {"Reward", openOverMenu(&StackManager::rewardScreen), closes("Reward")},
        {"Review", openOverMenu(&StackManager::reviewScreen), closes("Review")},
        {"MoreGame", openOverMenu(&StackManager::moreGameScreen), closes("MoreGame")},
        {"Leave-Confirm-Game", openOverMenu(&StackManager::leaveConfirmGameScreen), closes("Leave-Confirm-Game")},
        {"Statistics", openNamed("Statistics"), closes("Statistics")},
        {"Leaderboard", openNamed("Leaderboard"), closes("Leaderboard")},
        {"SelectMode", openNamed("SelectMode"), ignores({"MainScreen", "SelectMode"})},
        {"DailyCalendar", openNamed("DailyCalendar"), ignores({"MainScreen", "DailyCalendar"})},
        {"SelectLanguage", openNamed("SelectLanguage"), ignores({"MainScreen", "SelectLanguage"})},
        {"HelpPopup", openNamed("HelpPopup"), ignores({"MainScreen", "HelpPopup"})},
        {"LevelUp", openOverMenu(&StackManager::levelUpScreen), ignores({"MainScreen", "LevelUp"})},
        {"DailyReward", openOverMenu(&StackManager::dailyRewardScreen), ignores({"MainScreen", "DailyReward"})},
        {"Shop", openOverMenu(&StackManager::shopScreen), ignores({"MainScreen", "Shop"})},
        {"GamePlay", startGame, [](Screens& s) { EXPECT_EQ(s.stack.screenStack, (Stack{"GamePlay", "Paused"})); }},
        {"Paused",
         [&](Screens& s) {
             startGame(s);
             Activate(*s.stack.pauseScreen);
         },
         [](Screens& s) { EXPECT_EQ(s.stack.screenStack, (Stack{"GamePlay"})); }},
        {"GameOver",
         [](Screens& s) {
             // Closing the menu first leaves GameOver alone on the stack, so the MainScreen
             // expected below can only have been put there by the back press.
             Deactivate(*s.stack.mainMenu, false);
             Activate(*s.stack.gameOverScreen);
         },
         [](Screens& s) { EXPECT_EQ(s.stack.screenStack, (Stack{"MainScreen"})); }},
        {"TutorialComplete",
         [&](Screens& s) {
             startGame(s);
             Activate(*s.stack.tutorialCompleteScreen);
         },
         [](Screens& s) {
             // The name GamePlay outlives its node, as after DeactivateGamePlay, and the reopened
             // menu goes above it.
             EXPECT_EQ(s.stack.screenStack, (Stack{"GamePlay", "MainScreen"}));
             EXPECT_EQ(s.stack.gamePlayScreen.get(), nullptr) << "the game is removed";
         }},
        {"Rescue",
         [&](Screens& s) {
             startGame(s);
             Activate(*s.stack.rescueScreen);
         },
         [](Screens& s) {
             EXPECT_FALSE(s.onStack("Rescue"));
             // GameOver opens only some time after the rescue screen has closed.
             s.h.advance(0.5f);
             EXPECT_EQ(s.stack.Peek(), "GameOver") << "declining the rescue ends the game";
         }},
    };
    // A screen added to the table fails here until it gets a case above. One side becomes a
    // std::string so that the text is compared and not the pointers.
    for (const game::ScreenEntry& screen : game::ScreenTable())
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.name == std::string(screen.name); }))
            << screen.name << " has no case";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so no screen or input lock carries over.
        Screens s;
        c.open(s);
        // Opening a screen may leave input locked, and the back press below would then be ignored.
        s.settle();
        // Being an ASSERT, this ends the whole test, so the cases after a failing one do not run.
        ASSERT_EQ(s.stack.Peek(), c.name);
        s.h.back();
        c.check(s);
    }
}

TEST(StackManager, BackWithAnEmptyStackStillLocksInput) {
    Screens s;
    // The menu was the only name on the stack, so the back press finds no top screen.
    Deactivate(*s.stack.mainMenu, false);
    s.h.back();
    EXPECT_FALSE(game::InputManager::isTouchAvailable(s.h.world));
    s.h.advance(0.3f);
    EXPECT_TRUE(game::InputManager::isTouchAvailable(s.h.world));
}

TEST(StackManager, BackPressesWithinTheLockAreIgnored) {
    Screens s;
    s.h.back();
    s.h.back();  // would close the confirmation if it got through
    EXPECT_EQ(s.stack.Peek(), "Quit-Confirm-Game");
    s.settle();
    // With the lock over, this press reaches the confirmation and closes it, which leaves just the
    // menu.
    s.h.back();
    EXPECT_EQ(s.stack.screenStack, (Stack{"MainScreen"}));
}

}  // namespace
