// DailyLayout.h: the day's puzzle's parts of the game-play screen (DailyGame with the game's rules, the
// par beside the score and the practice mark where the paid aids sit in the other modes) and its calendar.
#pragma once

#include "engine/Node.h"

namespace layout {

// Adds DailyGame and its nodes to a DAILY game-play screen; called by the template after the head-up
// display, so DailyGame starts after the tray has dealt or restored its shapes.
void BuildDailyGame(engine::Node& gamePlayScreen);

// The calendar pop-up ("DailyCalendar"), opened from the daily puzzle's card.
engine::Node& BuildDailyCalendar(engine::Node& canvas);

}  // namespace layout
