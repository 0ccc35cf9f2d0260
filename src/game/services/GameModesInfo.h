// GameModesInfo.h: one entry of the mode list the layout gives: whether a mode's button is offered.
#pragma once

#include <string>

#include "game/GameTypes.h"

namespace game {

struct GameModesInfo {
    std::string modeName;
    GameMode gameMode = GameMode::CLASSIC;
    int modeIndex = 0;
    bool isActive = true;
};

}  // namespace game
