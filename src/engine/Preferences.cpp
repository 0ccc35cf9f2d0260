// Preferences.cpp: the store as one SQLite key-value table; values are kept as text, ints in decimal.
// Changes go to a list of waiting changes first and leave it once committed, so a busy or read-only
// store loses nothing the game did and never claims a change it could not write.
#include "engine/Preferences.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemory = ":memory:";
constexpr const char* kTable = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
constexpr std::size_t kShownValueLength = 40;  // of an unusable value in its log line

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A write-ahead log needs a sync only at its checkpoints to survive a crash of the machine; a rollback
// journal needs one at each commit.
std::string Schema(JournalMode journal) {
    switch (journal) {
        case JournalMode::Delete: return std::string("PRAGMA journal_mode=DELETE;PRAGMA synchronous=FULL;") + kTable;
        case JournalMode::Truncate: return std::string("PRAGMA journal_mode=TRUNCATE;PRAGMA synchronous=FULL;") + kTable;
        case JournalMode::WriteAhead: break;
    }
    return std::string("PRAGMA journal_mode=WAL;PRAGMA synchronous=NORMAL;") + kTable;
}

// The path as an SQLite URI path: only the characters that would start a query or fragment, and the
// escape character itself, need escaping.
std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%')
            out += "%25";
        else if (c == '?')
            out += "%3f";
        else if (c == '#')
            out += "%23";
        else
            out += c;
    }
    return out;
}

// The first finding of a failed check, past its "*** in database main ***" heading.
std::string FirstFinding(const std::string& verdict) {
    std::size_t from = 0;
    while (verdict.compare(from, 3, "***") == 0 && verdict.find('\n', from) != std::string::npos)
        from = verdict.find('\n', from) + 1;
    return verdict.substr(from, verdict.find('\n', from) - from);
}

}  // namespace

Preferences::Preferences(std::string path, Logger log, StoreOptions options)
    : path_(std::move(path)), log_(std::move(log)), options_(std::move(options)) {
    std::error_code ec;
    if (options_.createLater && path_ != kMemory && !fs::exists(path_, ec) && !ec) state_ = State::Unmade;
    else start();
}

Preferences::~Preferences() {
    create();
    if (state_ == State::Waiting) {
        // A last chance, worth the full wait: what is still waiting after it is lost with the process.
        std::string error;
        if ((db_ || tryToReopen(true)) && flush(true, error)) state_ = State::Ready;
    }
    if (!pending_.empty())
        log_(LogLevel::Error, "preference store " + path_ + ": the changes to " + pendingKeys() +
                                  " could not be written and are lost");
    close();
}

void Preferences::start() {
    std::optional<Failure> failed = open(false, true);
    if (!failed) {
        if (sqlite3_db_readonly(db_, "main") == 1) useReadOnly("the file cannot be written");
        return;
    }
    if (failed->kind == Opening::Damaged) return recover(failed->why);
    close();
    std::error_code ec;
    // Nothing of the player's is there to protect: play on with a store in memory.
    if (!fs::exists(path_, ec)) return useMemory();
    if (failed->kind == Opening::ReadOnly) {
        std::optional<Failure> reading = open(true, true);
        if (!reading) return useReadOnly(failed->why);
        if (reading->kind == Opening::Damaged) return recover(reading->why);
        close();
        failed = reading;
    }
    state_ = State::Waiting;
    unreadAtOpening_ = true;
    log_(LogLevel::Warning, "preference store " + path_ + " cannot be used now (" + failed->why +
                                "); playing from memory, and writing to it once it is free");
}

void Preferences::useReadOnly(const std::string& why) {
    state_ = State::ReadOnly;
    log_(LogLevel::Warning, "preference store " + path_ + " can only be read (" + why +
                                "); this run's changes are kept in memory");
}

std::optional<Preferences::Failure> Preferences::open(bool readOnly, bool patient) {
    if (!readOnly) {
        if (path_ != kMemory) {
            std::error_code ec;
            fs::path parent = fs::path(path_).parent_path();
            if (!parent.empty()) fs::create_directories(parent, ec);
        }
        return openAt(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false, patient);
    }
    std::optional<Failure> failed = openAt(path_, SQLITE_OPEN_READONLY, true, patient);
    if (!failed || failed->kind != Opening::ReadOnly) return failed;
    close();
    // Without write access to its folder SQLite cannot make the shared-memory file a WAL store needs even
    // for reading; then nobody can be writing the store either, so it is read as it stands.
    return openAt("file:" + UriPath(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, true, patient);
}

std::optional<Preferences::Failure> Preferences::openAt(const std::string& name, int flags, bool readOnly,
                                                         bool patient) {
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) return failure("opening");
    sqlite3_busy_timeout(db_, patient ? kBusyTimeoutMs : 0);
    if (!readOnly && sqlite3_exec(db_, Schema(options_.journal).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return failure("preparing");
    if (std::optional<Failure> damaged = check()) return damaged;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1;", -1, &get_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_,
                           "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
                           -1, &put_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1;", -1, &del_, nullptr) != SQLITE_OK)
        return failure("preparing");
    if (options_.readAtOpening) return readAll();
    return std::nullopt;
}

std::optional<Preferences::Failure> Preferences::readAll() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM kv;", -1, &stmt, nullptr) != SQLITE_OK) return failure("reading");
    held_.emplace();
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        (*held_)[key ? key : ""] = std::string(value ? value : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE) return std::nullopt;
    held_.reset();
    return failure("reading");
}

// SQLite's own check of every page: a file can have an intact header and first page while the rows
// behind them are damaged, and then every read would fail for the rest of the run.
std::optional<Preferences::Failure> Preferences::check() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check;", -1, &stmt, nullptr) != SQLITE_OK) return failure("checking");
    std::optional<Failure> result;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string verdict = text ? text : "";
        if (verdict != "ok") result = Failure{Opening::Damaged, "check failed: " + FirstFinding(verdict)};
    } else {
        result = failure("checking");
    }
    sqlite3_finalize(stmt);
    return result;
}

Preferences::Failure Preferences::failure(const std::string& step) const {
    if (!db_) return {Opening::Unavailable, step + ": out of memory"};
    const std::string why = step + ": " + sqlite3_errmsg(db_);
    switch (sqlite3_errcode(db_)) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // readable, but not a store of this shape
            return {Opening::Damaged, why};
        case SQLITE_READONLY:
            return {Opening::ReadOnly, why};
        default:  // busy, locked, out of space, an I/O error: nothing wrong with the file itself
            return {Opening::Unavailable, why};
    }
}

void Preferences::close() {
    for (sqlite3_stmt** s : {&get_, &put_, &del_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    held_.reset();
}

void Preferences::recover(const std::string& why) {
    close();
    if (path_ != kMemory) {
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
            for (const char* suffix : {"-wal", "-shm", "-journal"}) {
                std::error_code ignored;
                if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, aside + suffix, ignored);
            }
        }
        log_(LogLevel::Error, "preference store " + path_ + " could not be read (" + why + "); " +
                                  (ec ? "it could not be moved aside either" : "moved it to " + aside) +
                                  " and starting fresh");
        state_ = State::Ready;
        if (!open(false, true)) return;
        close();
    }
    useMemory();
}

void Preferences::useMemory() {
    log_(LogLevel::Error, "preference store " + path_ + " cannot be created; this run's progress will not be kept");
    path_ = kMemory;
    state_ = State::Ready;
    if (open(false, true)) close();
}

bool Preferences::tryToReopen(bool patient) {
    std::optional<Failure> failed = open(false, patient);
    if (!failed) {
        if (unreadAtOpening_) keepWhatTheStoreHolds();
        return true;
    }
    close();
    if (failed->kind == Opening::Damaged) {
        recover(failed->why);
        return db_ != nullptr;
    }
    return false;
}

// The game started from defaults, not from the player's progress: a coin balance earned from 0 written
// over the stored one would lose it. Keys the store holds keep their stored values on disk; the run keeps
// its own in memory, so that what the player sees does not jump, and the next start reads the store.
void Preferences::keepWhatTheStoreHolds() {
    unreadAtOpening_ = false;
    std::string kept;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!stored(it->first)) {
            ++it;
            continue;
        }
        kept += (kept.empty() ? "" : ", ") + it->first;
        runOnly_.insert(pending_.extract(it++));
    }
    if (!kept.empty())
        log_(LogLevel::Warning, "preference store " + path_ + " could not be read when the game started; keeping its " +
                                    kept + " over this run's, which stay in memory for this run");
}

std::optional<std::string> Preferences::read(const std::string& key) const {
    if (auto only = runOnly_.find(key); only != runOnly_.end()) return only->second;
    if (auto waiting = pending_.find(key); waiting != pending_.end()) return waiting->second;
    return stored(key);
}

std::optional<std::string> Preferences::stored(const std::string& key) const {
    if (held_) {
        auto it = held_->find(key);
        return it == held_->end() ? std::nullopt : std::optional<std::string>(it->second);
    }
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

bool Preferences::change(const std::string& key, Change value) {
    reportedKeys_.erase(key);
    if (auto only = runOnly_.find(key); only != runOnly_.end()) {
        only->second = std::move(value);
        return false;
    }
    pending_[key] = std::move(value);
    return writePending(key);
}

void Preferences::create() {
    if (state_ != State::Unmade) return;
    state_ = State::Ready;
    start();
    if (!pending_.empty()) writePending(pendingKeys());
}

// `what` names the changes in a log line.
bool Preferences::writePending(const std::string& what) {
    if (state_ == State::Unmade) return false;  // create() writes them
    if (state_ == State::ReadOnly) {
        if (!readOnlyWriteLogged_)
            log_(LogLevel::Error, "preference store " + path_ + " is read-only: " + what +
                                      " and every later change are kept for this run only");
        readOnlyWriteLogged_ = true;
        return false;
    }
    if (state_ == State::Waiting && !db_ && !tryToReopen(false)) return false;
    std::string error;
    // Once the store has made one write wait in vain, later ones try without waiting: a frame that
    // stalls for the busy timeout on every change would freeze the game.
    if (flush(state_ == State::Ready, error)) {
        settled();
        return true;
    }
    if (state_ == State::Ready) {
        state_ = State::Waiting;
        sinceAttempt_ = 0.0f;
        log_(LogLevel::Error, "preference store: writing " + what + " failed (" + error +
                                  "); keeping the change in memory and writing it once the store takes it");
    }
    return false;
}

void Preferences::settled() {
    if (state_ != State::Waiting) return;
    state_ = State::Ready;
    log_(LogLevel::Info, "preference store " + path_ + " is free again; reading from it and every waiting change is written");
}

bool Preferences::flush(bool patient, std::string& error) {
    if (pending_.empty()) return true;
    if (!db_) {
        error = "the store is not open";
        return false;
    }
    if (!patient) sqlite3_busy_timeout(db_, 0);
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = writeOne(it->first, it->second);
    ok = ok && sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    if (!patient) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (!ok) return false;
    if (held_)
        for (auto& [key, value] : pending_) {
            if (value) (*held_)[key] = std::move(*value);
            else held_->erase(key);
        }
    pending_.clear();
    if (options_.committed && path_ != kMemory) options_.committed();
    return true;
}

bool Preferences::writeOne(const std::string& key, const Change& value) {
    sqlite3_stmt* stmt = value ? put_ : del_;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) sqlite3_bind_text(stmt, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

std::string Preferences::pendingKeys() const {
    std::string keys;
    for (const auto& [key, value] : pending_) keys += (keys.empty() ? "" : ", ") + key;
    return keys;
}

void Preferences::update(float dt) {
    if (state_ != State::Waiting) return;
    sinceAttempt_ += dt;
    if (sinceAttempt_ < kRetryInterval) return;
    sinceAttempt_ = 0.0f;
    if (!db_ && !tryToReopen(false)) return;
    std::string error;
    if (flush(false, error)) settled();
}

int Preferences::getInt(const std::string& key, int defaultValue) const {
    std::optional<std::string> text = read(key);
    return text ? ParseInt(*text).value_or(defaultValue) : defaultValue;
}

int Preferences::getInt(const std::string& key, int defaultValue, int min, int max) const {
    std::optional<std::string> text = read(key);
    if (!text) return defaultValue;
    std::optional<int> value = ParseInt(*text);
    if (value && *value >= min && *value <= max) return *value;
    if (reportedKeys_.insert(key).second) {
        std::string shown = text->size() > kShownValueLength ? text->substr(0, kShownValueLength) + "..." : *text;
        log_(LogLevel::Warning, "preference store: " + key + " holds \"" + shown + "\", not a whole number from " +
                                    std::to_string(min) + " to " + std::to_string(max) + "; reading it as " +
                                    std::to_string(defaultValue));
    }
    return defaultValue;
}

bool Preferences::setInt(const std::string& key, int value) { return change(key, std::to_string(value)); }

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) const {
    return read(key).value_or(defaultValue);
}

bool Preferences::setString(const std::string& key, const std::string& value) { return change(key, value); }

bool Preferences::hasKey(const std::string& key) const { return read(key).has_value(); }

bool Preferences::deleteKey(const std::string& key) { return change(key, std::nullopt); }

}  // namespace engine
