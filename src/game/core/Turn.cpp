// Turn.cpp: a game's moves over its state: the drop with its clear, score and bomb turn, the refill
// and move check, the ending decision, the rescue, the exchange, the countdown, and undo.
#include "game/core/Turn.h"

#include <algorithm>
#include <type_traits>

#include "game/Const.h"
#include "game/core/BombRules.h"
#include "game/core/ColouringRule.h"
#include "game/core/ShapePool.h"
#include "game/core/TrayRefill.h"

namespace game {

namespace {

constexpr float kTickSeconds = 0.1f;

bool CountsDown(GameMode mode) { return mode == GameMode::TIMED || mode == GameMode::CHALLENGE; }

// Whether an ending for `reason` gets the rescue offer: a time-over always does, the others while paid
// rescues are left (a negative allowance has no limit).
bool OffersRescue(GameOverReason reason, int TotalRescueDone, int MaxAllowedRescuePerGame) {
    return reason == GameOverReason::TIME_OVER || TotalRescueDone < MaxAllowedRescuePerGame ||
           MaxAllowedRescuePerGame < 0;
}

// A bomb's counter after a bomb rescue: one at 0 or 1 gets four more turns, then every one goes back by one.
int WoundBackCounter(int bombCounter) { return (bombCounter <= 1 ? bombCounter + 4 : bombCounter) - 1; }

// What an out-of-moves rescue clears: the three middle rows and the three middle columns, each as its
// board indices in order (c0 and r0 are the integer parts of half the side less 1.5).
struct RescueLines {
    std::vector<std::vector<int>> rows, columns;
};

RescueLines MiddleLines(const BoardState& board) {
    const int c0 = static_cast<int>(board.columns * 0.5f - 1.5f);
    const int r0 = static_cast<int>(board.rows * 0.5f - 1.5f);
    RescueLines lines;
    for (int i = 0; i < 3; ++i) {
        std::vector<int>& column = lines.columns.emplace_back();
        for (int r = 0; r < board.rows; ++r)
            if (board.Contains(r, c0 + i)) column.push_back(board.Index(r, c0 + i));
        std::vector<int>& row = lines.rows.emplace_back();
        for (int c = 0; c < board.columns; ++c)
            if (board.Contains(r0 + i, c)) row.push_back(board.Index(r0 + i, c));
    }
    return lines;
}

// One turn in the making: the rules, the state it changes and what it reports.
struct Play {
    const TurnRules& rules;
    GameState& s;
    TurnEvents& events;

    void BuildPool() {
        std::mt19937 random = s.random.NextPoolGenerator();
        s.containerPoolState = shapepool::Build(rules.catalogue, rules.shapeBlockPoolCount, random);
        s.poolBuilt = true;
    }

    std::vector<BlockType> Colour(int blockCount) {
        std::mt19937& play = s.random.play;
        const colouring::Draws draws{[&play] { return RandomStreams::Value(play); },
                                     [&play](int lo, int hi) { return RandomStreams::Range(play, lo, hi); }};
        const int classes = rules.classCount > 0
                                ? rules.classCount
                                : colouring::ClassCount(s.progress.level, s.mode == GameMode::TUTORIAL, rules.blockTypeCount);
        return colouring::ChooseClasses(blockCount, classes, draws);
    }

    // A shape of the catalogue in `slot`, coloured by the colouring rule; an unknown ID leaves it empty.
    void Deal(int slot, int id) {
        const CatalogueShape* shape = rules.Shape(id);
        if (!shape) return;
        s.containerState[slot] = {id, Colour(static_cast<int>(shape->blocks.size()))};
        events.dealt.push_back(slot);
    }

    void DealFromPool(int slot) {
        if (!s.poolBuilt || s.containerPoolState.empty()) BuildPool();
        if (const std::optional<int> id = shapepool::TakeFront(s.containerPoolState)) Deal(slot, *id);
    }

    std::vector<bool> Occupied() const {
        std::vector<bool> occupied(s.containerState.size());
        for (std::size_t i = 0; i < occupied.size(); ++i) occupied[i] = !s.containerState[i].empty();
        return occupied;
    }

    // Packs the tray to the left and deals the slots the refill policy names.
    void Refill() {
        for (const tray::SlotMove& m : tray::PackMoves(Occupied())) {
            s.containerState[m.to] = std::move(s.containerState[m.from]);
            s.containerState[m.from] = {};
        }
        const std::vector<int> refill = tray::SlotsToRefill(Occupied(), rules.keepFilledAlways);
        // An empty tray is a new one; past the last tray of a game of fixed length it stays empty.
        if (!refill.empty() && refill.size() == s.containerState.size()) {
            if (rules.trayLimit > 0 && s.traysDealt >= rules.trayLimit) return;
            ++s.traysDealt;
        }
        for (int slot : refill) DealFromPool(slot);
    }

    void AddScore(int points) { game::AddScore(s, events, points); }

    // The end-of-game decision: the rescue offer while rescues are left (a time-over always has one),
    // the end otherwise. An offer already up keeps its reason.
    void RescueOrEnd(GameOverReason reason) {
        if (s.rescueOffer || s.over) return;
        events.ending = reason;
        if (OffersRescue(reason, s.TotalRescueDone, rules.MaxAllowedRescuePerGame)) {
            s.rescueOffer = reason;
            events.rescueOffered = reason;
            return;
        }
        s.over = true;
        events.gameOver = true;
    }

    void MoveCheck() {
        events.fitNowhere = FitNowhere(rules, s);
        const auto held = std::count_if(s.containerState.begin(), s.containerState.end(),
                                        [](const ContainerState& c) { return !c.empty(); });
        if (static_cast<std::size_t>(held) == events.fitNowhere.size()) RescueOrEnd(GameOverReason::OUT_OF_MOVES);
    }

    // A bomb at 0 still waiting for its ending: a counter goes off only on its step onto 0, so an ending
    // held back (behind another offer, or in a game saved during its own) has to be brought back.
    void BombAtZero() {
        if (bombs::HasBombs(s.mode) && std::any_of(s.boardState.cells.begin(), s.boardState.cells.end(),
                                                   [](const BoardCell& c) { return c.isBomb && c.bombCounter <= 0; }))
            RescueOrEnd(GameOverReason::BOMB_COUNTER_ZERO);
    }

    // Every bomb counts down, in board order; one reaching 0 raises the ending at once, and the bombs
    // after it still count. Then a new bomb comes when the schedule says so; it does not count this turn.
    void BombTurn() {
        if (!bombs::HasBombs(s.mode)) return;
        BoardState& board = s.boardState;
        bool atZero = false;
        for (int i = 0; i < static_cast<int>(board.cells.size()); ++i) {
            BoardCell& cell = board.cells[i];
            if (!cell.isBomb) continue;
            events.bombsCounted.push_back(i);
            if (--cell.bombCounter == 0) atZero = true;
        }
        if (atZero) RescueOrEnd(GameOverReason::BOMB_COUNTER_ZERO);
        if (!bombs::IsBombDue(s.MoveCount)) return;
        const int row = bombs::ChooseBombRow(board, s.random.play);
        if (row < 0) return;
        if (const std::optional<int> at = bombs::ChooseBombCell(board, row, s.random.play)) {
            BoardCell& cell = board.cells[*at];
            cell = {cell.blockID, BlockType::NONE, true, true, bombs::kNewBombCounter};
            events.newBomb = *at;
        }
    }

    void Drop(const move::Drop& drop) {
        if (s.rescueOffer) return;
        const std::optional<DropShape> shape = TrayShape(rules, s, drop.slot);
        if (!shape) return;
        ResolveDrop(s.boardState, *shape, drop.anchor, events.clear);
        if (!events.clear.fits) return;
        events.accepted = true;
        ApplyDrop(s.boardState, *shape, events.clear);
        s.containerState[drop.slot] = {};
        ++s.MoveCount;
        // A clear scores at once and refills once its cells are broken, so its new shapes are coloured
        // at the level its points reach; a drop completing nothing refills first and scores after.
        if (events.clear.clears()) {
            AddScore(events.clear.score.points);
            BombTurn();
            Refill();
        } else {
            BombTurn();
            Refill();
            AddScore(events.clear.score.points);
        }
        MoveCheck();
    }

    void Exchange() {
        if (s.rescueOffer) return;
        events.accepted = true;
        for (ContainerState& slot : s.containerState) slot = {};
        // An exchange shape among the next ones is dealt as it comes; otherwise it takes the place of one
        // of the new shapes.
        Refill();
        const bool dealt = std::any_of(s.containerState.begin(), s.containerState.end(),
                                       [](const ContainerState& c) { return c.ShapeID == Const::EXCHANGE_SHAPE_ID; });
        if (!dealt && !s.containerState.empty()) {
            const int slot = RandomStreams::Range(s.random.play, 0, static_cast<int>(s.containerState.size()));
            s.containerState[slot] = {};
            Deal(slot, Const::EXCHANGE_SHAPE_ID);
        }
        MoveCheck();
    }

    void ClearMiddle() {
        RescueLines lines = MiddleLines(s.boardState);
        events.clear = ResolveClear(s.boardState, std::move(lines.rows), std::move(lines.columns), {}, 0);
        for (int i : events.clear.breaking) s.boardState.cells[i] = BoardCell{};
    }

    void Rescue(const move::Rescue& rescue) {
        if (!s.rescueOffer) return;
        events.accepted = true;
        const GameOverReason reason = *s.rescueOffer;
        s.rescueOffer.reset();
        ++(rescue.isFreeRescue ? s.TotalFreeRescueDone : s.TotalRescueDone);
        if (reason == GameOverReason::OUT_OF_MOVES) ClearMiddle();
        const bool hasBombs = bombs::HasBombs(s.mode);
        if (hasBombs && reason == GameOverReason::BOMB_COUNTER_ZERO)
            for (BoardCell& cell : s.boardState.cells)
                if (cell.isBomb) cell.bombCounter = WoundBackCounter(cell.bombCounter);
        // A time-over stopped the countdown; whatever the reason, it runs on from here.
        if (CountsDown(s.mode)) {
            if (reason == GameOverReason::TIME_OVER)
                s.timeRemaining = std::clamp(s.timeRemaining + Const::RESCUE_TIME_SECONDS, 0.0f,
                                             static_cast<float>(rules.MaxTimeCounter));
            s.timerRunning = true;
        }
        // An ending held back while the offer was up comes now: a bomb already at 0, or a board without
        // moves. A countdown at 0 ends again at its next tick.
        BombAtZero();
        if (reason == GameOverReason::OUT_OF_MOVES) Refill();
        MoveCheck();
    }

    void Decline() {
        if (!s.rescueOffer) return;
        events.accepted = true;
        events.ending = *s.rescueOffer;
        s.rescueOffer.reset();
        s.over = true;
        events.gameOver = true;
    }

    void Tick() {
        if (!s.timerRunning) return;
        events.accepted = true;
        s.timeRemaining -= kTickSeconds;
        if (s.timeRemaining > 0.0f) return;
        s.timerRunning = false;
        events.timeOver = true;
        RescueOrEnd(GameOverReason::TIME_OVER);
    }
};

}  // namespace

const CatalogueShape* TurnRules::Shape(int id) const {
    for (const CatalogueShape& shape : catalogue)
        if (shape.BlockID == id) return &shape;
    return nullptr;
}

GameState NewGame(const TurnRules& rules, GameMode mode, std::uint32_t seed, int level) {
    return Begin(rules, EmptyGame(rules, mode, RandomStreams(seed), level), false).state;
}

GameState EmptyGame(const TurnRules& rules, GameMode mode, const RandomStreams& random, int level) {
    GameState s;
    s.mode = mode;
    s.random = random;
    s.boardState = BoardState::Empty(rules.rows, rules.columns, rules.areaSize);
    s.containerState.assign(static_cast<std::size_t>(std::max(rules.slotCount, 0)), ContainerState{});
    s.progress.level = std::max(level, 1);
    s.timeRemaining = static_cast<float>(rules.MaxTimeCounter);
    s.timerRunning = CountsDown(mode);
    return s;
}

TurnResult Begin(const TurnRules& rules, GameState game, bool keepsPool) {
    TurnResult result{std::move(game), {}};
    Play play{rules, result.state, result.events};
    // A tray saved without its classes draws them first, slot by slot; a shape the catalogue lacks goes.
    for (ContainerState& slot : result.state.containerState) {
        if (slot.empty() || !slot.ShapeBlockTypes.empty()) continue;
        const CatalogueShape* shape = rules.Shape(slot.ShapeID);
        slot = shape ? ContainerState{slot.ShapeID, play.Colour(static_cast<int>(shape->blocks.size()))} : ContainerState{};
    }
    play.Refill();
    if (!keepsPool) play.BuildPool();
    TurnEvents checked = CheckMoves(rules, result.state);
    checked.dealt = std::move(result.events.dealt);
    result.events = std::move(checked);
    return result;
}

TurnEvents CheckMoves(const TurnRules& rules, GameState& state) {
    TurnEvents events;
    Play play{rules, state, events};
    play.BombAtZero();
    play.MoveCheck();
    events.accepted = true;
    return events;
}

TurnResult Turn(const TurnRules& rules, GameState state, const Move& move) {
    TurnResult result{std::move(state), {}};
    if (result.state.over) return result;
    // Every move finds out whether it is possible before it changes anything, so a refused one leaves
    // the state as it came.
    Play play{rules, result.state, result.events};
    std::visit(
        [&play](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, move::Drop>) play.Drop(m);
            if constexpr (std::is_same_v<M, move::Exchange>) play.Exchange();
            if constexpr (std::is_same_v<M, move::Rescue>) play.Rescue(m);
            if constexpr (std::is_same_v<M, move::Decline>) play.Decline();
            if constexpr (std::is_same_v<M, move::Tick>) play.Tick();
        },
        move);
    if (!result.events.accepted) result.events = TurnEvents{};
    return result;
}

BoardState UndoneBoard(const BoardState& now, const BoardState& before) {
    BoardState board = now;
    for (std::size_t i = 0; i < board.cells.size() && i < before.cells.size(); ++i) {
        if (now.cells[i].isBomb) continue;
        board.cells[i] = before.cells[i].isBomb ? BoardCell{} : before.cells[i];
    }
    return board;
}

GameState Undone(const GameState& now, const GameState& before) {
    GameState s = now;
    s.boardState = UndoneBoard(now.boardState, before.boardState);
    s.containerState.assign(now.containerState.size(), ContainerState{});
    std::size_t next = 0;
    for (const ContainerState& shape : before.containerState)
        if (!shape.empty() && next < s.containerState.size()) s.containerState[next++] = shape;
    s.containerPoolState = before.containerPoolState;
    s.poolBuilt = before.poolBuilt;
    s.score = before.score;
    return s;
}

void AddScore(GameState& s, TurnEvents& events, int points) {
    if (points == 0 || s.mode == GameMode::TUTORIAL) return;
    s.score += points;
    events.points += points;
    if (s.progress.level == Const::LEVEL_MAX) return;
    const ExpGain gain = GainExp(s.progress, points);
    s.progress = gain.progress;
    events.levelledUp = events.levelledUp || gain.levelledUp;
    events.coins += gain.coins;
}

std::vector<int> FitNowhere(const TurnRules& rules, const GameState& state) {
    std::vector<int> slots;
    slots.reserve(state.containerState.size());
    for (int slot = 0; slot < static_cast<int>(state.containerState.size()); ++slot)
        if (!state.containerState[slot].empty() && !FitsSomewhere(rules, state, slot)) slots.push_back(slot);
    return slots;
}

bool FitsSomewhere(const TurnRules& rules, const GameState& state, int slot) {
    if (slot < 0 || slot >= static_cast<int>(state.containerState.size())) return false;
    const CatalogueShape* shape = rules.Shape(state.containerState[slot].ShapeID);
    return shape && placement::FitsAnywhere(state.boardState, shape->blocks);
}

std::optional<DropShape> TrayShape(const TurnRules& rules, const GameState& state, int slot) {
    if (slot < 0 || slot >= static_cast<int>(state.containerState.size())) return std::nullopt;
    const ContainerState& held = state.containerState[slot];
    const CatalogueShape* shape = rules.Shape(held.ShapeID);
    if (!shape) return std::nullopt;
    return DropShape{held.ShapeID, shape->blocks, held.ShapeBlockTypes};
}

}  // namespace game
