// The catalogue as plain data says what the made shapes are: same entries in the same order, same
// weights, and each shape's blocks in the order its ShapeInfo reads them.
#include <gtest/gtest.h>

#include "layout/Catalogue.h"
#include "play/PlayGame.h"

using namespace play_testing;

TEST(ShapeData, MatchesTheShapesTheTrayMakes) {
    PlayGame g;
    engine::Node& slot = *g.tray->ShapeContainers[0];
    const auto& data = layout::NormalShapeData();
    const auto& entries = layout::NormalCatalogue().ShapeBlocks;
    ASSERT_EQ(data.size(), entries.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        SCOPED_TRACE(data[i].id);
        EXPECT_EQ(data[i].id, entries[i].BlockID);
        EXPECT_EQ(data[i].weight, entries[i].spawnProbability);
        g.clearSlot(slot);
        game::ShapeInfo* shape = g.tray->CreateShapeWithID(slot, data[i].id, false, g.plain(data[i].id));
        ASSERT_TRUE(shape);
        std::vector<game::placement::Cell> made;
        for (const auto& b : shape->ShapeBlocks) made.push_back({b.rowID, b.columnID});
        EXPECT_EQ(made, data[i].blocks);
    }
}
