// GameStatistics.h: the figures of the games finished in one mode (played, best, mean, lines, areas,
// single-colour clears, the longest game in moves, the last scores) as a plain value, what one finished
// game adds to them, and their place in the store: one text value per mode, written in one go when a
// game ends, so a kill never leaves half a game counted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "game/core/ClearScore.h"

namespace game {

// What one game counts up while it is played, and adds to its mode's figures when it ends.
struct FinishedGame {
    int score = 0;
    int moves = 0;
    int lines = 0;         // rows and columns cleared
    int areas = 0;         // 3 x 3 areas cleared
    int colourClears = 0;  // single-coloured rows, columns and areas among them

    // Adds what one resolved clear completed.
    void CountClear(const ClearCounts& counts);
};

struct ModeStatistics {
    static constexpr std::size_t kRecentScores = 50;

    int played = 0;
    int best = 0;
    long long totalScore = 0;  // for the mean
    int lines = 0;
    int areas = 0;
    int colourClears = 0;
    int longest = 0;          // the most moves in one game
    std::vector<int> recent;  // the last kRecentScores scores, oldest first

    void Add(const FinishedGame& game);
    // The mean score; 0 before the first game.
    double Mean() const;

    // The stored text; Decode gives nullopt for anything Encode cannot have written.
    std::string Encode() const;
    static std::optional<ModeStatistics> Decode(std::string_view text);

    bool operator==(const ModeStatistics&) const = default;
};

// The figures of a mode as stored ("Statistics_" + mode); none yet when absent, and a damaged record
// reads as none (logged), to be replaced by the next finished game of the mode.
ModeStatistics StoredStatistics(engine::World& world, const std::string& mode);
// Adds a finished game to its mode's stored figures.
void RecordFinishedGame(engine::World& world, const std::string& mode, const FinishedGame& game);

}  // namespace game
