// DailyCalendar.h: the daily puzzle's calendar ("DailyCalendar"): the current month with each played
// day's medal, today's state (still to play, in progress, or its result) and the streak of days in a row
// with a result.
#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace game {

class DailyCalendar : public engine::Behaviour {
public:
    engine::Text* txtMonth = nullptr;  // "2026-12"
    engine::Text* txtStreak = nullptr;
    engine::Text* txtToday = nullptr;
    // Six weeks of seven days, Monday first: each day's plate and number.
    std::vector<engine::Image*> dayPlates;
    std::vector<engine::Text*> dayNumbers;
    // Plate colours by medal (none, bronze, silver, gold); a day without a result, and today's ring.
    std::array<engine::Color, 4> medalColours{};
    engine::Color unplayedColour;
    engine::Color todayColour;
    // The day's number: dark on the light metals of a medal's plate, light on the others.
    engine::Color medalNumberColour;
    engine::Color dayNumberColour;

    // The month as it stands at every opening.
    void onEnable() override;
    void OnCloseButtonPressed();

    // Today's line: the day's result and medal once its first game has ended, else whether that game is
    // still to play or in progress. The leaderboard view shows it too.
    static void ShowToday(engine::World& world, engine::Text* text);
};

}  // namespace game
