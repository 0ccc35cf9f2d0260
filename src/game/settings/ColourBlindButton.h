// ColourBlindButton.h: the colour-blind switch button, shown on the settings and pause screens.
#pragma once

#include "game/settings/SwitchButton.h"

namespace game {

class ColourBlindButton : public SwitchButton {
public:
    engine::Button* btnColourBlind = nullptr;
    engine::Image* btnColourBlindImage = nullptr;
    const engine::Picture* colourBlindOnSprite = nullptr;
    const engine::Picture* colourBlindOffSprite = nullptr;

protected:
    Parts parts() const override { return {btnColourBlind, btnColourBlindImage, colourBlindOnSprite, colourBlindOffSprite}; }
    bool IsEnabled() const override;
    engine::Event<bool>* StatusChanged() const override;
    void Toggle() const override;
};

}  // namespace game
