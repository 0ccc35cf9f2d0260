// What the board shows while a shape is held, as an outside check reads it through the driver's `nodes`:
// the row a held row of A blocks would complete lit cell by cell, the other A blocks the colour rule
// would take framed, the landing cells outlined; and nothing of it once the shape is let go.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "e2e/DriverRun.h"

namespace {

using nlohmann::json;
using testing_support::RunDriver;

// The names of the shown nodes directly under `layer` in a `nodes` line.
std::set<std::string> Shown(const json& line, const std::string& layer) {
    std::set<std::string> names;
    for (const json& n : line["nodes"]) {
        const std::string path = n["path"];
        if (path.size() > layer.size() + 1 && path.rfind(layer + "/", 0) == 0) names.insert(path.substr(layer.size() + 1));
    }
    return names;
}

}  // namespace

TEST(DriverDropHints, AHeldShapeLightsWhatItWouldCompleteAndTake) {
    const int row3 = testing_support::ShapeWithBlocks(json::parse("[[0,0],[0,1],[0,2]]"));
    ASSERT_GE(row3, 0);
    std::string script = "seed 7\n" RETURNING_PLAYER "tap MainScreen/btn-play\nwait 1.5\n";
    for (int c = 0; c < 6; ++c) script += "fill 0 " + std::to_string(c) + " 0\n";
    script += "fill 3 4 0\nfill 5 5 1\ngive 0 " + std::to_string(row3) + " 0 0 0\n";
    // From the first slot's middle to where the shape's first block is over row 0, column 6 (the finger
    // 100 units under the shape, whose middle block is one cell right of its first).
    script += "down -232 -380\nmove -200 -300\nmove 183 234\n";
    script += "nodes GamePlay/DropLines\nnodes GamePlay/DropTaken\nnodes GamePlay/DropLanding\nup 183 234\n";
    script += "nodes GamePlay/DropLines\nnodes GamePlay/DropLanding\n";
    auto r = RunDriver(script);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 5u);

    std::set<std::string> row0;
    for (int c = 0; c < 9; ++c) row0.insert("Cell-0-" + std::to_string(c));
    EXPECT_EQ(Shown(r.lines[0], "GamePlay/DropLines"), row0);
    EXPECT_EQ(Shown(r.lines[1], "GamePlay/DropTaken"), std::set<std::string>{"Cell-3-4"}) << "the B block stays";
    EXPECT_EQ(Shown(r.lines[2], "GamePlay/DropLanding"), (std::set<std::string>{"Cell-0-6", "Cell-0-7", "Cell-0-8"}));
    // Each lit cell's glow is centred on its board cell, a quarter larger than it: row 0 starts 278 from the
    // top, the columns 61 apart from 88, each 56 wide.
    json lit;
    for (const json& n : r.lines[0]["nodes"])
        if (n["path"] == "GamePlay/DropLines/Cell-0-3") lit = n;
    EXPECT_EQ(lit["rect"], json::parse("[264, 271, 70, 70]"));

    EXPECT_TRUE(Shown(r.lines[3], "GamePlay/DropLines").empty()) << "the drop ends the hints";
    EXPECT_TRUE(Shown(r.lines[4], "GamePlay/DropLanding").empty());
}
