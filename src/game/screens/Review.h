// Review.h: the rating request ("Review"), offered after some level-ups until the player has once gone to
// the store page from it ("isReview").
#pragma once

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace game {

class Review : public engine::Behaviour {
public:
    void OnGoToReviewButtonPressed();
    void OnCloseButtonPressed();

    // Whether the request may still be offered: the player has not gone to the store from it yet.
    static bool IsOffered(const engine::World& world);
};

}  // namespace game
