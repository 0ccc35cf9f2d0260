// GameController.h: the current game mode of the process, the display's aspect, frame rate, reachability, quit.
#pragma once

#include "engine/Node.h"
#include "game/GameTypes.h"
#include "game/frame/Singleton.h"

namespace game {

class GameController : public Singleton<GameController> {
public:
    float screenAspect = 1.775f;
    engine::Node* UICanvas = nullptr;  // where created screens are placed; set by the layout

    // The current mode, process-wide (lives in the World): CLASSIC when the process starts.
    static GameMode& gameMode(engine::World& world);

    void awake() override;
    bool isInternetAvailable() const;
    void QuitGame();
};

}  // namespace game
