// InputManager.cpp: the input gate, the touch switch, its delayed re-enabling and the 30 s failsafe.
#include "game/frame/InputManager.h"

#include "engine/World.h"
#include "game/Const.h"

namespace game {

namespace {
// Kept in the World rather than in a static so that every new World starts with input open.
struct TouchAvailability {
    bool available = true;
};
}  // namespace

bool& InputManager::isTouchAvailable(engine::World& world) { return world.state<TouchAvailability>().available; }

void InputManager::awake() {
    if (!RegisterInstance()) return;
    eventSystem = &world().eventSystem();
}

void InputManager::update() {
    if (isTouchAvailable(world())) {
        touchDisableTime = 0.0f;
        return;
    }
    touchDisableTime += world().deltaTime();
    if (touchDisableTime > Const::INPUT_FAILSAFE_TIME) {
        world().log(engine::LogLevel::Error, "Touch Error! : Force Touch Activation.");
        // Turning the flag on alone would leave the event system off and every tap still dead, so
        // the failsafe opens both.
        EnableTouch();
    }
}

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    bool& available = isTouchAvailable(world());
    if (available && disableOnAvailable) {
        DisableTouchForDelay(delay);
        return true;
    }
    return available;
}

void InputManager::DisableTouch() {
    if (enableTask_) stopCoroutine(enableTask_);
    enableTask_ = {};
    isTouchAvailable(world()) = false;
    if (eventSystem) eventSystem->enabled = false;
}

void InputManager::DisableTouchForDelay(float delay) {
    DisableTouch();
    enableTask_ = startCoroutine(EnbaleTouchAfterDelay(delay));
}

void InputManager::EnableTouch() {
    isTouchAvailable(world()) = true;
    if (eventSystem) eventSystem->enabled = true;
}

engine::Task InputManager::EnbaleTouchAfterDelay(float delay) {
    co_await engine::wait(delay);
    EnableTouch();
}

}  // namespace game
