// Timer.cpp: the countdown's ticks, its bar, added time, pausing and the time-over ending.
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
    if (imageProgress) imageProgress->fillAmount = std::clamp(timeRemaining / MaxTimeCounter, 0.0f, 1.0f);
    ScheduleTicks();
}

void Timer::onApplicationPause(bool paused) {
    if (paused) {
        pausedByBackground_ = IsTicking();
        PauseTimer();
    } else if (pausedByBackground_) {
        pausedByBackground_ = false;
        ScheduleTicks();
    }
}

void Timer::ElapseTimer() {
    timeRemaining -= kTickSeconds;
    SetTimeSlider(timeRemaining);
}

void Timer::SetTimeSlider(float t) {
    if (t <= 0.0f) {
        PauseTimer();
        if (GamePlay* play = GamePlay::Find(world())) play->RescueOrEnd(GameOverReason::TIME_OVER);
        return;
    }
    if (imageProgress) imageProgress->fillAmount = std::clamp(t / MaxTimeCounter, 0.0f, 1.0f);
}

void Timer::AddSeconds(int secondsToAdd) {
    timeRemaining = std::clamp(timeRemaining + secondsToAdd, 0.0f, static_cast<float>(MaxTimeCounter));
}

void Timer::PauseTimer() {
    if (IsTicking()) cancelInvoke(kTick);
}

void Timer::ResumeTimer() {
    world().log(engine::LogLevel::Error, "Resuming Time Slider.");
    ScheduleTicks();
}

bool Timer::IsTicking() const { return isInvoking(kTick); }

int Timer::GetRemainingTime() const { return static_cast<int>(timeRemaining); }

void Timer::SetTime(int timeSeconds) { timeRemaining = static_cast<float>(timeSeconds); }

void Timer::ScheduleTicks() {
    if (!IsTicking()) invokeRepeating(kTick, kTickSeconds, kTickSeconds, [this] { ElapseTimer(); });
}

}  // namespace game
