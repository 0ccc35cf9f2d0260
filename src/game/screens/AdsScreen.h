// AdsScreen.h: the coin-shortage screen ("Ads"), opened when an aid costs more than the balance: it offers
// a rewarded video for coins.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class AdsScreen : public engine::Behaviour {
public:
    void OnAdsButtonPressed();  // closes the screen, then asks for the video
    void OnCloseButtonPressed();
};

}  // namespace game
