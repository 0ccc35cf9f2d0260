// DailyCycle.cpp: the daily reward's day counting, its stored text forms and its coins.
#include "game/economy/DailyCycle.h"

#include <cstdio>
#include <sstream>
#include <tuple>

#include "game/Const.h"

namespace game::daily {

std::string FormatLoginTime(const engine::LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::optional<engine::LocalDateTime> ParseLoginDate(const std::string& text) {
    engine::LocalDateTime date;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &date.year, &date.month, &date.day, &consumed) != 3)
        return std::nullopt;
    // Only the date is read; what follows must be nothing or the time of day after a separator.
    if (consumed != 10 || (text.size() > 10 && text[10] != ' ' && text[10] != 'T')) return std::nullopt;
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
    return date;
}

bool EarlierDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

std::vector<bool> ParseReceiveMarks(const std::string& text) {
    std::vector<bool> marks(kDays, false);
    if (text.empty()) return marks;
    std::istringstream words(text);
    std::string word;
    for (int i = 0; i < kDays && std::getline(words, word, ','); ++i) marks[i] = word == "True";
    return marks;
}

std::string JoinReceiveMarks(const std::vector<bool>& marks) {
    std::string text;
    for (std::size_t i = 0; i < marks.size(); ++i) text += (i ? "," : "") + std::string(marks[i] ? "True" : "False");
    return text;
}

int DayCoin(int index) {
    constexpr int kCoins[kDays] = {Const::DAILY_REWARD_COIN_1, Const::DAILY_REWARD_COIN_2, Const::DAILY_REWARD_COIN_3,
                                   Const::DAILY_REWARD_COIN_4, Const::DAILY_REWARD_COIN_5};
    return index >= 0 && index < kDays ? kCoins[index] : 0;
}

CheckIn DecideCheckIn(const std::string& loginTime, int storedIndex, const std::string& receiveMarks,
                      const engine::LocalDateTime& now, bool* storedTimeReadable) {
    const std::optional<engine::LocalDateTime> last = loginTime.empty() ? std::nullopt : ParseLoginDate(loginTime);
    if (storedTimeReadable) *storedTimeReadable = loginTime.empty() || last.has_value();

    CheckIn result;
    result.index = storedIndex;
    // Days are counted per day of play: a skipped day neither breaks nor advances the cycle, and a clock
    // set back begins no day until the date passes the stored one.
    if (!last || EarlierDate(*last, now)) {
        result.newDay = true;
        result.index = storedIndex + 1;
        if (result.index >= kDays) {
            result.index = 0;
            result.clearMarks = true;
        }
        result.openScreen = true;
        return result;
    }
    // A mark that is missing (a short or damaged text) is a day not received, as the screen reads it.
    result.openScreen = receiveMarks.empty() || storedIndex < 0 || storedIndex >= kDays ||
                        !ParseReceiveMarks(receiveMarks)[storedIndex];
    return result;
}

}  // namespace game::daily
