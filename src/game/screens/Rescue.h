// Rescue.h: the rescue screen ("Rescue"): the lost game offered back for coins or a rewarded video,
// or declined, which ends it.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Text.h"

namespace game {

class Rescue : public engine::Behaviour {
public:
    engine::Text* txtCostRescue = nullptr;
    // What this rescue does, in the words of the tag for the ending's GameOverReason.
    engine::Text* txtMessage = nullptr;
    std::array<std::string, 3> messageTags;

    // Shows the price and what the rescue does, and takes the rescue video's reward while shown.
    void onEnable() override;
    void onDisable() override;  // the offer is over for the game's ending

    // Pays Const::RESCUE_COIN; too few coins opens the coin-shortage screen above this one instead.
    void OnRescueUsingCoins();
    // Asks for the rescue video; once it is earned the adapter reports it, and this screen grants the
    // rescue and closes.
    void OnRescueUsingWatchVideo();
    // Declines: the game ends.
    void OnCloseButtonPressed();
    // The rescue video's outcome (the adapter reports one watched to its end); only a watched one rescues.
    void OnWatchVideoSuccess(bool result);
};

}  // namespace game
