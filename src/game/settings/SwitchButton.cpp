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
        // The click comes first, so switching sound off is heard and switching it on is not.
        if (ClicksWhenPressed()) AudioManager::Instance(world()).PlayButtonClickSound();
        Toggle();
    };
}

void SwitchButton::onEnable() {
    // Reading the state first brings up the switch's owner, should it not exist yet.
    initStatus();
    if (engine::Event<bool>* changed = StatusChanged())
        changed->subscribe(this, [this](bool isEnabled) { OnStatusChanged(isEnabled); });
}

void SwitchButton::onDisable() {
    if (engine::Event<bool>* changed = StatusChanged()) changed->unsubscribe(this);
}

void SwitchButton::initStatus() { OnStatusChanged(IsEnabled()); }

void SwitchButton::OnStatusChanged(bool isEnabled) {
    Parts p = parts();
    if (p.image) p.image->picture = isEnabled ? p.onSprite : p.offSprite;
}

}  // namespace game
