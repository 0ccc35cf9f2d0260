// Settings.h: the settings screen ("Settings"): besides the switches, the ways to rate the game, choose a
// language, replay the tutorial, see more games and read the privacy policy.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Node.h"

namespace game {

class Settings : public engine::Behaviour {
public:
    std::string privacyURL;  // layout data
    engine::Node* languageScreen = nullptr;

    void OnRateButtonPressed();
    void OnCloseButtonPressed();
    void OnSelectLanguageButtonPressed();
    void OnTutorialButtonPressed();
    void OnMoreGameButtonPressed();
    void OnPrivacyButtonPressed();

    engine::Task TutorialDelay(float delayTime);
};

}  // namespace game
