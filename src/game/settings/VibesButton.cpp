// VibesButton.cpp: binds the button to the vibration switch.
#include "game/settings/VibesButton.h"

#include "game/settings/AudioManager.h"

namespace game {

bool VibesButton::IsEnabled(const AudioManager& audio) const { return audio.isVibesEnabled; }
engine::Event<bool>& VibesButton::StatusChanged(AudioManager& audio) const { return audio.OnVibesStatusChangedEvent; }
void VibesButton::Toggle(AudioManager& audio) const { audio.ToggleVibesStatus(); }

}  // namespace game
