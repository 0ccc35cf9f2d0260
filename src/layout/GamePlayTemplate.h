// GamePlayTemplate.h: the "GamePlay" screen template: board, tray, effect panels, score and head-up display.
#pragma once

#include "engine/World.h"

namespace layout {

// The rules' settings of the game-play screen, for playing the rules without making the screen.
struct RulesSettings {
    int rows = 0;
    int columns = 0;
    int areaSize = 0;
    int slotCount = 0;
    int blockTypeCount = 0;
    bool keepFilledAlways = false;
    int shapeBlockPoolCount = 0;
};
RulesSettings GamePlayRules();

// Registers the template "GamePlay" (and the shape catalogues it uses) with the world.
void RegisterGamePlayTemplate(engine::World& world);

}  // namespace layout
