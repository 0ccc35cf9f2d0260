// GamePlayTemplate.h: the "GamePlay" screen template: board, tray, effect panels, score and head-up display.
#pragma once

#include "engine/World.h"

namespace layout {

// Registers the template "GamePlay" (and the shape catalogues it uses) with the world.
void RegisterGamePlayTemplate(engine::World& world);

}  // namespace layout
