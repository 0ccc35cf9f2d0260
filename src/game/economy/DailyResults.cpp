// DailyResults.cpp: the day's puzzle's stored values, its medal thresholds and its date arithmetic.
#include "game/economy/DailyResults.h"

#include <cstdio>

#include "game/plan/DailyDeal.h"

namespace game::daily {

namespace {

// Reads and writes one day's puzzle under keys that end in its date text, so each day's values
// stand apart. The presence of the score key alone decides whether a day has a result, and
// StoredResult, StoreResult and Streak rest on that. Streak walks backwards through PreviousDate,
// whose output must keep the DateText form or the stored keys would not be found.
constexpr int kMaxStreakDays = 3660;  // a streak is counted back at most ten years

std::string ScoreKey(const std::string& date) { return "DailyScore_" + date; }
std::string ParKey(const std::string& date) { return "DailyPar_" + date; }
std::string TriesKey(const std::string& date) { return "DailyTries_" + date; }

}  // namespace

Medal MedalFor(int score, int par) {
    // In integers, so a score on a threshold gets its medal exactly.
    const long long s = score, p = par;
    if (s >= p) return Medal::Gold;
    // Cross-multiplied instead of divided: with a par of 50, a score of 38 gives 152 against 150
    // and is silver, while 37 gives 148 and falls through to bronze. The wider type keeps these
    // products from overflowing an int.
    if (4 * s >= 3 * p) return Medal::Silver;
    if (2 * s >= p) return Medal::Bronze;
    return Medal::None;
}

const char* MedalName(Medal medal) {
    switch (medal) {
        case Medal::Gold: return "gold";
        case Medal::Silver: return "silver";
        case Medal::Bronze: return "bronze";
        case Medal::None: break;
    }
    return "none";
}

std::string MedalTag(Medal medal) { return std::string("txt-medal-") + MedalName(medal); }

std::string DateText(const engine::LocalDateTime& day) {
    char text[16];
    // The remainders bound the width of each field, so the text fits the buffer whatever the
    // fields hold.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year % 10000, day.month % 100, day.day % 100);
    return text;
}

std::string PreviousDate(const std::string& date) {
    int year = 0, month = 0, day = 0;
    if (date.size() != 10 || std::sscanf(date.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3) return date;
    if (month < 1 || month > 12 || day < 1) return date;
    // For "2026-01-01" the day and then the month reach 0, so the date becomes December of 2025
    // and the day is taken from that month's length: "2025-12-31".
    if (--day == 0) {
        if (--month == 0) {
            month = 12;
            --year;
        }
        day = DaysInMonth(year, month);
    }
    return DateText({year, month, day});
}

std::optional<DayResult> StoredResult(const engine::Preferences& prefs, const std::string& date) {
    if (!prefs.hasKey(ScoreKey(date))) return std::nullopt;
    constexpr int kMax = 1'000'000'000;
    return DayResult{prefs.getInt(ScoreKey(date), 0, 0, kMax), prefs.getInt(ParKey(date), 0, 0, kMax)};
}

void StoreResult(engine::Preferences& prefs, const std::string& date, const DayResult& result) {
    if (prefs.hasKey(ScoreKey(date))) return;
    // The par first: a result is there once its score is, and then it has its par.
    prefs.setInt(ParKey(date), result.par);
    prefs.setInt(ScoreKey(date), result.score);
}

int StoredTries(const engine::Preferences& prefs, const std::string& date) {
    return prefs.getInt(TriesKey(date), 0, 0, 1'000'000);
}

int CountTry(engine::Preferences& prefs, const std::string& date) {
    const int tries = StoredTries(prefs, date) + 1;
    prefs.setInt(TriesKey(date), tries);
    return tries;
}

int Streak(const engine::Preferences& prefs, const std::string& today) {
    std::string day = StoredResult(prefs, today) ? today : PreviousDate(today);
    int streak = 0;
    while (streak < kMaxStreakDays && StoredResult(prefs, day)) {
        ++streak;
        day = PreviousDate(day);
    }
    return streak;
}

}  // namespace game::daily
