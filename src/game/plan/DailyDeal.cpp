// DailyDeal.cpp: checking the date text and hashing it into the day's seed, and the calendar's month
// lengths the check uses.
#include "game/plan/DailyDeal.h"

namespace game::daily {

namespace {

// Checks a date text and hashes it into a seed. SeedOfDate has IsDate test the layout and, through
// Digits and DaysInMonth, the calendar day; the hash then runs over the characters themselves, not
// the parsed numbers.
bool Digits(std::string_view text, int& out) {
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

bool IsDate(std::string_view date) {
    int year = 0, month = 0, day = 0;
    // The length test comes first, so the indexing and the substrings below stay inside the text.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    if (!Digits(date.substr(0, 4), year) || !Digits(date.substr(5, 2), month) || !Digits(date.substr(8, 2), day))
        return false;
    // The month's range is tested before DaysInMonth uses it as an index into its table.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // So 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<std::uint32_t> SeedOfDate(std::string_view date) {
    if (!IsDate(date)) return std::nullopt;
    std::uint32_t h = 2166136261u;
    for (char c : date) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

}  // namespace game::daily
