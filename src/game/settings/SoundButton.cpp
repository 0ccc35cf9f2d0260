// SoundButton.cpp: binds the button to the sound switch.
#include "game/settings/SoundButton.h"

#include "game/settings/AudioManager.h"

namespace game {

bool SoundButton::IsEnabled(const AudioManager& audio) const { return audio.isSoundEnabled; }
engine::Event<bool>& SoundButton::StatusChanged(AudioManager& audio) const { return audio.OnSoundStatusChangedEvent; }
void SoundButton::Toggle(AudioManager& audio) const { audio.ToggleSoundStatus(); }

}  // namespace game
