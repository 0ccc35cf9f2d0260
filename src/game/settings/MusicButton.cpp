// MusicButton.cpp: binds the button to the music switch.
#include "game/settings/MusicButton.h"

#include "game/settings/AudioManager.h"

namespace game {

bool MusicButton::IsEnabled(const AudioManager& audio) const { return audio.isMusicEnabled; }
engine::Event<bool>& MusicButton::StatusChanged(AudioManager& audio) const { return audio.OnMusicStatusChangedEvent; }
void MusicButton::Toggle(AudioManager& audio) const { audio.ToggleMusicStatus(); }

}  // namespace game
