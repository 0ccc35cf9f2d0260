// The colour-blind switch: stored as it reads, on the settings and pause screens, and marking the block
// pictures of the board, the tray and the preview as soon as it is switched, in whichever image set shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "game/frame/ExtentionMethods.h"
#include "game/hud/GamePlayUI.h"
#include "game/settings/ColourBlindMode.h"
#include "layout/Art.h"
#include "play/PlayGame.h"

using game::BlockType;
using play_testing::PlayGame;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

const engine::Picture* Block(int set, BlockType type, bool patterned) {
    return &layout::Art::shared().get(layout::BlockPictureName(set, static_cast<int>(type), patterned));
}

const engine::Picture* Face(Harness& h, const std::string& path) { return h.find(path)->get<engine::Image>()->picture; }

// Every block the player sees shows the picture of its class in `set`, marked or not.
void ExpectBlocksShown(PlayGame& g, int set, bool patterned) {
    SCOPED_TRACE("set " + std::to_string(set) + (patterned ? " with marks" : " plain"));
    EXPECT_EQ(g.cell(0, 0).blockImage->picture, Block(set, BlockType::A, patterned)) << "board";
    EXPECT_EQ(g.cell(0, 1).blockImage->picture, Block(set, BlockType::B, patterned)) << "board";
    int shapes = 0;
    for (engine::Node* slot : g.tray->ShapeContainers) {
        game::ShapeInfo* shape = g.tray->ShapeInSlot(*slot);
        if (!shape) continue;  // the slot an earlier check dropped from
        ++shapes;
        for (std::size_t i = 0; i < shape->ShapeBlocks.size(); ++i)
            EXPECT_EQ(shape->node().child(i).get<engine::Image>()->picture, Block(set, shape->ShapeBlocks[i].blockType, patterned))
                    << "tray";
    }
    EXPECT_GE(shapes, 2);
    // The preview of a drop shows the dragged blocks as they will land.
    // Into the last slot, which the drop below leaves empty again.
    game::ShapeInfo* shape = g.give(2, play_testing::kOne, {BlockType::B});
    ASSERT_TRUE(shape);
    g.h.step();
    g.hold(*shape, 5, 5);
    EXPECT_FALSE(g.cell(5, 5).isFilled);
    EXPECT_EQ(g.cell(5, 5).blockImage->picture, Block(set, BlockType::B, patterned)) << "preview";
    g.release();
    EXPECT_EQ(g.cell(5, 5).blockImage->picture, Block(set, BlockType::B, patterned)) << "dropped";
    g.cell(5, 5).BreakBlock();
}

void TogglePaused(PlayGame& g) {
    auto& stack = game::StackManager::Instance(g.h.world);
    game::ExtentionMethods::Activate(*stack.pauseScreen);
    g.h.advance(0.3f);
    ASSERT_TRUE(g.h.tap("Paused/btn-colourblind"));
    g.h.advance(0.3f);
    game::ExtentionMethods::Deactivate(*stack.pauseScreen, false);
    g.h.advance(0.3f);
}

}  // namespace

TEST(ColourBlind, SwitchingOnThePauseScreenMarksBoardTrayAndPreviewAtOnceAndBack) {
    PlayGame g;
    g.fill({"AB"});
    ExpectBlocksShown(g, 0, false);

    TogglePaused(g);
    EXPECT_EQ(g.h.prefs.getInt("isColourBlindEnabled", -1), 1);
    EXPECT_EQ(Face(g.h, "Paused/btn-colourblind"), &layout::Art::shared().get("switch-colourblind-on"));
    ExpectBlocksShown(g, 0, true);

    // The block-picture button keeps the marks on the next set.
    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.tap("GamePlay/btn-change-block-image"));
    g.h.advance(0.5f);
    ExpectBlocksShown(g, 1, true);

    // And off again, in the set that is shown.
    g.h.advance(0.5f);
    TogglePaused(g);
    EXPECT_EQ(g.h.prefs.getInt("isColourBlindEnabled", -1), 0);
    EXPECT_EQ(Face(g.h, "Paused/btn-colourblind"), &layout::Art::shared().get("switch-colourblind-off"));
    ExpectBlocksShown(g, 1, false);
}

TEST(ColourBlind, TheStoredSwitchIsReadAtStartUpAndAnythingButOneIsOff) {
    const struct {
        const char* stored;  // null: absent
        int value;
        bool on;
    } cases[] = {{nullptr, 0, false}, {"0", 0, false}, {"1", 1, true}, {"2", 2, false}, {"-1", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        HarnessOptions options;
        if (c.stored) options.intPrefs["isColourBlindEnabled"] = c.value;
        PlayGame g(options);
        EXPECT_EQ(game::ColourBlindMode::IsEnabled(g.h.world), c.on);
        g.fill({"AB"});
        ExpectBlocksShown(g, 0, c.on);

        // The settings screen's switch shows the same, and switching there stores 0 or 1.
        game::ExtentionMethods::Activate(*game::StackManager::Instance(g.h.world).settingsScreen);
        g.h.advance(0.3f);
        EXPECT_EQ(Face(g.h, "Settings/btn-colourblind"),
                  &layout::Art::shared().get(c.on ? "switch-colourblind-on" : "switch-colourblind-off"));
        ASSERT_TRUE(g.h.tap("Settings/btn-colourblind"));
        EXPECT_EQ(g.h.prefs.getInt("isColourBlindEnabled", -1), c.on ? 0 : 1);
    }
}
