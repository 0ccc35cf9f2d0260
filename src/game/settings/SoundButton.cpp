// SoundButton.cpp: binds the button to the sound switch.
#include "game/settings/SoundButton.h"

#include "game/settings/AudioManager.h"

namespace game {

bool SoundButton::IsEnabled() const { return AudioManager::Instance(world()).isSoundEnabled; }
engine::Event<bool>* SoundButton::StatusChanged() const {
    AudioManager* audio = AudioManager::Find(world());
    return audio ? &audio->OnSoundStatusChangedEvent : nullptr;
}
void SoundButton::Toggle() const { AudioManager::Instance(world()).ToggleSoundStatus(); }

}  // namespace game
