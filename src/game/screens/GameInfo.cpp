// GameInfo.cpp: the rating link in force and the once-per-run daily check-in.
#include "game/screens/GameInfo.h"

namespace game {

namespace {
struct ReviewLink {
    std::string url;
};
}  // namespace

std::string& GameInfo::ReviewURL(engine::World& world) { return world.state<ReviewLink>().url; }

void GameInfo::awake() {
    if (!RegisterInstance()) return;
    ReviewURL(world()) = ReviewURL_Google;
}

void GameInfo::CheckLogin() {
    if (isCheckLogin) return;
    isCheckLogin = true;
    // The check-in itself (the login date, the five-day reward and its screen) belongs to the coin
    // economy; this only marks that the run has had its one check-in.
}

}  // namespace game
