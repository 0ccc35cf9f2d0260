// DailyResults.h: what the store keeps of each day's puzzle: the day's result (its first game's score and
// the par it was played against), the games started that day, and what follows from them: the medal,
// the streak of days in a row with a result, the date as the puzzle names it.
#pragma once

#include <optional>
#include <string>

#include "engine/Platform.h"
#include "engine/Preferences.h"

namespace game::daily {

enum class Medal { None, Bronze, Silver, Gold };

// Gold at par or above, silver from 75 % of it, bronze from 50 %; none below. A par of 0 gives gold to
// any score.
Medal MedalFor(int score, int par);
// "gold", "silver", "bronze" or "none".
const char* MedalName(Medal medal);
// The language file's tag of a medal's name: "txt-medal-" + its name.
std::string MedalTag(Medal medal);

struct DayResult {
    int score = 0;
    int par = 0;
    Medal medal() const { return MedalFor(score, par); }
    bool operator==(const DayResult&) const = default;
};

// "2026-12-25": the local date as the day's puzzle is named and seeded.
std::string DateText(const engine::LocalDateTime& day);
// The day before `date` ("2026-03-01" -> "2026-02-28"); the text itself when it is no date.
std::string PreviousDate(const std::string& date);

// The day's result: "DailyScore_" + date and "DailyPar_" + date; none until the day's first game ends.
std::optional<DayResult> StoredResult(const engine::Preferences& prefs, const std::string& date);
// Keeps the result of the day's first game; a day that has one keeps it.
void StoreResult(engine::Preferences& prefs, const std::string& date, const DayResult& result);
// "DailyTries_" + date: the games started that day.
int StoredTries(const engine::Preferences& prefs, const std::string& date);
// Counts one more game started that day and returns the count, 1 for the day's first game.
int CountTry(engine::Preferences& prefs, const std::string& date);
// Days in a row with a result up to `today`: today's counts when it has one, and a today still to be
// played does not break the run up to yesterday.
int Streak(const engine::Preferences& prefs, const std::string& today);

}  // namespace game::daily
