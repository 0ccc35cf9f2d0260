// SoundButton.h: the sound-effects switch button, shown on the settings and pause screens.
#pragma once

#include "game/settings/SwitchButton.h"

namespace game {

class SoundButton : public SwitchButton {
public:
    engine::Button* btnSound = nullptr;
    engine::Image* btnSoundImage = nullptr;
    const engine::Picture* soundOnSprite = nullptr;
    const engine::Picture* soundOffSprite = nullptr;

protected:
    Parts parts() const override { return {btnSound, btnSoundImage, soundOnSprite, soundOffSprite}; }
    bool IsEnabled() const override;
    engine::Event<bool>* StatusChanged() const override;
    void Toggle() const override;
};

}  // namespace game
