// DailyPar.h: the day's par, the score the tray planner makes over the day's whole deal, which the
// day's game shows beside the player's. The planner plays the deal through the game's own turn: the
// same trays, the same clears, no rescue. Pure: the game's rules and the date in, the score out.
#pragma once

#include <optional>
#include <string_view>

#include "game/core/Turn.h"

namespace game::daily {

// The rules of the day's deal over the game's own: every new shape draws from kClassCount classes.
TurnRules DealRules(TurnRules rules);

// The planner's score over the deal of `date` under the game's `rules`: kTrayCount trays, ended early
// when nothing fits; none for a text that is no date.
std::optional<int> Par(const TurnRules& rules, std::string_view date);

}  // namespace game::daily
