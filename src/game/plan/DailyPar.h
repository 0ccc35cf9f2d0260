// DailyPar.h: the day's par, the score the tray planner makes over the day's whole deal, which the
// day's game shows beside the player's. The planner plays the deal through the game's own turn: the
// same trays, the same clears, no rescue. Pure: the game's rules and the date in, the score out; the
// game plays it a few drops a frame, so that working it out never holds a frame up.
#pragma once

#include <optional>
#include <string_view>

#include "game/core/Turn.h"
#include "game/plan/TrayPlanner.h"

namespace game::daily {

// The rules of the day's deal over the game's own: every new shape draws from kClassCount classes.
TurnRules DealRules(TurnRules rules);

// The planner's game over the day's deal, a drop at a time.
class ParGame {
public:
    // The deal of `seed` under `rules` (the game's own; the deal's are made from them).
    ParGame(const TurnRules& rules, std::uint32_t seed);

    // Plans and plays the next drop; false once the game is over: kTrayCount trays played, nothing fits,
    // or the first ending (the day's game has no rescue).
    bool Step();
    bool over() const { return over_; }
    int score() const { return state_.score; }

private:
    TurnRules deal_;
    plan::TrayPlanner planner_;
    GameState state_;
    std::vector<std::optional<DropShape>> tray_;
    int trays_ = 1;
    bool over_ = false;
};

// The planner's score over the deal of `date` under the game's `rules`: kTrayCount trays, ended early
// when nothing fits; none for a text that is no date.
std::optional<int> Par(const TurnRules& rules, std::string_view date);

}  // namespace game::daily
