// GameStatistics.cpp: adding a finished game to its mode's figures, and their stored text:
// "played best total lines areas colourClears longest;score,score,...".
#include "game/score/GameStatistics.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace game {

namespace {

// Counters stop at the top of their range instead of wrapping round to a negative figure.
int Plus(int a, long long b) { return static_cast<int>(std::min<long long>(static_cast<long long>(a) + b, INT_MAX)); }

// One non-negative integer from the front of `text`, up to `end`; false for anything else.
template <class T>
bool Take(std::string_view& text, char end, T& out) {
    // A string_view need not end in a null character, so from_chars is given both ends of the
    // text.
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    // from_chars skips no leading spaces and reports a number too large for T as an error, so " 5"
    // and an overflowing figure are both refused.
    if (ec != std::errc() || ptr == first || out < 0) return false;
    // The separator may be missing only where the text ends. From "12 7" with a space as `end`, 12
    // is taken and "7" is left.
    if (ptr != last) {
        if (*ptr != end) return false;
        ++ptr;
    }
    // The text is shortened only on success.
    text.remove_prefix(static_cast<std::size_t>(ptr - first));
    return true;
}

// Reading and writing both use this key; a changed prefix would leave the stored figures behind.
std::string Key(const std::string& mode) { return "Statistics_" + mode; }

}  // namespace

void FinishedGame::CountClear(const ClearCounts& counts) {
    // Widened before adding, so that the sum cannot overflow before Plus caps it. Two rows and one
    // column add 3.
    lines = Plus(lines, static_cast<long long>(counts.rows) + counts.columns);
    areas = Plus(areas, counts.areas);
    colourClears = Plus(colourClears, static_cast<long long>(counts.singleRows) + counts.singleColumns + counts.singleAreas);
}

void ModeStatistics::Add(const FinishedGame& game) {
    played = Plus(played, 1);
    best = std::max(best, game.score);
    // A negative score adds nothing, so the total never falls. The cap at half the range leaves
    // room to add any int without overflow.
    totalScore = std::min<long long>(totalScore + std::max(game.score, 0), LLONG_MAX / 2);
    lines = Plus(lines, game.lines);
    areas = Plus(areas, game.areas);
    colourClears = Plus(colourClears, game.colourClears);
    longest = std::max(longest, game.moves);
    recent.push_back(game.score);
    // The 51st score pushes out the oldest, at the front.
    if (recent.size() > kRecentScores) recent.erase(recent.begin(), recent.end() - kRecentScores);
}

double ModeStatistics::Mean() const { return played > 0 ? static_cast<double>(totalScore) / played : 0.0; }

std::string ModeStatistics::Encode() const {
    std::string out;
    for (long long v : {static_cast<long long>(played), static_cast<long long>(best), totalScore,
                        static_cast<long long>(lines), static_cast<long long>(areas),
                        static_cast<long long>(colourClears), static_cast<long long>(longest)})
        out += std::to_string(v) + ' ';
    // Replaces the space after the seventh figure, giving for instance "3 120 250 9 2 1
    // 40;80,50,120".
    out.back() = ';';
    for (std::size_t i = 0; i < recent.size(); ++i) out += (i ? "," : "") + std::to_string(recent[i]);
    return out;
}

std::optional<ModeStatistics> ModeStatistics::Decode(std::string_view text) {
    ModeStatistics s;
    // The order must match Encode, as the figures carry no names.
    if (!Take(text, ' ', s.played) || !Take(text, ' ', s.best) || !Take(text, ' ', s.totalScore) ||
        !Take(text, ' ', s.lines) || !Take(text, ' ', s.areas) || !Take(text, ' ', s.colourClears))
        return std::nullopt;
    // The last figure ends at the ';' before the scores; a record without scores ends with it.
    if (text.empty() || !Take(text, ';', s.longest)) return std::nullopt;
    // Take swallows the comma after a score, so the loop below would accept "80," as complete.
    if (!text.empty() && text.back() == ',') return std::nullopt;
    while (!text.empty()) {
        int score = 0;
        if (!Take(text, ',', score)) return std::nullopt;
        s.recent.push_back(score);
    }
    // There cannot be more recent scores than games played, nor a total without a game.
    const bool consistent = s.recent.size() <= kRecentScores && s.recent.size() <= static_cast<std::size_t>(s.played) &&
                            (s.played > 0 || s.totalScore == 0);
    if (!consistent) return std::nullopt;
    return s;
}

ModeStatistics StoredStatistics(engine::World& world, const std::string& mode) {
    const std::string key = Key(mode);
    // A mode with no record yet returns here, so that the warning below is kept for damaged text.
    if (!world.prefs().hasKey(key)) return {};
    const std::string text = world.prefs().getString(key);
    if (std::optional<ModeStatistics> stored = ModeStatistics::Decode(text)) return *stored;
    world.log(engine::LogLevel::Warning, "The statistics of " + mode + " could not be read ('" + text +
                                                 "'); they start again with the next game.");
    return {};
}

// Each call counts one more game played, so it must run once per finished game.
void RecordFinishedGame(engine::World& world, const std::string& mode, const FinishedGame& game) {
    ModeStatistics figures = StoredStatistics(world, mode);
    figures.Add(game);
    world.prefs().setString(Key(mode), figures.Encode());
}

}  // namespace game
