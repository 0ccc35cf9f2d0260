// MusicButton.h: the music switch button, shown on the settings and pause screens.
#pragma once

#include "game/settings/SwitchButton.h"

namespace game {

class MusicButton : public SwitchButton {
public:
    engine::Button* btnMusic = nullptr;
    engine::Image* btnMusicImage = nullptr;
    const engine::Picture* musicOnSprite = nullptr;
    const engine::Picture* musicOffSprite = nullptr;

protected:
    Parts parts() const override { return {btnMusic, btnMusicImage, musicOnSprite, musicOffSprite}; }
    bool IsEnabled() const override;
    engine::Event<bool>* StatusChanged() const override;
    void Toggle() const override;
};

}  // namespace game
