// DailyDeal.h: the day's deal, the same game for every player on a date: its seed comes from the local
// date alone, by a hash written out below so that any build on any device computes the same one, and
// its length and colouring are fixed, so that nothing of the player (level, device, build) enters it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::daily {

// The day's game is this many trays long.
inline constexpr int kTrayCount = 20;
// Every new shape draws from the three classes from the first tray on, whatever the player's level.
inline constexpr int kClassCount = 3;

// The seed of the deal of `date`, a local date written "YYYY-MM-DD" (a real day of the Gregorian
// calendar, four-digit year); none for any other text. The hash, for anyone porting it:
//   h = 2166136261 (FNV-1a 32, offset basis); for each of the ten bytes b of the text:
//       h = (h XOR b) * 16777619, modulo 2^32;
//   then the finaliser of MurmurHash3, modulo 2^32:
//       h ^= h >> 16; h *= 0x85EBCA6B; h ^= h >> 13; h *= 0xC2B2AE35; h ^= h >> 16.
// The seed is h; it seeds the game's random streams as any other seed does. Changing any step
// changes every day's deal.
std::optional<std::uint32_t> SeedOfDate(std::string_view date);

// The days of `month` (1 to 12) of `year` in the Gregorian calendar.
int DaysInMonth(int year, int month);

}  // namespace game::daily
