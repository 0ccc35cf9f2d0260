// DailyLayout.cpp: the day's puzzle's parts of the game-play screen.
#include "layout/DailyLayout.h"

#include "engine/Text.h"
#include "game/board/GameBoardGenerator.h"
#include "game/daily/DailyGame.h"
#include "game/frame/ScreenTable.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/GamePlay.h"
#include "game/save/GameProgressManager.h"
#include "game/score/ScoreManager.h"
#include "game/screens/DailyCalendar.h"
#include "game/tray/BlockShapeSpawner.h"
#include "layout/GamePlayTemplate.h"
#include "layout/Art.h"
#include "layout/Widgets.h"
#include "layout/WindowParts.h"

namespace layout {

using game::Screen;
using game::ScreenName;

void BuildDailyGame(engine::Node& gamePlayScreen) {
    auto& daily = gamePlayScreen.add<game::DailyGame>();
    daily.rules = GamePlayRules();
    // The day's game and the save are handed what they keep of the game from the screen's own parts.
    const auto* board = gamePlayScreen.get<game::GameBoardGenerator>();
    const auto* play = gamePlayScreen.get<game::GamePlay>();
    if (board) daily.resumedGame = [board] { return board->previousSessionData.get(); };
    if (play)
        daily.figuresSoFar = [play] {
            game::FinishedGame figures = play->gameFigures;
            figures.score = play->State().score;
            figures.moves = play->State().MoveCount;
            return figures;
        };
    if (auto* progress = gamePlayScreen.get<game::GameProgressManager>())
        progress->dailyDeal = [&daily](const game::GameState& game) { return daily.SaveDeal(game); };

    // Right of the score, where the other modes show the difficulty of the level.
    if (engine::Node* top = gamePlayScreen.find("TopPanel")) {
        engine::Node& par = panel(*top, "Par", {250, -2}, {170, 46}, palette::card);
        daily.txtPar = &boldText(par, "Value", "txt-par-preparing", {0, 0}, {160, 40}, type::kSmall, palette::accent);
    }
    // No undo, exchange or hint, so that every player's score is their own on the same shapes; and the level's
    // difficulty marks say nothing of a deal that is the same at every level.
    for (const char* aid : {"btn-undo-block", "btn-change-block-container", "btn-hint", "HardMark", "VeryHardMark"})
        if (engine::Node* n = gamePlayScreen.findDeep(aid)) n->setActive(false);
    if (auto* hud = gamePlayScreen.get<game::GamePlayUI>()) {
        daily.txtMode = hud->txtGameMode;
        hud->objHardMark = nullptr;
        hud->objVeryHardMark = nullptr;
    }
    // Where the paid aids sit in the other modes, a practice says what it is.
    engine::Node& practice = panel(gamePlayScreen, "PracticeMark", {242, -572}, {190, 56}, palette::secondary);
    boldText(practice, "Caption", "txt-practice", {0, 0}, {180, 48}, type::kSmall, palette::onColour);
    practice.setActive(false);
    daily.practiceMark = &practice;
}

engine::Node& BuildDailyCalendar(engine::Node& canvas) {
    constexpr float kDay = 68;
    constexpr float kDayPitch = kDay + space::kS;
    constexpr int kWeeks = 6;
    engine::Node& window = popup(canvas, ScreenName(Screen::DailyCalendar), {620, 0});
    engine::Node& root = *window.parent();
    auto& calendar = root.add<game::DailyCalendar>();
    windowTitle(window, "txt-daily-calendar");
    closeButton(window, [&calendar] { calendar.OnCloseButtonPressed(); });
    Column column = underTitle(window);
    calendar.txtMonth =
        &boldText(window, "Month", "", {0, column.next(56, space::kS)}, {400, 56}, type::kLead, palette::windowText);
    // The weeks start on Monday.
    const char* weekdays[] = {"txt-weekday-mon", "txt-weekday-tue", "txt-weekday-wed", "txt-weekday-thu",
                              "txt-weekday-fri", "txt-weekday-sat", "txt-weekday-sun"};
    constexpr float kWeekday = 32;
    const float weekdaysY = column.next(kWeekday, space::kM);
    for (int i = 0; i < 7; ++i)
        boldText(window, std::string("Weekday-") + std::to_string(i), weekdays[i], {(i - 3) * kDayPitch, weekdaysY},
                 {kDay, kWeekday}, type::kTag, palette::muted);
    const float firstWeek = column.next(kWeeks * kDayPitch - space::kS, space::kS) + (kWeeks - 1) * kDayPitch / 2;
    for (int i = 0; i < 7 * kWeeks; ++i) {
        const engine::Vec2 at{(i % 7 - 3) * kDayPitch, firstWeek - static_cast<float>(i / 7) * kDayPitch};
        engine::Node& day = node(window, "Day-" + std::to_string(i), at, {kDay, kDay});
        calendar.dayPlates.push_back(&themedImage(day, &Art::shared().get("panel"), Fixed(engine::Color::white())));
        // The plates are the calendar's own colours in either theme, and so are the numbers on them.
        calendar.dayNumbers.push_back(
            &boldText(day, "Number", "", {0, 0}, {kDay - space::kXs, 48}, type::kNote, Fixed(palette::onColour.color)));
    }
    calendar.medalColours = {palette::muted.color, engine::Color{0.80f, 0.52f, 0.30f, 1}, engine::Color{0.70f, 0.74f, 0.80f, 1},
                             palette::accent.color};
    calendar.medalNumberColour = palette::card.color;
    calendar.dayNumberColour = palette::onColour.color;
    calendar.unplayedColour = palette::card.color;
    calendar.todayColour = palette::primary.color;
    calendar.txtToday = &boldText(window, "Today", "txt-daily-today-open", {0, column.next(48, space::kXl)}, {560, 48},
                                  type::kNote, palette::windowText, false);
    calendar.txtStreak = &boldText(window, "Streak", "txt-daily-streak", {0, column.next(48, space::kS)}, {560, 48},
                                   type::kNote, palette::accent);
    fitToColumn(window, column);
    return root;
}

}  // namespace layout
