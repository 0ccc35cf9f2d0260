// GamePlayTemplate.h: the "GamePlay" screen template: board, tray, effect panels, score and head-up display.
#pragma once

#include "engine/World.h"
#include "game/core/Turn.h"

namespace layout {

// The rules of the game-play screen's games (board, tray, rescues, countdown and the normal catalogue):
// the screen is built from them, and the bot and the planners play them without making it.
const game::TurnRules& GamePlayRules();

// Registers the template "GamePlay" (and the shape catalogues it uses) with the world.
void RegisterGamePlayTemplate(engine::World& world);

}  // namespace layout
