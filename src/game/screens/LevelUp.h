// LevelUp.h: the level-up screen ("LevelUp"): the new level and its coin bonus, then a tap anywhere to
// continue once the banner has been on screen long enough to be read.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace game {

class LevelUp : public engine::Behaviour {
public:
    engine::Button* backLayerBtn = nullptr;  // covers the whole screen; closes it
    engine::Image* continueImage = nullptr;  // the blinking "tap to continue" hint
    engine::Node* levelUpObj = nullptr;      // the banner
    engine::Text* txtLevel = nullptr;
    engine::Text* txtCoinBonus = nullptr;
    int level = 1;

    void onEnable() override;
    void onDisable() override;

    engine::Task Continue();
    void OnCloseButtonPressed();
    // Offers the rating request after every fifth level, until the player has rated (Review).
    void CheckReview();
};

// The coins paid for leaving the level before `level`, as the screen shows them.
std::string LevelUpCoinBonus(int level);

}  // namespace game
