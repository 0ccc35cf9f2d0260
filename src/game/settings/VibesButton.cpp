// VibesButton.cpp: binds the button to the vibration switch.
#include "game/settings/VibesButton.h"

#include "game/settings/AudioManager.h"

namespace game {

VibesButton::VibesButton()
    : SwitchButton({&AudioManager::isVibesEnabled, &AudioManager::OnVibesStatusChangedEvent,
                    &AudioManager::ToggleVibesStatus}) {}

}  // namespace game
