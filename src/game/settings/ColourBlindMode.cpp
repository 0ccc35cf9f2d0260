// ColourBlindMode.cpp: reads and stores the colour-blind switch and tells its listeners.
#include "game/settings/ColourBlindMode.h"

#include "game/StoredValues.h"

namespace game {

// Reads the stored switch at awake and keeps field and store in step: a toggle changes the field,
// stores it and then raises the event, so that listeners find the new state in both places.
void ColourBlindMode::awake() {
    if (!RegisterInstance()) return;
    isColourBlindEnabled = ReadFlag(world().prefs(), StoredFlag::ColourBlind);
}

void ColourBlindMode::ToggleColourBlindStatus() {
    isColourBlindEnabled = !isColourBlindEnabled;
    StoreFlag(world().prefs(), StoredFlag::ColourBlind, isColourBlindEnabled);
    OnColourBlindStatusChangedEvent.raise(isColourBlindEnabled);
}

bool ColourBlindMode::IsEnabled(engine::World& world) {
    const ColourBlindMode* mode = Find(world);
    return mode && mode->isColourBlindEnabled;
}

}  // namespace game
