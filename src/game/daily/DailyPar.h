// DailyPar.h: the par of a day: the bot's game on the day's deal, played with the tray planner tray by
// tray through the rules' turn function, so the work can be spread over frames. The same deal and the
// same planner give every player the same par.
#pragma once

#include <cstdint>

#include "game/core/GameState.h"
#include "game/core/Turn.h"
#include "game/plan/TrayPlanner.h"

namespace game {

class DailyPar {
public:
    // The deal of `seed` under `rules` (whose class count is the day's), `trayCount` trays long.
    DailyPar(const TurnRules& rules, std::uint32_t seed, int trayCount);

    // Plans the tray on the board and plays it out; true once the game is over.
    bool Step();
    // Plays the rest of the game at once.
    void Finish();

    bool done() const { return done_; }
    int score() const { return state_.score; }

private:
    const TurnRules& rules_;
    plan::TrayPlanner planner_;
    GameState state_;
    int trayCount_;
    int trays_ = 1;
    bool done_ = false;
};

}  // namespace game
