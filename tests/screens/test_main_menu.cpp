// The main menu and mode selection: the first run, start-up afterwards, the CLASSIC values, play behind
// the fade, the mode buttons, the drag threshold, and the quit confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Text.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/screens/MainScreen.h"
#include "game/services/GameInfo.h"

using game::GameController;
using game::GameMode;
using game::StackManager;
using testing_support::Harness;
using testing_support::HarnessOptions;
using Stack = std::vector<std::string>;

namespace {

// Drives the menu, the mode selection and the quit pop-up with taps, back presses and simulated
// time, then reads the mode, the screen stack, the texts and the click sounds. Building a harness
// already shows the menu, so stored values must be passed in its options. A press starts a short
// input lock, so tests advance about 0.3 s between presses unless the lock itself is under test.
// Starting from the menu's own buttons goes through a fade that switches screens at 0.4 s, whereas
// a mode button switches at once.
GameMode mode(Harness& h) { return GameController::gameMode(h.world); }
// Returns the live stack by reference, so a kept result would change with later steps.
const Stack& stack(Harness& h) { return StackManager::Instance(h.world).screenStack; }
// The path must lead to a node that carries a Text, since neither lookup is checked for null.
std::string text(Harness& h, const std::string& path) { return h.find(path)->get<engine::Text>()->text; }
long clicks(Harness& h) { return std::count(h.world.playedClips().begin(), h.world.playedClips().end(), "click"); }

TEST(MainMenu, FirstRunGoesStraightIntoTheTutorial) {
    HarnessOptions fresh;
    fresh.firstRunDone = false;
    Harness h(fresh);
    // The stack, the mode and the flag are looked at after one step, by which time the first run
    // has left the menu for the tutorial.
    h.step();
    EXPECT_EQ(mode(h), GameMode::TUTORIAL);
    EXPECT_EQ(stack(h), (Stack{"GamePlay"}));
    EXPECT_EQ(h.prefs.getInt("isFirstGame", 0), 1);
    auto& info = game::GameInfo::Instance(h.world);
    EXPECT_FALSE(info.isCheckLogin) << "the check-in waits until the menu is shown again";

    // Showing the menu is what triggers the check-in, so activating it by hand is enough here.
    game::ExtentionMethods::Activate(*StackManager::Instance(h.world).mainMenu);
    EXPECT_TRUE(info.isCheckLogin);
}

TEST(MainMenu, LaterRunsShowTheMenuAndCheckIn) {
    Harness h;
    h.step();
    EXPECT_EQ(stack(h), (Stack{"MainScreen"}));
    EXPECT_EQ(mode(h), GameMode::CLASSIC);
    EXPECT_TRUE(game::GameInfo::Instance(h.world).isCheckLogin);
    // The game screen does not exist until a game is started, unlike the menu and the pop-ups,
    // which are there from the start.
    EXPECT_EQ(StackManager::Instance(h.world).gamePlayScreen.get(), nullptr);
}

TEST(MainMenu, ShowsTheClassicLevelAndBestWhateverWasPlayed) {
    Harness fresh;
    EXPECT_EQ(text(fresh, "MainScreen/LevelCard/Value"), "1");
    EXPECT_EQ(text(fresh, "MainScreen/BestCard/Value"), "0");

    HarnessOptions played;
    // The two modes get different values, so a figure taken from BLAST would show up as 3 or 99.
    played.intPrefs = {{"Level_CLASSIC", 7}, {"BestScore_CLASSIC", 1234}, {"Level_BLAST", 3}, {"BestScore_BLAST", 99}};
    Harness h(played);
    EXPECT_EQ(text(h, "MainScreen/LevelCard/Value"), "7");
    EXPECT_EQ(text(h, "MainScreen/BestCard/Value"), "1234");

    // Back from a BLAST game that raised its own values: the menu refreshes and still shows CLASSIC.
    auto& menu = *StackManager::Instance(h.world).mainMenu;
    // The menu reads its values when it is activated, so it has to be hidden and shown again to
    // pick up the new ones. With the mode left at BLAST, 5000 would appear if the menu followed
    // the current mode instead of CLASSIC.
    game::ExtentionMethods::Deactivate(menu, false);
    GameController::gameMode(h.world) = GameMode::BLAST;
    h.prefs.setInt("BestScore_BLAST", 5000);
    h.prefs.setInt("BestScore_CLASSIC", 1500);
    game::ExtentionMethods::Activate(menu);
    EXPECT_EQ(text(h, "MainScreen/BestCard/Value"), "1500");
}

TEST(MainMenu, PlayFadesIntoAClassicGame) {
    Harness h;
    GameController::gameMode(h.world) = GameMode::BLAST;  // left from an earlier game
    ASSERT_TRUE(h.tap("MainScreen/btn-play"));
    // 0.38 s and then 0.41 s in total: one look just before the switch at 0.4 s and one just after
    // it.
    h.advance(0.38f);
    EXPECT_EQ(stack(h), (Stack{"MainScreen"}));
    h.advance(0.03f);
    EXPECT_EQ(stack(h), (Stack{"GamePlay"}));
    EXPECT_EQ(mode(h), GameMode::CLASSIC);
    EXPECT_FALSE(StackManager::Instance(h.world).mainMenu->activeSelf());
    EXPECT_NE(StackManager::Instance(h.world).gamePlayScreen.get(), nullptr);
}

// The lock of the play press is over before the switch at 0.4 s; what the player presses in between
// must not open a screen that the game then covers and that shows again behind the menu.
TEST(MainMenu, PressesDuringThePlayFadeAreNotSeen) {
    // The lambdas capture nothing, so they convert to the plain function pointers of the table.
    // The result of tap is dropped on purpose, as the outcome is judged by the stack and the
    // clicks.
    const std::pair<const char*, void (*)(Harness&)> presses[] = {
        {"tap", [](Harness& h) { h.tap("MainScreen/btn-modes"); }},
        {"back", [](Harness& h) { h.back(); }},
    };
    for (auto [name, press] : presses) {
        SCOPED_TRACE(name);
        Harness h;
        ASSERT_TRUE(h.tap("MainScreen/btn-play"));
        // 0.3 s falls in the gap between the end of the lock and the switch, so it is not the lock
        // that stops this press.
        h.advance(0.3f);
        press(h);
        h.advance(1.0f);
        EXPECT_EQ(stack(h), (Stack{"GamePlay"}));
        EXPECT_FALSE(h.find("SelectMode")->activeSelf());
        EXPECT_FALSE(h.find("Quit-Confirm-Game")->activeSelf());
        // The single click is that of the play button, which shows that the press during the fade
        // reached no button.
        EXPECT_EQ(clicks(h), 1);
    }
}

TEST(MainMenu, TutorialButtonFadesIntoTheTutorial) {
    Harness h;
    ASSERT_TRUE(h.tap("MainScreen/btn-tutorial"));
    h.advance(0.5f);
    EXPECT_EQ(stack(h), (Stack{"GamePlay"}));
    EXPECT_EQ(mode(h), GameMode::TUTORIAL);
}

TEST(MainMenu, SecondTapWithinTheLockIsIgnored) {
    Harness h;
    ASSERT_TRUE(h.tap("MainScreen/btn-modes"));
    // tap returns true even though the lock swallows the press, so its result does not prove that
    // the button acted. The click count does: two taps, one click.
    ASSERT_TRUE(h.tap("SelectMode/btn-close"));
    EXPECT_EQ(clicks(h), 1);
    EXPECT_EQ(stack(h).back(), "SelectMode");
    h.advance(0.3f);
    ASSERT_TRUE(h.tap("SelectMode/btn-close"));
    EXPECT_EQ(clicks(h), 2);
    EXPECT_EQ(stack(h), (Stack{"MainScreen"}));
}

TEST(MainMenu, DragThresholdFollowsTheDisplayDensity) {
    Harness h;
    EXPECT_EQ(h.world.eventSystem().dragThreshold, 62) << "0.5 cm at 320 dpi is 62.99 pixels";
    auto* menu = StackManager::Instance(h.world).mainMenu->get<game::MainScreen>();
    // The threshold is dpi * 0.5 / 2.54 with the fraction dropped, not rounded: 31.496 gives 31 at
    // 160 dpi and 94.488 gives 94 at 480, just as 62.99 gives 62 at 320.
    for (auto [dpi, pixels] : {std::pair{160.0f, 31}, std::pair{480.0f, 94}}) {
        h.platform.dotsPerInch = dpi;
        // The value was worked out at start-up, so it has to be computed again after the density
        // changes.
        menu->SetDragThreshold();
        EXPECT_EQ(h.world.eventSystem().dragThreshold, pixels) << dpi;
    }
}

struct ModeCase {
    const char* button;
    GameMode mode;
};

TEST(ModeSelection, ButtonsShowAsTheModeListSays) {
    Harness h;
    // A reference to the live list, replaced before the pop-up opens because the buttons take
    // their state from it on opening.
    auto& modes = game::GameInfo::Instance(h.world).gameModesInfo;
    modes = {{"CLASSIC", GameMode::CLASSIC, 0, true},   {"TIMED", GameMode::TIMED, 1, false},
             {"BLAST", GameMode::BLAST, 2, true},       {"ADVANCE", GameMode::ADVANCE, 3, false},
             {"TIMED", GameMode::TIMED, 4, true},       {"TUTORIAL", GameMode::TUTORIAL, 5, false}};
    ASSERT_TRUE(h.tap("MainScreen/btn-modes"));
    const std::pair<const char*, bool> expected[] = {
        {"btn-classic", true}, {"btn-timed", true},  // the last entry of a mode wins
        {"btn-blast", true},   {"btn-advance", false},
        {"btn-challenge", true},  // no entry: keeps its layout state
    };
    for (auto [name, shown] : expected) EXPECT_EQ(h.find(std::string("SelectMode/") + name)->activeSelf(), shown) << name;
}

TEST(ModeSelection, AModeButtonStartsThatModeWithoutAFade) {
    const ModeCase cases[] = {{"btn-classic", GameMode::CLASSIC}, {"btn-timed", GameMode::TIMED},
                              {"btn-blast", GameMode::BLAST},     {"btn-advance", GameMode::ADVANCE},
                              {"btn-challenge", GameMode::CHALLENGE}};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.button);
        Harness h;
        ASSERT_TRUE(h.tap("MainScreen/btn-modes"));
        h.advance(0.3f);
        ASSERT_TRUE(h.tap(std::string("SelectMode/") + c.button));
        // Checked with no time advanced since the tap: the mode and the stack change within the
        // press itself, and the fade image stays off.
        EXPECT_EQ(mode(h), c.mode);
        EXPECT_EQ(stack(h), (Stack{"GamePlay"}));
        EXPECT_FALSE(StackManager::Instance(h.world).loadingImage->node().activeSelf());
        // The pop-up leaves the stack at once, but its node is expected to be hidden after its
        // closing time.
        h.advance(0.3f);
        EXPECT_FALSE(h.find("SelectMode")->activeSelf());
    }
}

TEST(QuitConfirmation, StayClosesAndQuitEndsTheApplication) {
    Harness h;
    // On the menu the back key opens the quit confirmation instead of leaving at once.
    h.back();
    h.advance(0.3f);
    ASSERT_TRUE(h.tap("Quit-Confirm-Game/btn-stay"));
    EXPECT_EQ(stack(h), (Stack{"MainScreen"}));
    EXPECT_FALSE(h.platform.quitRequested);

    h.advance(0.3f);
    h.back();
    h.advance(0.3f);
    ASSERT_TRUE(h.tap("Quit-Confirm-Game/btn-quit"));
    // The harness platform records the request in a flag, so the test can look at it afterwards.
    EXPECT_TRUE(h.platform.quitRequested);
}

}  // namespace
