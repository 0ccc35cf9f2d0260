// Hint.h: the hint of the head-up display: for 40 coins, the tray planner's next drop for the tray on
// screen, shown until the next drop: the shape's slot lit and a pulsing ghost of the shape where it goes.
// The search answers within a tenth of a second of the tap, timed on the platform's steady clock, with
// the best drop it has found by then; in the modes with bombs it weighs each bomb by its counter.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Text.h"
#include "engine/Node.h"
#include "game/core/Turn.h"
#include "game/frame/Singleton.h"
#include "game/plan/TrayPlanner.h"

namespace game {

class Hint : public Singleton<Hint> {
public:
    TurnRules rules;                    // the catalogue the planner knows; set by the layout
    engine::Text* txtCost = nullptr;
    engine::Node* slotLight = nullptr;  // moved behind the hinted slot
    engine::Node* ghostHolder = nullptr;  // over the board: one image per block of the ghost

    // The drop shown: the tray slot and the board cell under the shape's first block.
    struct Drop {
        int slot = 0;
        int row = 0;
        int column = 0;
        bool operator==(const Drop&) const = default;
    };
    const std::optional<Drop>& shown() const { return shown_; }

    void start() override;
    // The hint goes with the drop it was for (or with the tray that changed under it).
    void update() override;

    void OnHintButtonPressed();
    // Hides the slot light and the ghost.
    void Hide();

private:
    void Show(const Drop& drop);

    std::unique_ptr<plan::TrayPlanner> planner_;
    std::optional<Drop> shown_;
    int movesAtHint_ = 0;
    std::string trayAtHint_;  // the tray's shape IDs when the hint was given
};

}  // namespace game
