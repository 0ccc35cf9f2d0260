// The rank button over the local game-services profile: sign-in, the reports it makes, the leaderboard
// view and its order, the daily puzzle's table apart with the day's result; and a sign-in that fails.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/LocalGameServices.h"
#include "engine/OutsideServices.h"
#include "engine/Text.h"
#include "game/services/GooglePlayManager.h"

namespace {

using engine::LeaderboardEntry;
using testing_support::Harness;
using testing_support::HarnessOptions;

constexpr const char* kScoreBoard = "leaderboard_best_score";
constexpr const char* kLevelBoard = "leaderboard_level";
constexpr const char* kDailyBoard = "leaderboard_daily_puzzle";

// The cast is to a reference, so it throws std::bad_cast when the world holds some other service;
// use it only while the harness's own local profile is in place.
engine::LocalGameServices& Local(Harness& h) {
    return dynamic_cast<engine::LocalGameServices&>(*h.world.state<engine::OutsideServices>().gameServices);
}

HarnessOptions WithPrefs(std::map<std::string, int> prefs) {
    HarnessOptions options;
    options.intPrefs = std::move(prefs);
    return options;
}

// The view may not be in the scene at all, which counts as closed.
bool ViewOpen(Harness& h) {
    engine::Node* view = h.find("Leaderboard");
    return view && view->activeSelf();
}

// What a part of a row of the open view shows ("Rank", "Player", "Value"), or "(hidden)".
std::string RowText(Harness& h, const std::string& board, int i, const char* part) {
    engine::Node* n = h.find("Leaderboard/" + board + "/Row" + std::to_string(i));
    // A row that does not exist and one that is switched off, itself or through a parent, read the
    // same. For a visible row, part must name a node with a Text.
    if (!n || !n->activeInHierarchy()) return "(hidden)";
    return n->findDeep(part)->get<engine::Text>()->text;
}

// Taps the rank button and waits out the sign-in and the reports it makes.
void SignInFromMenu(Harness& h) {
    // ASSERT_TRUE leaves only this helper, which is why it returns void; the calling test carries
    // on and fails at its own checks.
    ASSERT_TRUE(h.tap("MainScreen/btn-rank"));
    h.advance(1.5f);
}

// Level 1 and best score 0 are the values of a player who has not yet got anywhere, and are not
// reported. The two are judged apart: level 3 with best 0 fills the level board alone, level 1
// with best 250 the score board alone.
TEST(GameServices, SignInReportsOnlyClassicValuesAboveTheDefaultsThenOpensTheView) {
    struct Case {
        int level, best;
        std::vector<LeaderboardEntry> levels, scores;
    } cases[] = {
        {1, 0, {}, {}},
        {3, 0, {{"Player", 3}}, {}},
        {1, 250, {}, {{"Player", 250}}},
        {4, 90, {{"Player", 4}}, {{"Player", 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", best " + std::to_string(c.best));
        // Another mode's best is never sent by the sign-in.
        Harness h(WithPrefs({{"Level_CLASSIC", c.level}, {"BestScore_CLASSIC", c.best}, {"BestScore_BLAST", 777}}));
        EXPECT_FALSE(game::GooglePlayManager::Instance(h.world).isSignedIn()) << "no sign-in at start";
        ASSERT_TRUE(h.tap("MainScreen/btn-rank"));
        EXPECT_FALSE(ViewOpen(h)) << "the view waits for the sign-in";
        h.advance(1.5f);
        EXPECT_TRUE(game::GooglePlayManager::Instance(h.world).isSignedIn());
        EXPECT_TRUE(h.platform.logged(engine::LogLevel::Debug, "[Google] Login Success : Player"));
        EXPECT_TRUE(ViewOpen(h));
        EXPECT_EQ(Local(h).entries(kLevelBoard), c.levels);
        EXPECT_EQ(Local(h).entries(kScoreBoard), c.scores);
        // The log line for a sent score must appear exactly in those cases where a score is
        // expected on the board.
        EXPECT_EQ(h.platform.logged(engine::LogLevel::Debug, "[Google] Update SCORE Success"), !c.scores.empty());
    }
}

TEST(GameServices, SignedInTheRankButtonOpensTheViewAtOnceWithoutReporting) {
    Harness h(WithPrefs({{"BestScore_CLASSIC", 40}}));
    SignInFromMenu(h);
    ASSERT_TRUE(h.tap("Leaderboard/btn-close"));
    h.advance(1.0f);
    ASSERT_FALSE(ViewOpen(h));

    // The stored best rises to 60 after the sign-in has sent 40. The board still holds 40 a second
    // after the next tap, which shows that opening the view while signed in sends nothing.
    h.prefs.setInt("BestScore_CLASSIC", 60);
    ASSERT_TRUE(h.tap("MainScreen/btn-rank"));
    EXPECT_TRUE(ViewOpen(h)) << "in the frame of the tap";
    h.advance(1.0f);
    EXPECT_EQ(Local(h).entries(kScoreBoard), (std::vector<LeaderboardEntry>{{"Player", 40}}));
}

TEST(GameServices, ASecondTapDuringTheSignInAndASecondSignInAddNoEntry) {
    Harness h(WithPrefs({{"BestScore_CLASSIC", 75}}));
    ASSERT_TRUE(h.tap("MainScreen/btn-rank"));
    // Short enough that the first sign-in is still pending when the second tap comes.
    h.advance(0.3f);
    ASSERT_TRUE(h.tap("MainScreen/btn-rank"));
    h.advance(1.5f);
    // Logging out leaves the view open, so it is closed by hand; the next tap on the rank button
    // then goes through a whole new sign-in.
    game::GooglePlayManager::Instance(h.world).OnLogOut();
    ASSERT_TRUE(h.tap("Leaderboard/btn-close"));
    h.advance(1.0f);
    SignInFromMenu(h);
    // The same player with the same 75 keeps a single entry after two sign-ins, whereas different
    // values from one player each get a row, as the view's test shows.
    EXPECT_EQ(Local(h).entries(kScoreBoard), (std::vector<LeaderboardEntry>{{"Player", 75}}));
    int successes = 0;
    for (const auto& entry : h.platform.logs) successes += entry.second.starts_with("[Google] Login Success");
    // Two successes for three taps on the button: the tap during the first sign-in did not bring a
    // second success of its own.
    EXPECT_EQ(successes, 2);
}

TEST(GameServices, ReportsWhileSignedOutAreNotSentAndTheNextSignInSendsTheStoredBest) {
    Harness h(WithPrefs({{"BestScore_CLASSIC", 500}}));
    auto& manager = game::GooglePlayManager::Instance(h.world);
    // Signed out, this report is dropped rather than queued. The score is not lost, because the
    // sign-in below takes the best from the preferences, where it is 500 as well.
    manager.OnAddScoreToLeaderBorad(game::RankType::SCORE, 500);
    h.advance(1.0f);
    EXPECT_TRUE(Local(h).entries(kScoreBoard).empty());

    SignInFromMenu(h);
    EXPECT_EQ(Local(h).entries(kScoreBoard), (std::vector<LeaderboardEntry>{{"Player", 500}}));
}

TEST(GameServices, TheOpenViewListsEachBoardBestFirstAsTheReportsLand) {
    Harness h;
    SignInFromMenu(h);
    ASSERT_TRUE(ViewOpen(h));
    auto& manager = game::GooglePlayManager::Instance(h.world);
    // Reported out of order on purpose: 120, 480, 300 must be listed as 480, 300, 120.
    for (int score : {120, 480, 300}) manager.OnAddScoreToLeaderBorad(game::RankType::SCORE, score);
    manager.OnAddScoreToLeaderBorad(game::RankType::LEVEL, 2);
    h.advance(1.0f);

    auto row = [&](const char* board, int i, const char* part) { return RowText(h, board, i, part); };
    EXPECT_EQ(row("ScoreBoard", 0, "Value"), "480");
    EXPECT_EQ(row("ScoreBoard", 1, "Value"), "300");
    EXPECT_EQ(row("ScoreBoard", 2, "Value"), "120");
    EXPECT_EQ(row("ScoreBoard", 0, "Rank"), "1");
    EXPECT_EQ(row("ScoreBoard", 0, "Player"), "Player");
    EXPECT_EQ(row("ScoreBoard", 3, "Value"), "(hidden)");
    EXPECT_EQ(row("LevelBoard", 0, "Value"), "2");
    EXPECT_FALSE(h.find("Leaderboard/ScoreBoard/Empty")->activeSelf());
}

// The daily puzzle's results have a table of their own in the view, and under it the day's result as the
// store keeps it, which a player signed out when the game ended has too.
TEST(GameServices, TheViewShowsTheDailyPuzzlesTableAndTheDaysResult) {
    // The keys carry the date, and the clock is set to 2026-01-01, so results of 2025-12-31 do not
    // count as today's. Tries without a score mean a game in progress; a score is judged against
    // the day's par, where 750 of 1000 earns silver and 1000 of 1000 gold.
    const struct {
        const char* name;
        std::map<std::string, int> prefs;
        const char* lang;
        const char* today;
    } cases[] = {
        {"no game today", {{"DailyScore_2025-12-31", 900}, {"DailyPar_2025-12-31", 900}}, "en",
         "Today's puzzle is waiting."},
        {"today's game under way", {{"DailyTries_2026-01-01", 1}}, "en", "Today's game is in progress."},
        {"today's result",
         {{"DailyTries_2026-01-01", 2}, {"DailyScore_2026-01-01", 750}, {"DailyPar_2026-01-01", 1000}},
         "en",
         "Today: 750 points, SILVER"},
        {"today's result in Korean", {{"DailyScore_2026-01-01", 1000}, {"DailyPar_2026-01-01", 1000}}, "ko",
         "오늘: 1000점, 금메달"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessOptions options = WithPrefs(c.prefs);
        options.now = engine::LocalDateTime{2026, 1, 1, 12, 0, 0};
        options.textPrefs = {{"currentLangCode", c.lang}};
        Harness h(options);
        SignInFromMenu(h);
        ASSERT_TRUE(ViewOpen(h));
        EXPECT_EQ(h.find("Leaderboard/DailyBoard/Today")->get<engine::Text>()->text, c.today);
        // The table is still empty even where today's result is shown: the result comes from the
        // preferences, the rows only from reports to the board.
        EXPECT_TRUE(h.find("Leaderboard/DailyBoard/Empty")->activeInHierarchy());

        // A report lands in the open view, in the daily table alone.
        Local(h).reportScore(kDailyBoard, 640, {});
        h.advance(1.0f);
        EXPECT_EQ(RowText(h, "DailyBoard", 0, "Value"), "640");
        EXPECT_EQ(RowText(h, "DailyBoard", 1, "Value"), "(hidden)");
        EXPECT_FALSE(h.find("Leaderboard/DailyBoard/Empty")->activeInHierarchy());
        EXPECT_EQ(RowText(h, "ScoreBoard", 0, "Value"), "(hidden)");
    }
}

TEST(GameServices, TheStoredTableKeepsTheBestTenAndSkipsADamagedLine) {
    engine::FakePlatform platform;
    engine::Preferences prefs(":memory:", [](engine::LogLevel, const std::string&) {});
    // One entry to a line, the value first, then a tab and the name. The middle line has no number
    // and is skipped without losing the one after it.
    prefs.setString("LocalLeaderboard_board", "70\tAna\nnot a number\tBo\n90\tCy\n");
    // The tab in the player's name would clash with the separator of the stored table, so the
    // entries below carry it as a space.
    engine::LocalGameServices services(prefs, "Me\tyou");
    EXPECT_EQ(services.entries("board"), (std::vector<LeaderboardEntry>{{"Cy", 90}, {"Ana", 70}}));

    bool signedIn = false;
    services.signIn([&](bool ok) { signedIn = ok; });
    // The answer comes out of dispatch(), not out of signIn(): a hundredth of a second short of
    // kSignInTime there is none, at kSignInTime it arrives.
    services.dispatch(engine::LocalGameServices::kSignInTime - 0.01);
    EXPECT_FALSE(signedIn) << "the sign-in takes a moment";
    services.dispatch(engine::LocalGameServices::kSignInTime);
    ASSERT_TRUE(signedIn);

    int reported = 0;
    // Reports 10 to 120 in steps of 10. With the stored 90 and 70 that makes 14 entries, of which
    // 120 down to 50 stay, both 90s and both 70s among them. All twelve reports still succeed,
    // even those whose values drop off the end.
    for (int v = 1; v <= 12; ++v) services.reportScore("board", v * 10, [&](bool ok) { reported += ok; });
    services.dispatch(10.0);
    EXPECT_EQ(reported, 12);
    auto table = services.entries("board");
    ASSERT_EQ(table.size(), engine::LocalGameServices::kKeptEntries);
    EXPECT_EQ(table.front(), (LeaderboardEntry{"Me you", 120}));
    // Of equal values the one reported first stays ahead.
    EXPECT_EQ(table[3], (LeaderboardEntry{"Cy", 90}));
    // Cy's 90 was in the table before this one was reported, so the newcomer goes below it.
    EXPECT_EQ(table[4], (LeaderboardEntry{"Me you", 90}));
}

// A platform whose sign-in always fails.
class RefusingServices : public engine::GameServices {
public:
    int views = 0;
    void initialise(bool) override {}
    bool isSignedIn() const override { return false; }
    std::string displayName() const override { return {}; }
    // Keeps the callback and answers nothing yet, so the refusal arrives later, from dispatch(),
    // like a real service's answer.
    void signIn(Done done) override { pending_ = std::move(done); }
    void signOut() override {}
    // Marks the test as failed without stopping it, should a report be made despite the refusal.
    void reportScore(const std::string&, std::int64_t, Done) override { ADD_FAILURE() << "reported while signed out"; }
    void showLeaderboards() override { ++views; }
    void dispatch(double) override {
        // Empties pending_ before the callback runs, so each sign-in is answered once, and a
        // callback that signs in again stores a new request that is not wiped afterwards.
        if (pending_) std::exchange(pending_, nullptr)(false);
    }
    bool busy() const override { return static_cast<bool>(pending_); }

private:
    Done pending_;
};

TEST(GameServices, AFailedSignInIsOnlyALogLine) {
    // A best of 500 gives the sign-in something to report, so a report made after the refusal
    // would be caught by RefusingServices.
    Harness h(WithPrefs({{"BestScore_CLASSIC", 500}}));
    auto refusing = std::make_shared<RefusingServices>();
    // Replaces the harness's service before the first tap, since no sign-in starts until the rank
    // button is used.
    h.world.state<engine::OutsideServices>().gameServices = refusing;
    ASSERT_TRUE(h.tap("MainScreen/btn-rank"));
    h.advance(0.5f);
    EXPECT_TRUE(h.platform.logged(engine::LogLevel::Debug, "[Google] Login Fall"));
    EXPECT_EQ(refusing->views, 0);
}

}  // namespace
