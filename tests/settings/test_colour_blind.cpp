// The colour-blind switch: stored as it reads, on the settings and pause screens, and marking the block
// pictures of the board, the tray and the preview as soon as it is switched, in whichever image set shows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Image.h"
#include "game/frame/ExtentionMethods.h"
#include "game/hud/GamePlayUI.h"
#include "game/frame/StackManager.h"
#include "game/settings/ColourBlindMode.h"
#include "game/settings/UIThemeManager.h"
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
    g.change([](game::GameState& s) { s.boardState.cells[s.boardState.Index(5, 5)] = {}; });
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

namespace {

const engine::Picture* Art(const std::string& name) { return &layout::Art::shared().get(name); }

// The tips and the tutorial's explanations are pictures of the board: drawn as the board is, in the
// theme's board colours, with the blocks marked while the colour-blind switch is on.
TEST(ColourBlind, TipAndTutorialPicturesFollowTheSwitchAndTheTheme) {
    for (const bool marked : {false, true})
        for (const bool dark : {true, false}) {
            SCOPED_TRACE(std::string(marked ? "marked" : "plain") + (dark ? ", dark" : ", light"));
            const std::map<std::string, int> prefs = {{"isColourBlindEnabled", marked ? 1 : 0},
                                                      {"isDarkThemeEnabled", dark ? 0 : 1}};
            Harness tips({.intPrefs = prefs});
            game::ExtentionMethods::Activate(*game::StackManager::Instance(tips.world).tipScreen);
            tips.advance(0.5f);
            const game::UITheme& theme = game::UIThemeManager::Instance(tips.world).currentUITheme;
            const engine::Color cell = theme.find("board-cell")->UIColor, frame = theme.find("board-frame")->UIColor;
            for (int page = 0; page < 3; ++page) {
                const std::string tip = "tip-" + std::to_string(page);
                EXPECT_EQ(Face(tips, "Tip/Picture/Blocks"), Art(tip + (marked ? "-pattern" : ""))) << tip;
                EXPECT_EQ(Face(tips, "Tip/Picture/Cells"), Art(tip + "-cells")) << tip;
                ASSERT_TRUE(tips.tap("Tip/btn-next"));
                tips.advance(0.3f);  // past the input gate
            }
            EXPECT_EQ(tips.find("Tip/Picture/Cells")->get<engine::Image>()->color, cell);
            EXPECT_EQ(tips.find("Tip/Picture")->get<engine::Image>()->color, frame);

            Harness tutorial({.firstRunDone = false, .intPrefs = prefs});
            tutorial.advance(1.5f);
            ASSERT_TRUE(tutorial.find("TutorialAlert/Image")->activeInHierarchy());
            EXPECT_EQ(Face(tutorial, "TutorialAlert/Image/Blocks"), Art(marked ? "tutorial-mixed-pattern" : "tutorial-mixed"));
            EXPECT_EQ(tutorial.find("TutorialAlert/Image/Cells")->get<engine::Image>()->color, cell);
            EXPECT_EQ(tutorial.find("TutorialAlert/Image")->get<engine::Image>()->color, frame);
            // Switched while it shows, the explanation changes at once.
            game::ColourBlindMode::Instance(tutorial.world).ToggleColourBlindStatus();
            EXPECT_EQ(Face(tutorial, "TutorialAlert/Image/Blocks"), Art(marked ? "tutorial-mixed" : "tutorial-mixed-pattern"));
        }
}

}  // namespace
