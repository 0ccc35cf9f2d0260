// OutsideServices.h: the outside services a run talks to, kept in the World (world.state<OutsideServices>()).
// The application installs them before the scene is built; an empty slot means that service is absent.
#pragma once

#include <memory>

#include "engine/Analytics.h"
#include "engine/GameServices.h"

namespace engine {

struct OutsideServices {
    std::shared_ptr<GameServices> gameServices;
    std::shared_ptr<Analytics> analytics;
};

}  // namespace engine
