// ScreenChange.cpp: the fade switch, the replacement of the game-play screen and its countdown.
#include "game/play/ScreenChange.h"

#include "game/daily/DailyGame.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"
#include "game/play/Timer.h"

namespace game {

engine::Task FadeSwitch(engine::World& world, float duration) {
    StackManager::Instance(world).Fade(duration);
    co_await engine::wait(duration / 2);
}

engine::Task ReplaceGamePlay(engine::World& world, GameMode mode) {
    StackManager& stack = StackManager::Instance(world);
    // The game is thrown away unsaved: the day's first game ends where it stands.
    if (DailyGame* daily = DailyGame::Find(world)) daily->Abandon();
    stack.DeactivateGamePlay();
    // The old game leaves at the end of this frame; the new one starts only once that frame is drawn.
    co_await engine::endOfFrame();
    GameController::gameMode(world) = mode;
    stack.ActivateGamePlay();
}

Timer* RunningCountdown(engine::World& world) {
    if (!StackManager::Instance(world).gamePlayScreen || !Timer::RunsIn(GameController::gameMode(world))) return nullptr;
    GamePlay* play = GamePlay::Find(world);
    return play ? play->timeSlider : nullptr;
}

}  // namespace game
