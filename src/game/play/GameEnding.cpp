// GameEnding.cpp: the ending's decision and its order.
#include "game/play/GameEnding.h"

namespace game {

GameEnding::Verdict GameEnding::Decide(GameOverReason reason, bool offersRescue) {
    // One ending at a time: a second one found while the offer is up (a bomb or the countdown beside a
    // board without moves) must not change what the offer rescues from.
    if (offerUp_ || ending_) return Verdict::Held;
    reason_ = reason;
    if (!offersRescue) return Verdict::GameOver;
    offerUp_ = true;
    return Verdict::Rescue;
}

bool GameEnding::BeginEnd() {
    if (ending_) return false;
    ending_ = true;
    return true;
}

}  // namespace game
