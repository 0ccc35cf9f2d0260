// MusicButton.cpp: binds the button to the music switch.
#include "game/settings/MusicButton.h"

#include "game/settings/AudioManager.h"

namespace game {

bool MusicButton::IsEnabled() const { return AudioManager::Instance(world()).isMusicEnabled; }
engine::Event<bool>* MusicButton::StatusChanged() const {
    AudioManager* audio = AudioManager::Find(world());
    return audio ? &audio->OnMusicStatusChangedEvent : nullptr;
}
void MusicButton::Toggle() const { AudioManager::Instance(world()).ToggleMusicStatus(); }

}  // namespace game
