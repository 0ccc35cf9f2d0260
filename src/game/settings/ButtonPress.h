// ButtonPress.h: what every button handler does before it acts: the input gate, then the click sound.
#pragma once

#include "engine/World.h"

namespace game {

// True when the press gets through the input gate (locking input for 0.25 s); the click has then played.
// A refused press plays nothing and the handler does nothing.
bool AcceptButtonPress(engine::World& world);

}  // namespace game
