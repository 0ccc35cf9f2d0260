// The outside services through the driver: the dump's `signedIn`, the leaderboard view after a game, the
// clipboard after a share and the analytics file of the data folder after a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/DriverRun.h"

namespace {

using nlohmann::json;
using testing_support::RunDriver;
using testing_support::ShapeWithBlocks;

TEST(DriverServices, SignInAGameThatEndsAShareAndTheAnalyticsFile) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "kestrune-services-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(dir.data()));
    int line3 = ShapeWithBlocks(json::parse("[[0,0],[0,1],[0,2]]"));
    ASSERT_GE(line3, 0);

    std::string script = "seed 7\n" RETURNING_PLAYER "wait 0.5\ndump\n"
                         "tap MainScreen/btn-rank\nwait 1.5\ndump\ntap Leaderboard/btn-close\nwait 0.5\n"
                         "tap MainScreen/btn-play\nwait 1\n";
    // One clear for 21 points, then a full board: nothing fits any more, and the rescue is declined.
    script += "fill 0 3 0\nfill 0 4 1\nfill 0 5 0\nfill 0 6 1\nfill 0 7 0\nfill 0 8 1\ngive 0 " + std::to_string(line3) +
              " 0 0 0\ndrop 0 0 0\nwait 1\n";
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            script += "fill " + std::to_string(row) + " " + std::to_string(col) + " " + std::to_string((row + col) % 2) + "\n";
    script += "give 1 " + std::to_string(line3) + " 0 0 0\nwait 3\ntap Rescue/btn-close\nwait 3\ntap GameOver/btn-share\nframes 2\ndump\nwait 0.5\n"
              "tap GameOver/btn-home\nwait 1.5\ntap MainScreen/btn-rank\nwait 0.5\ndump\n";
    auto r = RunDriver(script, "--data-dir '" + dir + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    auto d = r.dumps();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_FALSE(d[0]["signedIn"]);
    EXPECT_TRUE(d[1]["signedIn"]);
    EXPECT_EQ(d[1]["stack"].back(), "Leaderboard");
    EXPECT_EQ(d[2]["stack"].back(), "GameOver");
    ASSERT_TRUE(d[2]["clipboard"].is_string());
    EXPECT_TRUE(d[2]["clipboard"].get<std::string>().starts_with("https://"));
    EXPECT_EQ(d[3]["stack"].back(), "Leaderboard") << "signed in: the view opens at once";

    // The events of the game, in order, each a whole JSON line.
    std::ifstream file(fs::path(dir) / "analytics.jsonl");
    std::vector<std::string> played;
    int lines = 0;
    for (std::string line; std::getline(file, line); ++lines) {
        json entry = json::parse(line, nullptr, false);
        ASSERT_FALSE(entry.is_discarded()) << line;
        if (entry.value("event", "") == "PlayUser")
            for (const auto& [name, value] : entry["params"].items()) played.push_back(name + "=" + value.get<std::string>());
    }
    EXPECT_GT(lines, 0);
    EXPECT_EQ(played, (std::vector<std::string>{"prevData_GameStart=Level_1", "GameOver=Level_1"}));
    fs::remove_all(dir);
}

}  // namespace
