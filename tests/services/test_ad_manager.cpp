// Rewarded videos through the adapter over the desktop stand-in: nothing shows before a video has
// loaded, only a video watched to its end grants, and each slot loads again as it should.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/StandInRewardedVideo.h"
#include "game/Const.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/StackManager.h"
#include "game/services/AdManager.h"
#include "game/services/BaseAdManager.h"

namespace {

using engine::StandInRewardedVideo;

// The harness must stay the first member: the three references are initialised from its world, in
// the order of declaration. Time moves only through loaded(), watch() and direct calls on the
// harness, so each test decides when a load or a video ends.
struct Ads {
    testing_support::Harness h;
    game::AdManager& ads = game::AdManager::Instance(h.world);
    game::BaseAdManager& base = game::BaseAdManager::Instance(h.world);
    StandInRewardedVideo& videos = *StandInRewardedVideo::Of(h.world);
    int coins() { return game::CurrencyManager::Instance(h.world).GetCoinBalance(); }
    void loaded() { h.advance(static_cast<float>(StandInRewardedVideo::kLoadSeconds)); }
    // The extra 0.1 s carries the clock past the end of the video, so that its closing falls
    // within the advance.
    void watch() { h.advance(static_cast<float>(StandInRewardedVideo::kPlaySeconds) + 0.1f); }
};

// The first request comes before any load time has passed. It is not kept for later: the video
// plays only after a second request, made once the slot has loaded.
TEST(AdManager, AShowBeforeTheLoadShowsNothingAndALaterOneShows) {
    Ads a;
    a.ads.ShowRewarded();
    a.h.step();
    EXPECT_FALSE(a.videos.IsPlaying());
    a.loaded();
    a.ads.ShowRewarded();
    EXPECT_TRUE(a.videos.IsPlaying());
    EXPECT_EQ(a.videos.SecondsLeft(), static_cast<int>(StandInRewardedVideo::kPlaySeconds));
}

// Each round waits out a load before asking for a video, so the second round of "watched twice"
// also proves that the general slot loaded again by itself. Coins add up per video watched: two
// videos pay twice ADS_GAIN_COIN, one closed early pays nothing.
TEST(AdManager, OnlyAGeneralVideoWatchedToTheEndPaysCoins) {
    struct Case {
        const char* name;
        int watched, closedEarly;
        int coins;
    } cases[] = {
        {"watched", 1, 0, game::Const::ADS_GAIN_COIN},
        {"watched twice", 2, 0, 2 * game::Const::ADS_GAIN_COIN},
        {"closed early", 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ads a;
        for (int i = 0; i < c.watched + c.closedEarly; ++i) {
            a.loaded();
            a.ads.ShowRewarded();
            ASSERT_TRUE(a.videos.IsPlaying()) << "the slot loaded again after its last video";
            if (i < c.watched) {
                a.watch();
            } else {
                // Closing early takes the place of watch(), followed by a single frame before the
                // outcome is read.
                a.videos.CloseEarly();
                a.h.step();
            }
            EXPECT_FALSE(a.videos.IsPlaying());
        }
        EXPECT_EQ(a.coins(), c.coins);
        EXPECT_EQ(a.h.prefs.getInt("coinBalance", 0), c.coins) << "committed to the store";
        // The reward screen is on top of the stack exactly when some video has paid, so after an
        // early close it must not be there.
        EXPECT_EQ(game::StackManager::Instance(a.h.world).Peek() == "Reward", c.watched > 0);
        a.loaded();
        EXPECT_TRUE(a.base.rewardedAd->IsLoaded()) << "the general slot reloads after closing";
    }
}

// Unlike the general slot, this one needs three requests for two videos: the first shows the video
// loaded at the start, the second finds the slot empty and starts a load, and the third shows the
// result.
TEST(AdManager, TheDailySlotLoadsOnlyWhenAskedAgain) {
    Ads a;
    a.loaded();
    a.ads.ShowRewardedDaily();
    ASSERT_TRUE(a.videos.IsPlaying());
    a.watch();
    // A full load time passes here, so the slot being empty afterwards cannot be put down to a
    // load still under way.
    a.loaded();
    EXPECT_FALSE(a.base.rewardedDailyAd->IsLoaded()) << "nothing reloads it when its video closes";
    a.ads.ShowRewardedDaily();
    EXPECT_FALSE(a.videos.IsPlaying()) << "this call only starts the load";
    a.loaded();
    a.ads.ShowRewardedDaily();
    EXPECT_TRUE(a.videos.IsPlaying());
}

// The stand-in's player speaks the game's language: its title and its countdown come from the language
// file, with the seconds left put in, one second in words of its own.
TEST(AdManager, TheVideoPlayersWordsAreTheGamesInItsLanguage) {
    struct Case {
        const char* lang;
        const char* title;
        const char* fiveLeft;
        const char* oneLeft;
    } cases[] = {
        {"en", "REWARDED VIDEO", "Reward in 5 seconds", "Reward in 1 second"},
        {"ko", "\xEB\xB3\xB4\xEC\x83\x81\xED\x98\x95 \xEB\x8F\x99\xEC\x98\x81\xEC\x83\x81",
         "5\xEC\xB4\x88 \xED\x9B\x84 \xEB\xB3\xB4\xEC\x83\x81", "1\xEC\xB4\x88 \xED\x9B\x84 \xEB\xB3\xB4\xEC\x83\x81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The language goes into the stored preferences before the world is built, so the game
        // starts in it.
        testing_support::Harness h({.textPrefs = {{"currentLangCode", c.lang}}});
        StandInRewardedVideo& videos = *StandInRewardedVideo::Of(h.world);
        h.advance(static_cast<float>(StandInRewardedVideo::kLoadSeconds));
        game::AdManager::Instance(h.world).ShowRewarded();
        ASSERT_TRUE(videos.IsPlaying());
        EXPECT_EQ(videos.Title(), c.title);
        EXPECT_EQ(videos.Countdown(), c.fiveLeft);
        // Half a second of the video remains, and the countdown rounds it up to 1, which also
        // picks the wording for a single second.
        h.advance(static_cast<float>(StandInRewardedVideo::kPlaySeconds) - 0.5f);
        EXPECT_EQ(videos.Countdown(), c.oneLeft);
    }
}

}  // namespace
