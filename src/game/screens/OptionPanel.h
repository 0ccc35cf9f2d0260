// OptionPanel.h: the main menu's row of buttons that lead out of the game or into its pages: settings,
// rate, share, shop and the daily reward. (A messages button has nothing to show on this platform; the
// language button comes with the languages.)
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Node.h"

namespace game {

class OptionPanel : public engine::Behaviour {
public:
    std::string shareLink;             // layout data: the game's store page
    engine::Node* shareNote = nullptr;  // "copied to the clipboard"

    void onDisable() override;

    void OnSettingsButtonPressed();
    void OnRateButtonPressed();
    void OnShopButtonPressed();
    void OnShareButtonPressed();
    void OnDailyRewardButtonPressed();
};

}  // namespace game
