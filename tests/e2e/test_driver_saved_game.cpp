// A game survives the end of the process: paused mid-game (or left from the pause screen), the binary
// ended and started again on the same data folder, the next game of the mode is the same game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/DriverRun.h"

using testing_support::RunDriver;

namespace {

// What must come back: the board's ids and classes, the score, the moves and the tray's shapes (their
// colour classes are drawn anew).
nlohmann::json Game(const nlohmann::json& dump) {
    nlohmann::json tray = nlohmann::json::array();
    for (const auto& slot : dump["tray"]) tray.push_back(slot.is_null() ? -1 : slot["id"].get<int>());
    return {{"ids", dump["game"]["ids"]}, {"types", dump["game"]["types"]}, {"score", dump["score"]},
            {"moves", dump["moves"]}, {"tray", tray}};
}

struct DataDir {
    std::string path;
    DataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-save-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~DataDir() { std::filesystem::remove_all(path); }
    std::string arg() const { return "--data-dir '" + path + "'"; }
};

constexpr const char* kMidGame =
    "pref set isFirstGame 1\nseed 11\ntap btn-play\nwait 1\n"
    "fill 0 0 1\nfill 0 1 2\nfill 8 8 0\ndrop 0 4 4\nwait 1\ndrop 0 2 0\nwait 1\n";

}  // namespace

TEST(DriverSavedGame, APausedGameComesBackAfterTheProcessEnds) {
    DataDir dir;
    auto first = RunDriver(std::string(kMidGame) + "dump\npause\nquit\n", dir.arg());
    ASSERT_EQ(first.status, 0) << first.err;
    const nlohmann::json before = Game(first.lastDump());
    ASSERT_EQ(before["moves"], 2);
    ASSERT_GT(before["score"].get<int>(), 0);

    auto second = RunDriver("tap btn-play\nwait 1\ndump\npref get GameProgressCLASSIC\n", dir.arg());
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Game(second.lastDump()), before);
    EXPECT_TRUE(second.lines.back()["value"].is_null()) << "deleted once resumed";
}

TEST(DriverSavedGame, AGameLeftFromThePauseScreenComesBackAfterTheProcessEnds) {
    DataDir dir;
    auto first = RunDriver(std::string(kMidGame) + "dump\ntap btn-pause\nwait 0.5\ntap Paused/btn-home\nwait 1\ndump\n",
                           dir.arg());
    ASSERT_EQ(first.status, 0) << first.err;
    const auto dumps = first.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_TRUE(dumps[1]["game"].is_null()) << "the game was left";

    auto second = RunDriver("tap btn-play\nwait 1\ndump\n", dir.arg());
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Game(second.lastDump()), Game(dumps[0]));
}

TEST(DriverSavedGame, ADamagedSavedGameStartsFreshAndIsLogged) {
    DataDir dir;
    auto r = RunDriver("pref set isFirstGame 1\npref set GameProgressCLASSIC <Saved><Score>9\ntap btn-play\nwait 1\n"
                       "dump\npref get GameProgressCLASSIC\n",
                       dir.arg());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lastDump()["score"], 0);
    EXPECT_EQ(r.lastDump()["moves"], 0);
    EXPECT_TRUE(r.lines.back()["value"].is_null());
    EXPECT_NE(r.err.find("[error] The saved CLASSIC game cannot be resumed"), std::string::npos) << r.err;
}
