// DailyLayout.cpp: the day's puzzle's parts of the game-play screen.
#include "layout/DailyLayout.h"

#include "engine/Text.h"
#include "game/daily/DailyGame.h"
#include "game/hud/GamePlayUI.h"
#include "layout/GamePlayTemplate.h"
#include "layout/Widgets.h"

namespace layout {

void BuildDailyGame(engine::Node& gamePlayScreen) {
    auto& daily = gamePlayScreen.add<game::DailyGame>();
    daily.rules = GamePlayRules();

    // Right of the score, where the other modes show the difficulty of the level.
    if (engine::Node* top = gamePlayScreen.find("TopPanel")) {
        engine::Node& par = panel(*top, "Par", {250, -2}, {170, 46}, palette::card);
        daily.txtPar = &boldText(par, "Value", "txt-par-preparing", {0, 0}, {160, 40}, 24, palette::accent);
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
    boldText(practice, "Caption", "txt-practice", {0, 0}, {180, 48}, 26, palette::onColour);
    practice.setActive(false);
    daily.practiceMark = &practice;
}

}  // namespace layout
