// SwitchButton.cpp: the toggle and the picture of a switch button.
#include "game/settings/SwitchButton.h"

#include "game/Const.h"
#include "game/frame/InputManager.h"
#include "game/settings/AudioManager.h"

namespace game {

void SwitchButton::start() {
    Parts p = parts();
    if (!p.button) return;
    p.button->onClick = [this] {
        if (!InputManager::Instance(world()).canInput(Const::INPUT_LOCK_TIME, true)) return;
        AudioManager& audio = AudioManager::Instance(world());
        // The click comes first, so switching sound off is heard and switching it on is not.
        audio.PlayButtonClickSound();
        Toggle(audio);
    };
}

void SwitchButton::onEnable() {
    AudioManager& audio = AudioManager::Instance(world());
    StatusChanged(audio).subscribe(this, [this](bool isEnabled) { OnStatusChanged(isEnabled); });
    initStatus();
}

void SwitchButton::onDisable() {
    if (AudioManager* audio = AudioManager::Find(world())) StatusChanged(*audio).unsubscribe(this);
}

void SwitchButton::initStatus() { OnStatusChanged(IsEnabled(AudioManager::Instance(world()))); }

void SwitchButton::OnStatusChanged(bool isEnabled) {
    Parts p = parts();
    if (p.image) p.image->picture = isEnabled ? p.onSprite : p.offSprite;
}

}  // namespace game
