// MoreGames.h: the links to the maker's other games, opened from the quit confirmation and from the
// more-games screen ("MoreGame"), which lists them.
#pragma once

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace game {

// Opens GameInfo.moreGameURL[index]; an index outside the list opens nothing.
void OpenMoreGame(engine::World& world, int index);

class MoreGame : public engine::Behaviour {
public:
    void OnMoreGameButtonPressed(int index);
    void OnCloseButtonPressed();
};

}  // namespace game
