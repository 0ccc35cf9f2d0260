// ThemeButton.h: the dark-theme switch button ("btn-theme"), shown on the settings and pause screens; it
// toggles without the click sound.
#pragma once

#include "game/settings/SwitchButton.h"

namespace game {

class ThemeButton : public SwitchButton {
public:
    engine::Button* btnTheme = nullptr;
    engine::Image* btnThemeImage = nullptr;
    const engine::Picture* nightModeOnSprite = nullptr;
    const engine::Picture* nightModeOffSprite = nullptr;

protected:
    Parts parts() const override { return {btnTheme, btnThemeImage, nightModeOnSprite, nightModeOffSprite}; }
    bool IsEnabled() const override;
    engine::Event<bool>* StatusChanged() const override;
    void Toggle() const override;
    bool ClicksWhenPressed() const override { return false; }
};

}  // namespace game
