// Switching the language through the driver: every screen opened afterwards speaks Korean, the choice
// survives a restart, and switching back restores the English words.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/DriverRun.h"

namespace {

using nlohmann::json;
using testing_support::DriverResult;
using testing_support::RunDriver;

// The texts the script asked for with `text`, in order.
std::vector<std::string> Texts(const DriverResult& r) {
    std::vector<std::string> out;
    for (const json& line : r.lines)
        if (line.contains("text") && line["text"].is_string()) out.push_back(line["text"]);
    return out;
}

// Settings, then the mode list, then the pause screen of a game: one text of each.
constexpr const char* kThreeScreens =
    "tap MainScreen/btn-settings\nwait 1\ntext Settings/Title\ntap Settings/btn-close\nwait 1\n"
    "tap MainScreen/btn-modes\nwait 1\ntext SelectMode/btn-classic/Caption\ntap SelectMode/btn-classic\nwait 2\n"
    "tap btn-pause\nwait 1\ntext Paused/btn-close/Caption\ntap Paused/btn-home\nwait 2\n";

TEST(DriverLanguage, KoreanOnThreeScreensSurvivesARestartAndSwitchesBack) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "kestrune-lang-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(dir.data()));
    const std::string data = "--data-dir '" + dir + "'";

    DriverResult english = RunDriver(RETURNING_PLAYER "wait 0.5\ndump\n" + std::string(kThreeScreens), data, "LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8");
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(english.lastDump()["lang"], "EN") << "the fake system language decides before any choice";
    EXPECT_EQ(Texts(english), (std::vector<std::string>{"SETTINGS", "CLASSIC", "RESUME"}));

    DriverResult korean = RunDriver(
        "wait 0.5\ntap MainScreen/btn-settings\nwait 1\ntap Settings/btn-language\nwait 1\n"
        "tap SelectLanguage/btn-한국어\nwait 0.5\ndump\ntext SelectLanguage/Title\ntap SelectLanguage/btn-close\nwait 1\n",
        data);
    ASSERT_EQ(korean.status, 0) << korean.err;
    EXPECT_EQ(korean.lastDump()["lang"], "ko");
    EXPECT_EQ(Texts(korean), std::vector<std::string>{"언어 선택"}) << "the open screen changes at once";

    // Started again on an English system: the stored choice wins.
    DriverResult restarted = RunDriver("wait 0.5\ndump\n" + std::string(kThreeScreens), data, "LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8");
    ASSERT_EQ(restarted.status, 0) << restarted.err;
    EXPECT_EQ(restarted.lastDump()["lang"], "ko");
    EXPECT_EQ(Texts(restarted), (std::vector<std::string>{"설정", "클래식", "계속하기"}));

    DriverResult back = RunDriver(
        "wait 0.5\ntap MainScreen/btn-settings\nwait 1\ntap Settings/btn-language\nwait 1\n"
        "tap SelectLanguage/btn-English\nwait 0.5\ndump\ntap SelectLanguage/btn-close\nwait 1\n" + std::string(kThreeScreens),
        data);
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.lastDump()["lang"], "en");
    EXPECT_EQ(Texts(back), (std::vector<std::string>{"SETTINGS", "CLASSIC", "RESUME"}));
    fs::remove_all(dir);
}

}  // namespace
