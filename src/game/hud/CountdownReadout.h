// CountdownReadout.h: the countdown's seconds as a number beside its bar, and the last seconds made
// urgent: the number and the bar turn red, the number beats and a tick sounds once a second. It only
// reads the countdown; the countdown's own timing is the Timer's.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/play/Timer.h"

namespace game {

class CountdownReadout : public engine::Behaviour {
public:
    static constexpr int URGENT_SECONDS = 10;  // from this many seconds left the countdown is urgent

    const Timer* timer = nullptr;
    engine::Text* txtSeconds = nullptr;          // the whole seconds left
    engine::Image* imageProgress = nullptr;      // the bar's fill, recoloured while urgent
    const engine::AudioClip* tickClip = nullptr;  // once a second while urgent, through the sound switch
    // The number and the bar in the last seconds: the theme's colour of that name, or the colour given.
    const char* urgentColorTag = nullptr;
    engine::Color urgentColor;

    // The seconds a countdown of `timeRemaining` shows: rounded up, so that 0 shows only at the end. The
    // tenths lowered in single precision drift a hair above the whole second they reach.
    static int ShownSeconds(float timeRemaining);

    void onEnable() override;
    // Follows the countdown at each frame it runs; a countdown that does not move wakes no frame.
    void update() override;

private:
    void Show(int seconds);
    engine::Color UrgentColor() const;
    int shown_ = -1;
    bool urgent_ = false;
    // Their colours (the theme's) before the last seconds, given back when a time rescue ends them.
    engine::Color calmText_, calmBar_;
};

}  // namespace game
