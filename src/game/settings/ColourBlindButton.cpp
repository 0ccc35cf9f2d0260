// ColourBlindButton.cpp: binds the button to the colour-blind switch.
#include "game/settings/ColourBlindButton.h"

#include "game/settings/ColourBlindMode.h"

namespace game {

// Ties the shared switch button to ColourBlindMode: reading and toggling go through Instance,
// while StatusChanged uses Find and gives null when there is no mode to listen to.
bool ColourBlindButton::IsEnabled() const { return ColourBlindMode::Instance(world()).isColourBlindEnabled; }
engine::Event<bool>* ColourBlindButton::StatusChanged() const {
    ColourBlindMode* mode = ColourBlindMode::Find(world());
    return mode ? &mode->OnColourBlindStatusChangedEvent : nullptr;
}
void ColourBlindButton::Toggle() const { ColourBlindMode::Instance(world()).ToggleColourBlindStatus(); }

}  // namespace game
