// ButtonPress.cpp: the shared opening of every button handler.
#include "game/settings/ButtonPress.h"

#include "game/Const.h"
#include "game/frame/InputManager.h"
#include "game/settings/AudioManager.h"

namespace game {

bool AcceptButtonPress(engine::World& world) {
    if (!InputManager::Instance(world).canInput(Const::INPUT_LOCK_TIME, true)) return false;
    AudioManager::Instance(world).PlayButtonClickSound();
    return true;
}

}  // namespace game
