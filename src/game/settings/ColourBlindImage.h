// ColourBlindImage.h: an image that shows the colour-blind marks while that switch is on: one of two
// pictures, the plain one and the marked one, swapped as the switch changes while it is shown.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Picture.h"

namespace game {

class ColourBlindImage : public engine::Behaviour {
public:
    engine::Image* image = nullptr;  // the node's own image when not set
    const engine::Picture* plainSprite = nullptr;
    const engine::Picture* markedSprite = nullptr;

    ColourBlindImage(const engine::Picture* plain, const engine::Picture* marked)
        : plainSprite(plain), markedSprite(marked) {}

    void awake() override;
    void onEnable() override;   // subscribes, and shows the picture of the switch as it is
    void onDisable() override;  // unsubscribes

    void ShowMarks(bool marked);
};

}  // namespace game
