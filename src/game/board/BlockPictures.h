// BlockPictures.h: the pictures a block shows, handed down to the cells and the shapes by the parts
// above that choose them: the tray's class pictures, read where they live since the player may swap
// the set in the middle of a game, and the play view's bomb. The tray, the board and the
// controller come and go together with the game-play screen, so the view never outlives its list.
#pragma once

#include <vector>

#include "engine/Picture.h"
#include "game/GameTypes.h"

namespace game {

struct BlockPictures {
    const std::vector<const engine::Picture*>* classes = nullptr;  // entry t shows colour class t
    const engine::Picture* bomb = nullptr;

    // The picture of a colour class; none for NONE, for a class without an entry, or without a set.
    const engine::Picture* ForClass(BlockType type) const {
        const int t = static_cast<int>(type);
        return classes && t >= 0 && t < static_cast<int>(classes->size()) ? (*classes)[t] : nullptr;
    }
};

}  // namespace game
