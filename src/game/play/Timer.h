// Timer.h: the countdown of the TIMED and CHALLENGE modes: a tick every tenth of a second while the
// game runs, which the rules take off the game's seconds (and end the time at zero), and those seconds
// shown as a shrinking bar. In the other modes it stays still and its bar is hidden.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "game/GameTypes.h"
#include "game/core/GameState.h"

namespace game {

class Timer : public engine::Behaviour {
public:
    int MaxTimeCounter = 60;          // full length in seconds, and the cap for added time
    float timeRemaining = 60.0f;      // the seconds left as shown: the game's, from its last move
    engine::Image* imageProgress = nullptr;  // filled in proportion timeRemaining / MaxTimeCounter

    // Whether the countdown belongs to games of this mode.
    static bool RunsIn(GameMode mode) { return mode == GameMode::TIMED || mode == GameMode::CHALLENGE; }

    // Starts ticking in the timed modes; hides the bar in the others.
    void start() override;
    // A game in the background does not lose time: the ticking stops with it and comes back with it.
    void onApplicationPause(bool paused) override;

    // One tick: the game's move of a tenth of a second.
    void ElapseTimer();
    // Shows the countdown of `state`; once the rules have stopped it (the time is over) the ticking stops.
    void Show(const GameState& state);
    void PauseTimer();
    void ResumeTimer();
    bool IsTicking() const;

private:
    void ScheduleTicks();
    bool pausedByBackground_ = false;  // the ticking stopped because the application went away
};

}  // namespace game
