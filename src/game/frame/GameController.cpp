// GameController.cpp: the process-wide game mode, the display measurement at start-up, reachability, quit.
#include "game/frame/GameController.h"

#include "game/Const.h"

namespace game {

namespace {
// Kept in the World rather than in a static so that every new World starts in CLASSIC.
struct CurrentGameMode {
    GameMode mode = GameMode::CLASSIC;
};
}  // namespace

GameMode& GameController::gameMode(engine::World& world) { return world.state<CurrentGameMode>().mode; }

void GameController::awake() {
    if (!RegisterInstance()) return;
    engine::Platform& platform = world().platform();
    engine::Vec2 screen = platform.screenSize();
    // A minimised desktop window can report a zero width; keep the reference aspect then.
    if (screen.x > 0) screenAspect = screen.y / screen.x;
    platform.setTargetFrameRate(Const::GAME_FRAME_RATE);
}

bool GameController::isInternetAvailable() const {
    return world().platform().internetReachability() != engine::Reachability::NotReachable;
}

void GameController::QuitGame() { world().platform().quit(); }

}  // namespace game
