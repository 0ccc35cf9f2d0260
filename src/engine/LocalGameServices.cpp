// LocalGameServices.cpp: the local profile's sign-in and the stored leaderboard tables. A table is stored
// as text, one "value<TAB>player" line per entry, best first.
#include "engine/LocalGameServices.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace engine {

namespace {

std::string StoreKey(const std::string& leaderboardId) { return "LocalLeaderboard_" + leaderboardId; }

}  // namespace

LocalGameServices::LocalGameServices(Preferences& prefs, std::string playerName)
    : prefs_(prefs), playerName_(std::move(playerName)) {
    // The name shares a stored line with the value: it may hold neither a tab nor a line break.
    std::replace_if(playerName_.begin(), playerName_.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
}

void LocalGameServices::signIn(Done done) {
    pending_.push_back({now_ + kSignInTime, [this, done = std::move(done)] {
                            signedIn_ = true;
                            if (done) done(true);
                        }});
}

void LocalGameServices::reportScore(const std::string& leaderboardId, std::int64_t value, Done done) {
    bool accepted = signedIn_ && !leaderboardId.empty();
    pending_.push_back({now_ + kReportTime, [this, accepted, leaderboardId, value, done = std::move(done)] {
                            bool ok = accepted && store(leaderboardId, value);
                            if (done) done(ok);
                        }});
}

void LocalGameServices::showLeaderboards() {
    if (openView_) openView_();
}

void LocalGameServices::dispatch(double now) {
    now_ = now;
    // A callback may start another request; it waits for a later dispatch.
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (Pending& p : due) p.finish();
}

std::vector<LeaderboardEntry> LocalGameServices::entries(const std::string& leaderboardId) const {
    std::vector<LeaderboardEntry> out;
    std::istringstream lines(prefs_.getString(StoreKey(leaderboardId)));
    for (std::string line; std::getline(lines, line);) {
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        LeaderboardEntry e;
        auto [end, ec] = std::from_chars(line.data(), line.data() + tab, e.value);
        if (ec != std::errc() || end != line.data() + tab) continue;  // a damaged line is skipped, not shown
        e.player = line.substr(tab + 1);
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    return out;
}

bool LocalGameServices::store(const std::string& leaderboardId, std::int64_t value) {
    std::vector<LeaderboardEntry> table = entries(leaderboardId);
    // Every sign-in reports the stored best again: a value the profile holds already is no new entry.
    const LeaderboardEntry reported{playerName_, value};
    if (std::find(table.begin(), table.end(), reported) != table.end()) return true;
    auto at = std::upper_bound(table.begin(), table.end(), value,
                               [](std::int64_t v, const LeaderboardEntry& e) { return v > e.value; });
    table.insert(at, reported);
    if (table.size() > kKeptEntries) table.resize(kKeptEntries);
    std::string text;
    for (const LeaderboardEntry& e : table) text += std::to_string(e.value) + '\t' + e.player + '\n';
    ++revision_;
    return prefs_.setString(StoreKey(leaderboardId), text);
}

}  // namespace engine
