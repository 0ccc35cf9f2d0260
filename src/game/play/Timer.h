// Timer.h: the countdown of the TIMED and CHALLENGE modes: the seconds left, ticking down every tenth
// of a second while the game runs, shown as a shrinking bar, and the time-over ending at zero. In the
// other modes it stays still and its bar is hidden.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "game/GameTypes.h"

namespace game {

class Timer : public engine::Behaviour {
public:
    int MaxTimeCounter = 60;          // full length in seconds, and the cap for added time
    float timeRemaining = 60.0f;      // seconds left; single precision, lowered by 0.1 each tick
    engine::Image* imageProgress = nullptr;  // filled in proportion timeRemaining / MaxTimeCounter

    // Whether the countdown belongs to games of this mode.
    static bool RunsIn(GameMode mode) { return mode == GameMode::TIMED || mode == GameMode::CHALLENGE; }

    // Starts ticking in the timed modes; hides the bar in the others.
    void start() override;
    // A game in the background does not lose time: the ticking stops with it and comes back with it.
    void onApplicationPause(bool paused) override;

    // One tick: a tenth of a second off.
    void ElapseTimer();
    // Shows `timeRemaining` on the bar, or ends the time at zero or less: the ticking stops and the
    // time-over offer is made once.
    void SetTimeSlider(float timeRemaining);
    // Adds seconds, keeping the rest within [0, MaxTimeCounter].
    void AddSeconds(int secondsToAdd);
    void PauseTimer();
    void ResumeTimer();
    bool IsTicking() const;
    // The whole seconds left, truncated toward zero (what a saved game keeps).
    int GetRemainingTime() const;
    // Restores the seconds left, uncapped; the bar shows them from the next tick on.
    void SetTime(int timeSeconds);

private:
    void ScheduleTicks();
    bool pausedByBackground_ = false;  // the ticking stopped because the application went away
};

}  // namespace game
