// The preference store: values survive reopening; a damaged file is moved aside with an error, never wiped;
// a locked or read-only store is kept, played from and written once it can be; unusable values read as the
// default.
#include <gtest/gtest.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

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
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

struct Logged {
    engine::FakePlatform platform;
    engine::Preferences::Logger logger() {
        return [this](engine::LogLevel l, const std::string& m) { platform.log(l, m); };
    }
    int linesNaming(const std::string& text) const {
        return static_cast<int>(std::count_if(platform.logs.begin(), platform.logs.end(),
                                              [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
    }
};

// Another program's connection to the same file.
struct OtherConnection {
    sqlite3* db = nullptr;
    explicit OtherConnection(const std::string& file) { sqlite3_open(file.c_str(), &db); }
    ~OtherConnection() { sqlite3_close(db); }
    int exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
    std::string value(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1;", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string out = sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                                            : "(none)";
        sqlite3_finalize(stmt);
        return out;
    }
};

bool AnythingMovedAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// Runs `body` in a child process without the right to write what the parent made read-only. Root ignores
// permission bits, so a child of a root process first becomes the unprivileged user "nobody". `body`
// returns what went wrong, or nothing.
std::string InUnprivilegedChild(const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        const uid_t nobody = 65534;
        std::string report;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
                               setresuid(nobody, nobody, nobody) != 0))
            report = "cannot become an unprivileged user";
        else
            report = body();
        if (write(out[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    close(out[1]);
    std::string report;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child process failed)";
    return report;
}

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

// A browser copies the store's file alone to its own storage when it is told of a commit. With a rollback
// journal that file holds the commit as soon as it is told; with the desktop's write-ahead log the commit
// sits in the log beside it. A change the store could not take is not told.
TEST(Preferences, EachCommitIsToldAndARollbackJournalLeavesItInTheFileAlone) {
    const struct {
        engine::JournalMode mode;
        const char* name;
        bool inTheFileAlone;
    } cases[] = {
            {engine::JournalMode::WriteAhead, "write-ahead log", false},
            {engine::JournalMode::Delete, "deleted journal", true},
            {engine::JournalMode::Truncate, "truncated journal", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Logged log;
        const fs::path file = dir.path / "prefs.db";
        std::vector<std::string> copied;  // "coinBalance" as a copy of the file alone holds it at each commit
        engine::StoreOptions options{c.mode, [&] {
                                         const fs::path copy = dir.path / ("copy-" + std::to_string(copied.size()) + ".db");
                                         fs::copy_file(file, copy);
                                         copied.push_back(OtherConnection(copy.string()).value("coinBalance"));
                                     }};
        engine::Preferences p(file.string(), log.logger(), options);
        EXPECT_TRUE(p.setInt("coinBalance", 30));
        EXPECT_TRUE(p.setInt("coinBalance", 80));
        const std::vector<std::string> whole{"30", "80"}, none{"(none)", "(none)"};
        EXPECT_EQ(copied, c.inTheFileAlone ? whole : none);

        OtherConnection other(file.string());
        ASSERT_EQ(other.exec("BEGIN EXCLUSIVE; UPDATE kv SET value = value;"), SQLITE_OK) << sqlite3_errmsg(other.db);
        EXPECT_FALSE(p.setInt("coinBalance", 90));
        EXPECT_EQ(copied.size(), 2u) << "a change kept in memory is not a commit";
        other.exec("COMMIT;");
        p.update(engine::Preferences::kRetryInterval);
        EXPECT_EQ(copied.size(), 3u) << "told once the waiting change is written";

        // What lies beside the file between commits: the log, nothing, or an emptied journal.
        EXPECT_EQ(fs::exists(file.string() + "-wal"), c.mode == engine::JournalMode::WriteAhead);
        EXPECT_EQ(fs::exists(file.string() + "-journal"), c.mode == engine::JournalMode::Truncate);
        if (c.mode == engine::JournalMode::Truncate) {
            EXPECT_EQ(fs::file_size(file.string() + "-journal"), 0u);
        }
    }
}

// A page's store is its own copy, read whole when it opens: reads come from memory, and every change, written at
// once or only once the store takes it, reaches both the file and what later reads see.
TEST(Preferences, AStoreReadAtOpeningWritesThroughAndSeesEveryChange) {
    TempDir dir;
    Logged log;
    const std::string file = (dir.path / "prefs.db").string();
    const engine::StoreOptions once{engine::JournalMode::Delete, {}, true};
    {
        engine::Preferences p(file, log.logger(), once);
        p.setInt("coinBalance", 30);
        p.setString("LoginTime", "2026-12-24 08:00:00");
    }
    engine::Preferences p(file, log.logger(), once);
    OtherConnection other(file);
    ASSERT_EQ(other.exec("UPDATE kv SET value = '999' WHERE key = 'coinBalance';"), SQLITE_OK);
    EXPECT_EQ(p.getInt("coinBalance"), 30) << "read when the store opened";
    EXPECT_EQ(p.getString("LoginTime"), "2026-12-24 08:00:00");

    EXPECT_TRUE(p.setInt("coinBalance", 80));
    EXPECT_TRUE(p.deleteKey("LoginTime"));
    EXPECT_EQ(p.getInt("coinBalance"), 80);
    EXPECT_FALSE(p.hasKey("LoginTime"));
    EXPECT_EQ(other.value("coinBalance"), "80");
    EXPECT_EQ(other.value("LoginTime"), "(none)");

    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE; UPDATE kv SET value = value;"), SQLITE_OK) << sqlite3_errmsg(other.db);
    EXPECT_FALSE(p.setInt("coinBalance", 90));
    other.exec("COMMIT;");
    p.update(engine::Preferences::kRetryInterval);
    EXPECT_TRUE(p.saved());
    EXPECT_EQ(other.value("coinBalance"), "90");
    EXPECT_EQ(p.getInt("coinBalance"), 90) << "the change written late is what reads see";
}

// A page makes its store's file only after its first frame: until then a first start plays from memory, and
// making it writes every change so far in one commit. A store already there is read at once; one never made is
// made when the store closes, so nothing waits in vain.
TEST(Preferences, AStoreMadeLaterKeepsItsChangesUntilItIsMade) {
    TempDir dir;
    Logged log;
    const std::string file = (dir.path / "prefs.db").string();
    int commits = 0;
    const engine::StoreOptions later{.journal = engine::JournalMode::Delete, .committed = [&] { ++commits; },
                                     .readAtOpening = true, .createLater = true};
    {
        engine::Preferences p(file, log.logger(), later);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(p.setInt("isFirstGame", 1)) << "not on disk yet";
        p.setInt("coinBalance", 30);
        EXPECT_EQ(p.getInt("coinBalance"), 30);
        EXPECT_FALSE(p.saved());
        p.update(engine::Preferences::kRetryInterval);
        EXPECT_FALSE(fs::exists(file)) << "made by create() alone";
        EXPECT_EQ(commits, 0);

        p.create();
        EXPECT_EQ(commits, 1) << "every waiting change in one commit";
        EXPECT_TRUE(p.saved());
        EXPECT_EQ(OtherConnection(file).value("isFirstGame"), "1");
        EXPECT_TRUE(p.setInt("coinBalance", 80));
        EXPECT_EQ(OtherConnection(file).value("coinBalance"), "80");
    }
    {
        engine::Preferences p(file, log.logger(), later);
        EXPECT_EQ(p.getInt("coinBalance"), 80) << "a store already there is read at once";
    }
    fs::remove(file);
    {
        engine::Preferences p(file, log.logger(), later);
        p.setInt("coinBalance", 50);
    }
    EXPECT_EQ(OtherConnection(file).value("coinBalance"), "50") << "made as the store closed";
    EXPECT_TRUE(log.platform.logs.empty());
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

TEST(Preferences, UnusableIntsReadAsTheDefaultWithOneLineForTheKey) {
    struct Case {
        const char* stored;
        int min, max, defaultValue;
        int read;
        bool logged;
    } cases[] = {
        {"-5", 0, INT_MAX, 0, 0, true},             // a negative balance
        {"0", 1, INT_MAX, 1, 1, true},              // level 0
        {"abc", 1, INT_MAX, 1, 1, true},            // text as a level
        {"99999999999", 0, INT_MAX, 0, 0, true},    // past the integer range
        {"12 ", 0, INT_MAX, 0, 0, true},            // trailing junk
        {"2", 0, 1, 0, 0, true},                    // a flag that is neither 0 nor 1
        {"2147483647", 1, INT_MAX, 1, INT_MAX, false},
        {"0", 0, INT_MAX, 5, 0, false},
        {"-7", INT_MIN, 0, 0, -7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Logged log;
        engine::Preferences p(":memory:", log.logger());
        p.setString("someKey", c.stored);
        EXPECT_EQ(p.getInt("someKey", c.defaultValue, c.min, c.max), c.read);
        EXPECT_EQ(p.getInt("someKey", c.defaultValue, c.min, c.max), c.read);
        EXPECT_EQ(log.linesNaming("someKey"), c.logged ? 1 : 0) << "one line for the key, not one per read";
    }

    Logged log;
    engine::Preferences p(":memory:", log.logger());
    p.setInt("Level_CLASSIC", -1);
    EXPECT_EQ(p.getInt("Level_CLASSIC", 1, 1, INT_MAX), 1);
    p.setInt("Level_CLASSIC", 4);
    EXPECT_EQ(p.getInt("Level_CLASSIC", 1, 1, INT_MAX), 4);
    p.setInt("Level_CLASSIC", -2);
    EXPECT_EQ(p.getInt("Level_CLASSIC", 1, 1, INT_MAX), 1);
    EXPECT_EQ(log.linesNaming("Level_CLASSIC"), 2) << "a value written again is judged again";
}

TEST(Preferences, DamagedPagesBehindAnIntactHeaderAreSetAside) {
    TempDir dir;
    std::string file = (dir.path / "prefs.db").string();
    {
        Logged log;
        engine::Preferences p(file, log.logger());
        for (int i = 0; i < 200; ++i) p.setString("key" + std::to_string(1000 + i), std::string(60, 'v'));
    }
    const auto size = fs::file_size(file);
    ASSERT_GE(size, 4u * 4096) << "the store spans several pages";
    {
        // The header and first page stay intact; the rows of a later page are overwritten.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(2 * 4096 + 2048);
        f << std::string(1024, '\xff');
    }
    Logged log;
    engine::Preferences p(file, log.logger());
    ASSERT_TRUE(p.movedAside().has_value());
    EXPECT_EQ(fs::file_size(*p.movedAside()), size) << "the player's file is kept as it was";
    EXPECT_TRUE(log.platform.logged(engine::LogLevel::Error, "moved it to"));
    EXPECT_FALSE(p.hasKey("key1100"));
    EXPECT_TRUE(p.setInt("coinBalance", 5));
    EXPECT_EQ(p.getInt("coinBalance"), 5);
}

TEST(Preferences, ALockedStoreIsKeptAndWrittenOnceItIsFree) {
    struct Case {
        const char* lock;          // what the other program does
        bool lockedBeforeOpening;  // whether it holds the lock before the game opens the store
        int levelWhileLocked;      // what the game reads meanwhile
        const char* levelAfter;    // what the store holds once it is free
    } cases[] = {
        // A writer's lock: the store can still be read, and the game's changes are written when it is free.
        {"BEGIN EXCLUSIVE; UPDATE kv SET value = value WHERE key = 'Level_CLASSIC';", false, 9, "10"},
        // A lock that keeps everyone else out, taken before the game starts: it plays from defaults, so
        // the progress in the store must not be overwritten by values grown from them.
        {"PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM kv;", true, 1, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        TempDir dir;
        std::string file = (dir.path / "prefs.db").string();
        {
            Logged setup;
            engine::Preferences p(file, setup.logger());
            p.setInt("Level_CLASSIC", 9);
            p.setInt("coinBalance", 500);
        }
        auto other = std::make_unique<OtherConnection>(file);
        std::unique_ptr<engine::Preferences> p;
        Logged log;
        if (!c.lockedBeforeOpening) p = std::make_unique<engine::Preferences>(file, log.logger());
        ASSERT_EQ(other->exec(c.lock), SQLITE_OK) << sqlite3_errmsg(other->db);
        if (c.lockedBeforeOpening) p = std::make_unique<engine::Preferences>(file, log.logger());

        EXPECT_FALSE(p->movedAside().has_value());
        EXPECT_FALSE(AnythingMovedAside(dir.path));
        EXPECT_EQ(p->getInt("Level_CLASSIC", 1), c.levelWhileLocked);
        EXPECT_FALSE(p->setInt("coinBalance", 505)) << "a change the store did not take is not reported as saved";
        EXPECT_FALSE(p->setInt("Level_CLASSIC", 10));
        p->deleteKey("coinBalance");
        p->setInt("coinBalance", 510);
        p->setInt("isTutorialReward", 1);  // a key the store does not hold yet
        EXPECT_FALSE(p->saved());
        EXPECT_EQ(p->getInt("coinBalance"), 510) << "the game plays on with its changes";
        EXPECT_EQ(p->getInt("Level_CLASSIC"), 10);
        const std::size_t linesWhileLocked = log.platform.logs.size();
        EXPECT_EQ(linesWhileLocked, 1u) << "one line for the lock, not one per change";
        for (int frame = 0; frame < 120; ++frame) p->update(1.0f / 60);
        EXPECT_EQ(log.platform.logs.size(), linesWhileLocked) << "nor one per attempt";

        other.reset();  // the other program lets go
        p->update(engine::Preferences::kRetryInterval);
        EXPECT_TRUE(log.platform.logged(engine::LogLevel::Info, "free again"));
        EXPECT_EQ(p->saved(), !c.lockedBeforeOpening) << "values kept for the run only are not saved";
        EXPECT_EQ(p->getInt("coinBalance"), 510) << "what the player sees does not jump";
        p->setInt("coinBalance", 520);
        OtherConnection after(file);
        EXPECT_EQ(after.value("coinBalance"), c.lockedBeforeOpening ? "500" : "520");
        EXPECT_EQ(after.value("Level_CLASSIC"), c.levelAfter);
        EXPECT_EQ(after.value("isTutorialReward"), "1");
        EXPECT_FALSE(AnythingMovedAside(dir.path));
    }
}

TEST(Preferences, ALockedStoreStillUnchangedAtTheEndNamesWhatIsLost) {
    TempDir dir;
    std::string file = (dir.path / "prefs.db").string();
    { engine::Preferences setup(file, [](engine::LogLevel, const std::string&) {}); }
    OtherConnection other(file);
    ASSERT_EQ(other.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM kv;"), SQLITE_OK);
    Logged log;
    {
        engine::Preferences p(file, log.logger());
        p.setInt("coinBalance", 40);
    }
    EXPECT_TRUE(log.platform.logged(engine::LogLevel::Error, "coinBalance could not be written and are lost"));
}

// Root can write a file whatever its permission bits say, so the game runs in an unprivileged child.
TEST(Preferences, AReadOnlyStoreIsReadAndItsChangesKeptInMemory) {
    TempDir dir;
    std::string file = (dir.path / "prefs.db").string();
    {
        engine::Preferences setup(file, [](engine::LogLevel, const std::string&) {});
        setup.setInt("coinBalance", 500);
        setup.setInt("Level_CLASSIC", 9);
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    std::string problems = InUnprivilegedChild([&] {
        std::string wrong;
        Logged log;
        engine::Preferences p(file, log.logger());
        if (p.movedAside() || !p.readOnly()) wrong += "not opened read-only as it is; ";
        if (p.getInt("coinBalance") != 500 || p.getInt("Level_CLASSIC") != 9) wrong += "progress not read; ";
        if (p.setInt("coinBalance", 505)) wrong += "a failed write reported as saved; ";
        p.setInt("coinBalance", 510);
        p.setInt("Level_CLASSIC", 10);
        for (int frame = 0; frame < 120; ++frame) p.update(1.0f / 60);
        if (p.getInt("coinBalance") != 510 || p.getInt("Level_CLASSIC") != 10) wrong += "changes not kept; ";
        if (log.linesNaming("read-only") != 1) wrong += "not one line for the failed writes; ";
        return wrong;
    });
    EXPECT_EQ(problems, "");
    EXPECT_FALSE(AnythingMovedAside(dir.path));
    OtherConnection after(file);
    EXPECT_EQ(after.value("coinBalance"), "500");
}
