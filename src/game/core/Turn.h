// Turn.h: the rules of a whole game as one pure function. A move (a drop, the tray exchange, an
// answer to the rescue offer, a tick of the countdown) takes a game's state to the next one and says
// what happened on the way: what the drop placed and cleared, the bomb turn, the refill, which shapes
// fit nowhere, and the ending decided. Undo goes back to the state kept before the last drop. The bot
// and the game-play screen play their games through this function: the screen keeps the state it
// returns and plays its events.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "game/GameTypes.h"
#include "game/core/DropRules.h"
#include "game/core/GameState.h"
#include "game/core/PlacementRule.h"

namespace game {

// A catalogue entry as the rules need it: the shape's ID, its weight in the pool and its blocks, in
// block order.
struct CatalogueShape {
    int BlockID = -1;
    int spawnProbability = 1;
    std::vector<placement::Cell> blocks;
};

// What a game is played with: the board and tray of the game-play screen, its rescue allowances and
// countdown, and the shape catalogue in catalogue order (the pool is built in that order). The defaults
// are the game-play screen's settings; its layout builds the screen from them.
struct TurnRules {
    int rows = 9;
    int columns = 9;
    int areaSize = 3;
    int slotCount = 3;
    int blockTypeCount = 2;
    bool keepFilledAlways = false;
    int shapeBlockPoolCount = 1;
    int MaxAllowedRescuePerGame = 1;     // one paid rescue a game; negative: no limit
    int MaxAllowedVideoWatchRescue = 1;  // and one by a video; negative: no limit
    int MaxTimeCounter = 60;             // the countdown's full length in seconds
    // Classes every new shape draws from whatever the level (the day's deal); 0: as the level allows.
    int classCount = 0;
    // A game of fixed length (the day's deal): after this many whole trays nothing more is dealt, and the
    // emptied tray ends the game; 0: only the board ends it.
    int trayLimit = 0;
    std::vector<CatalogueShape> catalogue;

    // The first catalogue entry with this ID, or null.
    const CatalogueShape* Shape(int id) const;
};

namespace move {
// The shape of `slot` with its first block over `anchor`.
struct Drop {
    int slot = 0;
    placement::Cell anchor;
};
// The tray's shapes go and a fresh tray holding the exchange shape comes; not a move of the game.
struct Exchange {};
// The rescue offer was answered with coins, or (free) with a video.
struct Rescue {
    bool isFreeRescue = false;
};
// The rescue offer was declined: the game is over.
struct Decline {};
// A tenth of a second of the countdown.
struct Tick {};
}  // namespace move
using Move = std::variant<move::Drop, move::Exchange, move::Rescue, move::Decline, move::Tick>;

// What a move did, in the order it happened.
struct TurnEvents {
    bool accepted = false;  // false: the move was not possible, and the state is unchanged
    // The drop's fit, placed cells, completed lines and areas, colour rule, cells broken and points;
    // for an out-of-moves rescue, its clear of the middle rows and columns (worth no points).
    DropOutcome clear;
    int points = 0;          // added to the score
    bool levelledUp = false;
    int coins = 0;           // paid by the level-up
    std::vector<int> bombsCounted;  // board indices of the bombs that counted down
    std::optional<int> newBomb;     // board index of the bomb the bomb turn brought
    std::vector<int> dealt;         // slots that got a new shape, left to right
    std::vector<int> fitNowhere;    // slots whose shape fits nowhere, after the move check
    bool timeOver = false;
    // The ending decided by this move: the rescue offer for its reason, or the end of the game.
    std::optional<GameOverReason> rescueOffered;
    std::optional<GameOverReason> ending;  // why the game stopped, offer or not
    bool gameOver = false;
};

struct TurnResult {
    GameState state;
    TurnEvents events;
};

// A new game of `mode` from `seed`, at `level`: an empty board and the first tray, dealt from a first
// bag whose leftovers are dropped; the countdown full and running in the timed modes.
GameState NewGame(const TurnRules& rules, GameMode mode, std::uint32_t seed, int level);
// A game of `mode` at `level` before its first deal: an empty board and tray, no pool, the countdown
// full (and running in the timed modes), drawing from `random`. A saved game is read over it.
GameState EmptyGame(const TurnRules& rules, GameMode mode, const RandomStreams& random, int level);
// A game starts, new or read back from its save: an empty tray is dealt, and without a pool of its own
// (`keepsPool` false) it then draws from a fresh bag, the first tray's leftovers dropped. A saved game
// may have stopped on an ending not answered yet (a bomb at 0, a board without moves): it is decided
// again, as the move check after the deal says.
TurnResult Begin(const TurnRules& rules, GameState game, bool keepsPool);

// The state after `move`. A move that is not possible (a drop that does not fit or from an empty slot,
// any move of a game that is over, an answer without an offer, a drop while the offer is up) leaves
// the state as it is and is not accepted.
TurnResult Turn(const TurnRules& rules, GameState state, const Move& move);

// The board an undo goes back to: `before`, except that bombs are not taken back (a bomb on the board
// now stays, counter and all, and the cell of a bomb that has gone since comes back empty).
BoardState UndoneBoard(const BoardState& now, const BoardState& before);

// Undo of the last drop: the board (as UndoneBoard), the tray (its shapes packed to the left), the
// pool and the score of `before`; everything else (bombs, moves, countdown, experience, level,
// rescues, random sources) stays as it is `now`.
GameState Undone(const GameState& now, const GameState& before);


// The move check over `state` as it stands, its tray or board set from outside: the slots whose shape
// fits nowhere, and an ending it finds (no shape fits, a bomb at 0 not answered yet) decided in place.
TurnEvents CheckMoves(const TurnRules& rules, GameState& state);

// A drop's points scored into `state`, as the turn scores them: the score and the experience they bring
// (a level-up with its coins), reported in `events`. The tutorial keeps no score.
void AddScore(GameState& state, TurnEvents& events, int points);

// The move check: the slots whose shape fits nowhere on the board, left to right.
std::vector<int> FitNowhere(const TurnRules& rules, const GameState& state);

// Whether the tray shape of `slot` fits somewhere on the board; false for an empty slot.
bool FitsSomewhere(const TurnRules& rules, const GameState& state, int slot);

// The tray shape of `slot` as the drop rules take it; none for an empty slot or an unknown shape.
std::optional<DropShape> TrayShape(const TurnRules& rules, const GameState& state, int slot);

}  // namespace game
