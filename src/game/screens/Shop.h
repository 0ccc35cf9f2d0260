// Shop.h: the shop ("Shop"): the balance and a rewarded video for coins; it stays open while the video plays.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class Shop : public engine::Behaviour {
public:
    void OnAdsButtonPressd();
    void OnCloseButtonPressed();
};

}  // namespace game
