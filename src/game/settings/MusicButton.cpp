// MusicButton.cpp: binds the button to the music switch.
#include "game/settings/MusicButton.h"

#include "game/settings/AudioManager.h"

namespace game {

MusicButton::MusicButton()
    : SwitchButton({&AudioManager::isMusicEnabled, &AudioManager::OnMusicStatusChangedEvent,
                    &AudioManager::ToggleMusicStatus}) {}

}  // namespace game
