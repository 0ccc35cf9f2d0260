// ColourBlindMode.cpp: reads and stores the colour-blind switch and tells its listeners.
#include "game/settings/ColourBlindMode.h"

#include "game/StoredValues.h"

namespace game {

namespace {
// Unlike the sound switches this one is stored as it reads: it starts off, so an absent key means off.
constexpr const char* kColourBlindKey = "isColourBlindEnabled";
}  // namespace

void ColourBlindMode::awake() {
    if (!RegisterInstance()) return;
    isColourBlindEnabled = StoredFlag(world().prefs(), kColourBlindKey) == 1;
}

void ColourBlindMode::ToggleColourBlindStatus() {
    isColourBlindEnabled = !isColourBlindEnabled;
    world().prefs().setInt(kColourBlindKey, isColourBlindEnabled ? 1 : 0);
    OnColourBlindStatusChangedEvent.raise(isColourBlindEnabled);
}

bool ColourBlindMode::IsEnabled(engine::World& world) {
    const ColourBlindMode* mode = Find(world);
    return mode && mode->isColourBlindEnabled;
}

}  // namespace game
