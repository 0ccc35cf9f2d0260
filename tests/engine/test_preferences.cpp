// The preference store: values survive reopening, and a damaged file is moved aside with an error, never wiped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/FakePlatform.h"
#include "engine/Preferences.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "kestrune-prefs-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

}  // namespace

TEST(Preferences, ValuesSurviveReopening) {
    TempDir dir;
    engine::FakePlatform platform;
    auto logger = [&](engine::LogLevel l, const std::string& m) { platform.log(l, m); };
    std::string file = (dir.path / "nested" / "prefs.db").string();
    {
        engine::Preferences p(file, logger);
        p.setInt("BestScore_CLASSIC", 1234);
        p.setString("name", "it's \"quoted\"; DROP TABLE kv;");
        p.setInt("gone", 1);
        p.deleteKey("gone");
    }
    engine::Preferences p(file, logger);
    EXPECT_EQ(p.getInt("BestScore_CLASSIC"), 1234);
    EXPECT_EQ(p.getString("name"), "it's \"quoted\"; DROP TABLE kv;");
    EXPECT_FALSE(p.hasKey("gone"));
    EXPECT_EQ(p.getInt("gone", -1), -1);
    EXPECT_EQ(p.getInt("name", 7), 7) << "text is not an int";
    EXPECT_TRUE(platform.logs.empty());
}

TEST(Preferences, DamagedFileIsMovedAsideAndTheGameStartsFresh) {
    TempDir dir;
    engine::FakePlatform platform;
    std::string file = (dir.path / "prefs.db").string();
    {
        std::ofstream junk(file, std::ios::binary);
        junk << std::string(4096, 'x');
    }
    engine::Preferences p(file, [&](engine::LogLevel l, const std::string& m) { platform.log(l, m); });
    ASSERT_TRUE(p.movedAside().has_value());
    EXPECT_TRUE(fs::exists(*p.movedAside()));
    EXPECT_EQ(fs::file_size(*p.movedAside()), 4096u) << "the player's file is kept as it was";
    EXPECT_TRUE(platform.logged(engine::LogLevel::Error, "moved it to"));
    p.setInt("coinBalance", 5);
    EXPECT_EQ(p.getInt("coinBalance"), 5);
}
