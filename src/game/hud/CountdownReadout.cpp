// CountdownReadout.cpp: the countdown's number, its urgent look and its tick.
#include "game/hud/CountdownReadout.h"

#include <cmath>
#include <string>

#include "engine/Tween.h"
#include "game/settings/AudioManager.h"
#include "game/settings/UIThemeManager.h"

namespace game {

namespace {
// update() turns the time left into whole seconds and calls Show() only when that number differs
// from the last one shown. Show() swaps the colours on entering or leaving the urgent range,
// writes the number, and beats and ticks on a one-second step down within it.
constexpr float kDrift = 1e-3f;
constexpr float kBeatScale = 1.3f;
constexpr float kBeatTime = 0.35f;
}  // namespace

int CountdownReadout::ShownSeconds(float timeRemaining) {
    if (timeRemaining <= 0.0f) return 0;
    // With 9.0004 left this gives 9, where a plain ceiling would give 10; 9.2 still gives 10.
    return static_cast<int>(std::ceil(timeRemaining - kDrift));
}

void CountdownReadout::onEnable() {
    // No countdown shows -1, so the update below repaints if a timer is set, and without a beat.
    shown_ = -1;
    update();
}

void CountdownReadout::update() {
    if (!timer) return;
    const int seconds = ShownSeconds(timer->timeRemaining);
    if (seconds != shown_) Show(seconds);
}

void CountdownReadout::Show(int seconds) {
    // Only a step down into the last seconds beats and ticks: a restored game or a time rescue that
    // lands there shows its number quietly.
    const bool stepDown = shown_ >= 0 && seconds == shown_ - 1;
    shown_ = seconds;
    const bool urgent = seconds <= URGENT_SECONDS;
    // Saved only on the way in: a second later the colours are already red and would overwrite the
    // calm ones.
    if (urgent && !urgent_) {
        if (txtSeconds) calmText_ = txtSeconds->color;
        if (imageProgress) calmBar_ = imageProgress->color;
    }
    // The old flag lets one more pass through after urgency ends, to restore the saved colours.
    if (urgent || urgent_) {
        const engine::Color red = UrgentColor();
        if (txtSeconds) txtSeconds->color = urgent ? red : calmText_;
        if (imageProgress) imageProgress->color = urgent ? red : calmBar_;
    }
    urgent_ = urgent;
    if (!txtSeconds) return;
    txtSeconds->text = std::to_string(seconds);
    if (!urgent || !stepDown || seconds == 0) return;
    engine::Node& number = txtSeconds->node();
    engine::tween::kill(number);
    number.setLocalScale(kBeatScale);
    engine::tween::scale(number, 1.0f, kBeatTime).ease(engine::Ease::OutCubic);
    if (AudioManager* audio = AudioManager::Find(world())) audio->PlaySound(tickClip);
}

engine::Color CountdownReadout::UrgentColor() const {
    const UIThemeManager* themes = UIThemeManager::Find(world());
    const UIThemeTag* tag = themes && urgentColorTag ? themes->currentUITheme.find(urgentColorTag) : nullptr;
    return tag ? tag->UIColor : urgentColor;
}

}  // namespace game
