// The path lookup the driver and the tests share: names at any depth below the previous one, the node on
// screen before a hidden one of the same name.
#include <gtest/gtest.h>

#include "app/NodePath.h"
#include "app/ScriptLine.h"
#include "engine/EngineWorld.h"

namespace {

TEST(NodePath, FindsTheShownNodeBeforeAnEarlierHiddenOne) {
    testing_support::EngineWorld w;
    engine::Node& root = w.world.root();
    // Two screens with a "btn-play", the first one hidden, as the tutorial's end sits before the menu.
    engine::Node& hidden = root.addChild("Screens").addChild("Done");
    engine::Node& hiddenPlay = hidden.addChild("Window").addChild("btn-play");
    hidden.setActive(false);
    engine::Node& menu = root.find("Screens")->addChild("Menu");
    engine::Node& shownPlay = menu.addChild("btn-play");
    engine::Node& onlyHidden = menu.addChild("Panel").addChild("Caption");
    onlyHidden.setActive(false);

    struct Case {
        const char* path;
        const engine::Node* found;
    } cases[] = {
        {"btn-play", &shownPlay},
        {"Done/btn-play", &hiddenPlay},  // below a hidden screen there is only the hidden one
        {"Screens/Menu/btn-play", &shownPlay},
        {"Caption", &onlyHidden},        // no shown node of the name: the first at all
        {"Menu/Window", nullptr},
        {"missing/btn-play", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(app::FindPath(root, c.path), c.found) << c.path;
    for (const char* bad : {"", "Screens/", "/btn-play", "Screens//Menu"})
        EXPECT_THROW(app::FindPath(root, bad), app::BadLine) << bad;
}

}  // namespace
