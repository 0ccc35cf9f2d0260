// GameModeData.h: a label the layout may put on a mode's button; it carries no behaviour.
#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

class GameModeData : public engine::Component {
public:
    std::string GameModeName;
};

}  // namespace game
