// GamePlayTemplate.h: the "GamePlay" screen template: board, tray, effect panels, score and head-up display.
#pragma once

#include "engine/World.h"
#include "game/core/Turn.h"

namespace layout {

// The rules of the game-play screen's games (board, tray, rescues and the normal catalogue), for
// playing them without making the screen.
game::TurnRules GamePlayRules();

// Registers the template "GamePlay" (and the shape catalogues it uses) with the world.
void RegisterGamePlayTemplate(engine::World& world);

}  // namespace layout
