// The shape catalogues as the tray reads them: every shape is made with the ID it is listed under (the
// saved tray relies on it), is one connected piece, and is easy to touch; the exchange's shape is never
// drawn; the tutorial deals single blocks.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/Const.h"
#include "layout/Catalogue.h"
#include "play/PlayGame.h"

using namespace play_testing;

namespace {

using Cells = std::set<std::pair<int, int>>;

// Flood fill from the first cell over the four side neighbours; the shape is one piece if every
// cell is reached. Cells that touch only at a corner do not count: {0,0} and {1,1} reach one cell
// of two and give false. The set must not be empty, since its first element is read.
bool Connected(const Cells& cells) {
    Cells reached, frontier = {*cells.begin()};
    while (!frontier.empty()) {
        auto at = *frontier.begin();
        frontier.erase(frontier.begin());
        // A reached cell can enter the frontier again from a neighbour. Dropping it here is what
        // lets the loop end.
        if (!reached.insert(at).second) continue;
        for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (cells.count({at.first + dr, at.second + dc})) frontier.insert({at.first + dr, at.second + dc});
    }
    return reached == cells;
}

}  // namespace

TEST(Catalogue, EveryShapeIsMadeUnderItsOwnIDAsOnePiece) {
    PlayGame g;
    engine::Node& slot = *g.tray->ShapeContainers[0];
    std::set<int> ids;
    std::set<Cells> forms;
    for (const auto& entry : layout::NormalCatalogue().ShapeBlocks) {
        SCOPED_TRACE(entry.BlockID);
        EXPECT_TRUE(ids.insert(entry.BlockID).second) << "listed twice";
        // The same slot serves every entry, so the shape of the round before must go first.
        g.clearSlot(slot);
        game::ShapeInfo* shape = g.tray->CreateShapeWithID(slot, entry.BlockID, false, g.plain(entry.BlockID));
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->ShapeID, entry.BlockID);
        Cells cells;
        for (const auto& b : shape->ShapeBlocks) cells.insert({b.rowID, b.columnID});
        // The set folds equal places into one, so fewer cells than blocks means an overlap.
        ASSERT_EQ(cells.size(), shape->ShapeBlocks.size()) << "two blocks on one place";
        EXPECT_TRUE(Connected(cells));
        // The exchange shape is a single block, as the next test checks, so it may share its form
        // with a shape that is drawn. Forms are compared as placed: a turned copy counts as a form
        // of its own.
        if (entry.BlockID != game::Const::EXCHANGE_SHAPE_ID) {
            EXPECT_TRUE(forms.insert(cells).second) << "a form listed twice";
        }
        // At the tray's scale a finger still finds it.
        EXPECT_GE(shape->node().worldRect().size.x, 100.0f);
        EXPECT_GE(shape->node().worldRect().size.y, 100.0f);
    }
    EXPECT_GE(forms.size(), 30u);
}

TEST(Catalogue, TheExchangeShapeIsASingleBlockNeverDrawn) {
    const auto& normal = layout::NormalCatalogue().ShapeBlocks;
    auto it = std::find_if(normal.begin(), normal.end(),
                           [](const auto& e) { return e.BlockID == game::Const::EXCHANGE_SHAPE_ID; });
    ASSERT_NE(it, normal.end());
    // A weight of zero or less puts no entry into the pool.
    EXPECT_LE(it->spawnProbability, 0);

    PlayGame g;
    g.clearSlot(*g.tray->ShapeContainers[0]);
    game::ShapeInfo* shape = g.tray->CreateShapeWithID(*g.tray->ShapeContainers[0], game::Const::EXCHANGE_SHAPE_ID, false, g.plain(game::Const::EXCHANGE_SHAPE_ID));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->ShapeBlocks.size(), 1u);
}

TEST(Catalogue, TheTutorialDealsSingleBlocks) {
    const auto& tutorial = layout::TutorialCatalogue().ShapeBlocks;
    ASSERT_FALSE(tutorial.empty());
    // In this mode the tray reads the tutorial catalogue, so the IDs below are looked up there and
    // not among the normal shapes.
    PlayGame g({}, game::GameMode::TUTORIAL);
    for (const auto& entry : tutorial) {
        g.clearSlot(*g.tray->ShapeContainers[0]);
        game::ShapeInfo* shape = g.tray->CreateShapeWithID(*g.tray->ShapeContainers[0], entry.BlockID, false, g.plain(entry.BlockID));
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->ShapeBlocks.size(), 1u);
        // With a positive weight each listed shape really gets into the bag.
        EXPECT_GT(entry.spawnProbability, 0);
    }
}
