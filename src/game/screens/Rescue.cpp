// Rescue.cpp: the rescue screen's price and its three ways out.
#include "game/screens/Rescue.h"

#include <string>

#include "engine/World.h"
#include "game/Const.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"
#include "game/services/AdManager.h"
#include "game/services/BaseAdManager.h"
#include "game/settings/ButtonPress.h"
#include "game/settings/LocalizedText.h"

namespace game {

using ExtentionMethods::Activate;
using ExtentionMethods::Deactivate;

// Offers a lost game back while the screen is shown. Opening it writes the price and the message
// and subscribes to the video reward; hiding it unsubscribes and tells the ending that the offer
// is closed. Coins and video both end in OnRescueDone(), with false for coins and true for the
// video, and declining ends in OnRescueDiscarded().
void Rescue::onEnable() {
    if (txtCostRescue) txtCostRescue->text = std::to_string(Const::RESCUE_COIN);
    // The offer is made for the ending the game has just decided.
    const GamePlay* play = GamePlay::Find(world());
    // The reason's number is the index into messageTags; with no game or no reason decided,
    // OUT_OF_MOVES stands in.
    const auto reason = static_cast<std::size_t>(
        play ? play->ending.reason().value_or(GameOverReason::OUT_OF_MOVES) : GameOverReason::OUT_OF_MOVES);
    // A reason without a tag leaves the message text as it was.
    if (reason < messageTags.size() && !messageTags[reason].empty())
        LocalizationExtention::SetTag(txtMessage, messageTags[reason]);
    BaseAdManager::Instance(world()).OnContinueRewardEarned.subscribe(this, [this] { OnWatchVideoSuccess(true); });
}

void Rescue::onDisable() {
    if (BaseAdManager* ads = BaseAdManager::Find(world())) ads->OnContinueRewardEarned.unsubscribe(this);
    if (GamePlay* play = GamePlay::Find(world())) play->ending.OfferClosed();
}

void Rescue::OnRescueUsingCoins() {
    if (!AcceptButtonPress(world())) return;
    // On a refusal this screen stays open, so the video and the close button remain available.
    if (!CurrencyManager::Instance(world()).deductBalance(Const::RESCUE_COIN)) {
        if (engine::Node* shortage = StackManager::Instance(world()).adsScreen) Activate(*shortage);
        return;
    }
    // The rescue is granted before the screen closes, so the ending hears of it ahead of
    // OfferClosed().
    if (GamePlay* play = GamePlay::Find(world())) play->OnRescueDone(false);
    Deactivate(node(), true);
}

void Rescue::OnRescueUsingWatchVideo() {
    if (!AcceptButtonPress(world())) return;
    // Grants nothing yet: the reward comes through the subscription made in onEnable(), which
    // lasts only while this screen is enabled.
    AdManager::Instance(world()).ShowRewardedContinue();
}

void Rescue::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    Deactivate(node(), true);
    if (GamePlay* play = GamePlay::Find(world())) play->OnRescueDiscarded();
}

void Rescue::OnWatchVideoSuccess(bool result) {
    if (!result) return;
    if (GamePlay* play = GamePlay::Find(world())) play->OnRescueDone(true);
    Deactivate(node(), true);
}

}  // namespace game
