// The saved-game document: written from the game's values on the shipped template and read back, the
// defaults of what cannot be read, and the damaged documents that must not be resumed.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "game/save/Extentions.h"
#include "game/save/SavedGameDocument.h"

using game::BlockType;
using game::GameMode;
using game::PlacedBomb;
namespace savedgame = game::savedgame;

namespace {

// Reads the whole template through the stream's buffer. KESTRUNE_RESOURCES is a string supplied by
// the build. If the file cannot be opened the result is an empty string, so the failure only shows
// up later, in Written or Read.
std::string ShippedTemplate() {
    std::ifstream file(std::string(KESTRUNE_RESOURCES) + "/BoardTemplate.xml");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A 9 x 9 board with a few blocks of each class and, in the modes that have them, two bombs.
game::GameState MidGame(GameMode mode) {
    // Every value set here differs from what a reader would fall back to, so a field lost on the
    // way shows up as a mismatch in the round-trip test.
    game::GameState g;
    g.mode = mode;
    g.boardState = game::BoardState::Empty(9, 9, 3);
    game::BoardState& board = g.boardState;
    // Fills one cell with a block: the last two values say that it holds no bomb and that the
    // counter is 0, where the bomb cells below have true and a counter.
    auto put = [&](int r, int c, int id, BlockType type) { board.cells[board.Index(r, c)] = {id, type, true, false, 0}; };
    // The three blocks sit on two corners and the bottom edge, so swapped rows and columns or a
    // short row would be noticed. Classes A, B and C are saved as 0, 1 and 2.
    put(0, 0, 12, BlockType::A);
    put(0, 8, 5, BlockType::B);
    // Id 100 is outside the 1 to 40 that SmallLimits accepts, yet the document must still be read:
    // the shape check applies to the tray, not to the ids on the board.
    put(8, 3, 100, BlockType::C);
    // Bomb cells hold no block: they come back through "PlacedBombs" alone.
    board.cells[board.Index(2, 4)] = {-1, BlockType::NONE, true, true, 7};
    board.cells[board.Index(6, 1)] = {-1, BlockType::NONE, true, true, 3};
    // The middle slot is empty and must keep its place: the tray is saved as "12,-1,5", not
    // "12,5".
    g.containerState = {{12, {BlockType::A}}, {}, {5, {BlockType::B}}};
    g.score = 1234;
    g.TotalRescueDone = 2;
    g.TotalFreeRescueDone = 1;
    // The fraction is dropped, giving 59. Rounding would give 60, which is also the default, and
    // the test could not tell a saved time from a missing one.
    g.timeRemaining = 59.7f;  // saved in whole seconds
    g.MoveCount = 41;
    return g;
}

std::string Written(const game::GameState& g) {
    std::optional<std::string> text = savedgame::Write(ShippedTemplate(), g);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a string. After a failed write the caller goes on with an empty text.
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

// A document in the writer's form, with one element's XML replaced (or dropped, for an empty text).
std::string Document(const std::map<std::string, std::string>& replaced = {}) {
    // A valid 2 x 2 board whose bomb, at row 1 and column 0, stands where both grids hold -1. Each
    // damaged case changes one element of it, so a refusal can only come from that element.
    std::map<std::string, std::string> parts = {
        {"ModeName", "<ModeName>CLASSIC</ModeName>"},
        {"BlockData", "<BlockData><Row>1,-1</Row><Row>-1,2</Row></BlockData>"},
        {"BlockTypeData", "<BlockTypeData><Row>0,-1</Row><Row>-1,2</Row></BlockTypeData>"},
        {"ShapeInfo", "<ShapeInfo>3,-1,4</ShapeInfo>"},
        {"Score", "<Score>10</Score>"},
        {"TotalRescueDone", "<TotalRescueDone>0</TotalRescueDone>"},
        {"TotalFreeRescueDone", "<TotalFreeRescueDone>0</TotalFreeRescueDone>"},
        {"PlacedBombs", "<PlacedBombs><Bomb rowID=\"1\" columnID=\"0\" bombCounter=\"4\"/></PlacedBombs>"},
        {"RemainingTime", "<RemainingTime>30</RemainingTime>"},
        {"MovesCount", "<MovesCount>6</MovesCount>"},
    };
    // Replaces by element name: {"Score", ""} leaves the score out, while {"Score",
    // "<Score>ten</Score>"} keeps the element with a bad value. The key must match a name above
    // exactly, or the text is added as an extra element.
    for (const auto& [name, xml] : replaced) parts[name] = xml;
    std::string text = "<Saved>";
    for (const auto& [name, xml] : parts) text += xml;  // alphabetical: the reader finds elements by name
    return text + "</Saved>";
}

// Limits tight enough to step over by one: 12 rows or columns, so 144 cells, three tray slots, and
// tray shapes 1 to 40. The damaged cases below are built on these numbers and must change with
// them.
savedgame::Limits SmallLimits() {
    savedgame::Limits limits;
    limits.maxSide = 12;
    limits.slotCount = 3;
    limits.hasShape = [](int id) { return id >= 1 && id <= 40; };
    return limits;
}

}  // namespace

// Takes one game through Write and Read in each of four modes. The common fields must come back
// the same in all of them; bombs and remaining time depend on the mode.
TEST(SavedGameDocument, EveryElementComesBackInTheModesThatWriteIt) {
    for (GameMode mode : {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::CHALLENGE}) {
        SCOPED_TRACE(game::ModeName(mode));
        const std::string text = Written(MidGame(mode));
        const savedgame::ReadResult read = savedgame::Read(text, mode, SmallLimits());
        // Stops here on a refusal, since the next line dereferences the data; the reader's reason
        // and the full text are printed.
        ASSERT_TRUE(read.data) << read.error << "\n" << text;
        const game::PreviousSessionData& d = *read.data;
        EXPECT_EQ(d.currentMode, mode);
        // Checked with ASSERT because rows up to index 8 are read below.
        ASSERT_EQ(d.blockGridInfo.size(), 9u);
        EXPECT_EQ(d.blockGridInfo[0], "12,-1,-1,-1,-1,-1,-1,-1,5");
        EXPECT_EQ(d.blockGridInfo[2], "-1,-1,-1,-1,-1,-1,-1,-1,-1") << "a bomb cell saves no block";
        EXPECT_EQ(d.blockGridInfo[8], "-1,-1,-1,100,-1,-1,-1,-1,-1");
        ASSERT_EQ(d.blockGridTypeInfo.size(), 9u);
        EXPECT_EQ(d.blockGridTypeInfo[0], "0,-1,-1,-1,-1,-1,-1,-1,1");
        EXPECT_EQ(d.blockGridTypeInfo[8], "-1,-1,-1,2,-1,-1,-1,-1,-1");
        EXPECT_EQ(d.shapeInfo, "12,-1,5");
        EXPECT_EQ(d.score, 1234);
        EXPECT_EQ(d.totalRescueDone, 2);
        EXPECT_EQ(d.totalFreeRescueDone, 1);
        EXPECT_EQ(d.coinsEarned, 0);
        EXPECT_EQ(d.movesCount, 41);
        // The expected bombs and time follow the same two functions for the mode, so this test
        // checks that Write and Read agree with them, not which modes they name.
        const bool bombs = savedgame::HasBombs(mode), countdown = savedgame::HasCountdown(mode);
        const std::vector<PlacedBomb> expectedBombs = bombs ? std::vector<PlacedBomb>{{2, 4, 7}, {6, 1, 3}} : std::vector<PlacedBomb>{};
        EXPECT_EQ(d.placedBombInfo, expectedBombs);
        // A mode without a countdown gives the default 60 although the game held 59.7.
        EXPECT_EQ(d.remainingTime, countdown ? 59 : 60);
        // The modes without bombs or countdown leave the template's empty elements as they are.
        EXPECT_EQ(text.find("<Bomb ") != std::string::npos, bombs);
        EXPECT_EQ(text.find("<RemainingTime>59</RemainingTime>") != std::string::npos, countdown);
        // Searching backwards from position 0 can only match at the very start, so this checks how
        // the text begins.
        EXPECT_EQ(text.rfind("<?xml", 0), std::string::npos) << "no declaration";
    }
}

// Unreadable or absent values that the reader tolerates: the document is still accepted and only
// the affected field takes its default. Compare the damaged documents below, which are refused as
// a whole.
TEST(SavedGameDocument, ValuesThatCannotBeReadTakeTheirDefaults) {
    struct Case {
        const char* name;
        GameMode mode;
        std::map<std::string, std::string> replaced;
        std::function<void(const game::PreviousSessionData&)> expect;
    } cases[] = {
        {"a score that is no number", GameMode::CLASSIC, {{"Score", "<Score>ten</Score>"}},
         [](auto& d) { EXPECT_EQ(d.score, 0); }},
        {"a move count past the int range", GameMode::CLASSIC, {{"MovesCount", "<MovesCount>99999999999</MovesCount>"}},
         [](auto& d) { EXPECT_EQ(d.movesCount, 0); }},
        {"an empty remaining time", GameMode::TIMED, {{"RemainingTime", "<RemainingTime/>"}},
         [](auto& d) { EXPECT_EQ(d.remainingTime, 60); }},
        {"spaces around a number", GameMode::CLASSIC, {{"Score", "<Score> 42\n</Score>"}},
         [](auto& d) { EXPECT_EQ(d.score, 42); }},
        {"no BlockData", GameMode::CLASSIC, {{"BlockData", ""}},
         [](auto& d) {
             // The two grids are read independently: losing the ids leaves the two rows of classes
             // in place.
             EXPECT_TRUE(d.blockGridInfo.empty());
             EXPECT_EQ(d.blockGridTypeInfo.size(), 2u);
         }},
        {"no PlacedBombs", GameMode::BLAST, {{"PlacedBombs", ""}}, [](auto& d) { EXPECT_TRUE(d.placedBombInfo.empty()); }},
        {"a bomb without a counter", GameMode::BLAST,
         {{"PlacedBombs", "<PlacedBombs><Bomb rowID=\"1\" columnID=\"x\"/></PlacedBombs>"}},
         [](auto& d) { EXPECT_EQ(d.placedBombInfo, (std::vector<PlacedBomb>{{1, 0, 0}})); }},
        {"no RemainingTime outside the timed modes", GameMode::BLAST, {{"RemainingTime", ""}},
         [](auto& d) { EXPECT_EQ(d.remainingTime, 60); }},
        {"bombs are not read outside the bomb modes", GameMode::CLASSIC, {},
         [](auto& d) { EXPECT_TRUE(d.placedBombInfo.empty()); }},
        {"a tray value that is no number is an empty slot", GameMode::CLASSIC, {{"ShapeInfo", "<ShapeInfo>3,x,4</ShapeInfo>"}},
         [](auto& d) { EXPECT_EQ(savedgame::SplitValues(d.shapeInfo, -1), (std::vector<int>{3, -1, 4})); }},
        {"the document's mode is not the one in force", GameMode::TIMED, {},
         [](auto& d) { EXPECT_EQ(d.currentMode, GameMode::CLASSIC); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode passed in, not the document's ModeName, decides which elements are read.
        // Document always says CLASSIC here, yet the BLAST cases still get their bombs.
        const savedgame::ReadResult read = savedgame::Read(Document(c.replaced), c.mode, SmallLimits());
        ASSERT_TRUE(read.data) << read.error;
        c.expect(*read.data);
    }
}

// Each text must be refused with no data and with a reason containing the given words, so a case
// cannot pass by being refused for something else.
TEST(SavedGameDocument, DamagedDocumentsAreNotResumed) {
    // One row of 13 values, one past the limit of 12.
    const std::string row13 = "<Row>" + std::string("1,1,1,1,1,1,1,1,1,1,1,1,1") + "</Row>";
    std::string rows13;
    // Thirteen rows of a single value, so only the number of rows is over the limit.
    for (int i = 0; i < 13; ++i) rows13 += "<Row>1</Row>";
    std::string bombs145 = "<PlacedBombs>";
    // 145 is one more than the 12 x 12 = 144 cells. Position and counter are valid in themselves,
    // so the count is what gets refused.
    for (int i = 0; i < 145; ++i) bombs145 += "<Bomb rowID=\"0\" columnID=\"0\" bombCounter=\"1\"/>";
    bombs145 += "</PlacedBombs>";
    struct Case {
        const char* name;
        std::string text;
        GameMode mode;
        const char* why;  // part of the reason given
    } cases[] = {
        {"not XML", "<Saved><Score>1</Score>", GameMode::CLASSIC, "not a well-formed document"},
        {"plain text", "hello", GameMode::CLASSIC, "not a well-formed document"},
        {"no ModeName", Document({{"ModeName", ""}}), GameMode::CLASSIC, "no \"ModeName\""},
        {"a mode in the wrong case", Document({{"ModeName", "<ModeName>classic</ModeName>"}}), GameMode::CLASSIC,
         "not a game mode"},
        {"no ShapeInfo", Document({{"ShapeInfo", ""}}), GameMode::CLASSIC, "no \"ShapeInfo\""},
        {"no Score", Document({{"Score", ""}}), GameMode::CLASSIC, "no \"Score\""},
        {"no MovesCount", Document({{"MovesCount", ""}}), GameMode::CLASSIC, "no \"MovesCount\""},
        {"no RemainingTime in a timed mode", Document({{"RemainingTime", ""}}), GameMode::CHALLENGE,
         "no \"RemainingTime\""},
        {"more rows than a board has", Document({{"BlockData", "<BlockData>" + rows13 + "</BlockData>"}}),
         GameMode::CLASSIC, "holds 13 rows"},
        {"a row wider than a board", Document({{"BlockTypeData", "<BlockTypeData>" + row13 + "</BlockTypeData>"}}),
         GameMode::CLASSIC, "holds 13 values"},
        {"a colour class past C", Document({{"BlockTypeData", "<BlockTypeData><Row>0,3</Row></BlockTypeData>"}}),
         GameMode::CLASSIC, "colour class 3"},
        {"a tray shape the catalogue lacks", Document({{"ShapeInfo", "<ShapeInfo>3,999,4</ShapeInfo>"}}),
         GameMode::CLASSIC, "shape 999"},
        {"more tray values than slots", Document({{"ShapeInfo", "<ShapeInfo>3,4,5,6</ShapeInfo>"}}), GameMode::CLASSIC,
         "names 4 slots"},
        {"a negative score", Document({{"Score", "<Score>-5</Score>"}}), GameMode::CLASSIC, "\"Score\" is negative"},
        {"a bomb counter past a new bomb's",
         Document({{"PlacedBombs", "<PlacedBombs><Bomb rowID=\"0\" columnID=\"0\" bombCounter=\"10\"/></PlacedBombs>"}}),
         GameMode::BLAST, "counts 10"},
        {"more bombs than cells", Document({{"PlacedBombs", bombs145}}), GameMode::CHALLENGE, "more bombs than cells"},
        {"more time than the countdown holds", Document({{"RemainingTime", "<RemainingTime>61</RemainingTime>"}}),
         GameMode::TIMED, "61 seconds"},
        {"a stored text far too long", "<Saved>" + std::string(70000, ' ') + "</Saved>", GameMode::CLASSIC, "bytes long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const savedgame::ReadResult read = savedgame::Read(c.text, c.mode, SmallLimits());
        // EXPECT lets the remaining cases run after a failure.
        EXPECT_FALSE(read.data);
        EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error;
    }
}

// The fallback 7 is not the value of any readable case, so getting it means the text was rejected.
// Spaces around a number are allowed, but the rest must be digits to the end: "12a" gives 7, not
// 12, and 2147483648, one past the int range, gives 7 instead of wrapping.
TEST(SavedGameDocument, NumbersAreReadAsDecimalIntegers) {
    using game::Extentions::TryParseInt;
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"0", 0}, {"-1", -1}, {"2147483647", 2147483647}, {"2147483648", 7}, {"12a", 7},
                 {"", 7},  {" ", 7},   {"0x10", 7},               {"1.5", 7},        {"\t-3 ", -3}};
    for (const Case& c : cases) EXPECT_EQ(TryParseInt(c.text, 7), c.expected) << '"' << c.text << '"';
}

// The saved board lands on the board the screen laid out: a grid wider or longer than it, a class on a
// cell without an id and a bomb off the board are taken as far as the board goes.
TEST(SavedGameDocument, TheSavedBoardLandsOnTheBoardAsFarAsItGoes) {
    game::PreviousSessionData saved;
    // On a 2 x 2 board the 7 in column 2 and the whole third row fall outside and are dropped.
    saved.blockGridInfo = {"4,-1,7", "-1,-1", "9"};
    // The 2 lies over an id of -1, and the last 0 likewise, so both cells are filled by class
    // alone.
    saved.blockGridTypeInfo = {"1,2,0", "-1,0"};
    // Only the first bomb fits, at row 1 and column 0. The second is off by its column and the
    // third by its row.
    saved.placedBombInfo = {{1, 0, 5}, {0, 2, 3}, {2, 1, 9}};
    const game::BoardState board = savedgame::SavedBoard(saved, game::BoardState::Empty(2, 2, 1));
    using Cell = game::BoardCell;
    // Cells in row order: (0,0), (0,1), (1,0), (1,1).
    const std::vector<Cell> expected = {
        {4, BlockType::B, true, false, 0},    // id and class
        {-1, BlockType::C, true, false, 0},   // a class without an id still fills its cell
        {-1, BlockType::NONE, true, true, 5},  // a bomb has no class
        {-1, BlockType::A, true, false, 0},
    };
    // Compares the whole list, so a cell added beyond the four would fail as well as a wrong one.
    EXPECT_EQ(board.cells, expected);
}
