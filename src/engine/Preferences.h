// Preferences.h: the key-value preference store (int and text values) in an SQLite file.
//
// Every write is committed at once (WAL journal), so a killed process loses nothing written. A file that
// cannot be opened or read is moved aside (to "<file>.corrupt-<n>"), the failure is logged at error level,
// and the store starts fresh: the game never crashes on it and never wipes it silently.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Platform.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Preferences {
public:
    using Logger = std::function<void(LogLevel, const std::string&)>;

    // path ":memory:" keeps the store in memory (tests).
    Preferences(std::string path, Logger log);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);

    const std::string& path() const { return path_; }
    // Where a damaged file was moved at opening, if it was.
    const std::optional<std::string>& movedAside() const { return movedAside_; }

private:
    bool open();
    void recover(const std::string& why);
    void close();
    std::optional<std::string> read(const std::string& key) const;
    void write(const std::string& key, const std::string& value);

    std::string path_;
    Logger log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    std::optional<std::string> movedAside_;
};

}  // namespace engine
