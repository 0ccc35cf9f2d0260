// VibesButton.cpp: binds the button to the vibration switch.
#include "game/settings/VibesButton.h"

#include "game/settings/AudioManager.h"

namespace game {

bool VibesButton::IsEnabled() const { return AudioManager::Instance(world()).isVibesEnabled; }
engine::Event<bool>* VibesButton::StatusChanged() const {
    AudioManager* audio = AudioManager::Find(world());
    return audio ? &audio->OnVibesStatusChangedEvent : nullptr;
}
void VibesButton::Toggle() const { AudioManager::Instance(world()).ToggleVibesStatus(); }

}  // namespace game
