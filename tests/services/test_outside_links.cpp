// The buttons that lead out of the game: the rating request and its once-only rule, the option panel's
// rate and share, the more-games links and the settings screen's language and privacy buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"
#include "game/screens/QuitconfirmGame.h"
#include "game/services/GameInfo.h"

namespace {

using game::StackManager;
using game::ExtentionMethods::Activate;
using testing_support::Harness;
using testing_support::HarnessOptions;

// Counts the clicks since the world was built, so tests compare a reading taken before an action
// with one taken after it.
long Clicks(Harness& h) { return std::count(h.world.playedClips().begin(), h.world.playedClips().end(), "click"); }

// A screen that cannot be found counts as not showing. Only the node's own flag is read, so an
// inactive parent goes unnoticed.
bool Showing(Harness& h, const char* screen) {
    engine::Node* n = h.find(screen);
    return n && n->activeSelf();
}

// Shows the level-up screen at `level` and dismisses it once it can be.
void DismissLevelUp(Harness& h) {
    Activate(*StackManager::Instance(h.world).levelUpScreen);
    h.advance(1.6f);
    // A fatal assertion returns from this helper only; the calling test runs on to its own checks.
    ASSERT_TRUE(h.tap("LevelUp/btn-close"));
    // Gives the rating request time to come up before the caller looks for it.
    h.advance(0.5f);
}

TEST(Review, OfferedAfterEveryFifthLevelUntilThePlayerGoesToTheStore) {
    struct Case {
        int level;
        bool rated;
        bool offered;
    } cases[] = {{5, false, true}, {10, false, true}, {7, false, false}, {15, true, false}};
    // Each case gets its own harness, so neither the level nor the rating carries over. Levels 5
    // and 10 are offered and 7 is not; 15 is a fifth level too, so there only the stored rating
    // can hold the request back.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.rated ? ", rated" : ""));
        HarnessOptions options;
        options.intPrefs = {{"Level_CLASSIC", c.level}};
        // For an unrated player the key stays absent instead of being stored as 0.
        if (c.rated) options.intPrefs["isReview"] = 1;
        Harness h(options);
        DismissLevelUp(h);
        EXPECT_EQ(Showing(h, "Review"), c.offered);
    }
}

TEST(Review, ClosingKeepsItComingGoingToTheStoreStoresItOnceEvenOffline) {
    HarnessOptions options;
    options.intPrefs = {{"Level_CLASSIC", 5}};
    Harness h(options);
    // Stays offline for the whole test: unlike the option panel's rate button, the way to the
    // store from here does not depend on the connection.
    h.platform.reachability = engine::Reachability::NotReachable;

    DismissLevelUp(h);
    ASSERT_TRUE(h.tap("Review/btn-close"));
    h.advance(0.5f);
    // With the key still absent, the second dismissal at the same level 5 offers the request
    // again.
    EXPECT_FALSE(h.prefs.hasKey("isReview"));
    EXPECT_TRUE(h.platform.openedURLs.empty());

    DismissLevelUp(h);
    ASSERT_TRUE(Showing(h, "Review")) << "offered again";
    ASSERT_TRUE(h.tap("Review/btn-go-to-review"));
    h.advance(0.5f);
    // Comparing the whole list also proves that the store was opened exactly once.
    EXPECT_EQ(h.platform.openedURLs, std::vector<std::string>{game::GameInfo::ReviewURL(h.world)});
    // Without this, an empty address on both sides would satisfy the comparison above.
    EXPECT_FALSE(game::GameInfo::ReviewURL(h.world).empty());
    EXPECT_EQ(h.prefs.getInt("isReview"), 1);
    EXPECT_FALSE(Showing(h, "Review"));

    // The stored level is still 5, so only isReview can keep the request away now.
    DismissLevelUp(h);
    EXPECT_FALSE(Showing(h, "Review")) << "never again";
}

TEST(OptionPanel, RateOpensTheStoreOnlyWhenTheInternetIsReachable) {
    Harness h;
    h.platform.reachability = engine::Reachability::NotReachable;
    long before = Clicks(h);
    ASSERT_TRUE(h.tap("MainScreen/btn-rate"));
    // The click is heard even though the store stays closed.
    EXPECT_EQ(Clicks(h), before + 1);
    EXPECT_TRUE(h.platform.openedURLs.empty());

    // Lets the input lock of the first tap run out, or the second tap would change nothing.
    h.advance(0.5f);
    h.platform.reachability = engine::Reachability::ViaCarrierDataNetwork;
    ASSERT_TRUE(h.tap("MainScreen/btn-rate"));
    // A single entry shows that the tap made offline was dropped, not kept until the connection
    // came back.
    EXPECT_EQ(h.platform.openedURLs, std::vector<std::string>{game::GameInfo::ReviewURL(h.world)});
}

TEST(Share, SendsTheSubjectThenOnlyTheLinkAfterTwoFrameEndsAndSaysWhereItWent) {
    struct Case {
        const char* button;
        const char* note;
    } cases[] = {{"MainScreen/btn-share", "MainScreen/ShareNote"}, {"GameOver/btn-share", "GameOver/ShareNote"}};
    std::vector<std::string> links;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Harness h;
        if (std::string(c.button).starts_with("GameOver")) {
            Activate(*StackManager::Instance(h.world).gameOverScreen);
            h.advance(5.0f);
        }
        ASSERT_TRUE(h.tap(c.button));
        EXPECT_TRUE(h.platform.shares.empty()) << "the share waits for the ends of two frames";
        // The tap has already run one frame, so this step brings the second frame end.
        h.step();
        ASSERT_EQ(h.platform.shares.size(), 1u);
        const auto& [subject, text] = h.platform.shares.front();
        EXPECT_EQ(subject, "Kestrune");
        EXPECT_TRUE(text.starts_with("https://")) << text;
        EXPECT_EQ(text.find(' '), std::string::npos) << "the text is the link alone";
        // Copied, because the harness and its recorded shares are gone when this pass ends.
        links.push_back(text);
        EXPECT_TRUE(Showing(h, c.note));
        h.advance(2.5f);
        EXPECT_FALSE(Showing(h, c.note));
    }
    EXPECT_NE(links[0], links[1]) << "each screen shares its own link";
}

TEST(MoreGames, AnIndexOutsideTheListOnlyClicks) {
    Harness h;
    auto& quit = *StackManager::Instance(h.world).quitConfirmGameScreen->get<game::QuitconfirmGame>();
    const auto& links = game::GameInfo::Instance(h.world).moreGameURL;
    // Pins the size the indices below rely on: 1 is the last valid index and 2 the first one past
    // the end.
    ASSERT_EQ(links.size(), 2u);
    long before = Clicks(h);
    quit.OnMoreGameButtonPressed(2);
    EXPECT_EQ(Clicks(h), before + 1);
    EXPECT_TRUE(h.platform.openedURLs.empty());
    h.advance(0.5f);
    quit.OnMoreGameButtonPressed(1);
    EXPECT_EQ(h.platform.openedURLs, std::vector<std::string>{links[1]});
}

TEST(Settings, LanguageClosesWithoutAClickAndPrivacyOpensThePolicy) {
    Harness h;
    ASSERT_TRUE(h.tap("MainScreen/btn-settings"));
    h.advance(0.5f);
    ASSERT_TRUE(h.tap("Settings/btn-privacy"));
    ASSERT_EQ(h.platform.openedURLs.size(), 1u);
    EXPECT_TRUE(h.platform.openedURLs[0].starts_with("https://"));
    h.advance(0.5f);

    // Read only now, so that sounds of the earlier taps do not count.
    long before = Clicks(h);
    ASSERT_TRUE(h.tap("Settings/btn-language"));
    EXPECT_EQ(Clicks(h), before);
    h.advance(0.5f);
    EXPECT_FALSE(Showing(h, "Settings"));
}

TEST(Settings, TutorialReplacesTheMenuBehindTheFade) {
    Harness h;
    ASSERT_TRUE(h.tap("MainScreen/btn-settings"));
    h.advance(0.5f);
    ASSERT_TRUE(h.tap("Settings/btn-tutorial"));
    h.advance(0.3f);
    EXPECT_FALSE(StackManager::Instance(h.world).gamePlayScreen) << "not before half the fade";
    h.advance(1.0f);
    EXPECT_TRUE(StackManager::Instance(h.world).gamePlayScreen);
    // Comparing the whole stack shows that neither the menu nor the settings screen is left
    // beneath the game.
    EXPECT_EQ(StackManager::Instance(h.world).screenStack, (std::vector<std::string>{"GamePlay"}));
}

}  // namespace
