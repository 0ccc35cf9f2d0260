// ColourBlindMode.h: the colour-blind switch (stored "isColourBlindEnabled": 1 on, absent or 0 off) and
// its event; while it is on, the block pictures carry a mark per colour class, so the colour rule can be
// played without telling the colours apart.
#pragma once

#include "engine/Event.h"
#include "engine/World.h"
#include "game/frame/Singleton.h"

namespace game {

class ColourBlindMode : public Singleton<ColourBlindMode> {
public:
    bool isColourBlindEnabled = false;
    // Raised with the switch's new state.
    engine::Event<bool> OnColourBlindStatusChangedEvent;

    void awake() override;  // registers and reads the stored switch

    void ToggleColourBlindStatus();

    // Whether the switch is on; off in a world without the mode.
    static bool IsEnabled(engine::World& world);
};

}  // namespace game
