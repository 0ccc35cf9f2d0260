// GameTypes.cpp: names of the game modes.
#include "game/GameTypes.h"

namespace game {

namespace {
// Both lookups scan this table, so a mode without an entry gets the fallback name and cannot be
// parsed back.
constexpr struct { GameMode mode; const char* name; } kModes[] = {
    {GameMode::CLASSIC, "CLASSIC"}, {GameMode::TIMED, "TIMED"},         {GameMode::BLAST, "BLAST"},
    {GameMode::ADVANCE, "ADVANCE"}, {GameMode::CHALLENGE, "CHALLENGE"}, {GameMode::TUTORIAL, "TUTORIAL"},
    {GameMode::DAILY, "DAILY"},
};
}  // namespace

const char* ModeName(GameMode mode) {
    for (const auto& m : kModes)
        if (m.mode == mode) return m.name;
    return "CLASSIC";
}

// The match is exact and case-sensitive; for an unknown name `out` keeps the value it came with.
bool ParseModeName(const std::string& name, GameMode& out) {
    for (const auto& m : kModes)
        if (name == m.name) {
            out = m.mode;
            return true;
        }
    return false;
}

}  // namespace game
