// The real game on a store it cannot use as it is: a truncated file, a file of another program's schema,
// a folder it may not write in, a full disk. Each time the game starts and plays, says what is wrong in
// one error line naming the file, keeps a damaged file aside byte for byte, and never counts a change
// the disk did not take as saved.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "e2e/DriverRun.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"

namespace fs = std::filesystem;
using testing_support::RunDriver;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "kestrune-store-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A store the game wrote, with enough in it to span several pages, everything checkpointed into the file.
void RealStore(const fs::path& file) {
    engine::Preferences p(file.string(), [](engine::LogLevel, const std::string&) {});
    for (int i = 0; i < 300; ++i) p.setString("key" + std::to_string(i), std::string(50, 'v'));
    p.setInt("coinBalance", 500);
}

// The game: start, one drop, a pause that saves, a coin balance written and read back.
constexpr const char* kPlay =
    RETURNING_PLAYER "seed 4\ntap btn-play\nwait 1\ndrop 0 4 4\nwait 1\npause\n"
    "pref set coinBalance 77\npref get coinBalance\ndump\n";

// The store's error lines; a read-only folder also stops the analytics file beside it, which says so
// in lines of its own.
std::vector<std::string> ErrorLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[error]", 0) == 0 && line.find("analytics") == std::string::npos) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(StoreFaults, TheGameStartsAndPlaysOnAStoreItCannotUseAsItIs) {
    enum class Aside { None, AsItWas, StillReadable };  // what is kept of the player's file
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        Aside aside;
        bool errorLine;  // one error line naming the file
        bool unwritableFolder = false;
    } cases[] = {
        {"a store cut short", [](const fs::path& d) {
             RealStore(d / "prefs.db");
             fs::resize_file(d / "prefs.db", fs::file_size(d / "prefs.db") / 3);
         }, Aside::AsItWas, true},
        {"garbage", [](const fs::path& d) { std::ofstream(d / "prefs.db") << std::string(10000, '\x5a'); },
         Aside::AsItWas, true},
        // Opening switches the file to the game's journal before its table is found wanting, so the file
        // set aside is the other program's store with a changed header, its rows intact.
        {"a key-value table of another shape", [](const fs::path& d) {
             Sql(d / "prefs.db", "CREATE TABLE kv(id INTEGER PRIMARY KEY, k TEXT, v BLOB); INSERT INTO kv VALUES(1, 'a', 'b');");
         }, Aside::StillReadable, true},
        // Another program's tables beside none of the game's: nothing is damaged, the game adds its own.
        {"another program's tables", [](const fs::path& d) {
             Sql(d / "prefs.db", "CREATE TABLE players(name TEXT, score INT); INSERT INTO players VALUES('x', 1);");
         }, Aside::None, false},
        {"a folder without write permission", [](const fs::path&) {}, Aside::None, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const fs::path dir = tmp.path / "data";
        fs::create_directory(dir);
        c.prepare(dir);
        const std::string before = Bytes(dir / "prefs.db");
        struct Unmount {
            fs::path at;
            ~Unmount() {
                if (!at.empty()) ::umount(at.c_str());
            }
        } unmount;
        if (c.unwritableFolder) {
            // Root writes wherever the permission bits say it may not; a read-only mount stops it too.
            if (::geteuid() != 0) {
                fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                fs::perm_options::remove);
            } else if (::mount("tmpfs", dir.c_str(), "tmpfs", MS_RDONLY, "size=16k") == 0) {
                unmount.at = dir;
            } else {
                std::cout << "[store faults] cannot mount a read-only folder as root here: case skipped\n";
                continue;
            }
        }

        auto r = RunDriver(kPlay, "--data-dir '" + dir.string() + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.lastDump()["moves"], 1) << "the game plays";
        const auto coins = std::find_if(r.lines.begin(), r.lines.end(), [](const auto& l) { return l.contains("pref"); });
        ASSERT_NE(coins, r.lines.end());
        EXPECT_EQ((*coins)["value"], 77) << "a change is kept in memory when it cannot be written";
        const auto errors = ErrorLines(r.err);
        if (c.errorLine) {
            ASSERT_EQ(errors.size(), 1u) << r.err;
            EXPECT_NE(errors[0].find((dir / "prefs.db").string()), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << r.err;
        }
        const fs::path aside = dir / "prefs.db.corrupt-1";
        EXPECT_EQ(fs::exists(aside), c.aside != Aside::None);
        if (c.aside == Aside::AsItWas) {
            EXPECT_TRUE(Bytes(aside) == before) << "the player's file is kept as it was";
        }
        if (c.aside == Aside::StillReadable) {
            EXPECT_TRUE(Bytes(aside).find("CREATE TABLE kv(id") != std::string::npos);
        }
        if (c.aside == Aside::None && !before.empty()) {
            sqlite3* db = nullptr;
            sqlite3_open((dir / "prefs.db").c_str(), &db);
            EXPECT_EQ(sqlite3_exec(db, "SELECT name FROM players;", nullptr, nullptr, nullptr), SQLITE_OK)
                << "the other program's table is left alone";
            sqlite3_close(db);
        }
    }
}

// A small disk of its own (mounting one needs root). While it is full a write is refused, logged and kept
// in memory; once there is room the next write takes it to disk too.
TEST(StoreFaults, AFullDiskKeepsChangesInMemoryUntilThereIsRoom) {
    TempDir tmp;
    const fs::path disk = tmp.path / "disk";
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): the full-disk case is not run";
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{disk};
    const fs::path file = disk / "prefs.db";
    engine::FakePlatform platform;
    {
        engine::Preferences p(file.string(), [&](engine::LogLevel l, const std::string& m) { platform.log(l, m); });
        ASSERT_TRUE(p.setInt("coinBalance", 5));
        // Everything left on the disk goes to a filler file.
        {
            std::ofstream filler(disk / "filler", std::ios::binary);
            const std::string block(1024, 'f');
            for (int i = 0; i < 256 && filler; ++i) filler << block << std::flush;
        }
        bool refused = false;
        for (int i = 0; i < 40 && !refused; ++i) refused = !p.setString("big" + std::to_string(i), std::string(2000, 'b'));
        ASSERT_TRUE(refused) << "the disk never filled";
        EXPECT_FALSE(p.setInt("coinBalance", 9)) << "a write the disk refused is not reported as saved";
        EXPECT_FALSE(p.saved());
        EXPECT_EQ(p.getInt("coinBalance"), 9) << "the game plays on with the change";
        const auto logged = std::count_if(platform.logs.begin(), platform.logs.end(), [&](const auto& l) {
            return l.second.find("disk is full") != std::string::npos;
        });
        EXPECT_EQ(logged, 1) << "one line for the full disk, not one per write";


        fs::remove(disk / "filler");
        EXPECT_TRUE(p.setInt("Level_CLASSIC", 3)) << "the next write, once there is room";
        EXPECT_TRUE(p.saved());
    }
    engine::Preferences after(file.string(), [](engine::LogLevel, const std::string&) {});
    EXPECT_EQ(after.getInt("coinBalance"), 9) << "the change kept in memory reached the disk";
    EXPECT_EQ(after.getInt("Level_CLASSIC"), 3);
    EXPECT_EQ(after.getString("big0"), std::string(2000, 'b'));
}
