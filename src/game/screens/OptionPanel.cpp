// OptionPanel.cpp: the option panel's handlers.
#include "game/screens/OptionPanel.h"

#include "engine/World.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/services/GameInfo.h"
#include "game/services/ShareLink.h"
#include "game/settings/ButtonPress.h"

namespace game {

namespace {
// Answers the menu's row of buttons: once a press is accepted, a handler shows a page held by
// StackManager, hands the store address to the platform, or starts the share sequence. Open()
// quietly skips a page that is not set.
void Open(engine::Node* screen) {
    if (screen) ExtentionMethods::Activate(*screen);
}
}  // namespace

void OptionPanel::onDisable() {
    // A share sequence stops with the panel; its note must not stay up when the menu comes back.
    if (shareNote) shareNote->setActive(false);
}

void OptionPanel::OnSettingsButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    Open(StackManager::Instance(world()).settingsScreen);
}

void OptionPanel::OnRateButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    // Offline, the press has no effect; the rating request opens the same address without this
    // check.
    if (GameController::Instance(world()).isInternetAvailable()) world().platform().openURL(GameInfo::ReviewURL(world()));
}

void OptionPanel::OnShopButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    Open(StackManager::Instance(world()).shopScreen);
}

void OptionPanel::OnShareButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    // Runs on this panel, so it can be cut short at any wait; onDisable() then clears the note.
    startCoroutine(ShareSequence(world(), shareLink, shareNote));
}

void OptionPanel::OnDailyRewardButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    Open(StackManager::Instance(world()).dailyRewardScreen);
}

}  // namespace game
