// The five-day daily reward: the check-in's day counting across dates, and the screen's rewards.
#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/DailyCycle.h"
#include "game/frame/StackManager.h"
#include "game/screens/RewardScreen.h"
#include "game/services/GameInfo.h"

using engine::LocalDateTime;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// Empty marks stand for a player who has received nothing yet; Returning then leaves the key out
// of the store.
const std::string kNoMarks;
// One mark for each of the five days, day 1 first, so the mark at position 0 belongs to index 0.
const std::string kFirstDay = "True,False,False,False,False";

// Searches the whole stack and not just its top, so a screen counts as shown even with another one
// over it.
bool Shown(Harness& h, const char* screen) {
    const auto& stack = game::StackManager::Instance(h.world).screenStack;
    return std::find(stack.begin(), stack.end(), screen) != stack.end();
}

// A returning player (the tutorial is behind them) whose daily state is as given.
Harness Returning(const std::string& loginTime, int index, const std::string& marks, LocalDateTime now) {
    // An empty string or a negative index leaves its key out of the store, so a test can tell a
    // value never stored from one stored as a default.
    HarnessOptions options;
    options.dailyRewardTaken = false;
    if (!loginTime.empty()) options.textPrefs["LoginTime"] = loginTime;
    if (index >= 0) options.intPrefs["DailyRewardIndex"] = index;
    if (!marks.empty()) options.textPrefs["DailyRewardReceive"] = marks;
    // The clock is set before the scene starts: the menu checks in on its first frame.
    options.now = now;
    return Harness(options);
}

}  // namespace

TEST(DailyCycle, CheckInAcrossDates) {
    struct Case {
        const char* what;
        std::string loginTime;
        int index;
        std::string marks;
        LocalDateTime now;
        bool newDay;
        int indexAfter;
        bool clearMarks;
        bool openScreen;
    };
    // Calendar dates decide, not hours passed: 23:59 to 00:01 is two minutes and moves index 0 to
    // 1, while eight days away also move it by just one. After index 4 comes 0, and only then are
    // the marks cleared. A date before the stored one is no new day. On a day already begun the
    // screen opens only if the mark at the current index is not True.
    const Case cases[] = {
        {"fresh install", "", -1, kNoMarks, {2026, 1, 1, 9, 0, 0}, true, 0, false, true},
        {"the next day, a minute after midnight", "2026-01-01 23:59:00", 0, kFirstDay, {2026, 1, 2, 0, 1, 0}, true, 1,
         false, true},
        {"a week skipped moves one day on", "2026-01-01 10:00:00", 1, "True,True,False,False,False",
         {2026, 1, 9, 10, 0, 0}, true, 2, false, true},
        {"the next year", "2026-12-31 10:00:00", 2, "True,True,True,False,False", {2027, 1, 1, 8, 0, 0}, true, 3, false,
         true},
        {"after day 5 the cycle starts again", "2026-01-05 10:00:00", 4, "True,True,True,True,True",
         {2026, 1, 6, 10, 0, 0}, true, 0, true, true},
        {"the same day, received", "2026-01-01 08:00:00", 0, kFirstDay, {2026, 1, 1, 22, 0, 0}, false, 0, false, false},
        {"the same day, not received", "2026-01-02 08:00:00", 1, kFirstDay, {2026, 1, 2, 9, 0, 0}, false, 1, false, true},
        {"the same day, no marks yet", "2026-01-01 08:00:00", 0, kNoMarks, {2026, 1, 1, 9, 0, 0}, false, 0, false, true},
        {"clock set back, received", "2026-01-05 08:00:00", 2, "True,True,True,False,False", {2026, 1, 3, 9, 0, 0},
         false, 2, false, false},
        {"clock set back, not received", "2026-01-05 08:00:00", 2, "True,True,False,False,False",
         {2026, 1, 3, 9, 0, 0}, false, 2, false, true},
        {"an unreadable login time begins a day", "yesterday", 1, kFirstDay, {2026, 1, 3, 9, 0, 0}, true, 2, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as true, so a false after the call must have been written by DecideCheckIn.
        bool readable = true;
        const game::daily::CheckIn in = game::daily::DecideCheckIn(c.loginTime, c.index, c.marks, c.now, &readable);
        EXPECT_EQ(in.newDay, c.newDay);
        EXPECT_EQ(in.index, c.indexAfter);
        EXPECT_EQ(in.clearMarks, c.clearMarks);
        EXPECT_EQ(in.openScreen, c.openScreen);
        // Only a text that cannot be read as a date is reported; the empty login time of a fresh
        // install counts as readable.
        EXPECT_EQ(readable, c.loginTime != "yesterday");
    }
}

TEST(DailyCycle, StoredFormsReadBackAndCoinsPerDay) {
    // Month, day, minute and second have one digit each, so the expected text also proves the zero
    // padding.
    const LocalDateTime t{2026, 3, 7, 18, 5, 9};
    EXPECT_EQ(game::daily::FormatLoginTime(t), "2026-03-07 18:05:09");
    const auto date = game::daily::ParseLoginDate(game::daily::FormatLoginTime(t));
    ASSERT_TRUE(date.has_value());
    // Two checks, one each way, since neither date being earlier means that they are the same day.
    EXPECT_FALSE(game::daily::EarlierDate(*date, t));
    EXPECT_FALSE(game::daily::EarlierDate(t, *date));
    // Nothing stored, a month 13, parts without zero padding, a wrong separator before the time,
    // and a word: each gives no date and not a partly read one.
    for (const char* bad : {"", "2026-13-01 10:00:00", "2026-1-5", "2026-01-05X10", "soon"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(game::daily::ParseLoginDate(bad).has_value());
    }

    EXPECT_EQ(game::daily::JoinReceiveMarks({true, true, false, false, false}), "True,True,False,False,False");
    // Only the exact text True counts, so the lower-case item and the empty one are false. Four
    // items still give five marks, the missing last one being false.
    EXPECT_EQ(game::daily::ParseReceiveMarks("True,true,,True"), (std::vector<bool>{true, false, false, true, false}));

    // The table is shifted by one so that index -1 can be looked up: index 0 pays coins[1], 30,
    // and index 4 pays coins[5], 200. The zeros at both ends are for indexes outside the five
    // days.
    const int coins[] = {0, 30, 50, 100, 150, 200, 0};
    for (int index = -1; index <= 5; ++index) EXPECT_EQ(game::daily::DayCoin(index), coins[index + 1]) << index;
}

TEST(DailyReward, FirstCheckInOpensDayOneAndReceivingPaysThirtyOnce) {
    Harness h = Returning("", -1, kNoMarks, {2026, 2, 1, 10, 0, 0});
    ASSERT_TRUE(Shown(h, "DailyReward"));
    // The fallback of -9 is no day index, so a key that was never written cannot pass for day one.
    EXPECT_EQ(h.prefs.getInt("DailyRewardIndex", -9), 0);
    EXPECT_EQ(h.prefs.getString("LoginTime"), "2026-02-01 10:00:00");
    EXPECT_EQ(h.find("DailyReward/Day1")->get<engine::Image>()->color.a, 1.0f) << "today's rim is lit";
    EXPECT_LT(h.find("DailyReward/Day2")->get<engine::Image>()->color.a, 0.5f);

    h.advance(0.3f);
    ASSERT_TRUE(h.tap("DailyReward/btn-receive"));
    h.advance(0.5f);
    EXPECT_EQ(game::CurrencyManager::Instance(h.world).GetCoinBalance(), 30);
    EXPECT_EQ(h.prefs.getInt("coinBalance", -1), 30);
    // The payment and the mark belong together: with the first day marked, the later calls in this
    // test find nothing left to receive.
    EXPECT_EQ(h.prefs.getString("DailyRewardReceive"), kFirstDay);
    EXPECT_FALSE(Shown(h, "DailyReward"));
    ASSERT_TRUE(Shown(h, "Reward"));
    EXPECT_EQ(h.find("Reward/Amount")->get<engine::Text>()->text, "30");

    // A second check-in in the same run, as a game starts, does nothing; nor does a late daily video.
    game::GameInfo::Instance(h.world).CheckLogin();
    game::StackManager::Instance(h.world).DailyReward(2);
    EXPECT_FALSE(Shown(h, "DailyReward"));
    // Still 30: a second payment at double rate would have added 60 and made it 90.
    EXPECT_EQ(game::CurrencyManager::Instance(h.world).GetCoinBalance(), 30);
}

TEST(DailyReward, TheDailyVideoDoublesDayFiveAndTheNextDayStartsAFreshCycle) {
    // Day four was received the day before, at index 3, so the check-in at start moves to index 4,
    // the last day of the cycle.
    Harness h = Returning("2026-02-04 10:00:00", 3, "True,True,True,True,False", {2026, 2, 5, 10, 0, 0});
    ASSERT_TRUE(Shown(h, "DailyReward"));
    EXPECT_EQ(h.prefs.getInt("DailyRewardIndex", -9), 4);
    // Node names count days from 1 and the marks from 0: Day4 shows the mark at index 3, and Day5
    // the one at index 4, still False.
    EXPECT_TRUE(h.find("DailyReward/Day4/Received")->activeSelf());
    EXPECT_FALSE(h.find("DailyReward/Day5/Received")->activeSelf());

    // What the daily video's reward calls once the player has watched it.
    game::StackManager::Instance(h.world).DailyReward(2);
    h.advance(0.5f);
    // The argument 2 multiplies the day's 200 coins. The last mark is set as well, so the video
    // takes the place of the plain receive and is not paid on top of it.
    EXPECT_EQ(game::CurrencyManager::Instance(h.world).GetCoinBalance(), 400);
    EXPECT_EQ(h.find("Reward/Amount")->get<engine::Text>()->text, "400");
    EXPECT_EQ(h.prefs.getString("DailyRewardReceive"), "True,True,True,True,True");

    // The next run, the next day.
    game::GameInfo::Instance(h.world).isCheckLogin = false;
    // The date has to move before CheckLogin, which compares it with the stored login time.
    // Clearing isCheckLogin first is what lets the check run again within one harness.
    h.platform.now = {2026, 2, 6, 9, 0, 0};
    game::GameInfo::Instance(h.world).CheckLogin();
    h.step();
    // From index 4 the cycle goes back to 0 and the stored marks become empty, so the Received
    // sign on day five, set a moment ago, has to be gone when the screen opens again.
    EXPECT_EQ(h.prefs.getInt("DailyRewardIndex", -9), 0);
    EXPECT_EQ(h.prefs.getString("DailyRewardReceive"), "");
    ASSERT_TRUE(Shown(h, "DailyReward"));
    EXPECT_FALSE(h.find("DailyReward/Day5/Received")->activeSelf());
}
