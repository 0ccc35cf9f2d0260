// SavedGameDocument.h: the saved game as plain values and its XML document: what the game on screen
// hands the writer, what the reader gives back for the restore, and the checks that keep a damaged
// document from reaching the board.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/core/BoardState.h"
#include "game/core/GameState.h"

namespace game {

// A bomb as it is saved with the game.
struct PlacedBomb {
    int rowID = 0;
    int columnID = 0;
    int bombCounter = 0;

    bool operator==(const PlacedBomb&) const = default;
};

// The day's puzzle keeps its deal in its saved game, so that a resumed day goes on with the shapes and
// classes an unbroken game would have had: the day, whether the game is a practice, the random sources,
// the pool, the trays dealt and the classes of the tray's shapes.
struct SavedDeal {
    std::string date;  // "YYYY-MM-DD": the day whose deal this is, whenever the game is resumed
    bool practice = false;
    std::string randomState;  // RandomStreams::Text()
    std::vector<int> pool;
    bool poolBuilt = false;
    int traysDealt = 0;
    std::vector<std::vector<BlockType>> shapeTypes;  // per slot, the classes of its shape's blocks

    bool operator==(const SavedDeal&) const = default;
};

// The saved game being resumed, as the reader found it; the board generator keeps it for the whole game.
struct PreviousSessionData {
    GameMode currentMode = GameMode::CLASSIC;
    std::vector<std::string> blockGridInfo;      // "BlockData" rows: comma-separated block ids
    std::vector<std::string> blockGridTypeInfo;  // "BlockTypeData" rows: comma-separated colour classes
    std::string shapeInfo;                       // the tray: one shape id per slot, -1 for an empty slot
    int score = 0;
    int totalRescueDone = 0;
    int totalFreeRescueDone = 0;
    int coinsEarned = 0;                         // nothing fills it
    std::vector<PlacedBomb> placedBombInfo;      // BLAST and CHALLENGE only
    int remainingTime = 60;                      // TIMED and CHALLENGE only
    int movesCount = 0;
    std::optional<SavedDeal> deal;               // DAILY only
};

namespace savedgame {

bool HasBombs(GameMode mode);
bool HasCountdown(GameMode mode);

// The document's text for the game, built on the template document; none when the template is not XML.
// It keeps the state's mode, board (bomb cells under "PlacedBombs"), tray shapes, score, rescues taken,
// moves and, in TIMED and CHALLENGE, the countdown's whole seconds; `deal` for DAILY.
std::optional<std::string> Write(const std::string& templateText, const GameState& game,
                                 const std::optional<SavedDeal>& deal = std::nullopt);

// What a document may hold before it counts as damaged. Part of it comes from the game on screen: how
// many tray slots it has and which shapes its catalogue knows.
struct Limits {
    int maxSide = 12;               // rows, and values in a row
    int slotCount = 3;
    std::function<bool(int)> hasShape;  // whether the catalogue has this ShapeID; unset: every id
};

struct ReadResult {
    std::optional<PreviousSessionData> data;
    std::string error;  // why the document cannot be resumed, when data is none
};

// Reads a stored document for `mode` (the mode in force, never the one the document names). Values that
// cannot be read take their defaults; a document that is not XML, lacks a required element, or holds
// counts, classes, numbers or shapes the game cannot take gives no data and the reason.
ReadResult Read(const std::string& text, GameMode mode, const Limits& limits);

// The saved board on `board` (the empty board the screen laid out): each saved id fills its cell, each
// saved class (0 or more) colours it, and each saved bomb takes its cell; values off the board are
// skipped. The reader has bounded the grids, so this is short.
BoardState SavedBoard(const PreviousSessionData& saved, BoardState board);

// The comma-separated values of a row or of the tray, each read as a number (`defaultResult` for one that
// is not a number).
std::vector<int> SplitValues(const std::string& text, int defaultResult);

}  // namespace savedgame

}  // namespace game
