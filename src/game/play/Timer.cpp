// Timer.cpp: the countdown's ticks, its bar and pausing.
#include "game/play/Timer.h"

#include <algorithm>

#include "engine/World.h"
#include "game/frame/GameController.h"
#include "game/play/GamePlay.h"

namespace game {

namespace {

constexpr const char* kTick = "ElapseTimer";
constexpr float kTickSeconds = 0.1f;

}  // namespace

void Timer::start() {
    if (!RunsIn(GameController::gameMode(world()))) {
        node().setActive(false);
        return;
    }
    // The clamp keeps the bar within its ends; 45 seconds left of 60 fill it to 0.75.
    if (imageProgress) imageProgress->fillAmount = std::clamp(timeRemaining / MaxTimeCounter, 0.0f, 1.0f);
    ScheduleTicks();
}

void Timer::onApplicationPause(bool paused) {
    if (paused) {
        // Read before PauseTimer clears it: a countdown that was already held when the application
        // left stays held on return.
        pausedByBackground_ = IsTicking();
        PauseTimer();
    } else if (pausedByBackground_) {
        pausedByBackground_ = false;
        ScheduleTicks();
    }
}

void Timer::ElapseTimer() {
    if (GamePlay* play = GamePlay::Find(world())) play->Tick();
}

void Timer::Show(const GameState& state) {
    timeRemaining = state.timeRemaining;
    if (imageProgress) imageProgress->fillAmount = std::clamp(timeRemaining / MaxTimeCounter, 0.0f, 1.0f);
    // This only ever stops the ticking. A state whose countdown runs leaves the timer as it was,
    // so showing one does not restart a paused countdown.
    if (!state.timerRunning) PauseTimer();
}

void Timer::PauseTimer() {
    if (IsTicking()) cancelInvoke(kTick);
}

void Timer::ResumeTimer() {
    world().log(engine::LogLevel::Error, "Resuming Time Slider.");
    ScheduleTicks();
}

bool Timer::IsTicking() const { return isInvoking(kTick); }

void Timer::ScheduleTicks() {
    // The check keeps one repeating call under this name, however often start, a resume or a
    // return from the background asks.
    if (!IsTicking()) invokeRepeating(kTick, kTickSeconds, kTickSeconds, [this] { ElapseTimer(); });
}

}  // namespace game
