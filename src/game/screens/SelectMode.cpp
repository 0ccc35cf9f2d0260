// SelectMode.cpp: which mode cards show, their figures, and starting a game straight from one (no fade).
#include "game/screens/SelectMode.h"

#include <string>

#include "engine/World.h"
#include "game/StoredValues.h"

#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/services/GameInfo.h"
#include "game/settings/ButtonPress.h"

namespace game {

const char* SelectMode::ButtonName(GameMode mode) {
    switch (mode) {
        case GameMode::CLASSIC: return "btn-classic";
        case GameMode::TIMED: return "btn-timed";
        case GameMode::BLAST: return "btn-blast";
        case GameMode::ADVANCE: return "btn-advance";
        case GameMode::CHALLENGE: return "btn-challenge";
        case GameMode::DAILY: return "btn-daily-puzzle";
        case GameMode::TUTORIAL: return nullptr;
    }
    return nullptr;
}

void SelectMode::awake() { SetUpModeSelection(); }

void SelectMode::onEnable() {
    const engine::Preferences& prefs = world().prefs();
    for (const ModeFigures& figures : modeFigures) {
        const std::string mode = ModeName(figures.mode);
        if (figures.txtBestScore) figures.txtBestScore->text = std::to_string(StoredBestScore(prefs, mode));
        if (figures.txtLevel) figures.txtLevel->text = std::to_string(StoredLevel(prefs, mode));
    }
}

void SelectMode::SetUpModeSelection() {
    if (!mainContent) return;
    // In list order, so that the last entry of a mode wins; buttons without an entry keep their state.
    for (const GameModesInfo& info : GameInfo::Instance(world()).gameModesInfo) {
        const char* name = ButtonName(info.gameMode);
        if (!name) continue;
        if (engine::Node* button = mainContent->find(name)) button->setActive(info.isActive);
    }
}

void SelectMode::StartMode(GameMode mode) {
    if (!AcceptButtonPress(world())) return;
    GameController::gameMode(world()) = mode;
    StackManager& stack = StackManager::Instance(world());
    stack.ActivateGamePlay();
    if (stack.mainMenu) ExtentionMethods::Deactivate(*stack.mainMenu, true);
    // The pop-up closes with the menu; left open it would linger behind the menu on the way home.
    ExtentionMethods::Deactivate(node(), true);
}

void SelectMode::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
