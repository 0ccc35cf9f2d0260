// `nodes PATH` over the mode selection, whose rectangles follow from its layout: a 660 x 960 window in
// the middle of the 720 x 1280 layout, its cards of 620 x 112 from 140 units under the window's top edge,
// each in a slot of 128. Rectangles are in layout pixels from the top left, y down; texts as shown, in the
// language in force; hidden nodes are left out.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/DriverRun.h"

namespace {

using nlohmann::json;
using testing_support::RunDriver;

constexpr const char* kOpenModes = RETURNING_PLAYER "wait 0.5\ntap MainScreen/btn-modes\nwait 1\n";

// The listed nodes by path.
std::map<std::string, json> ByPath(const json& line) {
    std::map<std::string, json> out;
    for (const json& n : line["nodes"]) out[n["path"]] = n;
    return out;
}

TEST(DriverNodes, ListTheShownNodesUnderAPathWithTheirWordsAndLayoutRectangles) {
    struct Case {
        const char* lang;
        const char* classic;
    };
    for (const Case& c : {Case{"en", "CLASSIC"}, Case{"ko", "\xED\x81\xB4\xEB\x9E\x98\xEC\x8B\x9D"}}) {
        auto r = RunDriver(std::string("pref set currentLangCode ") + c.lang + "\n" + kOpenModes +
                           "nodes SelectMode\nnodes Settings\n");
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 2u);
        auto nodes = ByPath(r.lines[0]);
        ASSERT_TRUE(nodes.count("SelectMode")) << r.lines[0];
        EXPECT_EQ(nodes["SelectMode"]["rect"], json::parse("[0, 0, 720, 1280]"));
        EXPECT_TRUE(nodes["SelectMode"]["text"].is_null());
        EXPECT_EQ(nodes["SelectMode/Window"]["rect"], json::parse("[30, 174, 660, 932]"));
        const json& classic = nodes["SelectMode/Window/Modes/btn-classic"];
        EXPECT_EQ(classic["rect"], json::parse("[50, 306, 620, 112]")) << c.lang;
        EXPECT_TRUE(classic["text"].is_null());
        EXPECT_EQ(nodes["SelectMode/Window/Modes/btn-classic/Caption"]["text"], c.classic) << c.lang;
        // The list is complete: the window's title is there, with the close button's icon.
        EXPECT_TRUE(nodes.count("SelectMode/Window/Title"));
        EXPECT_TRUE(nodes.count("SelectMode/Window/btn-close/Icon"));
        // A screen that is not open lists nothing.
        EXPECT_TRUE(r.lines[1]["nodes"].empty()) << r.lines[1];
    }
}

// A TIMED game's countdown: the stopwatch, the bar and the seconds beside it, counting down.
TEST(DriverNodes, ATimedGameShowsItsSecondsBesideTheBar) {
    auto r = RunDriver(kOpenModes + std::string("tap SelectMode/btn-timed\nwait 1.5\nnodes GamePlay/Countdown\nwait 5\n"
                                                "nodes GamePlay/Countdown/Seconds\n"));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 2u);
    auto nodes = ByPath(r.lines[0]);
    const json& seconds = nodes["GamePlay/Countdown/Seconds"];
    const json& bar = nodes["GamePlay/Countdown/Bar"];
    ASSERT_TRUE(seconds.is_object() && bar.is_object()) << r.lines[0];
    EXPECT_EQ(seconds["text"], "59") << "a second and a half into the game";
    EXPECT_GE(seconds["rect"][0].get<int>(), bar["rect"][0].get<int>() + bar["rect"][2].get<int>()) << "right of the bar";
    EXPECT_EQ(r.lines[1]["nodes"][0]["text"], "54");
}

TEST(DriverNodes, AnUnknownPathIsABadLine) {
    auto r = RunDriver(kOpenModes + std::string("nodes SelectMode/no-such-node\n"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no node at 'SelectMode/no-such-node'"), std::string::npos) << r.err;
}

}  // namespace
