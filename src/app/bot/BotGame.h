// BotGame.h: one whole game played over the pure rules, without a scene: the board value, the tray
// with its pool, packing and refill policy, the colouring of new shapes at the level reached, and the
// score, level and experience. Every step happens in the order the game does it, with the same random
// streams, so a seed deals the same shapes here as in the game.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "game/board/ShapeBlockList.h"
#include "game/play/BoardState.h"
#include "game/play/DropRules.h"
#include "game/play/GameRandom.h"
#include "game/score/LevelTable.h"
#include "layout/Catalogue.h"
#include "layout/GamePlayTemplate.h"

namespace bot {

// What a game is played with: the game-play screen's settings and the normal catalogue.
struct Rules {
    layout::RulesSettings settings;
    const game::ShapeBlockList* catalogue = nullptr;  // the pool is built from it, as the tray does
    std::vector<const layout::ShapeData*> shapeByID;  // index = shape ID; first catalogue entry wins
    int trayLimit = 0;   // the game ends once the last shape of this tray is placed; 0: only a full board ends it
    int classCount = 0;  // classes every new shape draws from; 0: as many as the level allows, as in the game

    static Rules Classic();
    const layout::ShapeData* Shape(int id) const;
};

class Game {
public:
    Game(const Rules& rules, std::uint32_t seed, int startLevel);

    // Drops the tray shape of `slot` with its first block on `anchor`; `outcome` is what ResolveDrop
    // said of that drop and must fit. Then refills the tray and checks for moves.
    void Drop(int slot, game::placement::Cell anchor, const game::DropOutcome& outcome);

    const Rules& rules() const { return rules_; }
    const game::BoardState& board() const { return board_; }
    // The slots left to right; an empty slot holds none.
    const std::vector<std::optional<game::DropShape>>& tray() const { return tray_; }
    int score() const { return score_; }
    int level() const { return progress_.level; }
    int exp() const { return progress_.exp; }
    int moves() const { return moves_; }
    // Whole trays dealt so far, the one in play included.
    int trays() const { return trays_; }
    // Whether the last drop raised the level.
    bool levelledUp() const { return levelledUp_; }
    // No tray shape fits anywhere: the game is over.
    bool over() const { return over_; }
    // Whether the tray shape fits somewhere on the board (the game's canPlace).
    bool CanPlace(const game::DropShape& shape) const;

private:
    void FillTray();
    void AddRandomShape(int slot);
    void BuildPool();
    void AddScore(int points);
    bool AnyMoveLeft() const;

    const Rules& rules_;
    game::RandomStreams streams_;
    game::BoardState board_;
    std::vector<std::optional<game::DropShape>> tray_;
    std::vector<int> pool_;
    bool poolBuilt_ = false;
    int score_ = 0;
    game::LevelProgress progress_;
    int moves_ = 0;
    int trays_ = 0;
    bool levelledUp_ = false;
    bool over_ = false;
};

}  // namespace bot
