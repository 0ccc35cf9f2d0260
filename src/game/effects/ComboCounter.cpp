// ComboCounter.cpp: counting the clearing drops in a row and popping the combo up.
#include "game/effects/ComboCounter.h"

#include <algorithm>
#include <string>

#include "engine/Tween.h"
#include "game/settings/AudioManager.h"
#include "game/settings/LocalizationManager.h"

namespace game {

namespace {

// OnDrop keeps the run's length and, from kFirstShown on, lets ShowRun play the clip and start the
// pop-up afresh. A drop that clears nothing resets the count but leaves a pop-up already on screen
// to fade by itself.
constexpr int kFirstShown = 2;
constexpr float kStartScale = 0.6f;
constexpr float kGrowPerStep = 0.12f;  // each drop of the run shows the words this much larger
constexpr int kLargestStep = 5;
constexpr float kGrowTime = 0.35f;
constexpr float kHoldTime = 0.7f;
constexpr float kFadeTime = 0.35f;

}  // namespace

int ComboCounter::OnDrop(engine::World& world, bool cleared) {
    count_ = cleared ? count_ + 1 : 0;
    if (count_ >= kFirstShown) ShowRun(world);
    return count_;
}

void ComboCounter::ShowRun(engine::World& world) {
    if (auto* audio = AudioManager::Find(world)) audio->PlaySound(clip);
    if (!text) return;
    engine::Node& shown = text->node();
    // Without this, the fade of the previous showing could go on and hide the new words early.
    engine::tween::kill(shown);
    text->text = LocalizationManager::TextFor(world, "txt-combo-count", {{"{n}", std::to_string(count_)}});
    text->color = text->color.withAlpha(1.0f);
    shown.setActive(true);
    // The size goes from 1.0 at a run of 2 to 1.6 at a run of 7 and stays there for longer runs.
    const float size = 1.0f + kGrowPerStep * static_cast<float>(std::min(count_ - kFirstShown, kLargestStep));
    shown.setLocalScale(kStartScale * size);
    engine::tween::scale(shown, size, kGrowTime).ease(engine::Ease::OutBack);
    // The callback runs later, when the node may be gone; the Ref then reads null, where a plain
    // pointer would dangle.
    engine::Ref<engine::Node> words(&shown);
    engine::tween::fade(*text, 0.0f, kFadeTime).delay(kHoldTime).onComplete([words] {
        if (words) words->setActive(false);
    });
}

}  // namespace game
