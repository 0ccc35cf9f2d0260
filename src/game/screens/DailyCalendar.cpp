// DailyCalendar.cpp: filling the month's days from the stored results.
#include "game/screens/DailyCalendar.h"

#include <cstdio>

#include "engine/World.h"
#include "game/economy/DailyResults.h"
#include "game/frame/ExtentionMethods.h"
#include "game/settings/ButtonPress.h"
#include "game/settings/LocalizationManager.h"
#include "game/settings/LocalizedText.h"

namespace game {

namespace {

// Each time the calendar opens, onEnable takes the platform's local date, lays the month out on
// the row of plates and looks up the stored result of each day. DaysIn and Weekday supply the two
// numbers the layout needs: how many days to show and how many plates to leave empty before the
// 1st. ShowToday writes the line on today's state and is static, so it depends only on the world
// and the text it is given.
int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

// 0 for Monday ... 6 for Sunday (Sakamoto's method).
int Weekday(int year, int month, int day) {
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as months of the year before, so that a leap day affects only the
    // dates after it.
    if (month < 3) --year;
    const int sunday0 = (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
    // Turns Sunday = 0 into Monday = 0; adding 6 instead of taking 1 off keeps Sunday from going
    // negative. 1 December 2026 gives 2522 % 7 = 2, then 1, a Tuesday.
    return (sunday0 + 6) % 7;
}

}  // namespace

void DailyCalendar::onEnable() {
    const engine::LocalDateTime now = world().platform().localNow();
    const engine::Preferences& prefs = world().prefs();
    const std::string today = daily::DateText(now);
    if (txtMonth) txtMonth->text = today.substr(0, 7);
    LocalizationExtention::SetTag(txtStreak, "txt-daily-streak",
                                  {{"{n}", std::to_string(daily::Streak(prefs, today))}});

    ShowToday(world(), txtToday);

    const int first = Weekday(now.year, now.month, 1);
    const int days = DaysIn(now.year, now.month);
    // Stops at the shorter of the two lists, so a layout with unequal counts is not read past its
    // end.
    for (std::size_t i = 0; i < dayPlates.size() && i < dayNumbers.size(); ++i) {
        // With the 1st on a Tuesday, first is 1: plate 0 gets day 0 and is hidden, plate 1 gets
        // day 1.
        const int day = static_cast<int>(i) - first + 1;
        const bool inMonth = day >= 1 && day <= days;
        dayPlates[i]->node().setActive(inMonth);
        if (!inMonth) continue;
        const std::string date = daily::DateText({now.year, now.month, day});
        dayNumbers[i]->text = std::to_string(day);
        const std::optional<daily::DayResult> played = daily::StoredResult(prefs, date);
        // A stored result goes before the mark for today, so today's plate changes to its medal
        // colour once it has one. The medal's value is the index into the four colours.
        dayPlates[i]->color = played ? medalColours[static_cast<std::size_t>(played->medal())]
                              : day == now.day ? todayColour
                                               : unplayedColour;
        dayNumbers[i]->color = played ? medalNumberColour : dayNumberColour;
    }
}

void DailyCalendar::ShowToday(engine::World& world, engine::Text* text) {
    const engine::Preferences& prefs = world.prefs();
    const std::string today = daily::DateText(world.platform().localNow());
    const std::optional<daily::DayResult> result = daily::StoredResult(prefs, today);
    // The result is looked at first; stored tries matter only while there is none, and then tell a
    // game in progress from one not yet begun.
    if (result)
        LocalizationExtention::SetTag(
            text, "txt-daily-today-done",
            {{"{score}", std::to_string(result->score)},
             {"{medal}", LocalizationManager::TextFor(world, daily::MedalTag(result->medal()))}});
    else
        LocalizationExtention::SetTag(text, daily::StoredTries(prefs, today) > 0 ? "txt-daily-today-playing"
                                                                                  : "txt-daily-today-open");
}

void DailyCalendar::OnCloseButtonPressed() {
    if (AcceptButtonPress(world())) ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
