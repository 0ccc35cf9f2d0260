// PlayEffects.h: the feel of the game-play screen, played from the events of the game's moves: the
// lifted shape's shadow and its see-through look over a place it fits, the drop's hints on the board,
// the clear's flash and pieces, the combo of clearing drops in a row, the light and strong vibrations of
// a drop and a clear, and the score's pulse at a new best. Every effect is a finite tween (or ends with
// the touch), so the screen goes back to sleep once they are over; none changes when a rule fires, and
// none draws from the game's random streams.
#pragma once

#include <vector>

#include "engine/AudioClip.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/core/DropRules.h"
#include "game/core/Turn.h"
#include "game/effects/ClearBurst.h"
#include "game/effects/ComboCounter.h"
#include "game/effects/DragShadow.h"
#include "game/effects/DropHints.h"
#include "game/frame/Singleton.h"

namespace game {

class Block;
class ShapeInfo;

class PlayEffects : public Singleton<PlayEffects> {
public:
    // Layout data: the layers are bound by the layout, the colour of each class by class index.
    DragShadow shadow;
    DropHints hints;
    ClearBurst burst;
    ComboCounter combo;
    std::vector<engine::Color> classColours;
    const engine::AudioClip* colourClearClip = nullptr;  // the colour rule's blocks leave
    engine::Text* scoreText = nullptr;                    // the score the new best pulses

    // The touch picked `shape` up.
    void OnPickUp(ShapeInfo& shape);
    // The held shape fits where it is: the drop's outcome there over `grid`.
    void ShowDropPreview(const std::vector<Block*>& grid, const ShapeInfo& shape, const DropOutcome& drop);
    // It does not fit, or left the board, or was dropped.
    void HideDropPreview();
    // The touch ended, whether the shape landed or flies home.
    void OnLetGo();
    // A shape landed (the drop's events): its tick, and the combo run.
    void OnDropped(const TurnEvents& drop);
    // A clear begins over `grid`: the clear of a drop's or a rescue's events.
    void OnClear(const std::vector<Block*>& grid, const TurnEvents& events);
    // One of its cells (board index `index`) breaks now, before it empties.
    void OnCellBreaks(const Block& cell, int index) { burst.Break(cell, index); }
    // The score passed the best one: the caller sees to it that this comes once a game.
    void OnNewBest();
    int newBestShown() const { return newBestShown_; }

    void update() override;
    void onDisable() override;

private:
    engine::Color ClassColour(BlockType type) const;
    engine::Ref<ShapeInfo> held_;
    int newBestShown_ = 0;
};

}  // namespace game
