// Preferences.cpp: the store as one SQLite key-value table; values are kept as text, ints in decimal.
#include "engine/Preferences.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
}  // namespace

Preferences::Preferences(std::string path, Logger log) : path_(std::move(path)), log_(std::move(log)) {
    if (open()) return;
    recover(db_ ? sqlite3_errmsg(db_) : "cannot open");
}

Preferences::~Preferences() { close(); }

bool Preferences::open() {
    const bool memory = path_ == ":memory:";
    if (!memory) {
        std::error_code ec;
        fs::path parent = fs::path(path_).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db_, 2000);
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // Reading every row once finds a damaged file now rather than in the middle of a game.
    if (sqlite3_exec(db_, "SELECT count(*) FROM kv;", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    return sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1;", -1, &get_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
                              -1, &put_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1;", -1, &del_, nullptr) == SQLITE_OK;
}

void Preferences::close() {
    for (sqlite3_stmt** s : {&get_, &put_, &del_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void Preferences::recover(const std::string& why) {
    close();
    if (path_ != ":memory:") {
        // Keep the damaged file (and its journal) for a later look; never delete what the player had.
        std::error_code ec;
        std::string aside;
        for (int n = 1; n < 1000; ++n) {
            aside = path_ + ".corrupt-" + std::to_string(n);
            if (!fs::exists(aside, ec)) break;
        }
        fs::rename(path_, aside, ec);
        if (!ec) {
            movedAside_ = aside;
            for (const char* suffix : {"-wal", "-shm"}) {
                std::error_code ignored;
                if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, aside + suffix, ignored);
            }
        }
        log_(LogLevel::Error, "preference store " + path_ + " could not be read (" + why + "); " +
                                  (ec ? "it could not be moved aside either" : "moved it to " + aside) +
                                  " and starting fresh");
        if (open()) return;
        close();
    }
    // Nothing on disk can be used: play on with a store in memory rather than not at all.
    log_(LogLevel::Error, "preference store " + path_ + " cannot be created; this run's progress will not be kept");
    path_ = ":memory:";
    if (!open()) close();
}

std::optional<std::string> Preferences::read(const std::string& key) const {
    if (!get_) return std::nullopt;
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        value = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
    } else if (rc != SQLITE_DONE) {
        log_(LogLevel::Error, "preference store: reading " + key + " failed: " + sqlite3_errmsg(db_));
    }
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return value;
}

void Preferences::write(const std::string& key, const std::string& value) {
    if (!put_) return;
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(put_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(put_) != SQLITE_DONE)
        log_(LogLevel::Error, "preference store: writing " + key + " failed: " + sqlite3_errmsg(db_));
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
}

int Preferences::getInt(const std::string& key, int defaultValue) const {
    std::optional<std::string> text = read(key);
    if (!text) return defaultValue;
    int value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc{} && end == text->data() + text->size() ? value : defaultValue;
}

void Preferences::setInt(const std::string& key, int value) { write(key, std::to_string(value)); }

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) const {
    return read(key).value_or(defaultValue);
}

void Preferences::setString(const std::string& key, const std::string& value) { write(key, value); }

bool Preferences::hasKey(const std::string& key) const { return read(key).has_value(); }

void Preferences::deleteKey(const std::string& key) {
    if (!del_) return;
    sqlite3_bind_text(del_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(del_) != SQLITE_DONE)
        log_(LogLevel::Error, "preference store: deleting " + key + " failed: " + sqlite3_errmsg(db_));
    sqlite3_reset(del_);
    sqlite3_clear_bindings(del_);
}

}  // namespace engine
