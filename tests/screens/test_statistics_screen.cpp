// The statistics screen: opened from the menu, it shows the stored figures of the mode last played, the
// recent scores as bars rising to scale with the newest at the right and the best in gold under its mark,
// and each mode on its tab; a mode without games says so.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Harness.h"
#include "engine/Text.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/screens/Statistics.h"

using game::FinishedGame;
using game::ModeStatistics;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

std::string Record(std::initializer_list<FinishedGame> games) {
    ModeStatistics s;
    for (const FinishedGame& g : games) s.Add(g);
    return s.Encode();
}

std::string Shown(const engine::Text* text) { return text ? text->text : "(none)"; }

// The top of a bar above the baseline.
float BarTop(const game::Statistics& stats, std::size_t i) {
    const engine::Node& cap = stats.scoreBars[i].cap->node();
    return cap.localPosition().y + cap.size().y / 2 - stats.barBaseline;
}

}  // namespace

TEST(StatisticsScreen, ShowsTheLastModesFiguresAndItsScoresToScaleWithTheBestMarked) {
    HarnessOptions options;
    options.textPrefs["Statistics_BLAST"] = Record({{100, 10, 4, 1, 1}, {400, 30, 9, 2, 3}, {200, 20, 5, 0, 0}});
    options.textPrefs["Statistics_CLASSIC"] = Record({{70, 5, 1, 0, 0}});
    Harness h(options);
    game::GameController::gameMode(h.world) = game::GameMode::BLAST;
    ASSERT_TRUE(h.tap("MainScreen/btn-statistics"));
    h.advance(1.0f);
    engine::Node* screen = h.find("Statistics");
    ASSERT_TRUE(screen && screen->activeInHierarchy());
    auto& stats = *screen->get<game::Statistics>();
    EXPECT_EQ(stats.shownMode(), game::GameMode::BLAST);

    EXPECT_EQ(Shown(stats.txtPlayed), "3");
    EXPECT_EQ(Shown(stats.txtBest), "400");
    EXPECT_EQ(Shown(stats.txtMean), "233");
    EXPECT_EQ(Shown(stats.txtLines), "18");
    EXPECT_EQ(Shown(stats.txtAreas), "3");
    EXPECT_EQ(Shown(stats.txtColourClears), "4");
    EXPECT_EQ(Shown(stats.txtLongest), "30");

    const std::size_t n = stats.scoreBars.size();
    ASSERT_EQ(n, ModeStatistics::kRecentScores);
    for (std::size_t i = 0; i + 3 < n; ++i) EXPECT_FALSE(stats.scoreBars[i].body->node().activeSelf()) << i;
    // Oldest to newest, left to right: 100, 400, 200.
    EXPECT_NEAR(BarTop(stats, n - 2), stats.plotHeight, 1.0f);
    EXPECT_NEAR(BarTop(stats, n - 3), stats.plotHeight / 4, 1.0f);
    EXPECT_NEAR(BarTop(stats, n - 1), stats.plotHeight / 2, 1.0f);
    EXPECT_EQ(stats.scoreBars[n - 2].body->color, stats.bestBarColor);
    EXPECT_EQ(stats.scoreBars[n - 1].body->color, stats.barColor);
    ASSERT_TRUE(stats.bestMark->activeSelf());
    EXPECT_FLOAT_EQ(stats.bestMark->localPosition().x, stats.scoreBars[n - 2].body->node().localPosition().x);
    EXPECT_GT(stats.bestMark->localPosition().y, stats.barBaseline + stats.plotHeight);
    EXPECT_EQ(Shown(stats.txtBestMark), "400");
    EXPECT_NEAR(stats.meanLine->localPosition().y - stats.barBaseline, stats.plotHeight * (700.0f / 3) / 400, 1.0f);
    EXPECT_FALSE(stats.txtNoGames->node().activeSelf());

    // Another mode's tab, then one without games.
    ASSERT_TRUE(h.tap("Statistics/btn-stats-classic"));
    h.advance(1.0f);
    EXPECT_EQ(Shown(stats.txtPlayed), "1");
    EXPECT_EQ(Shown(stats.txtBest), "70");
    EXPECT_TRUE(stats.scoreBars[n - 1].body->node().activeSelf());
    EXPECT_FALSE(stats.scoreBars[n - 2].body->node().activeSelf());
    EXPECT_EQ(stats.scoreBars[n - 1].body->color, stats.bestBarColor);

    ASSERT_TRUE(h.tap("Statistics/btn-stats-timed"));
    h.advance(1.0f);
    EXPECT_EQ(Shown(stats.txtPlayed), "0");
    EXPECT_TRUE(stats.txtNoGames->node().activeSelf());
    EXPECT_FALSE(stats.bestMark->activeSelf());
    EXPECT_FALSE(stats.meanLine->activeSelf());
    for (const auto& bar : stats.scoreBars) EXPECT_FALSE(bar.body->node().activeSelf());

    h.back();
    h.advance(1.0f);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(game::StackManager::Instance(h.world).Peek(), "MainScreen");
}
