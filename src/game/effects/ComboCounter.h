// ComboCounter.h: the run of drops in a row that cleared something, kept for show alone (the score
// rules know nothing of it). From the second clearing drop on, "COMBO xN" pops up over the board,
// larger as the run grows; a drop that clears nothing ends the run.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace game {

class ComboCounter {
public:
    engine::Text* text = nullptr;  // hidden between showings
    const engine::AudioClip* clip = nullptr;

    // One drop; returns the run's length after it (0 when it cleared nothing).
    int OnDrop(engine::World& world, bool cleared);
    int count() const { return count_; }

private:
    void ShowRun(engine::World& world);
    int count_ = 0;
};

}  // namespace game
