// BotGame.h: one whole game played by the bot over the game's own turn function, without a scene:
// the state it keeps and the tray as the strategies read it. The bot's games end at the first rescue
// offer, which it declines.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/Turn.h"

namespace bot {

// What a game is played with: the game-play screen's settings and the normal catalogue.
struct Rules {
    game::TurnRules turn;
    game::GameMode mode = game::GameMode::CLASSIC;  // the bomb modes bring bombs; the bot does not tick the countdown
    int trayLimit = 0;  // the game ends once the last shape of this tray is placed; 0: only the board ends it

    static Rules Classic();
};

class Game {
public:
    Game(const Rules& rules, std::uint32_t seed, int startLevel);

    // Drops the tray shape of `slot` with its first block on `anchor`; the drop must fit.
    void Drop(int slot, game::placement::Cell anchor);

    const Rules& rules() const { return rules_; }
    const game::GameState& state() const { return state_; }
    const game::BoardState& board() const { return state_.boardState; }
    // The slots left to right, as the drop rules take them; an empty slot holds none.
    const std::vector<std::optional<game::DropShape>>& tray() const { return tray_; }
    int score() const { return state_.score; }
    int level() const { return state_.progress.level; }
    int exp() const { return state_.progress.exp; }
    int moves() const { return state_.MoveCount; }
    // Whole trays dealt so far, the one in play included; past the limit none is counted.
    int trays() const { return trays_; }
    // Whether the last drop raised the level.
    bool levelledUp() const { return levelledUp_; }
    // No tray shape fits anywhere, or the last tray of a capped game is placed: the game is over.
    bool over() const { return state_.over || capped_; }
    // Whether the tray shape fits somewhere on the board (the game's canPlace).
    bool CanPlace(const game::DropShape& shape) const;

private:
    void ReadTray();

    const Rules& rules_;
    game::GameState state_;
    std::vector<std::optional<game::DropShape>> tray_;
    bool levelledUp_ = false;
    int trays_ = 1;
    bool capped_ = false;
};

}  // namespace bot
