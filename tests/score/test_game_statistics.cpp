// The figures of a mode: what finished games and their clears add, the last fifty scores, counters that
// stop at the top instead of turning negative, and the stored record: read back exactly, and a damaged
// one read as none (logged) and replaced by the next game.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Harness.h"
#include "game/score/GameStatistics.h"

using game::FinishedGame;
using game::ModeStatistics;

TEST(GameStatistics, GamesAddUpAndOnlyTheLastFiftyScoresAreKept) {
    ModeStatistics s;
    EXPECT_EQ(s.Mean(), 0.0);
    long long total = 0;
    for (int i = 1; i <= 60; ++i) {
        // Scores rise and fall, so the best and the longest game are neither the first nor the last.
        const int score = i == 30 ? 5000 : i * 10;
        s.Add({score, i == 20 ? 400 : i, 2, 1, i % 2});
        total += score;
    }
    EXPECT_EQ(s.played, 60);
    EXPECT_EQ(s.best, 5000);
    EXPECT_DOUBLE_EQ(s.Mean(), static_cast<double>(total) / 60);
    EXPECT_EQ(s.lines, 120);
    EXPECT_EQ(s.areas, 60);
    EXPECT_EQ(s.colourClears, 30);
    EXPECT_EQ(s.longest, 400);
    ASSERT_EQ(s.recent.size(), ModeStatistics::kRecentScores);
    EXPECT_EQ(s.recent.front(), 110) << "games 1 to 10 have dropped out, oldest first";
    EXPECT_EQ(s.recent[19], 5000);
    EXPECT_EQ(s.recent.back(), 600);

    // A counter at the top of its range stays there.
    ModeStatistics full;
    full.lines = INT_MAX - 1;
    full.Add({1, 1, 5, 0, 0});
    EXPECT_EQ(full.lines, INT_MAX);
}

TEST(GameStatistics, AClearCountsItsLinesAreasAndSingleColouredOnes) {
    const struct {
        game::ClearCounts counts;
        int lines, areas, colour;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0}, 1, 0, 0},
        {{0, 2, 0, 0, 1, 0}, 2, 0, 1},
        {{1, 1, 1, 1, 0, 1}, 2, 1, 2},
        {{0, 0, 3, 0, 0, 0}, 0, 3, 0},
    };
    FinishedGame game;
    int lines = 0, areas = 0, colour = 0;
    for (const auto& c : cases) {
        game.CountClear(c.counts);
        lines += c.lines;
        areas += c.areas;
        colour += c.colour;
        EXPECT_EQ(game.lines, lines);
        EXPECT_EQ(game.areas, areas);
        EXPECT_EQ(game.colourClears, colour);
    }
}

TEST(GameStatistics, TheStoredRecordReadsBackAndADamagedOneReadsAsNone) {
    ModeStatistics s;
    for (int score : {0, 120, 3400000}) s.Add({score, 7, 3, 1, 1});
    EXPECT_EQ(ModeStatistics::Decode(s.Encode()), s);
    EXPECT_EQ(ModeStatistics::Decode(ModeStatistics{}.Encode()), ModeStatistics{});

    std::string fiftyOne = "60 1 51 0 0 0 1;1";
    for (int i = 0; i < 50; ++i) fiftyOne += ",1";
    for (const std::string& damaged :
         {std::string(""), std::string("x"), std::string("1 2 3 4 5 6"), std::string("1 2 3 4 5 6 7 8;"),
          std::string("1 5 5 0 0 0 1;5,6"), std::string("-1 0 0 0 0 0 0;"), std::string("1 5 5 0 0 0 1;5,"),
          std::string("1 5 5 0 0 0 1;a"), std::string("0 0 9 0 0 0 0;"), std::string("1 99999999999 5 0 0 0 1;5"), fiftyOne}) {
        EXPECT_FALSE(ModeStatistics::Decode(damaged)) << "'" << damaged << "'";
    }
}

TEST(GameStatistics, FinishedGamesAreStoredPerModeAndReplaceADamagedRecord) {
    testing_support::HarnessOptions options;
    options.textPrefs["Statistics_BLAST"] = "garbage";
    testing_support::Harness h(options);
    EXPECT_EQ(game::StoredStatistics(h.world, "BLAST"), ModeStatistics{});
    EXPECT_TRUE(h.platform.logged(engine::LogLevel::Warning, "The statistics of BLAST could not be read ('garbage'); they start again with the next game."));

    game::RecordFinishedGame(h.world, "BLAST", {300, 12, 4, 1, 2});
    game::RecordFinishedGame(h.world, "BLAST", {100, 30, 0, 0, 0});
    game::RecordFinishedGame(h.world, "CLASSIC", {50, 3, 1, 0, 0});
    const ModeStatistics blast = game::StoredStatistics(h.world, "BLAST");
    EXPECT_EQ(blast.played, 2);
    EXPECT_EQ(blast.best, 300);
    EXPECT_DOUBLE_EQ(blast.Mean(), 200);
    EXPECT_EQ(blast.longest, 30);
    EXPECT_EQ(blast.recent, (std::vector<int>{300, 100}));
    EXPECT_EQ(game::StoredStatistics(h.world, "CLASSIC").played, 1);
    EXPECT_EQ(game::StoredStatistics(h.world, "TIMED"), ModeStatistics{});
}
