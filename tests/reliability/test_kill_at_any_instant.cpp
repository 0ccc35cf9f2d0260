// Killed at any instant, the game loses nothing it had written: the real binary plays on one data
// folder through the driver (drops that clear rows, so score, experience, levels and coins move; saves on
// application pause; game overs and their best scores; plain preference writes) and is killed with
// SIGKILL at a random moment. Before each start the store is checked: SQLite's integrity check passes,
// every value the driver had reported as written is there (or a later one), and the saved game is the one
// last reported, the one being written, or gone because a game start or a game over took it.
//
// KESTRUNE_KILLS sets how many kills each run makes (the torture target makes a thousand).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "e2e/DriverRun.h"
#include "game/save/SavedGameDocument.h"
#include "reliability/DriverProcess.h"

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::DriverProcess;

namespace {

constexpr const char* kSaveKey = "GameProgressCLASSIC";
constexpr const char* kMarkerKey = "tortureMarker";
// Values that only grow while this loop plays: a later one may be on disk, never an earlier one.
const std::vector<std::string> kGrowingKeys = {"coinBalance", "Level_CLASSIC", "BestScore_CLASSIC", kMarkerKey};

int KillCount(int fallback) {
    const char* env = std::getenv("KESTRUNE_KILLS");
    return env && std::atoi(env) > 0 ? std::atoi(env) : fallback;
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "kestrune-kill-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

// The store as the next start finds it.
struct StoreOnDisk {
    std::string integrity;
    std::map<std::string, std::string> values;
};

StoreOnDisk ReadStore(const std::string& file) {
    StoreOnDisk store;
    if (!fs::exists(file)) return store;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        store.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return store;
    }
    auto each = [&](const char* sql, auto row) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            store.integrity += std::string(" ") + sqlite3_errmsg(db);
            return;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
        sqlite3_finalize(stmt);
    };
    auto text = [](sqlite3_stmt* s, int i) {
        const unsigned char* t = sqlite3_column_text(s, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    each("PRAGMA integrity_check;", [&](sqlite3_stmt* s) { store.integrity += text(s, 0); });
    each("SELECT key, value FROM kv;", [&](sqlite3_stmt* s) { store.values[text(s, 0)] = text(s, 1); });
    sqlite3_close(db);
    return store;
}

// A drop the tray can make on the board of a dump: slot, row, column and the cells it covers.
struct Placement {
    int slot = -1, row = 0, col = 0;
    std::vector<std::pair<int, int>> cells;
};

class KillLoop {
public:
    KillLoop(std::uint32_t seed, const fs::path& dir) : random_(seed), dir_(dir) {}

    // Figures for the report.
    int kills = 0, killedWhileSaving = 0, killedWhilePlaying = 0, killedWhileWriting = 0, killedAtStart = 0;
    int drops = 0, saves = 0, gameOvers = 0, levelsSeen = 0, restoredGames = 0;

    // One start of the game, played until it is killed. Returns a failure, or nothing.
    std::string round() {
        if (std::string why = checkStore(); !why.empty()) return why;
        DriverProcess game(dir_.string(), (dir_.parent_path() / (dir_.filename().string() + ".err")).string());
        inFlight_ = {};
        // Now and then the kill comes while the game is still starting.
        if (chance(0.08)) {
            game.send(RETURNING_PLAYER "seed " + std::to_string(random_() % 1000000) + "\ntap btn-play\nwait 1\n");
            sleepUpTo(400);
            inFlight_.saveMayBeGone = true;
            return killed(game, killedAtStart);
        }
        if (!game.ask(RETURNING_PLAYER "pref get isFirstGame")) return "the driver did not start";
        std::string previousDoc = confirmedDoc_;
        game.send("seed " + std::to_string(random_() % 1000000) + "\ntap btn-play\nwait 1\n");
        if (catalogue_.empty() && !readCatalogue(game)) return "no catalogue";
        auto dump = game.ask("dump");
        if (!dump || !(*dump)["game"].is_object()) return "no game after tapping play";
        if (!previousDoc.empty()) {
            // The saved game the store held came back on the board.
            auto read = game::savedgame::Read(previousDoc, game::GameMode::CLASSIC, {});
            if (read.data && (*dump)["score"] != read.data->score)
                return "the saved score " + std::to_string(read.data->score) + " came back as " + (*dump)["score"].dump();
            ++restoredGames;
        }
        if (!confirm(game, kSaveKey)) return "no answer";
        last_ = *dump;

        const int actions = static_cast<int>(random_() % 24);
        for (int i = 0; i < actions && game.running(); ++i)
            if (std::string why = act(game); !why.empty()) return why;
        return lastAct(game);
    }

private:
    struct InFlight {
        bool saveMayBeGone = false;        // a game start or a game over may have deleted it
        std::optional<json> savingFrom;    // the dump of the game whose save may be on its way
        std::optional<json> droppingFrom;  // the dump before a drop, whose own save may be on its way
    };

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    void sleepUpTo(int micros) {
        std::this_thread::sleep_for(std::chrono::microseconds(random_() % static_cast<unsigned>(micros * 1000 + 1)));
    }

    std::string killed(DriverProcess& game, int& where) {
        if (!game.kill()) return "the driver had ended before it was killed (see " + dir_.string() + ".err)";
        ++kills;
        ++where;
        return "";
    }

    bool readCatalogue(DriverProcess& game) {
        auto c = game.ask("catalogue");
        if (!c) return false;
        for (const auto& entry : (*c)["catalogue"]) {
            auto& cells = catalogue_[entry["id"].get<int>()];
            for (const auto& b : entry["blocks"]) cells.emplace_back(b[0].get<int>(), b[1].get<int>());
        }
        return !catalogue_.empty();
    }

    // Reads a key back; what it answers is what the store has taken.
    bool confirm(DriverProcess& game, const std::string& key) {
        auto answer = game.ask("pref get " + key);
        if (!answer) return false;
        const json& v = (*answer)["value"];
        if (key == kSaveKey) {
            confirmedDoc_ = v.is_string() ? v.get<std::string>() : "";
            inFlight_ = {};
        } else if (v.is_number_integer()) {
            confirmed_[key] = v.get<long long>();
        }
        return true;
    }

    using Grid = std::vector<std::vector<int>>;  // block ids, -1 for an empty cell

    // Every drop of the slot's shape on the grid.
    std::vector<Placement> placementsOf(int slot, const Grid& ids) const {
        std::vector<Placement> out;
        const json& shape = last_["tray"][slot];
        if (shape.is_null()) return out;
        auto it = catalogue_.find(shape["id"].get<int>());
        if (it == catalogue_.end() || it->second.empty()) return out;
        auto [r0, c0] = it->second.front();
        for (int row = 0; row < static_cast<int>(ids.size()); ++row)
            for (int col = 0; col < static_cast<int>(ids[row].size()); ++col) {
                Placement p{slot, row, col, {}};
                bool fits = true;
                for (auto [r, c] : it->second) {
                    int rr = row + r - r0, cc = col + c - c0;
                    fits = rr >= 0 && cc >= 0 && rr < static_cast<int>(ids.size()) &&
                           cc < static_cast<int>(ids[rr].size()) && ids[rr][cc] == -1;
                    if (!fits) break;
                    p.cells.emplace_back(rr, cc);
                }
                if (fits) out.push_back(p);
            }
        return out;
    }

    // A random drop; with `leavingAMove`, only one after which another tray shape still fits (clears
    // only make room), so that the drop cannot end the game.
    std::optional<Placement> findPlacement(bool leavingAMove = false) {
        const Grid ids = last_["game"]["ids"].get<Grid>();
        const int slots = static_cast<int>(last_["tray"].size());
        std::vector<Placement> all;
        for (int slot = 0; slot < slots; ++slot)
            for (Placement& p : placementsOf(slot, ids)) {
                if (leavingAMove) {
                    Grid after = ids;
                    for (auto [r, c] : p.cells) after[r][c] = 0;
                    bool another = false;
                    for (int other = 0; other < slots && !another; ++other)
                        another = other != slot && !placementsOf(other, after).empty();
                    if (!another) continue;
                }
                all.push_back(std::move(p));
            }
        if (all.empty()) return std::nullopt;
        return all[random_() % all.size()];
    }

    // One step of play whose answers are awaited.
    std::string act(DriverProcess& game) {
        switch (random_() % 6) {
            case 0:
            case 1:
            case 2: return drop(game, chance(0.6));
            case 3: {
                game.send("pause\n");
                inFlight_.savingFrom = last_;
                ++saves;
                if (!confirm(game, kSaveKey)) return "no answer to the save";
                game.send("resume\n");
                return "";
            }
            case 4: {
                game.send("pref set " + std::string(kMarkerKey) + " " + std::to_string(++marker_) + "\n");
                return confirm(game, kMarkerKey) ? "" : "no answer to the marker";
            }
            default:
                for (const auto& key : kGrowingKeys)
                    if (!confirm(game, key)) return "no answer for " + key;
                return "";
        }
    }

    // A drop, after filling the rest of its first row when `clearing`, so that it clears and scores.
    // Unawaited, the drop is the one the kill lands in, and must not end the game (which deletes the
    // saved game): none is made when every drop might.
    std::string drop(DriverProcess& game, bool clearing, bool await = true) {
        std::optional<Placement> p = findPlacement(!await);
        if (!p && !await) return "";
        if (!p) return gameOver(game);
        std::string lines;
        if (clearing) {
            const json& ids = last_["game"]["ids"];
            for (int col = 0; col < static_cast<int>(ids[p->row].size()); ++col) {
                bool covered = std::find(p->cells.begin(), p->cells.end(), std::make_pair(p->row, col)) != p->cells.end();
                if (!covered && ids[p->row][col] == -1)
                    lines += "fill " + std::to_string(p->row) + " " + std::to_string(col) + " " +
                             std::to_string(random_() % 3) + "\n";
            }
        }
        lines += "drop " + std::to_string(p->slot) + " " + std::to_string(p->row) + " " + std::to_string(p->col) + "\n";
        game.send(lines + "wait 1\n");
        ++drops;
        if (!await) return "";
        auto dump = game.ask("dump");
        if (!dump) return "no answer after a drop";
        // A screen that opened over the game during the drag (the level-up banner of the drop before)
        // takes the touch away, and the shape goes back to the tray.
        const bool covered = (*dump)["stack"].is_array() && !(*dump)["stack"].empty() && (*dump)["stack"].back() != "GamePlay";
        if (!covered && (*dump)["moves"].is_number() && last_["moves"].is_number() && (*dump)["moves"] == last_["moves"])
            return "the drop was not taken:\n" + lines + "on " + last_.dump() + "\nnow " + dump->dump();
        if ((*dump)["level"].get<int>() > last_["level"].get<int>()) ++levelsSeen;
        last_ = *dump;
        // The game is kept after every drop, so the store now holds this one.
        if (!confirm(game, kSaveKey)) return "no answer for the saved game after a drop";
        return closePopUps(game);
    }

    // Pop-ups that come over the game (the level-up banner) are closed as a player would; the game-over
    // screen ends the round.
    std::string closePopUps(DriverProcess& game) {
        for (int tries = 0; tries < 3; ++tries) {
            const json& stack = last_["stack"];
            if (!last_["game"].is_object() || stack.empty() || stack.back() == "GameOver") return gameOver(game);
            if (stack.back() == "GamePlay") return "";
            game.send(stack.back() == "LevelUp" ? "wait 2\ntap LevelUp\nwait 1\n" : "back\nwait 1\n");
            auto dump = game.ask("dump");
            if (!dump) return "no answer while closing " + stack.back().get<std::string>();
            last_ = *dump;
        }
        return "cannot get back to the game from " + last_["stack"].dump();
    }

    // No drop fits: the game ends, writing the best score and deleting its save.
    std::string gameOver(DriverProcess& game) {
        ++gameOvers;
        inFlight_.saveMayBeGone = true;
        game.send("wait 3\n");
        for (const auto& key : kGrowingKeys)
            if (!confirm(game, key)) return "no answer for " + key;
        if (!confirm(game, kSaveKey)) return "no answer for the saved game";
        game.kill();  // a new game starts with the next round
        ++kills;
        ++killedWhilePlaying;
        return "";
    }

    // The step the kill lands in: its lines are sent and the process killed a random moment later.
    std::string lastAct(DriverProcess& game) {
        if (!game.running()) return "";  // ended by a game over
        switch (random_() % 3) {
            case 0:
                game.send("pause\n");
                inFlight_.savingFrom = last_;
                sleepUpTo(30);
                return killed(game, killedWhileSaving);
            case 1: {
                game.send("pref set " + std::string(kMarkerKey) + " " + std::to_string(++marker_) + "\n");
                sleepUpTo(10);
                return killed(game, killedWhileWriting);
            }
            default:
                inFlight_.droppingFrom = last_;
                if (std::string why = drop(game, true, false); !why.empty()) return why;
                sleepUpTo(60);
                return killed(game, killedWhilePlaying);
        }
    }

    // Before a start: the store is sound and holds every confirmed value and an acceptable saved game.
    std::string checkStore() {
        StoreOnDisk store = ReadStore((dir_ / "prefs.db").string());
        if (!fs::exists(dir_ / "prefs.db")) return "";
        if (store.integrity != "ok") return "integrity check: " + store.integrity;
        for (const auto& [key, value] : confirmed_) {
            auto it = store.values.find(key);
            if (it == store.values.end()) return key + " = " + std::to_string(value) + " was lost";
            if (std::atoll(it->second.c_str()) < value)
                return key + " went back from " + std::to_string(value) + " to " + it->second;
        }
        auto it = store.values.find(kSaveKey);
        std::string doc = it == store.values.end() ? "" : it->second;
        std::string why;
        if (doc.empty() && !confirmedDoc_.empty() && !inFlight_.saveMayBeGone) {
            why = "the saved game was lost";
        } else if (!doc.empty() && doc != confirmedDoc_) {
            auto read = game::savedgame::Read(doc, game::GameMode::CLASSIC, {});
            if (!read.data)
                why = "the saved game is damaged: " + read.error;
            else if ((!inFlight_.savingFrom || !Matches(*read.data, *inFlight_.savingFrom)) &&
                     !(inFlight_.droppingFrom && read.data->movesCount == (*inFlight_.droppingFrom)["moves"].get<int>() + 1))
                why = "the saved game is neither the last one written nor the one on its way:\n" + doc;
        }
        // What the store holds is what the next start resumes.
        if (why.empty()) confirmedDoc_ = doc;
        return why;
    }

    static bool Matches(const game::PreviousSessionData& saved, const json& dump) {
        if (saved.score != dump["score"] || saved.movesCount != dump["moves"]) return false;
        const json& ids = dump["game"]["ids"];
        if (saved.blockGridInfo.size() != ids.size()) return false;
        for (std::size_t r = 0; r < ids.size(); ++r)
            if (game::savedgame::SplitValues(saved.blockGridInfo[r], -99) != ids[r].get<std::vector<int>>()) return false;
        return true;
    }

    std::mt19937 random_;
    fs::path dir_;
    std::map<int, std::vector<std::pair<int, int>>> catalogue_;
    std::map<std::string, long long> confirmed_;
    std::string confirmedDoc_;
    InFlight inFlight_;
    json last_;
    long long marker_ = 0;
};

// The end of what the driver wrote on standard error.
std::string Tail(const fs::path& file) {
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    return all.size() > 3000 ? all.substr(all.size() - 3000) : all;
}

void RunKills(std::uint32_t seed, int kills) {
    TempDir tmp;
    fs::path dir = tmp.path / "data";
    KillLoop loop(seed, dir);
    while (loop.kills < kills) {
        std::string why = loop.round();
        ASSERT_TRUE(why.empty()) << "after " << loop.kills << " kills (seed " << seed << "): " << why
                                 << "\nthe driver said:\n" << Tail(tmp.path / "data.err");
    }
    std::string why = loop.round();  // the store after the last kill, and the game it starts with
    ASSERT_TRUE(why.empty()) << "after the last kill: " << why << "\nthe driver said:\n" << Tail(tmp.path / "data.err");
    std::cout << "[kills] " << loop.kills << " survived (seed " << seed << "): " << loop.killedWhileSaving
              << " during a save, " << loop.killedWhileWriting << " during a write, " << loop.killedWhilePlaying
              << " during play, " << loop.killedAtStart << " at start-up; " << loop.drops << " drops, " << loop.saves
              << " saves, " << loop.gameOvers << " game overs, " << loop.levelsSeen << " level-ups, "
              << loop.restoredGames << " saved games resumed" << std::endl;
    EXPECT_GT(loop.killedWhileSaving, 0);
    EXPECT_GT(loop.restoredGames, 0);
}

}  // namespace

// Two folders played side by side, so the kills take half the time.
TEST(KillAtAnyInstant, NothingWrittenIsLostFirstFolder) { RunKills(101, (KillCount(50) + 1) / 2); }
TEST(KillAtAnyInstant, NothingWrittenIsLostSecondFolder) { RunKills(202, KillCount(50) / 2); }
