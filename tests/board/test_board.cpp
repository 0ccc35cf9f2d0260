// The board of the game-play screen: the cell list and its order, area numbers and shades, where the
// cells sit and how big their pictures are, and the states a cell shows.
#include <gtest/gtest.h>

#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/HitArea.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "play/PlayGame.h"

using namespace play_testing;
using game::BlockType;

namespace {

// Looks the generator up in the running world, so a test can compare cells with the very sprites
// and settings the screen laid them out with. The lookup result is dereferenced unchecked: the
// game-play screen of the PlayGame must already be in the world.
game::GameBoardGenerator& Generator(PlayGame& g) {
    return *g.h.world.root().getInChildren<game::GameBoardGenerator>();
}

}  // namespace

TEST(BoardLayout, CellListAreasAndShades) {
    PlayGame g;
    const game::GameBoardGenerator& gen = Generator(g);
    // An assertion and not an expectation, because the loop below indexes all 81 entries.
    ASSERT_EQ(g.view->blockGrid.size(), 81u);
    for (int i = 0; i < 81; ++i) {
        const game::Block& b = *g.view->blockGrid[i];
        // The list runs row by row, so a cell's index is row * 9 + column: index 31 is row 3,
        // column 4.
        ASSERT_EQ(b.rowID, i / 9);
        ASSERT_EQ(b.columnID, i % 9);
        EXPECT_EQ(b.node().name(), "Block-" + std::to_string(i / 9) + "-" + std::to_string(i % 9));
    }

    // Areas are numbered like the cells, left to right and then down: row / 3 * 3 + column / 3.
    // Cell (4, 7) gives 1 * 3 + 2 = 5. The odd areas listed here carry the second shade and the
    // even ones the first, which makes a chequered board of areas.
    struct Case {
        int row, column, area;
        bool secondShade;
    } cases[] = {
        {0, 0, 0, false}, {2, 2, 0, false}, {8, 8, 8, false}, {3, 0, 3, true}, {0, 3, 1, true},
        {4, 7, 5, true},  {4, 4, 4, false}, {0, 8, 2, false}, {8, 0, 6, false}, {7, 4, 7, true},
    };
    for (const auto& c : cases) {
        const game::Block& b = g.cell(c.row, c.column);
        EXPECT_EQ(b.areaNumber(), c.area) << c.row << "," << c.column;
        EXPECT_EQ(b.node().get<engine::Image>()->picture, c.secondShade ? gen.emptyBlockSprite2 : gen.emptyBlockSprite1)
            << c.row << "," << c.column;
    }
}

// Neighbouring cells are 61 apart, a side of 56 and a gap of 5, and the middle cell (4, 4) is the
// origin. So x is (column - 4) * 61 and y is (4 - row) * 61: column 1 lies at -183, and row 8 at
// -244 because y grows upwards.
TEST(BoardLayout, CellsAreCentredOnTheBoardRowZeroOnTop) {
    PlayGame g;
    EXPECT_EQ(g.cell(0, 0).node().localPosition(), engine::Vec2(-244, 244));
    EXPECT_EQ(g.cell(0, 1).node().localPosition(), engine::Vec2(-183, 244));
    EXPECT_EQ(g.cell(4, 4).node().localPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(g.cell(8, 8).node().localPosition(), engine::Vec2(244, -244));
    EXPECT_EQ(g.cell(3, 5).node().size(), engine::Vec2(56, 56));
    EXPECT_EQ(g.cell(3, 5).blockImage->node().size(), engine::Vec2(54, 54));
    EXPECT_EQ(g.cell(3, 5).node().get<engine::HitArea>()->size, engine::Vec2(56, 56));
}

namespace {

// A board of its own, 4 x 4 in areas of 2, outside any game-play screen.
struct BareBoard {
    engine::FakePlatform platform;
    engine::Preferences prefs{":memory:", [](engine::LogLevel, const std::string&) {}};
    engine::SilentAudio audio;
    // Members are built in the order they are declared, so the world has to stay below the three
    // services it is given and above the two references into its node tree.
    engine::World world{platform, prefs, audio};
    engine::Node& screen = world.root().addChild("Screen");
    game::GameBoardGenerator& gen = screen.add<game::GameBoardGenerator>();

    BareBoard() {
        gen.TotalRows = gen.TotalColumns = 4;
        gen.AreaSize = 2;
        gen.BoardContent = &screen.addChild("BoardContent");
        // Builds one cell under the parent it is given. The tests reach the picture as child 0 of
        // the cell, so it has to remain the first child. It has no counter label beneath it,
        // unlike the cells of a full game.
        gen.emptyBlockTemplate = [](engine::Node& parent) -> engine::Node& {
            engine::Node& cell = parent.addChild("Cell");
            cell.add<engine::Image>();
            cell.add<engine::HitArea>();
            cell.add<game::Block>();
            cell.addChild("Picture").add<engine::Image>();
            return cell;
        };
    }
    std::vector<game::Block*> cells;

    // The board is laid out here and not in the constructor, so a test sets block size or saved
    // data first and calls this after. The returned reference is to the member list, which a
    // second call overwrites.
    const std::vector<game::Block*>& grid(const game::BlockPictures& pictures = {}) {
        cells = gen.GenerateBoard(pictures);
        return cells;
    }
};

}  // namespace

// The expected sides fit this arithmetic: the cell is 56 times the block size, truncated; the
// picture is 0.95 of the cell, truncated, then raised by one if one side is odd and the other
// even. At 1.0, 53.2 becomes 53 and then 54; at 1.1, 61.6 becomes 61 and 57.95 becomes 57. Equal
// parity leaves a whole margin on both sides. The gap stays 5 at each size.
TEST(BoardLayout, SidesFollowTheBlockSize) {
    struct Case {
        float blockSize;
        int cell, picture, step;
    } cases[] = {
        {1.0f, 56, 54, 61},
        {1.5f, 84, 80, 89},   // 79.8 truncates to 79, raised to keep the even parity
        {1.25f, 70, 66, 75},  // 66.5 truncates to an even 66
        {1.1f, 61, 57, 66},   // an odd cell keeps its odd picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blockSize);
        BareBoard b;
        b.gen.BlockSize = c.blockSize;
        const auto& grid = b.grid();
        ASSERT_EQ(grid.size(), 16u);
        const engine::Node& first = grid[0]->node();
        EXPECT_EQ(first.size(), engine::Vec2(c.cell, c.cell));
        EXPECT_EQ(first.get<engine::HitArea>()->size, engine::Vec2(c.cell, c.cell));
        EXPECT_EQ(first.child(0).size(), engine::Vec2(c.picture, c.picture));
        EXPECT_EQ(grid[1]->node().localPosition().x - first.localPosition().x, c.step);
        // With four columns, index 4 is the first cell of the second row.
        EXPECT_EQ(first.localPosition().y - grid[4]->node().localPosition().y, c.step);
        // Two areas lie side by side here: index 3 is row 0, column 3, so 0 * 2 + 1 = 1, and index
        // 15 is row 3, column 3, so 1 * 2 + 1 = 3.
        EXPECT_EQ(grid[3]->areaNumber(), 1);
        EXPECT_EQ(grid[15]->areaNumber(), 3);
    }
}

TEST(BoardLayout, ASavedGridSetsTheBoardSize) {
    BareBoard b;
    b.gen.previousSessionData = std::make_shared<game::PreviousSessionData>();
    // Six saved rows of six entries win over the configured 4 x 4, and the generator's own totals
    // are rewritten to match. The last index is then 5 * 6 + 5 = 35.
    b.gen.previousSessionData->blockGridInfo.assign(6, "-1,-1,-1,-1,-1,-1");
    const auto& grid = b.grid();
    EXPECT_EQ(b.gen.TotalRows, 6);
    EXPECT_EQ(b.gen.TotalColumns, 6);
    ASSERT_EQ(grid.size(), 36u);
    EXPECT_EQ(grid[35]->rowID, 5);
    EXPECT_EQ(grid[35]->columnID, 5);

    BareBoard empty;
    empty.gen.previousSessionData = std::make_shared<game::PreviousSessionData>();
    EXPECT_EQ(empty.grid().size(), 16u) << "a saved grid without rows keeps the configured size";
}

TEST(Cell, PreviewFillAndBreakShowTheClassPicture) {
    PlayGame g;
    game::Block& b = g.cell(2, 3);
    const auto& sprites = g.tray->blockTypeSprites;

    b.SetHighlightImage(7, BlockType::B);
    // A preview already writes the id and class into the cell, so only isFilled tells a previewed
    // cell from an occupied one.
    EXPECT_FALSE(b.isFilled);
    EXPECT_EQ(b.blockID, 7);
    EXPECT_EQ(b.blockType, BlockType::B);
    EXPECT_EQ(b.blockImage->picture, sprites[1]);
    EXPECT_EQ(b.blockImage->color, (engine::Color{1, 1, 1, 0.5f}));

    b.StopHighlighting();
    EXPECT_EQ(b.blockID, -1);
    EXPECT_EQ(b.blockType, BlockType::NONE);
    EXPECT_EQ(b.blockImage->picture, nullptr);
    EXPECT_EQ(b.blockImage->color.a, 0.0f);

    b.SetBlockImage(7, BlockType::C);
    EXPECT_TRUE(b.isFilled);
    EXPECT_EQ(b.blockImage->picture, sprites[2]);
    EXPECT_EQ(b.blockImage->color, engine::Color::white());

    b.blockImage->node().setLocalPosition({5, 9});  // where a clearing effect may have left it
    b.BreakBlock();
    EXPECT_FALSE(b.isFilled);
    EXPECT_EQ(b.blockID, -1);
    EXPECT_EQ(b.blockType, BlockType::NONE);
    EXPECT_EQ(b.blockImage->picture, nullptr);
    EXPECT_EQ(b.blockImage->color.a, 0.0f);
    EXPECT_EQ(b.blockImage->node().localPosition(), engine::Vec2(0, 0));
}

// A board laid out on its own shows what it is handed and looks for nothing above it: no rules
// controller comes into being, and a set swapped in place shows in the cells filled after the swap.
TEST(Cell, ShowsThePicturesTheBoardWasHanded) {
    BareBoard b;
    const engine::Picture first("first", 1, 1), second("second", 1, 1), third("third", 1, 1), bomb("bomb", 1, 1);
    std::vector<const engine::Picture*> classes{&first, &second};
    const auto& grid = b.grid({&classes, &bomb});
    ASSERT_EQ(grid.size(), 16u);

    grid[0]->SetBlockImage(1, BlockType::B);
    grid[1]->SetHighlightImage(1, BlockType::A);
    // Class C is index 2 in a list of two: the cell ends up without a picture instead of reading
    // past the end.
    grid[2]->SetBlockImage(1, BlockType::C);  // a class the set has no picture for
    grid[3]->ConvertToBomb(4);
    EXPECT_EQ(grid[0]->blockImage->picture, &second);
    EXPECT_EQ(grid[1]->blockImage->picture, &first);
    EXPECT_EQ(grid[2]->blockImage->picture, nullptr);
    EXPECT_EQ(grid[3]->blockImage->picture, &bomb);

    // The board was handed a pointer to this list, so replacing an entry is enough and the board
    // need not be generated again.
    classes[1] = &third;
    grid[4]->SetBlockImage(1, BlockType::B);
    EXPECT_EQ(grid[4]->blockImage->picture, &third);
    EXPECT_EQ(game::GamePlay::Find(b.world), nullptr);
}

// In a game the cells draw the tray's own list, so the block-image button's swap reaches them too.
TEST(Cell, FollowsASwapOfTheTraysClassPictures) {
    PlayGame g;
    // Has to be a reference: a copy would leave the tray's own list unchanged.
    auto& sprites = g.tray->blockTypeSprites;
    sprites[1] = sprites[3];
    game::Block& b = g.cell(5, 5);
    b.SetHighlightImage(7, BlockType::B);
    EXPECT_EQ(b.blockImage->picture, sprites[3]);
    b.SetBlockImage(7, BlockType::B);
    EXPECT_EQ(b.blockImage->picture, sprites[3]);
}

// Only the bomb modes look after the counter label; elsewhere breaking a cell leaves it alone.
TEST(Cell, BreakingABombClearsItsCounterOnlyInTheBombModes) {
    struct Case {
        game::GameMode mode;
        bool counterCleared;
    } cases[] = {{game::GameMode::BLAST, true}, {game::GameMode::CHALLENGE, true}, {game::GameMode::CLASSIC, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ModeName(c.mode));
        PlayGame g({}, c.mode);
        game::Block& b = g.cell(4, 4);
        // Reached through the node tree, since txtCounter is null in CLASSIC although the label
        // exists there too.
        engine::Text* label = b.blockImage->node().child(0).get<engine::Text>();
        ASSERT_TRUE(label);
        EXPECT_EQ(b.txtCounter != nullptr, c.counterCleared);

        b.ConvertToBomb(6);
        EXPECT_TRUE(b.isBomb);
        EXPECT_TRUE(b.isFilled);
        EXPECT_EQ(b.blockType, BlockType::NONE);
        EXPECT_EQ(b.blockImage->picture, g.view->BombSprite);
        EXPECT_EQ(b.bombCounter, 6);
        if (c.counterCleared) {
            EXPECT_EQ(label->text, "6");
            EXPECT_TRUE(label->node().activeSelf());
        }
        // Puts the label in the same visible state in all three modes, so that a break which
        // leaves it alone can be told from one that clears it.
        label->text = "6";
        label->node().setActive(true);

        b.BreakBlock();
        EXPECT_FALSE(b.isFilled);
        // The bomb flag goes together with the label: in CLASSIC the broken cell is no longer
        // filled but still has isBomb set.
        EXPECT_EQ(b.isBomb, !c.counterCleared);
        EXPECT_EQ(label->text, c.counterCleared ? "" : "6");
        EXPECT_EQ(label->node().activeSelf(), !c.counterCleared);
    }
}
