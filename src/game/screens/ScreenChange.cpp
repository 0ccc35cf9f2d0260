// ScreenChange.cpp: the fade switch and the replacement of the game-play screen.
#include "game/screens/ScreenChange.h"

#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"

namespace game {

engine::Task FadeSwitch(engine::World& world, float duration) {
    StackManager::Instance(world).Fade(duration);
    co_await engine::wait(duration / 2);
}

engine::Task ReplaceGamePlay(engine::World& world, GameMode mode) {
    StackManager& stack = StackManager::Instance(world);
    stack.DeactivateGamePlay();
    // The old game leaves at the end of this frame; the new one starts only once that frame is drawn.
    co_await engine::endOfFrame();
    GameController::gameMode(world) = mode;
    stack.ActivateGamePlay();
}

}  // namespace game
