// DailyCycle.h: the rules of the five-day daily reward as plain functions over the stored texts: whether
// a check-in begins a new day, where it moves the cycle, whether today's reward is still to be received,
// the coins of each day, and the text forms of the login time and the received marks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace game::daily {

inline constexpr int kDays = 5;

// "2026-01-31 18:05:09": the login time as it is stored.
std::string FormatLoginTime(const engine::LocalDateTime& time);
// The calendar date of a stored login time; none when the text is not one.
std::optional<engine::LocalDateTime> ParseLoginDate(const std::string& text);
// Whether the calendar date of `a` is earlier than that of `b` (the time of day does not count).
bool EarlierDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b);

// The received marks: five words "True" or "False" joined by ","; an empty text is five false.
// Word i counts as received only when it is exactly "True".
std::vector<bool> ParseReceiveMarks(const std::string& text);
std::string JoinReceiveMarks(const std::vector<bool>& marks);

// The coins of day `index` (0 to 4) of the cycle; 0 for any other index.
int DayCoin(int index);

// What one check-in does, from the stored values and today's local time.
struct CheckIn {
    bool newDay = false;      // a new day of play began: the index moved and the login time is stored
    int index = -1;           // the index to store (unchanged on the same day)
    bool clearMarks = false;  // the cycle starts again at 0: the received marks are cleared
    bool openScreen = false;  // today's reward is still to be received
};
// `storedTimeReadable` is false when the stored login time was not empty and could not be read: such a
// time begins a new day, so a damaged value can delay the cycle by no more than one step.
CheckIn DecideCheckIn(const std::string& loginTime, int storedIndex, const std::string& receiveMarks,
                      const engine::LocalDateTime& now, bool* storedTimeReadable = nullptr);

}  // namespace game::daily
