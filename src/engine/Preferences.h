// Preferences.h: the key-value preference store (int and text values) in an SQLite file.
//
// Every write is committed at once (a WAL journal on a desktop), so a killed process loses nothing written. Only a file
// that is really damaged (SQLite's own check fails, or it is not a store at all) is moved aside (to
// "<file>.corrupt-<n>"), logged at error level, and replaced by a fresh one: the game never crashes on it
// and never wipes it silently. A store that is only locked by another program, or cannot be opened at the
// moment, is kept as it is: the game plays from memory, and the store is opened and written once it is
// free. A read-only store is read and played from; its changes live in memory for the run.
// A change that could not be written is never reported as saved: it waits in memory (reads see it), is
// logged once, and is written by the next write or the next periodic attempt once the store takes it.
// When nothing could be read at opening, the game played from defaults: once the store is free, what it
// holds wins, and this run's values of those keys stay in memory rather than overwrite the player's.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Platform.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// How the file keeps a commit whole, as the platform chooses. A write-ahead log beside the file is quick
// and loses nothing to a kill. A rollback journal, deleted or emptied as each commit ends, leaves every
// commit in the file alone: the browser copies that one file to its own storage, and a copy of it never
// holds half a commit.
enum class JournalMode { WriteAhead, Delete, Truncate };

struct StoreOptions {
    JournalMode journal = JournalMode::WriteAhead;
    // Called after each commit has reached the file (so that a copy of it can be scheduled).
    std::function<void()> committed;
    // Where nothing but the game writes the file while it runs (a page's own copy of its storage), the store is
    // read whole when it opens and reads are answered from memory: each read of the file takes its lock and
    // looks for a journal left behind, which costs more than the read in a browser's file system. Writes
    // still go to the file, each committed as it is made.
    bool readAtOpening = false;
    // A store whose file is not there yet (a first start) is made only by create(): until then the game plays
    // from memory and its changes wait. Making a file (its schema, its first commit) is the dearest thing a page
    // does before its first frame, and nothing of the player's is there to read.
    bool createLater = false;
};

class Preferences {
public:
    using Logger = std::function<void(LogLevel, const std::string&)>;

    // path ":memory:" keeps the store in memory (tests).
    Preferences(std::string path, Logger log, StoreOptions options = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const;
    // The stored int when it is one within [min, max]. Anything else (text, a number outside the range or
    // past the integer range) reads as the default, logged once for the key until it is written again.
    int getInt(const std::string& key, int defaultValue, int min, int max) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;

    // Each returns whether the change is on disk (or in the in-memory store); one that is not is kept.
    bool setInt(const std::string& key, int value);
    bool setString(const std::string& key, const std::string& value);
    bool deleteKey(const std::string& key);

    // Once a frame: while the store is busy or changes wait, tries again now and then, without waiting.
    void update(float dt);
    // Makes the file of a store left unmade (StoreOptions::createLater) and writes every change waiting for it,
    // in one commit. Nothing for any other store; the destructor calls it too.
    void create();

    // Whether every change made so far is written.
    bool saved() const { return pending_.empty() && runOnly_.empty(); }
    // Whether the store is busy and update() keeps trying it.
    bool retrying() const { return state_ == State::Waiting; }
    // Whether the store on disk could only be opened for reading.
    bool readOnly() const { return state_ == State::ReadOnly; }
    const std::string& path() const { return path_; }
    // Where a damaged file was moved at opening, if it was.
    const std::optional<std::string>& movedAside() const { return movedAside_; }

    // How long a write waits for another program's lock before its change is kept in memory, and how
    // often a busy store is tried again after that.
    static constexpr int kBusyTimeoutMs = 2000;
    static constexpr float kRetryInterval = 1.0f;

private:
    enum class State { Ready, Waiting, ReadOnly, Unmade };
    enum class Opening { ReadOnly, Unavailable, Damaged };  // why opening failed
    struct Failure {
        Opening kind;
        std::string why;
    };
    using Change = std::optional<std::string>;  // a value, or nullopt for a deleted key

    void start();
    std::optional<Failure> open(bool readOnly, bool patient);
    std::optional<Failure> openAt(const std::string& name, int flags, bool readOnly, bool patient);
    std::optional<Failure> check();
    std::optional<Failure> readAll();
    Failure failure(const std::string& step) const;
    void recover(const std::string& why);
    void useReadOnly(const std::string& why);
    void useMemory();
    void close();
    bool tryToReopen(bool patient);
    std::optional<std::string> read(const std::string& key) const;
    std::optional<std::string> stored(const std::string& key) const;
    void keepWhatTheStoreHolds();
    bool change(const std::string& key, Change value);
    bool writePending(const std::string& what);
    void settled();
    bool flush(bool patient, std::string& error);
    bool writeOne(const std::string& key, const Change& value);
    std::string pendingKeys() const;

    std::string path_;
    Logger log_;
    StoreOptions options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    std::optional<std::string> movedAside_;
    std::optional<std::map<std::string, std::string, std::less<>>> held_;  // the file's rows, with readAtOpening

    State state_ = State::Ready;
    std::map<std::string, Change> pending_;  // changes not yet on disk, newest per key
    std::map<std::string, Change> runOnly_;  // this run's values of keys the unread store turned out to hold
    bool unreadAtOpening_ = false;           // nothing could be read when the game started
    float sinceAttempt_ = 0.0f;
    bool readOnlyWriteLogged_ = false;
    mutable std::set<std::string> reportedKeys_;  // keys whose stored value was logged as unusable
};

}  // namespace engine
