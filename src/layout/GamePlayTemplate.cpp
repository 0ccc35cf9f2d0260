// GamePlayTemplate.cpp: the "GamePlay" screen template: the board with its cell template, the tray
// slots, the effect panels and their bursts, the layout data of the game's flow and its play view,
// then the head-up display on top.
#include "layout/GamePlayTemplate.h"

#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/HitArea.h"
#include "engine/Image.h"
#include "engine/ParticleEmitter.h"
#include "engine/Text.h"
#include "game/Const.h"
#include "game/board/Block.h"
#include "game/board/GameBoardGenerator.h"
#include "game/effects/EffectAutoDestruct.h"
#include "game/effects/PlayEffects.h"
#include "game/frame/GameController.h"
#include "game/frame/ScreenTable.h"
#include "game/hud/HelpClassic.h"
#include "game/hud/PlayView.h"
#include "game/plan/DailyDeal.h"
#include "game/play/GamePlay.h"
#include "game/save/GameProgressManager.h"
#include "game/score/ScoreManager.h"
#include "game/tray/BlockShapeSpawner.h"
#include "layout/Art.h"
#include "layout/Catalogue.h"
#include "layout/DailyLayout.h"
#include "layout/HudLayout.h"
#include "layout/Sounds.h"
#include "layout/Widgets.h"

namespace layout {

using game::Screen;
using game::ScreenName;

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

// What only the screen's look needs beside the rules: the size of a block in cells and the block
// picture of each colour class.
constexpr float kBlockSize = 1.0f;
constexpr const char* kBlockTypeSprites[] = {"block-0-0", "block-0-1", "block-0-2", "block-0-3"};

// Where things sit on the 720 x 1280 canvas: the board under the head-up display's top panel, the
// tray below the board.
constexpr float kBoardCentreY = 90.0f;
constexpr float kBoardFrameMargin = 14.0f;
constexpr float kTrayY = -380.0f;
constexpr float kSlotSpacing = 232.0f;
constexpr Vec2 kSlotSize{220.0f, 220.0f};
constexpr float kTakenFrameGrow = 1.1f;     // the colour rule's frames stand out of their cells
// The combo's words over the board's lower third, clear of the centre pop-up and of most rows' points.
constexpr float kComboBelowCentre = -200.0f;
constexpr Color kComboColour{1.0f, 0.84f, 0.25f, 1.0f};

// One cell: its area shade (a grey picture the theme tints), the hit area the drag tests against, the Block, the block picture and,
// under it, the bomb counter (hidden until a bomb is placed).
Node& CellTemplate(Node& parent) {
    const Art& art = Art::shared();
    Node& cell = parent.addChild("Block");
    cell.setSize({56, 56});
    themedImage(cell, &art.get("cell-1"), palette::boardCell);
    cell.add<engine::HitArea>(Vec2{56, 56});
    game::Block& block = cell.add<game::Block>();
    Node& picture = cell.addChild("BlockImage");
    picture.setSize({54, 54});
    block.blockImage = &picture.add<engine::Image>(nullptr, Color::clear());
    Node& counter = picture.addChild("Counter");
    counter.setSize({54, 54});
    themedText(counter, "", type::kNote, palette::onColour).bold = true;
    counter.setActive(false);
    return cell;
}

// A burst for one colour class; it hides itself for reuse once its particles are gone.
engine::Prefab BurstTemplate(int type) {
    return [type](Node& parent) -> Node& {
        Node& burst = parent.addChild("Burst-" + std::to_string(type));
        burst.setSize({56, 56});
        auto& emitter = burst.add<engine::ParticleEmitter>();
        emitter.color = palette::blockClasses[type];
        emitter.picture = &Art::shared().get("particle");
        burst.add<game::EffectAutoDestruct>();
        return burst;
    };
}

// The classic help overlay: the screen dimmed over the board but under the tray, so the shapes to drag
// stay bright; a tap anywhere closes it. Its hand is added with the head-up display, above the tray.
void BuildClassicHelp(Node& screen) {
    Node& overlay = node(screen, "HelpClassic", {0, 0}, screen.size());
    auto& dim = themedImage(overlay, nullptr, palette::dim);
    dim.raycastTarget = true;
    auto& help = overlay.add<game::HelpClassic>();
    help.group = &overlay.add<engine::CanvasGroup>(0.0f);
    overlay.add<engine::Button>([&help] { help.OnCloseButtonPressed(); });
    label(overlay, "Caption", "txt-drag-a-shape-onto-the-board", {0, -234}, {680, 60}, 32, palette::onColour);
    overlay.setActive(false);
}

Node& BuildGamePlay(Node& parent) {
    const Art& art = Art::shared();
    const Sounds& sounds = Sounds::shared();
    const Vec2 canvas{static_cast<float>(game::Const::DISPLAY_WIDTH), static_cast<float>(game::Const::DISPLAY_HEIGHT)};

    Node& screen = node(parent, ScreenName(Screen::GamePlay), {0, 0}, canvas);
    // Presses anywhere on the screen, a shape included, bubble up to the play view here.
    screen.add<engine::Image>(nullptr, Color::clear()).raycastTarget = true;

    // The saved game is read by the board generator's start and restored by the play view's (which
    // begins the game's flow on the board it lays out) and the tray's, in this order.
    auto& progress = screen.add<game::GameProgressManager>();
    auto& generator = screen.add<game::GameBoardGenerator>();
    auto& play = screen.add<game::GamePlay>();
    auto& view = screen.add<game::PlayView>();
    auto& spawner = screen.add<game::BlockShapeSpawner>();

    themedImage(node(screen, "Background", {0, 0}, canvas), nullptr, palette::background);

    const game::TurnRules& rules = GamePlayRules();
    // The save keeps the flow's game, and resumes a stored one only within these rules.
    progress.rules = rules;
    progress.gameState = [&play] { return play.State(); };
    progress.moveCount = [&play] { return play.State().MoveCount; };
    const int cellSide = static_cast<int>(kBlockSize * generator.blockWidth);
    const float boardSide = static_cast<float>(rules.columns * (cellSide + generator.blockSpace) - generator.blockSpace);
    Node& frame = panel(screen, "BoardFrame", {0, kBoardCentreY},
                        {boardSide + 2 * kBoardFrameMargin, boardSide + 2 * kBoardFrameMargin}, palette::boardFrame);
    Node& boardContent = node(frame, "Game-Content", {0, 0}, {boardSide, boardSide});

    // The drag's and the clear's effects, each in a layer where it draws: the drop's hints over the
    // board, the held shape's shadow under the tray (so under the shape), the landing outline over the
    // shape, and the clear's pieces, flash and combo over everything of the board.
    auto& fx = screen.add<game::PlayEffects>();
    view.effects = &fx;
    fx.classColours.assign(std::begin(palette::blockClasses), std::end(palette::blockClasses));
    fx.colourClearClip = &sounds.get("colour-clear");
    fx.hints.lines.Bind(&node(screen, "DropLines", {0, 0}, canvas), &art.get("line-glow"), kLineGlowGrow);
    fx.hints.taken.Bind(&node(screen, "DropTaken", {0, 0}, canvas), &art.get("cell-frame"), kTakenFrameGrow);

    BuildClassicHelp(screen);

    Node& shadow = node(screen, "DragShadow", {0, 0}, canvas);
    shadow.setActive(false);
    fx.shadow.Bind(&shadow, &art.get("shadow"));

    Node& tray = node(screen, "Tray", {0, kTrayY}, {canvas.x, kSlotSize.y});
    // The tutorial plays from the first slot alone, so it sits in the middle.
    const bool tutorial = game::GameController::gameMode(parent.world()) == game::GameMode::TUTORIAL;
    for (int i = 0; i < rules.slotCount; ++i) {
        const float x = tutorial && i == 0 ? 0.0f : (i - (rules.slotCount - 1) / 2.0f) * kSlotSpacing;
        spawner.ShapeContainers.push_back(&node(tray, "Slot-" + std::to_string(i), {x, 0}, kSlotSize));
    }
    fx.hints.landing.Bind(&node(screen, "DropLanding", {0, 0}, canvas), &art.get("cell-frame"));

    // Above the board and the tray, so bursts draw over the cells they come from.
    for (int t = 0; t < kBlockClassCount; ++t) {
        view.actionPanels.push_back(&node(screen, "Effects-" + std::to_string(t), {0, 0}, canvas));
        view.breakEffectObjs.push_back(BurstTemplate(t));
    }
    fx.burst.pieces.Bind(&node(screen, "ClearPieces", {0, 0}, canvas), nullptr);
    fx.burst.flash.Bind(&node(screen, "ClearFlash", {0, 0}, canvas), nullptr);
    Node& combo = node(screen, "Combo", {0, kBoardCentreY + kComboBelowCentre}, {600, 100});
    engine::Text& comboWords = combo.add<engine::Text>("", 64.0f, kComboColour);
    comboWords.bold = true;
    comboWords.outline = kOverBoardOutline;
    combo.setActive(false);
    fx.combo.text = &comboWords;
    fx.combo.clip = &sounds.get("combo");

    generator.TotalRows = rules.rows;
    generator.TotalColumns = rules.columns;
    generator.AreaSize = rules.areaSize;
    generator.BlockSize = kBlockSize;
    generator.BoardContent = &boardContent;
    generator.emptyBlockTemplate = CellTemplate;
    generator.emptyBlockSprite1 = &art.get("cell-1");
    generator.emptyBlockSprite2 = &art.get("cell-2");

    view.blockSelectSound = &sounds.get("select");
    view.blockPlaceSound = &sounds.get("place");
    view.blockNotPlacedSound = &sounds.get("not-placed");
    view.lineClear1 = &sounds.get("line-clear");
    view.newBestClip = &sounds.get("new-best");
    view.failedClip = &sounds.get("failed");
    view.BombSprite = &art.get("bomb");
    play.gameOverClip = &sounds.get("game-over");
    play.rules = rules;

    spawner.keepFilledAlways = rules.keepFilledAlways;
    spawner.shapeBlockList = &NormalCatalogue();
    spawner.shapeBlockList_Tutorial = &TutorialCatalogue();
    spawner.shapeBlockPoolCount = rules.shapeBlockPoolCount;
    spawner.blockTypeCount = rules.blockTypeCount;
    for (const char* name : kBlockTypeSprites) spawner.blockTypeSprites.push_back(&art.get(name));

    BuildHud(screen);
    if (const auto* score = screen.get<game::ScoreManager>()) fx.scoreText = score->txtScore;
    if (game::GameController::gameMode(parent.world()) == game::GameMode::DAILY) {
        // A day's game is as long and as coloured as the deal, and has no rescue, so scores compare.
        spawner.trayLimit = game::daily::kTrayCount;
        spawner.fixedClassCount = game::daily::kClassCount;
        play.rules.MaxAllowedRescuePerGame = 0;
        play.rules.MaxAllowedVideoWatchRescue = 0;
        BuildDailyGame(screen);
    }
    return screen;
}

}  // namespace

void RegisterGamePlayTemplate(engine::World& world) { world.addTemplate(ScreenName(Screen::GamePlay), BuildGamePlay); }

const game::TurnRules& GamePlayRules() {
    // Built once, like the catalogue it copies: every screen and the bot read the same settings.
    static const game::TurnRules rules = [] {
        game::TurnRules made;
        for (const ShapeData& shape : NormalShapeData()) made.catalogue.push_back({shape.id, shape.weight, shape.blocks});
        return made;
    }();
    return rules;
}

}  // namespace layout
