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

    MusicButton();

protected:
    Parts parts() const override { return {btnMusic, btnMusicImage, musicOnSprite, musicOffSprite}; }
};

}  // namespace game
