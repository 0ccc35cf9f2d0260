// The turn function over plain states, mode by mode: drops with their clears, colour clears and points,
// the bomb turn, the countdown, the ending decision, rescues, the exchange and undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Turn.h"

using namespace game;
using T = BlockType;
using O = GameOverReason;

namespace {

constexpr int kOne = 1, kRow3 = 2, kColumn3 = 3;

// A catalogue of four shapes: one block, a row and a column of three, and the 2 x 2 exchange shape.
TurnRules Rules() {
    TurnRules rules;
    // Each entry gives the shape's ID first and its cells, as row and column offsets from the
    // anchor, last. ID 100 is the one the exchange test looks for among the dealt slots, so it has
    // to stay in this list.
    rules.catalogue = {{kOne, 2, {{0, 0}}},
                       {kRow3, 1, {{0, 0}, {0, 1}, {0, 2}}},
                       {kColumn3, 1, {{0, 0}, {1, 0}, {2, 0}}},
                       {100, 1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}}};
    return rules;
}

// Rows of the board: '.' empty, 'A'..'C' a block of that class, a digit a bomb with that counter.
// Rows not given are empty.
BoardState Board(const std::vector<std::string>& rows) {
    BoardState b = BoardState::Empty(9, 9, 3);
    // Each given row must have nine characters, since the inner loop reads nine whatever the
    // string's length, and there may be at most nine rows.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 9; ++c) {
            const char ch = rows[r][c];
            BoardCell& cell = b.cells[b.Index(r, c)];
            if (ch >= 'A' && ch <= 'C') cell = {1, static_cast<T>(ch - 'A'), true, false, 0};
            // A bomb is a filled cell without a class and with -1 as its shape ID. One digit holds
            // the counter, so a board drawn this way can start bombs only from 0 to 9.
            if (ch >= '0' && ch <= '9') cell = {-1, T::NONE, true, true, ch - '0'};
        }
    return b;
}

// The reverse of Board, so expected rows can be written in the same characters. The bomb test has
// to come before the class, because a bomb has none, and a counter above 9 would not print as a
// digit.
std::string Row(const BoardState& b, int r) {
    std::string out;
    for (int c = 0; c < 9; ++c) {
        const BoardCell& cell = b.cells[b.Index(r, c)];
        out += !cell.isFilled ? '.' : cell.isBomb ? static_cast<char>('0' + cell.bombCounter)
                                                  : static_cast<char>('A' + static_cast<int>(cell.blockType));
    }
    return out;
}

// A game of `mode` on `board` with the given tray (empty slots have ID -1).
GameState Game(GameMode mode, const std::vector<std::string>& board, std::vector<ContainerState> tray) {
    // NewGame runs first to fill in the pool, the random generator, the countdown and the
    // counters; only then are its board and its dealt tray replaced. What a test does not set
    // itself therefore comes from seed 5 at level 1.
    GameState s = NewGame(Rules(), mode, 5, 1);
    s.boardState = Board(board);
    s.containerState = std::move(tray);
    return s;
}

// The classes are listed in the order of the shape's blocks, so this one lays A, B, A from left to
// right. A row it completes is mixed, whatever the board held, and cannot set off the colour rule.
const ContainerState kRowABA{kRow3, {T::A, T::B, T::A}};
const ContainerState kRowAAA{kRow3, {T::A, T::A, T::A}};
const ContainerState kOneA{kOne, {T::A}};
const ContainerState kColumnBBB{kColumn3, {T::B, T::B, T::B}};
const ContainerState kNone{};

const std::string kFull = "ABABABABA", kFullB = "BABABABAB";
// The two rows alternate to form a checkerboard, so no row or column is of a single class and
// clearing some of them takes no further blocks along.
const std::vector<std::string> kAllFull = {kFull, kFullB, kFull, kFullB, kFull, kFullB, kFull, kFullB, kFull};
// Empty only where row and column are both even: nothing longer than one block fits.
const std::vector<std::string> kCrowded = {".B.B.B.B.", kFull, ".B.B.B.B.", kFull, ".B.B.B.B.",
                                           kFull, ".B.B.B.B.", kFull, ".B.B.B.B."};

}  // namespace

TEST(Turn, DropsClearScoreAndCountDownBombsByMode) {
    struct Case {
        const char* name;
        GameMode mode;
        std::vector<std::string> board;
        std::vector<ContainerState> tray;
        int movesBefore;
        move::Drop drop;
        // Only the rows listed are compared. The case that brings a new bomb lists none, because
        // the bomb's cell is drawn at random.
        std::vector<std::string> after;  // the first rows of the board afterwards
        int points;
        // These are cell indices counted row by row: 8 is the last cell of row 0 and 17 the last
        // of row 1.
        std::vector<int> bombsCounted;
        bool newBomb;
        std::optional<O> offer;
    } cases[] = {
        {"a mixed row clears alone", GameMode::CLASSIC, {"AAAAAA..."}, {kRowABA, kOneA, kOneA}, 0, {0, {0, 6}},
         {".........", "........."}, 3 + 2 * 9, {}, false, {}},
        {"a single-coloured row takes every A with it", GameMode::CLASSIC, {"AAAAAA...", "A.B......"},
         {kRowAAA, kOneA, kOneA}, 0, {0, {0, 6}}, {".........", "..B......"}, 3 + 2 * 9 + 3 * 9 + 2 * 1, {},
         false, {}},
        {"two rows at once", GameMode::ADVANCE, {"AAAAAA.AB", "BABABA.BA", "AB.BAB..B"}, {kColumnBBB, kOneA, kOneA},
         0, {0, {0, 6}}, {".........", ".........", "AB.BABB.B"}, 3 + 2 * 9 * 2, {}, false, {}},
        {"nothing completed scores the cells", GameMode::TIMED, {}, {kRowABA, kOneA, kOneA}, 0, {0, {4, 4}},
         {".........", ".........", ".........", ".........", "....ABA.."}, 3, {}, false, {}},
        {"the tutorial keeps no score", GameMode::TUTORIAL, {"AAAAAA..."}, {kRowABA, kNone, kNone}, 0, {0, {0, 6}},
         {"........."}, 0, {}, false, {}},
        {"a bomb counts down each drop", GameMode::BLAST, {"........5"}, {kOneA, kOneA, kOneA}, 0, {0, {4, 4}},
         {"........4"}, 1, {8}, false, {}},
        {"a clear takes its bomb before it counts", GameMode::BLAST, {"3AAAAA..."}, {kRowABA, kOneA, kOneA}, 0,
         {0, {0, 6}}, {"........."}, 21, {}, false, {}},
        {"a bomb comes after the fifth drop", GameMode::CHALLENGE, {"AA......."}, {kOneA, kOneA, kOneA}, 4,
         {0, {4, 4}}, {}, 1, {}, true, {}},
        {"a bomb at zero brings the rescue offer", GameMode::BLAST, {"1........", "........7"}, {kOneA, kOneA, kOneA},
         0, {0, {4, 4}}, {"0........", "........6"}, 1, {0, 17}, false, O::BOMB_COUNTER_ZERO},
        {"the last room for a row taken brings the offer", GameMode::CLASSIC, kCrowded, {kOneA, kRowABA, kNone}, 0,
         {0, {0, 0}}, {"AB.B.B.B."}, 1, {}, false, O::OUT_OF_MOVES},
    };
    const TurnRules rules = Rules();
    for (const Case& c : cases) {
        GameState before = Game(c.mode, c.board, c.tray);
        // Set after the state is built, as the bomb schedule runs on this count: 4 drops before
        // make the tested one the fifth, after which a bomb is due.
        before.MoveCount = c.movesBefore;
        const TurnResult r = Turn(rules, before, c.drop);
        ASSERT_TRUE(r.events.accepted) << c.name;
        for (int row = 0; row < static_cast<int>(c.after.size()); ++row)
            EXPECT_EQ(Row(r.state.boardState, row), c.after[row]) << c.name << ", row " << row;
        EXPECT_EQ(r.events.points, c.points) << c.name;
        // The total equals the points of the one drop only because the game starts from a score of
        // zero.
        EXPECT_EQ(r.state.score, c.points) << c.name;
        EXPECT_EQ(r.state.MoveCount, c.movesBefore + 1) << c.name;
        EXPECT_EQ(r.events.bombsCounted, c.bombsCounted) << c.name;
        EXPECT_EQ(r.events.newBomb.has_value(), c.newBomb) << c.name;
        if (r.events.newBomb) {
            // The new bomb still shows its full 9 after the turn, and bombsCounted is empty in
            // that case: the drop that brings a bomb does not count it down.
            EXPECT_EQ(r.state.boardState.cells[*r.events.newBomb].bombCounter, 9) << c.name;
        }
        EXPECT_EQ(r.events.rescueOffered, c.offer) << c.name;
        EXPECT_EQ(r.state.rescueOffer, c.offer) << c.name;
        // An offer keeps the game open until it is taken or declined, so even the cases that reach
        // an ending are not over yet.
        EXPECT_FALSE(r.state.over) << c.name;
    }
}

TEST(Turn, AMoveThatIsNotPossibleChangesNothing) {
    const TurnRules rules = Rules();
    // The filled cell in column 2 lies under the last block of a row of three dropped at column 0.
    // From column 7 the same shape would need column 9, one past the edge.
    GameState s = Game(GameMode::CLASSIC, {"..A......"}, {kRowABA, kNone, kOneA});
    struct Case {
        const char* name;
        GameState state;
        Move move;
    } cases[] = {
        {"over a filled cell", s, move::Drop{0, {0, 0}}},
        {"off the board", s, move::Drop{0, {5, 7}}},
        {"from an empty slot", s, move::Drop{1, {5, 5}}},
        {"from no slot", s, move::Drop{7, {5, 5}}},
        {"a rescue without an offer", s, move::Rescue{}},
        {"a decline without an offer", s, move::Decline{}},
        {"a tick outside the timed modes", s, move::Tick{}},
    };
    GameState offered = s;
    offered.rescueOffer = O::OUT_OF_MOVES;
    GameState over = s;
    over.over = true;
    for (const Case& c : cases) {
        const TurnResult r = Turn(rules, c.state, c.move);
        EXPECT_FALSE(r.events.accepted) << c.name;
        // The whole state is compared with the one handed in, so a refused move may not leave a
        // trace in the score, the tray or the counters either.
        EXPECT_EQ(r.state, c.state) << c.name;
    }
    // The drop would fit at row 5, columns 5 to 7, so it is the offer alone that stops it. Rescue
    // is not in this list because it is one of the answers the offer waits for.
    for (const Move& m : {Move{move::Drop{0, {5, 5}}}, Move{move::Exchange{}}})
        EXPECT_EQ(Turn(rules, offered, m).state, offered) << "no drop or exchange while the offer is up";
    for (const Move& m : {Move{move::Drop{0, {5, 5}}}, Move{move::Exchange{}}, Move{move::Rescue{}}})
        EXPECT_EQ(Turn(rules, over, m).state, over) << "nothing after the end";
}

TEST(Turn, TheOfferNeedsARescueLeftExceptForTimeOver) {
    const TurnRules rules = Rules();
    GameState s = Game(GameMode::CHALLENGE, {"1........"}, {kOneA, kOneA, kOneA});
    s.TotalRescueDone = 1;  // the one paid rescue of a game is taken
    const TurnResult bomb = Turn(rules, s, move::Drop{0, {4, 4}});
    EXPECT_TRUE(bomb.events.gameOver);
    EXPECT_EQ(bomb.events.ending, O::BOMB_COUNTER_ZERO);
    EXPECT_TRUE(bomb.state.over);
    EXPECT_FALSE(bomb.events.rescueOffered);

    // The same starting state is used again with the spent rescue still counted, but with an empty
    // board, so that the bomb cannot end the game before the countdown does.
    s.boardState = Board({});
    // A tick takes a tenth of a second: 0.15 goes to 0.05, which is not yet over, and then to
    // -0.05, which is.
    s.timeRemaining = 0.15f;
    const TurnResult first = Turn(rules, s, move::Tick{});
    EXPECT_FALSE(first.events.timeOver);
    const TurnResult zero = Turn(rules, first.state, move::Tick{});
    EXPECT_TRUE(zero.events.timeOver);
    EXPECT_EQ(zero.events.rescueOffered, O::TIME_OVER) << "time over always has its offer";
    EXPECT_FALSE(zero.state.timerRunning);
    EXPECT_FALSE(Turn(rules, zero.state, move::Tick{}).events.accepted) << "the countdown stopped";

    // Declining ends the game.
    const TurnResult declined = Turn(rules, zero.state, move::Decline{});
    EXPECT_TRUE(declined.events.gameOver && declined.state.over);
    // The ending reported is the reason of the declined offer, so a decline needs no reason of its
    // own.
    EXPECT_EQ(declined.events.ending, O::TIME_OVER);
}

TEST(Turn, SixtySecondsEndOnTheSixHundredAndFirstTick) {
    const TurnRules rules = Rules();
    GameState s = NewGame(rules, GameMode::TIMED, 1, 1);
    ASSERT_TRUE(s.timerRunning);
    int ticks = 0;
    // The bound of 700 makes a countdown that never ends fail on the tick count below instead of
    // looping forever.
    while (!s.rescueOffer && ticks < 700) {
        // The state is moved into the call and replaced by the result in the same statement, so
        // the moved-from value is never read.
        s = Turn(rules, std::move(s), move::Tick{}).state;
        ++ticks;
    }
    // Sixty seconds are 600 tenths, yet the offer is expected one tick later. A change to how the
    // time is subtracted or compared with zero shows up here.
    EXPECT_EQ(ticks, 601);
}

TEST(Turn, RescuesRemoveTheirCause) {
    const TurnRules rules = Rules();
    struct Case {
        const char* name;
        GameMode mode;
        O reason;
        bool free;
        std::vector<std::string> board;
        float time;
        std::vector<std::string> after;
        float timeAfter;
    } cases[] = {
        {"out of moves clears the middle rows and columns", GameMode::CLASSIC, O::OUT_OF_MOVES, false,
         kAllFull, 0,
         {"ABA...ABA", "BAB...BAB", "ABA...ABA", ".........", ".........", ".........", "ABA...ABA"}, 0},
        {"a bomb at zero winds the bombs back", GameMode::BLAST, O::BOMB_COUNTER_ZERO, true, {"0.1.5...."}, 0,
         {"3.4.4...."}, 0},
        {"time over gives thirty seconds", GameMode::TIMED, O::TIME_OVER, false, {}, -0.05f, {}, 29.95f},
        {"time over in challenge leaves the bombs", GameMode::CHALLENGE, O::TIME_OVER, true, {"0.1......"}, -0.05f,
         {"0.1......"}, 29.95f},
    };
    for (const Case& c : cases) {
        GameState s = Game(c.mode, c.board, {kOneA, kRowABA, kNone});
        // The offer is set by hand instead of being played up to, with the timer stopped as time
        // over leaves it. The tray holds a single block, so a lack of room does not bring a second
        // ending after the rescue.
        s.rescueOffer = c.reason;
        s.timeRemaining = c.time;
        s.timerRunning = false;
        const TurnResult r = Turn(rules, s, move::Rescue{c.free});
        ASSERT_TRUE(r.events.accepted) << c.name;
        // The wound-back bombs go from 0, 1 and 5 to 3, 4 and 4: the two low counters gain three,
        // while the higher one ends below where it was.
        for (int row = 0; row < static_cast<int>(c.after.size()); ++row)
            EXPECT_EQ(Row(r.state.boardState, row), c.after[row]) << c.name << ", row " << row;
        // Paid and free rescues are counted apart, and each raises only its own count.
        EXPECT_EQ(r.state.TotalRescueDone, c.free ? 0 : 1) << c.name;
        EXPECT_EQ(r.state.TotalFreeRescueDone, c.free ? 1 : 0) << c.name;
        EXPECT_EQ(r.events.points, 0) << c.name << ": a rescue's clear is worth nothing";
        if (c.mode == GameMode::TIMED || c.mode == GameMode::CHALLENGE) {
            // The thirty seconds are added to what is left, overshoot included, so -0.05 becomes
            // 29.95. The comparison allows a small difference because these are rounded floats.
            EXPECT_NEAR(r.state.timeRemaining, c.timeAfter, 1e-4) << c.name;
            EXPECT_TRUE(r.state.timerRunning) << c.name;
        }
        // A bomb left at zero by a rescue for another cause brings its ending back at once.
        const std::optional<O> heldBack =
            c.mode == GameMode::CHALLENGE ? std::optional<O>(O::BOMB_COUNTER_ZERO) : std::nullopt;
        EXPECT_EQ(r.state.rescueOffer, heldBack) << c.name;
    }
}

TEST(Turn, AddedTimeIsCappedAtTheFullCountdown) {
    const TurnRules rules = Rules();
    GameState s = Game(GameMode::TIMED, {}, {kOneA, kNone, kNone});
    s.rescueOffer = O::TIME_OVER;
    s.timeRemaining = 45.0f;
    // 45 and 30 would make 75, so the cap decides the result, and the exact comparison holds
    // because the value is the cap itself.
    EXPECT_EQ(Turn(rules, s, move::Rescue{}).state.timeRemaining, 60.0f);
}

TEST(Turn, TheExchangeDealsTheExchangeShapeAndIsNoMove) {
    const TurnRules rules = Rules();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        GameState s = NewGame(rules, GameMode::CLASSIC, seed, 1);
        // A count other than zero shows both that the exchange adds no move and that it does not
        // reset the count.
        s.MoveCount = 3;
        const TurnResult r = Turn(rules, s, move::Exchange{});
        ASSERT_TRUE(r.events.accepted);
        int exchangeShapes = 0;
        for (const ContainerState& slot : r.state.containerState) {
            EXPECT_FALSE(slot.empty()) << "seed " << seed;
            exchangeShapes += slot.ShapeID == 100;
        }
        // At least one, not exactly one: the exchange shape is also in the catalogue, so the other
        // slots may draw it too.
        EXPECT_GE(exchangeShapes, 1) << "seed " << seed;
        EXPECT_EQ(r.state.MoveCount, 3) << "seed " << seed;
    }
}

TEST(Turn, UndoTakesBackBoardTrayPoolAndScoreButNotBombsOrProgress) {
    const TurnRules rules = Rules();
    GameState before = Game(GameMode::BLAST, {"5AAAAA...", "....7...."}, {kRowABA, kOneA, kNone});
    before.score = 40;
    // The A, B, A fills columns 6 to 8 and completes row 0, which clears with its bomb, while the
    // bomb in row 1 goes from 7 to 6. Undo thus meets a cleared bomb and one that has counted.
    const TurnResult dropped = Turn(rules, before, move::Drop{0, {0, 6}});
    ASSERT_TRUE(dropped.events.accepted);
    GameState now = dropped.state;
    now.boardState.cells[now.boardState.Index(8, 8)] = {-1, T::NONE, true, true, 9};  // a bomb came since

    // The blocks are taken from the earlier state and the bombs from the current one. That is why
    // row 0 gets its five blocks back but leaves column 0, where the bomb stood, empty.
    const GameState undone = Undone(now, before);
    EXPECT_EQ(Row(undone.boardState, 0), ".AAAAA...") << "the cleared bomb does not come back";
    EXPECT_EQ(Row(undone.boardState, 1), "....6....") << "a bomb keeps its count";
    EXPECT_EQ(Row(undone.boardState, 8), "........9") << "a new bomb stays";
    EXPECT_EQ(undone.containerState, (std::vector<ContainerState>{kRowABA, kOneA, kNone}));
    EXPECT_EQ(undone.containerPoolState, before.containerPoolState);
    EXPECT_EQ(undone.score, 40);
    EXPECT_EQ(undone.MoveCount, now.MoveCount);
    EXPECT_EQ(undone.progress, now.progress);
    // The generator is not wound back, so draws made after an undo go on from the current state
    // and do not repeat the earlier ones.
    EXPECT_EQ(undone.random, now.random);

    // The tray comes back packed to the left.
    GameState gap = before;
    // The earlier tray is given a gap in slot 0, and both shapes must move one slot left without
    // changing their order.
    gap.containerState = {kNone, kRowABA, kOneA};
    EXPECT_EQ(Undone(now, gap).containerState, (std::vector<ContainerState>{kRowABA, kOneA, kNone}));
}

TEST(Turn, ASeedPlaysTheSameGame) {
    const TurnRules rules = Rules();
    auto play = [&](std::uint32_t seed) {
        GameState s = NewGame(rules, GameMode::BLAST, seed, 1);
        for (int i = 0; i < 12 && !s.rescueOffer; ++i) {
            const BoardState& b = s.boardState;
            // Each turn tries the cells from the top left until the shape in slot 0 fits. Slot 0
            // is enough because the tray is packed to the left after a drop. With no choice made
            // at random here, two runs can differ only through the seed.
            for (int cell = 0; cell < static_cast<int>(b.cells.size()); ++cell) {
                const TurnResult r = Turn(rules, s, move::Drop{0, {b.RowOf(cell), b.ColumnOf(cell)}});
                if (!r.events.accepted) continue;
                s = r.state;
                // Leaving the loop at once matters: b refers to the board inside s, which has just
                // been replaced, and going on would make a second drop in the same turn.
                break;
            }
        }
        return s;
    };
    EXPECT_EQ(play(3), play(3));
    EXPECT_NE(play(3), play(4));
}

// A game of fixed length deals no tray past its last: the emptied tray is a board without moves, and the
// day's game, with no rescue, is over.
TEST(Turn, AFixedLengthGameEndsWithItsLastTray) {
    TurnRules rules = Rules();
    rules.trayLimit = 2;
    // With no rescue allowed, the ending becomes game over directly and no offer comes between.
    rules.MaxAllowedRescuePerGame = 0;
    GameState s = Game(GameMode::CLASSIC, {}, {kOneA, kNone, kNone});
    // The tray set by hand counts as the first of the two, so emptying it still allows one more
    // deal.
    s.traysDealt = 1;
    TurnResult r = Turn(rules, s, move::Drop{0, {0, 0}});
    ASSERT_TRUE(r.events.accepted);
    EXPECT_EQ(r.events.dealt.size(), 3u) << "the second tray";
    EXPECT_EQ(r.state.traysDealt, 2);
    EXPECT_FALSE(r.state.over);

    s = r.state;
    // The dealt tray is swapped for a single block, so that one drop empties it. The count of
    // trays stays at 2, the limit, and nothing may follow.
    s.containerState = {kOneA, kNone, kNone};
    r = Turn(rules, s, move::Drop{0, {4, 4}});
    ASSERT_TRUE(r.events.accepted);
    EXPECT_TRUE(r.events.dealt.empty()) << "no third tray";
    EXPECT_EQ(r.state.containerState, (std::vector<ContainerState>{kNone, kNone, kNone}));
    // The board has almost all its cells free, so this ending comes from the empty tray and not
    // from a lack of room.
    EXPECT_EQ(r.events.ending, O::OUT_OF_MOVES);
    EXPECT_TRUE(r.events.gameOver);
}

// A game read back from its save begins: a tray without its classes draws them at the level it was
// saved at, and an ending it stopped on is decided again.
TEST(Turn, AResumedGameColoursItsTrayAndMeetsItsEndingAgain) {
    const TurnRules rules = Rules();
    // The save has the shape IDs but no classes, a gap in the middle slot and a bomb already at
    // zero, so one call has to colour, pack and find the ending.
    GameState saved = Game(GameMode::BLAST, {"...0....."}, {{kRow3, {}}, kNone, {kOne, {}}});
    const TurnResult begun = Begin(rules, saved, true);
    // Packed to the left, as after a drop.
    ASSERT_EQ(begun.state.containerState[0].ShapeBlockTypes.size(), 3u);
    // The single block was saved in slot 2 and is expected in slot 1, with one class for its one
    // block.
    ASSERT_EQ(begun.state.containerState[1].ShapeBlockTypes.size(), 1u);
    EXPECT_TRUE(begun.state.containerState[2].empty());
    EXPECT_EQ(begun.state.containerState[0].ShapeBlockTypes, std::vector<T>(3, T::A)) << "one class at level 1";
    EXPECT_TRUE(begun.events.dealt.empty()) << "a tray that holds shapes is not dealt anew";
    EXPECT_EQ(begun.state.containerPoolState, saved.containerPoolState) << "the pool kept";
    EXPECT_EQ(begun.events.ending, O::BOMB_COUNTER_ZERO);
    EXPECT_EQ(begun.state.rescueOffer, O::BOMB_COUNTER_ZERO);

    // The same check over a state as it stands changes nothing but the ending.
    GameState checked = begun.state;
    // Only the offer is taken away. CheckMoves works on the state it is given and has to put the
    // same offer back, or the final comparison with the begun state fails.
    checked.rescueOffer.reset();
    const TurnEvents again = CheckMoves(rules, checked);
    EXPECT_EQ(again.ending, O::BOMB_COUNTER_ZERO);
    // Both shapes still have room on a board that holds one bomb, so the ending found is the
    // bomb's alone.
    EXPECT_TRUE(again.fitNowhere.empty());
    EXPECT_EQ(checked, begun.state);
}
