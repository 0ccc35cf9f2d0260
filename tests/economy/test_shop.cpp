// The ways to the shop, and the rewarded-video offers of the shop, the coin-shortage and daily screens.
#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "engine/StandInRewardedVideo.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"

using testing_support::Harness;

namespace {

// Only the name on top of the stack, so these tests also notice when a screen is covered or has
// closed.
std::string Top(Harness& h) { return game::StackManager::Instance(h.world).Peek(); }

// A press after the input lock of the last one has passed.
bool Press(Harness& h, const std::string& button) {
    h.advance(0.3f);
    return h.tap(button);
}

}  // namespace

TEST(Shop, OpensFromTheMenuAndTheGameAndItsVideoPaysWhileItStaysOpen) {
    Harness h;
    engine::StandInRewardedVideo& videos = *engine::StandInRewardedVideo::Of(h.world);
    // The videos are loaded before the first press, so the offer can play at once and the test
    // does not depend on loading time.
    videos.LoadAllNow();
    ASSERT_TRUE(Press(h, "MainScreen/btn-shop"));
    EXPECT_EQ(Top(h), "Shop");

    ASSERT_TRUE(Press(h, "Shop/btn-ads"));
    EXPECT_TRUE(videos.IsPlaying());
    // The shop stays on top while the video plays, unlike the coin-shortage screen in the next
    // test.
    EXPECT_EQ(Top(h), "Shop");
    videos.WatchToEnd();
    h.advance(0.5f);
    EXPECT_EQ(game::CurrencyManager::Instance(h.world).GetCoinBalance(), 100);

    // The reward screen is put away directly, so that the shop's own close button is what gets
    // pressed next.
    game::ExtentionMethods::Deactivate(*game::StackManager::Instance(h.world).rewardScreen, false);
    ASSERT_TRUE(Press(h, "Shop/btn-close"));
    h.advance(0.5f);
    game::StackManager::Instance(h.world).ActivateGamePlay();
    h.step();
    ASSERT_TRUE(Press(h, "GamePlay/btn-shop"));
    EXPECT_EQ(Top(h), "Shop");
}

TEST(Shop, TheCoinShortageScreenClosesBeforeItsVideoPlays) {
    Harness h;
    engine::StandInRewardedVideo& videos = *engine::StandInRewardedVideo::Of(h.world);
    videos.LoadAllNow();
    game::ExtentionMethods::Activate(*game::StackManager::Instance(h.world).adsScreen);
    ASSERT_TRUE(Press(h, "Ads/btn-ads"));
    // The order matters here: the video is already playing and the menu is on top again, so no
    // coin-shortage screen is left to return to.
    EXPECT_EQ(Top(h), "MainScreen");
    EXPECT_TRUE(videos.IsPlaying());
    // Closed early: no coins.
    videos.CloseEarly();
    // The same half second in which the shop's watched video paid its 100, so a wrong payment
    // would have arrived by now.
    h.advance(0.5f);
    EXPECT_EQ(game::CurrencyManager::Instance(h.world).GetCoinBalance(), 0);
}
