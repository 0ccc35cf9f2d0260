// InGameHelp.h: the marker the basic-help hook leaves on a game: the basic help has been offered in it,
// so closing the help pop-up again adds nothing. Its operations are the places a fuller in-game help
// would start and stop; the game has none beyond the help pop-up and the classic overlay.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class InGameHelp : public engine::Behaviour {
public:
    engine::Node* helpObject = nullptr;

    void StartHelp() {}
    void StopHelp() {}
    void ShowBasicHelp() {}
};

}  // namespace game
