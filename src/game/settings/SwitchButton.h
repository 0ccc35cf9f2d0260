// SwitchButton.h: what the sound, music, vibration, colour-blind and theme buttons share: the click that
// toggles their switch, and the on- or off-picture that follows it while the button is visible.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Picture.h"

namespace game {

class SwitchButton : public engine::Behaviour {
public:
    void start() override;      // adds the click listener
    void onEnable() override;   // subscribes and shows the current state
    void onDisable() override;  // unsubscribes

    void initStatus();
    void OnStatusChanged(bool isEnabled);

protected:
    // The four layout fields, named by each button.
    struct Parts {
        engine::Button* button;
        engine::Image* image;
        const engine::Picture* onSprite;
        const engine::Picture* offSprite;
    };
    virtual Parts parts() const = 0;

    // Which switch the button drives: its state, its event (null while its owner is gone) and its toggle.
    virtual bool IsEnabled() const = 0;
    virtual engine::Event<bool>* StatusChanged() const = 0;
    virtual void Toggle() const = 0;
    // Whether a press plays the click sound before toggling.
    virtual bool ClicksWhenPressed() const { return true; }
};

}  // namespace game
