// Coins through the driver across runs on one data folder: the daily reward over `now` dates, the undo and
// exchange prices, and the coin-shortage screen when the balance cannot pay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;

namespace {

bool OnStack(const json& dump, const char* screen) {
    for (const auto& name : dump["stack"])
        if (name == screen) return true;
    return false;
}

class DriverEconomy : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-economy-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // One run of the game on this test's data folder, on the given local date and time.
    testing_support::DriverResult Run(const std::string& now, const std::string& script) {
        return RunDriver("now " + now + "\n" + script, "--data-dir '" + dir_ + "'");
    }

    std::string dir_;
};

}  // namespace

TEST_F(DriverEconomy, DailyRewardAcrossDatesAndPricesPaidOrRefused) {
    // First run after the tutorial: day 1 of the cycle, received for 30 coins.
    auto first = Run("2026-02-01T10:00:00",
                     "pref set isFirstGame 1\nwait 1\ndump\ntap DailyReward/btn-receive\nwait 0.5\ndump\n"
                     "tap Reward/btn-close\nwait 0.5\ntap MainScreen/btn-play\nwait 1.5\ndump\n"
                     "drop 0 4 4\nwait 1\ndump\ntap btn-undo-block\nwait 0.5\ndump\n"
                     "tap btn-change-block-container\nwait 0.5\ndump\n");
    ASSERT_EQ(first.status, 0) << first.err;
    auto dumps = first.dumps();
    ASSERT_EQ(dumps.size(), 6u);
    EXPECT_TRUE(OnStack(dumps[0], "DailyReward"));
    EXPECT_EQ(dumps[0]["daily"], json({{"index", 0}, {"received", ""}}));
    EXPECT_EQ(dumps[1]["coins"], 30);
    EXPECT_TRUE(OnStack(dumps[1], "Reward"));
    EXPECT_EQ(dumps[1]["daily"]["received"], "True,False,False,False,False");
    EXPECT_EQ(dumps[2]["game"]["undo"], 0);
    // The drop can be undone, and 30 coins pay exactly for it: board, tray and score are back.
    EXPECT_EQ(dumps[3]["game"]["undo"], 1);
    EXPECT_EQ(dumps[3]["moves"], 1);
    EXPECT_EQ(dumps[4]["coins"], 0);
    EXPECT_EQ(dumps[4]["game"], dumps[2]["game"]);
    EXPECT_EQ(dumps[4]["tray"], dumps[2]["tray"]);
    EXPECT_EQ(dumps[4]["score"], 0);
    EXPECT_EQ(dumps[4]["moves"], 1);
    // Nothing left for the exchange: the coin-shortage screen, and the tray as it was.
    EXPECT_EQ(dumps[5]["stack"].back(), "Ads");
    EXPECT_EQ(dumps[5]["coins"], 0);
    EXPECT_EQ(dumps[5]["tray"], dumps[4]["tray"]);
    // The undo that was paid for is reported; the exchange that was refused is not.
    std::ifstream analytics(std::filesystem::path(dir_) / "analytics.jsonl");
    std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    EXPECT_NE(events.find(R"("Undo":"Level_1")"), std::string::npos) << events;
    EXPECT_EQ(events.find("BlockChange"), std::string::npos) << events;

    // Later the same day: today is received, so the screen stays shut.
    auto sameDay = Run("2026-02-01T22:00:00", "wait 1\ndump\n");
    ASSERT_EQ(sameDay.status, 0) << sameDay.err;
    EXPECT_FALSE(OnStack(sameDay.lastDump(), "DailyReward"));
    EXPECT_EQ(sameDay.lastDump()["daily"]["index"], 0);

    // Two days skipped: the cycle moves one day on, to 50 coins.
    auto later = Run("2026-02-04T09:00:00", "wait 1\ndump\ntap DailyReward/btn-receive\nwait 0.5\ndump\n");
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_TRUE(OnStack(later.dumps()[0], "DailyReward"));
    EXPECT_EQ(later.dumps()[0]["daily"]["index"], 1);
    EXPECT_EQ(later.lastDump()["coins"], 50);
    EXPECT_EQ(later.lastDump()["daily"]["received"], "True,True,False,False,False");

    // The clock set back before the stored day: no new day, nothing to receive.
    auto back = Run("2026-02-02T09:00:00", "wait 1\ndump\n");
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_FALSE(OnStack(back.lastDump(), "DailyReward"));
    EXPECT_EQ(back.lastDump()["daily"]["index"], 1);
    EXPECT_EQ(back.lastDump()["coins"], 50);
}
