// The statistics through the driver: a finished game of each mode adds to that mode's figures, which the
// statistics screen shows after a restart on the same data folder, as does the colour-blind switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;

namespace {

struct ModeGame {
    const char* mode;
    const char* button;
    bool oneColour;  // the cleared row is of one colour
};

const ModeGame kModes[] = {
    {"CLASSIC", "btn-classic", true}, {"TIMED", "btn-timed", false},        {"BLAST", "btn-blast", true},
    {"ADVANCE", "btn-advance", false}, {"CHALLENGE", "btn-challenge", true},
};

// Row 0 is filled but for its first cell, where a one-block shape completes it; then the whole board
// fills and nothing fits any more; the rescue offered then is declined.
std::string OneClearThenHopeless(const ModeGame& m, int single) {
    std::string s = "tap MainScreen/btn-modes\nwait 1\ntap SelectMode/" + std::string(m.button) + "\nwait 1.5\n";
    // Bombs the mode put on the board go first, so that only the blocks below are there.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) s += "empty " + std::to_string(r) + " " + std::to_string(c) + "\n";
    for (int c = 1; c < 9; ++c) s += "fill 0 " + std::to_string(c) + " " + (m.oneColour ? "1" : std::to_string(c % 2)) + "\n";
    s += "give 0 " + std::to_string(single) + " 1\ndrop 0 0 0\nwait 1\ndump\n";
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) s += "fill " + std::to_string(r) + " " + std::to_string(c) + " " + std::to_string((r + c) % 2) + "\n";
    // No move left: the rescue is offered and declined.
    s += "give 1 " + std::to_string(single) + " 0\nwait 2.5\ntap Rescue/btn-close\nwait 2\ndump\n"
         "tap GameOver/btn-home\nwait 2\n";
    return s;
}

}  // namespace

TEST(DriverStatistics, AFinishedGameOfEachModeCountsAndIsReadBackAfterARestart) {
    const int single = testing_support::ShapeWithBlocks(json::parse("[[0,0]]"));
    ASSERT_GE(single, 0);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kestrune-stats-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string dataDir = "--data-dir '" + dir.string() + "'";

    std::string script = "seed 7\n" RETURNING_PLAYER "wait 1\n";
    for (const ModeGame& m : kModes) script += OneClearThenHopeless(m, single);
    script += "tap MainScreen/btn-settings\nwait 1\ntap Settings/btn-colourblind\nwait 1\ndump\n";
    auto played = RunDriver(script, dataDir);
    ASSERT_EQ(played.status, 0) << played.err;
    const auto dumps = played.dumps();
    ASSERT_EQ(dumps.size(), 2 * std::size(kModes) + 1);
    EXPECT_TRUE(dumps.back()["colourBlind"]);
    EXPECT_TRUE(dumps.back()["stats"].is_null()) << "only while the statistics screen is open";

    auto shown = RunDriver("wait 1\ndump\ntap MainScreen/btn-statistics\nwait 1\ndump\nback\nwait 1\ndump\n", dataDir);
    ASSERT_EQ(shown.status, 0) << shown.err;
    const auto after = shown.dumps();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_TRUE(after[0]["colourBlind"]) << "the switch outlives the run";
    EXPECT_EQ(after[1]["stack"].back(), "Statistics");
    const json& stats = after[1]["stats"];
    for (std::size_t i = 0; i < std::size(kModes); ++i) {
        const ModeGame& m = kModes[i];
        SCOPED_TRACE(m.mode);
        const json& cleared = dumps[2 * i];
        const json& over = dumps[2 * i + 1];
        ASSERT_EQ(cleared["mode"], m.mode);
        ASSERT_EQ(over["stack"].back(), "GameOver");
        const int score = cleared["score"];
        ASSERT_GT(score, 0);
        const json& s = stats[m.mode];
        EXPECT_EQ(s["played"], 1);
        EXPECT_EQ(s["best"], score);
        EXPECT_EQ(s["mean"], static_cast<double>(score));
        EXPECT_EQ(s["lines"], 1);
        EXPECT_EQ(s["areas"], 0);
        EXPECT_EQ(s["colourClears"], m.oneColour ? 1 : 0);
        EXPECT_EQ(s["longest"], 1);
    }
    EXPECT_EQ(after[2]["stack"].back(), "MainScreen") << "back closes the screen";
    std::filesystem::remove_all(dir);
}
