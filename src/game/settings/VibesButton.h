// VibesButton.h: the vibration switch button, shown on the settings and pause screens.
#pragma once

#include "game/settings/SwitchButton.h"

namespace game {

class VibesButton : public SwitchButton {
public:
    engine::Button* btnVibes = nullptr;
    engine::Image* btnVibesImage = nullptr;
    const engine::Picture* VibesOnSprite = nullptr;
    const engine::Picture* VibesOffSprite = nullptr;

protected:
    Parts parts() const override { return {btnVibes, btnVibesImage, VibesOnSprite, VibesOffSprite}; }
    bool IsEnabled() const override;
    engine::Event<bool>* StatusChanged() const override;
    void Toggle() const override;
};

}  // namespace game
