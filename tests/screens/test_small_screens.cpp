// The small screens of a game: level-up (its bonus, the 1.5 s lock, the tap to continue), tips (paging,
// kept between openings), help, and the frame-rate overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Text.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"
#include "game/screens/FrameChecker.h"
#include "game/screens/LevelUp.h"
#include "game/screens/TipScreen.h"
#include "layout/Art.h"

using game::StackManager;
using game::ExtentionMethods::Activate;
using testing_support::Harness;
using testing_support::HarnessOptions;
using Stack = std::vector<std::string>;

namespace {

// Opens the small screens directly or by their buttons and follows them through simulated time:
// the level-up banner and its lock, the tip pages, the help pop-up and the frame-rate overlay.
// Closing has two stages that the tests keep apart: the screen leaves the stack at the tap, while
// its node stays active until the closing animation ends, about 0.25 s later. Click sounds are
// counted over the whole life of a harness, so a test compares with an earlier count to see
// whether a button acted.
long Clicks(Harness& h) { return std::count(h.world.playedClips().begin(), h.world.playedClips().end(), "click"); }

// The mode is not set here, so the game runs in the harness's starting mode, CLASSIC. Putting the
// menu away leaves GamePlay as the sole entry, which the stack checks below rely on.
void StartClassicGame(Harness& h) {
    StackManager& stack = StackManager::Instance(h.world);
    stack.ActivateGamePlay();
    game::ExtentionMethods::Deactivate(*stack.mainMenu, false);
    h.step();
}

}  // namespace

TEST(LevelUp, ShowsTheLevelReachedAndTheBonusForLeavingThePreviousOne) {
    struct Case {
        int level;
        const char* bonus;
    };
    // The bonus belongs to the level left, one below the one shown: leaving 5 or 15 gives 10,
    // leaving 10 or 20 gives 30, and leaving 1 or 11 gives 5.
    const Case cases[] = {{2, "5"}, {6, "10"}, {11, "30"}, {12, "5"}, {16, "10"}, {21, "30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Only the current mode's level counts.
        HarnessOptions options;
        options.intPrefs = {{"Level_CLASSIC", c.level}, {"Level_BLAST", 40}};
        Harness h(options);
        auto& levelUp = *StackManager::Instance(h.world).levelUpScreen->get<game::LevelUp>();
        Activate(*StackManager::Instance(h.world).levelUpScreen);
        EXPECT_EQ(levelUp.level, c.level);
        EXPECT_EQ(levelUp.txtLevel->text, std::to_string(c.level));
        EXPECT_EQ(levelUp.txtCoinBonus->text, c.bonus);
    }
}

TEST(LevelUp, CannotBeDismissedDuringTheBannerThenATapContinues) {
    HarnessOptions options;
    options.intPrefs = {{"Level_CLASSIC", 3}};
    Harness h(options);
    StartClassicGame(h);
    StackManager& stack = StackManager::Instance(h.world);
    auto& levelUp = *stack.levelUpScreen->get<game::LevelUp>();
    // Find has a game to return because StartClassicGame ran first; the pointer is dereferenced
    // unchecked.
    game::GamePlay& play = *game::GamePlay::Find(h.world);

    Activate(*stack.levelUpScreen);
    EXPECT_TRUE(play.ending.LevelUpShowing());
    EXPECT_TRUE(levelUp.levelUpObj->activeSelf());
    EXPECT_FALSE(levelUp.continueImage->node().activeSelf());
    h.advance(1.0f);
    long before = Clicks(h);
    // The tap hits the button and returns true, yet nothing happens at 1.0 s because the button
    // stays disabled for 1.5 s. The unchanged stack and click count show it.
    ASSERT_TRUE(h.tap("LevelUp/btn-close"));
    EXPECT_EQ(stack.screenStack, (Stack{"GamePlay", "LevelUp"}));
    EXPECT_EQ(Clicks(h), before) << "the covering button is still disabled";

    // 1.6 s after opening, just past the lock: the banner gives way to the hint to continue.
    h.advance(0.6f);
    EXPECT_FALSE(levelUp.levelUpObj->activeSelf());
    EXPECT_TRUE(levelUp.continueImage->node().activeSelf());
    h.advance(0.5f);
    float alpha = levelUp.continueImage->color.a;
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f) << "the hint blinks";

    ASSERT_TRUE(h.tap("LevelUp/btn-close"));
    EXPECT_EQ(Clicks(h), before + 1);
    EXPECT_EQ(stack.screenStack, (Stack{"GamePlay"}));
    EXPECT_FALSE(levelUp.continueImage->node().activeSelf());
    // Dismissing restores full opacity, whatever point the blink had reached.
    EXPECT_FLOAT_EQ(levelUp.continueImage->color.a, 1.0f);
    // LevelUpShowing follows the visible node and not the stack, which has already dropped the
    // screen.
    EXPECT_TRUE(play.ending.LevelUpShowing()) << "still on screen during its closing animation";
    h.advance(0.25f);
    EXPECT_FALSE(stack.levelUpScreen->activeSelf());
    EXPECT_FALSE(play.ending.LevelUpShowing());
}

TEST(TipScreen, PagesRoundThePicturesAndKeepsThePage) {
    Harness h;
    StackManager& stack = StackManager::Instance(h.world);
    auto& tips = *stack.tipScreen->get<game::TipScreen>();
    ASSERT_EQ(tips.tipSprites.size(), 3u);
    const std::string lineText = "Fill a row or column with one colour\nfor a big bonus!";
    const std::string areaText = "Fill a 3x3 area with one colour\nfor a big bonus!";

    Activate(*stack.tipScreen);
    EXPECT_EQ(stack.Peek(), "Tip");
    struct Page {
        const char* picture;
        // Only a reference is kept, so the strings must outlive the table, as the two locals above
        // do.
        const std::string& text;
    };
    // Three pictures and four entries: the last one checks that paging on from tip-2 wraps round
    // to tip-0.
    const Page pages[] = {{"tip-0", lineText}, {"tip-1", areaText}, {"tip-2", lineText}, {"tip-0", lineText}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The first pass looks at the page as opened, before a press; later ones wait 0.3 s after
        // the tap so that the lock does not swallow the next.
        if (i > 0) {
            ASSERT_TRUE(h.tap("Tip/btn-next"));
            h.advance(0.3f);
        }
        // Compares addresses, which works because the shared art hands out the same picture object
        // for the same name.
        EXPECT_EQ(tips.imgTip->picture, &layout::Art::shared().get(pages[i].picture));
        EXPECT_EQ(tips.txtTip1->text, pages[i].text);
        EXPECT_EQ(tips.txtTip2->text, "Clear single-colour lines and areas\nto reach a high score!");
    }

    // The loop ended on tip-0, so one more press moves to tip-1. Closing on a page other than the
    // first is what would reveal a reset on reopening.
    ASSERT_TRUE(h.tap("Tip/btn-next"));
    h.advance(0.3f);
    ASSERT_TRUE(h.tap("Tip/btn-close"));
    EXPECT_EQ(stack.Peek(), "MainScreen");
    h.advance(0.25f);
    EXPECT_FALSE(stack.tipScreen->activeSelf());
    Activate(*stack.tipScreen);
    EXPECT_EQ(tips.imgTip->picture, &layout::Art::shared().get("tip-1")) << "the page survives closing";
}

TEST(HelpPopup, CloseButtonClosesItWithItsAnimation) {
    Harness h;
    engine::Node& help = *h.find("HelpPopup");
    Activate(help);
    EXPECT_EQ(StackManager::Instance(h.world).Peek(), "HelpPopup");
    h.advance(0.3f);
    ASSERT_TRUE(h.tap("HelpPopup/btn-close"));
    EXPECT_EQ(StackManager::Instance(h.world).Peek(), "MainScreen");
    EXPECT_TRUE(help.activeSelf());
    h.advance(0.25f);
    EXPECT_FALSE(help.activeSelf());
}

TEST(FrameChecker, HiddenUntilToggledThenReportsTheWorstRateOfTheLast15Seconds) {
    Harness h;
    engine::Node& overlay = *h.find("FrameRate");
    auto& checker = *overlay.get<game::FrameChecker>();
    auto& output = *overlay.get<engine::Text>();
    // The key switches the text component and not the node, so the checks read enabled instead of
    // activeSelf.
    EXPECT_FALSE(output.enabled);

    h.world.keyPressed(engine::Key::ToggleFrameRate);
    h.step();
    EXPECT_TRUE(output.enabled);
    h.advance(2.0f);  // the smoothed frame time settles on 1/60 s
    EXPECT_NEAR(checker.fps, 60.0f, 1.0f);
    EXPECT_LE(checker.worstFps, 100.0f) << "never above its starting value";
    // The expected form is, for example, "16.7ms(60.0FPS) [worst:60.0FPS]", with one decimal in
    // each figure.
    EXPECT_TRUE(std::regex_match(output.text, std::regex(R"(\d+\.\dms\(\d+\.\dFPS\) \[worst:\d+\.\dFPS\])")))
        << output.text;

    // A single 0.1 s frame is 10 FPS by itself; the rate is smoothed, so the test asks just for a
    // clear drop below 45.
    h.step(0.1f);  // one slow frame
    float worst = checker.worstFps;
    EXPECT_LT(worst, 45.0f);
    h.advance(5.0f);
    EXPECT_FLOAT_EQ(checker.worstFps, worst) << "kept while the 15 s run";
    // 2 + 0.1 + 5 + 8 s since the overlay was shown makes 15.1 s, just past the reset, so the slow
    // frame is forgotten and the worst rate is back near 60.
    h.advance(8.0f);  // past the reset at 15 s
    EXPECT_NEAR(checker.worstFps, 60.0f, 1.0f);

    h.world.keyPressed(engine::Key::ToggleFrameRate);
    h.step();
    EXPECT_FALSE(output.enabled);
}
