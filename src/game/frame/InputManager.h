// InputManager.h: the input gate every button passes, the switch that turns all touch input off and on,
// and the flag that keeps a second finger from starting a second drag.
#pragma once

#include "engine/EventSystem.h"
#include "game/frame/Singleton.h"

namespace game {

class InputManager : public Singleton<InputManager> {
public:
    bool isTouching = false;
    engine::EventSystem* eventSystem = nullptr;  // found at awake
    float touchDisableTime = 0.0f;

    // Whether input is accepted, process-wide (lives in the World); true when the process starts.
    static bool& isTouchAvailable(engine::World& world);

    void awake() override;
    void update() override;  // the 30 s failsafe

    bool canInput(float delay = 0.25f, bool disableOnAvailable = true);
    void DisableTouch();
    void DisableTouchForDelay(float delay);
    void EnableTouch();

private:
    engine::Task EnbaleTouchAfterDelay(float delay);
    engine::TaskId enableTask_;
};

}  // namespace game
