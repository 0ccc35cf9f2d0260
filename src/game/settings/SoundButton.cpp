// SoundButton.cpp: binds the button to the sound switch.
#include "game/settings/SoundButton.h"

#include "game/settings/AudioManager.h"

namespace game {

SoundButton::SoundButton()
    : SwitchButton({&AudioManager::isSoundEnabled, &AudioManager::OnSoundStatusChangedEvent,
                    &AudioManager::ToggleSoundStatus}) {}

}  // namespace game
