// HudLayout.cpp: the head-up display of the game-play screen: the top panel (home, tip, help and pause
// buttons, best score, score, level badges with the experience bar and the difficulty marks), the panel
// below the tray (the block-picture button, the shop, the rewarded video, the coins, undo and tray
// exchange), the countdown bar between the board and the tray, the two score pop-ups, the alert box and
// the best-score celebration, the tutorial's panel (skip button, explanation box, reward badge and the
// ghost block) and the classic help overlay's hand; ScoreManager, GamePlayUI and the countdown's Timer
// wired to them.
#include "layout/HudLayout.h"

#include <array>
#include <functional>
#include <string>

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/Const.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/ScreenTable.h"
#include "game/hud/BombPulse.h"
#include "game/hud/CountdownReadout.h"
#include "game/hud/GamePlayUI.h"
#include "game/hud/HelpClassic.h"
#include "game/hud/Hint.h"
#include "game/play/GamePlay.h"
#include "game/play/Timer.h"
#include "game/score/ScoreManager.h"
#include "game/settings/ButtonPress.h"
#include "game/settings/ColourBlindImage.h"
#include "game/tray/BlockShapeSpawner.h"
#include "engine/Animator.h"
#include "engine/Tween.h"
#include "layout/Art.h"
#include "layout/GamePlayTemplate.h"
#include "layout/ScreenLayouts.h"
#include "layout/Sounds.h"
#include "layout/Widgets.h"

namespace layout {

namespace {

using engine::Node;
using engine::Vec2;

// The top panel fills the canvas above the board (whose frame ends at y = 376); the block-picture
// button sits below the tray (which ends at y = -490).
constexpr float kTopPanelY = 508;
constexpr Vec2 kTopPanelSize{720, 264};
constexpr float kButtonRowY = 82;     // in the top panel
constexpr float kButtonDiameter = 84;
constexpr float kScoreY = -2;
constexpr float kLevelRowY = -92;
constexpr float kBarWidth = 400;
constexpr float kBarHeight = 30;
constexpr float kBadgeDiameter = 64;
constexpr float kFillInset = space::kXs;
constexpr float kExpChipWidth = 104;
// The bottom row leaves room under it for the words of its buttons.
constexpr float kBottomRowY = -556;
constexpr float kCoinCounterWidth = 140;
// Left to right under the tray, a narrow gap apart and the row centred: block pictures, shop, video, the
// coin counter, hint, exchange, undo.
constexpr std::array<float, 7> kBottomRowX = [] {
    constexpr float widths[] = {kButtonDiameter, kButtonDiameter, kButtonDiameter, kCoinCounterWidth,
                                kButtonDiameter, kButtonDiameter, kButtonDiameter};
    float total = -space::kS;
    for (float w : widths) total += w + space::kS;
    std::array<float, 7> centres{};
    float left = -total / 2;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        centres[i] = left + widths[i] / 2;
        left += widths[i] + space::kS;
    }
    return centres;
}();
// The countdown bar sits in the gap between the board's frame (down to y = -195) and the tray (from
// y = -270), as wide as the board, its stopwatch at the left end and its seconds at the right.
constexpr float kCountdownY = -232;
constexpr float kCountdownIconX = -262;
constexpr float kCountdownIconSize = 44;
constexpr Vec2 kCountdownBar{444, 26};
constexpr float kCountdownBarX = -8;
constexpr Vec2 kCountdownSeconds{64, 44};
constexpr float kCountdownSecondsX = 252;

// The block image sets the block-picture button cycles through, drawn by the art as "block-S-K".
constexpr int kBlockImageSets = 3;

engine::Image& picture(Node& parent, const std::string& name, const std::string& art, Vec2 pos, Vec2 size,
                       const Tone& tone) {
    return themedImage(node(parent, name, pos, size), &Art::shared().get(art), tone);
}

// A round badge with the level number in it.
engine::Text& levelBadge(Node& parent, const std::string& name, float x, const Tone& tone) {
    Node& badge = node(parent, name, {x, kLevelRowY}, {kBadgeDiameter, kBadgeDiameter});
    themedImage(badge, &Art::shared().get("circle"), tone);
    return boldText(badge, "Value", "1", {0, 0}, {kBadgeDiameter, kBadgeDiameter}, type::kNote, palette::onColour);
}

// A difficulty tag: a reddish pill with its word, hidden until the level asks for more experience than
// usual.
Node& hardMark(Node& parent, const std::string& name, const std::string& word, const Tone& tone) {
    Node& mark = panel(parent, name, {250, kScoreY}, {170, 46}, tone);
    boldText(mark, "Caption", word, {0, 0}, {160, 40}, type::kSmall, palette::onColour);
    mark.setActive(false);
    return mark;
}

void buildTopPanel(Node& screen, game::ScoreManager& score, game::GamePlayUI& hud) {
    Node& top = node(screen, "TopPanel", {0, kTopPanelY}, kTopPanelSize);
    hud.topPanelObj = &top;

    // The game's own buttons are the well-known four; they go without words, to leave the score room.
    iconButton(top, "btn-home", "home", {-300, kButtonRowY}, kButtonDiameter, palette::mutedFill,
               [&hud] { hud.OnHomeButtonPressed(); }, "");
    iconButton(top, "btn-tip", "tip", {-200, kButtonRowY}, kButtonDiameter, palette::secondary,
               [&hud] { hud.OnTipButtonPressed(); }, "");
    iconButton(top, "btn-pause", "pause", {300, kButtonRowY}, kButtonDiameter, palette::secondary,
               [&hud] { hud.OnPauseButtonPressed(); }, "");
    // The help pop-up is a plain layout pop-up: the button opens it through the stack.
    iconButton(top, "btn-help", "help", {200, kButtonRowY}, kButtonDiameter, palette::secondary, [&top] {
        engine::World& world = top.world();
        if (!game::AcceptButtonPress(world)) return;
        if (engine::Node* help = world.root().find(std::string("Screens/") + game::ScreenName(game::Screen::HelpPopup)))
            game::ExtentionMethods::Activate(*help);
    }, "");

    Node& best = panel(top, "BestScore", {0, kButtonRowY}, {230, 64}, palette::card);
    picture(best, "Crown", "icon-crown", {-80, 0}, {44, 44}, palette::accent);
    score.txtBestScore = &boldText(best, "Value", "0", {24, 0}, {160, 56}, type::kBody, palette::accent);

    score.txtScore = &boldText(top, "Score", "0", {0, kScoreY}, {360, 110}, type::kDisplay, palette::text);

    score.txtCurrentLevel = &levelBadge(top, "CurrentLevel", -kBarWidth / 2 - kBadgeDiameter / 2 - space::kS, palette::primary);
    score.txtNextLevel = &levelBadge(top, "NextLevel", kBarWidth / 2 + kBadgeDiameter / 2 + space::kS, palette::mutedFill);

    // The fill is a rounded bar of its own inside the track, drawn as long as the amount asks; the
    // numbers sit over it on an opaque plate of the track's colour, so they read the same at any fill.
    Node& bar = node(top, "ExpBar", {0, kLevelRowY}, {kBarWidth, kBarHeight});
    themedImage(bar, &Art::shared().get("pill"), palette::barTrack);
    // The fill takes the colour of the level's difficulty from the score.
    engine::Image& fill = picture(bar, "Fill", "bar-fill", {0, 0}, {kBarWidth - 2 * kFillInset, kBarHeight - 2 * kFillInset},
                                  Fixed(engine::Color::white()));
    fill.fill = engine::Image::Fill::Horizontal;
    fill.fillAmount = 0.0f;
    score.imgExp = &fill;
    Node& plate = picture(bar, "ExpChip", "pill", {0, 0}, {kExpChipWidth, kBarHeight - space::kXs}, palette::muted).node();
    picture(plate, "Inside", "pill", {0, 0}, {kExpChipWidth - space::kXs, kBarHeight - space::kS}, palette::barTrack);
    score.txtExp = &boldText(bar, "Exp", "0/150", {0, 0}, {kBarWidth, kBarHeight}, type::kTag, palette::text);

    hud.objHardMark = &hardMark(top, "HardMark", "txt-hard", palette::danger);
    hud.objVeryHardMark = &hardMark(top, "VeryHardMark", "txt-very-hard", palette::dangerDeep);

    // Left of the score, opposite the difficulty tags: the mode whose rules are running.
    Node& mode = panel(top, "GameMode", {-250, kScoreY}, {170, 46}, palette::card);
    hud.txtGameMode = &boldText(mode, "Value", "txt-classic", {0, 0}, {160, 40}, type::kSmall, palette::muted);
}

// The countdown: a track with its draining fill and the stopwatch; the Timer hides it all outside the
// timed modes.
void buildCountdown(Node& screen) {
    Node& countdown = node(screen, "Countdown", {0, kCountdownY}, {screen.size().x, kCountdownIconSize});
    auto& timer = countdown.add<game::Timer>();
    timer.MaxTimeCounter = GamePlayRules().MaxTimeCounter;
    picture(countdown, "Icon", "icon-clock", {kCountdownIconX, 0}, {kCountdownIconSize, kCountdownIconSize},
            palette::accent);
    Node& bar = node(countdown, "Bar", {kCountdownBarX, 0}, kCountdownBar);
    themedImage(bar, &Art::shared().get("pill"), palette::barTrack);
    engine::Image& fill = picture(bar, "Fill", "bar-fill", {0, 0},
                                  {kCountdownBar.x - 2 * kFillInset, kCountdownBar.y - 2 * kFillInset}, palette::accent);
    fill.fill = engine::Image::Fill::Horizontal;
    timer.imageProgress = &fill;

    auto& readout = countdown.add<game::CountdownReadout>();
    readout.timer = &timer;
    readout.imageProgress = &fill;
    readout.txtSeconds = &boldText(countdown, "Seconds", std::to_string(timer.MaxTimeCounter),
                                   {kCountdownSecondsX, 0}, kCountdownSeconds, type::kBody, palette::accent);
    readout.urgentColorTag = palette::urgent.tag;
    readout.urgentColor = palette::urgent.color;
    readout.tickClip = &Sounds::shared().get("tick");
    if (auto* play = screen.get<game::GamePlay>()) play->timeSlider = &timer;
}

// Below the tray: the block-picture button and its image sets, plain and with the colour-blind marks. The
// video button is the aid row's (buildAidButtons), left of the coin counter.
void buildCenterPanel(Node& screen, game::GamePlayUI& hud) {
    Node& center = node(screen, "CenterPanel", {0, 0}, screen.size());
    hud.centerPanelObj = &center;
    iconButton(center, "btn-change-block-image", "palette", {kBottomRowX[0], kBottomRowY}, kButtonDiameter, palette::accentFill,
               [&hud] { hud.OnChangeBlockImageButtonPressed(); }, "txt-blocks");

    const game::BlockShapeSpawner* spawner = screen.get<game::BlockShapeSpawner>();
    const int perSet = spawner ? spawner->blockTypeCount : 0;
    for (int set = 0; set < kBlockImageSets; ++set)
        for (int k = 0; k < perSet; ++k) {
            hud.blockImageSprites.push_back(&Art::shared().get(BlockPictureName(set, k, false)));
            hud.blockPatternSprites.push_back(&Art::shared().get(BlockPictureName(set, k, true)));
        }
}

// A round aid button with its price on a coin tag beneath it.
struct PricedButton {
    Node& button;
    engine::Text& price;
};
PricedButton pricedButton(Node& parent, const std::string& name, const std::string& icon, float x,
                          std::function<void()> onClick) {
    // The price on its tag says what the button is for: no word under it.
    Node& button = iconButton(parent, name, icon, {x, kBottomRowY}, kButtonDiameter, palette::secondary,
                              std::move(onClick), "");
    Node& tag = node(button, "Price", {0, -kButtonDiameter / 2}, {84, 32});
    themedImage(tag, &Art::shared().get("pill"), palette::card);
    picture(tag, "Coin", "icon-coin", {-24, 0}, {24, 24}, palette::accent);
    return {button, boldText(tag, "Value", "0", {10, 0}, {50, 30}, type::kTag, palette::text)};
}

// Below the tray: the shop, the rewarded video and the coin counter, and the two paid aids, undo and
// tray exchange. The exchange button pulses when half the tray fits nowhere.
void buildAidButtons(Node& screen, game::GamePlayUI& hud) {
    Node& center = hud.centerPanelObj ? *hud.centerPanelObj : screen;
    iconButton(center, "btn-shop", "shop", {kBottomRowX[1], kBottomRowY}, kButtonDiameter, palette::accentFill,
               [&hud] { hud.OnShopButtonPressed(); }, "txt-shop");
    iconButton(center, "btn-ads", "video", {kBottomRowX[2], kBottomRowY}, kButtonDiameter, palette::accentFill,
               [&hud] { hud.OnAdsButtonPressed(); }, "txt-video");
    coinCounter(center, {kBottomRowX[3], kBottomRowY}, kCoinCounterWidth);

    auto& hint = screen.add<game::Hint>();
    hint.rules = GamePlayRules();
    hint.txtCost = &pricedButton(center, "btn-hint", "hint", kBottomRowX[4], [&hint] { hint.OnHintButtonPressed(); }).price;
    // The lit slot under the tray's shapes, the ghost over the board's cells.
    if (Node* tray = screen.find("Tray")) {
        Node& light = panel(*tray, "HintSlot", {0, 0}, {220, 220}, palette::primary.withAlpha(0.3f));
        light.setSiblingIndex(0);
        hint.slotLight = &light;
    }
    hint.ghostHolder = &node(screen, "HintGhost", {0, 0}, screen.size());

    PricedButton exchange = pricedButton(center, "btn-change-block-container", "exchange", kBottomRowX[5],
                                         [&hud] { hud.OnChangeBlockContainerButtonPressed(); });
    hud.txtCostBlockChange = &exchange.price;
    auto& attention = exchange.button.add<engine::Animator>();
    attention.addClip("Attention", [](Node& button) {
        button.setLocalScale(1.0f);
        engine::tween::scale(button, 1.15f, 0.45f).ease(engine::Ease::InOutQuad).loops(-1, engine::LoopType::Yoyo);
    });
    hud.animatorButtonChange = &attention;

    PricedButton undo = pricedButton(center, "btn-undo-block", "undo", kBottomRowX[6], [&hud] { hud.OnUndoBlockButtonPressed(); });
    hud.txtCostUndo = &undo.price;
    hud.btnUndo = undo.button.get<engine::Button>();
    hud.imgUndo = undo.button.find("Icon")->get<engine::Image>();
}

// Over the board: the pop-up of a multi-line or colour clear. Its pictures and texts are faded
// together, so they are icons and large bold words of one colour: white, the words outlined.
void buildCentrePopup(Node& screen, game::ScoreManager& score, Vec2 at) {
    Node& popup = node(screen, "ScoreAction", at, {460, 300});

    struct Kind {
        const char* name;
        const char* icon;
        const char* words;
    };
    const Kind kinds[] = {{"Multi", "icon-star", "txt-combo"}, {"Colour", "icon-palette", "txt-colour-clear"}};
    for (const Kind& kind : kinds) {
        Node& entry = node(popup, kind.name, {0, 60}, {440, 90});
        picture(entry, "Icon", kind.icon, {0, 40}, {80, 80}, palette::text);
        boldText(entry, "Words", kind.words, {0, -30}, {440, 60}, type::kTitle, palette::onColour).outline =
            kOverBoardOutline;
        entry.setActive(false);
        score.scoreActionImgs.push_back(&entry);
    }
    score.scoreActionTxt = &boldText(popup, "Points", "+0", {0, -60}, {240, 90}, type::kFigure, palette::onColour);
    score.scoreActionTxt->outline = kOverBoardOutline;
    // Points are not coins: a coin beside them would promise a payment that never comes.
    score.scoreActionCoin = &node(popup, "Coin", {-110, -60}, {56, 56});
    score.scoreActionCoin->add<engine::Image>(&Art::shared().get("icon-coin"));
    score.scoreActionCoin->setActive(false);
    popup.setActive(false);
    score.scoreActionObj = &popup;

    score.scoreClip = &Sounds::shared().get("score");
    score.scoreClip2 = &Sounds::shared().get("score-color");
}

// Over a cleared line or area: the points, rising and fading.
void buildPositionPopup(Node& screen, game::ScoreManager& score) {
    Node& popup = node(screen, "ScoreText", {0, 0}, {200, 64});
    auto& points = themedText(popup, "+0", type::kTitle, palette::onColour);
    points.bold = true;
    points.outline = kOverBoardOutline;
    popup.setActive(false);
    score.scoreTxt = &points;
}

void buildAlert(Node& screen, game::GamePlayUI& hud) {
    Node& box = panel(screen, "Alert", {0, 270}, {560, 110}, palette::danger);
    picture(box, "Icon", "icon-lock", {-220, 0}, {56, 56}, palette::onColour);
    hud.alertTxt = &boldText(box, "Text", "txt-no-space-for-this-shape", {30, 0}, {440, 90}, type::kBody, palette::onColour);
    box.setActive(false);
    hud.rescueAlertTexts = {"txt-no-more-moves", "txt-the-bomb-went-off", "txt-time-is-up"};
    hud.alert = &box;
}

// The new best score: a dark band across the board and, over it, the crown, the words and the score,
// drawn white. The band leaves the score panel and the tray in view: the game goes on meanwhile.
void buildBestScore(Node& screen, game::GamePlayUI& hud, Vec2 at) {
    Node& backdrop = node(screen, "BestScoreBg", at, {screen.size().x, 480});
    themedImage(backdrop, nullptr, palette::dim);
    backdrop.setActive(false);
    hud.bgObj = &backdrop;

    Node& celebration = node(screen, "BestScoreCelebration", at, {600, 460});
    picture(celebration, "Ring", "ring", {0, 90}, {200, 200}, palette::onColour);
    picture(celebration, "Crown", "icon-crown", {0, 90}, {130, 130}, palette::onColour);
    boldText(celebration, "Words", "txt-new-best-score", {0, -60}, {600, 80}, type::kTitle, palette::onColour);
    hud.bestScoreTxt = &boldText(celebration, "Score", "0", {0, -160}, {500, 120}, type::kDisplay, palette::onColour);
    celebration.setActive(false);
    hud.bestScoreObj = &celebration;
}

// An explanation picture of the tutorial, drawn as the board is: its frame, the cells in the theme's
// colours, and over them the blocks in their own colours, marked while the colour-blind switch is on.
Node& tutorialFigure(Node& box, const std::string& name, const std::string& figure, Vec2 pos) {
    Node& n = panel(box, name, pos, {280, 56}, palette::boardFrame);
    themedImage(node(n, "Cells", {0, 0}, n.size()), &Art::shared().get("tutorial-cells"), palette::boardCell);
    Node& blocks = node(n, "Blocks", {0, 0}, n.size());
    blocks.add<engine::Image>(&Art::shared().get(figure));
    blocks.add<game::ColourBlindImage>(&Art::shared().get(figure), &Art::shared().get(figure + "-pattern"));
    return n;
}

// The tutorial's own panel, shown instead of the score panel: its title and skip button at the top, the
// step's explanation above the board, the reward badge below the tray and the ghost block, whose parent
// sits on the centre cell where each of its runs ends.
void buildTutorialPanel(Node& screen, game::GamePlayUI& hud, Vec2 boardCentre) {
    Node& tutorial = node(screen, "TutorialPanel", {0, 0}, screen.size());
    hud.tutorialPanelObj = &tutorial;
    boldText(tutorial, "Title", "txt-tutorial", {-220, 596}, {240, 56}, type::kBody, palette::accent);
    textButton(tutorial, "btn-skip", "txt-skip", {269, 596}, {150, 64}, palette::mutedFill,
               [&hud] { hud.OnTutorialSkipButtonPressed(); });

    Node& box = panel(tutorial, "TutorialAlert", {0, 470}, {680, 164}, palette::window);
    hud.tutorialText = &boldText(box, "Text", "", {0, 34}, {640, 84}, type::kBody, palette::windowText);
    hud.tutorialImage = &tutorialFigure(box, "Image", "tutorial-mixed", {0, -46});
    hud.tutorialImage2 = &tutorialFigure(box, "Image2", "tutorial-colour", {-170, -46});
    hud.tutorialText2 =
        &boldText(box, "Text2", "txt-one-colour-clears-every-block-of", {160, -46}, {340, 64}, type::kTag, palette::muted,
                  false);
    box.setActive(false);
    hud.tutorialAlert = &box;

    Node& reward = panel(tutorial, "TutorialReward", {0, kBottomRowY}, {460, 84}, palette::card);
    picture(reward, "Coin", "icon-coin", {-180, 0}, {56, 56}, palette::accent);
    boldText(reward, "Amount", gainText(game::Const::TUTORIAL_REWARD_COIN), {-80, 0}, {140, 60}, type::kBody,
         palette::accent);
    boldText(reward, "Caption", "txt-for-finishing", {100, 0}, {240, 50}, type::kSmall, palette::text, false);
    hud.tutorialRewardObj = &reward;

    Node& guide = node(tutorial, "TutorialGuide", boardCentre, {56, 56});
    Node& ghost = node(guide, "GhostBlock", {0, 0}, {56, 56});
    hud.tutorialHandImage = &ghost.add<engine::Image>(nullptr, engine::Color::white().withAlpha(0.8f));
    ghost.setActive(false);
    tutorial.setActive(false);
}

// The hand of the classic help overlay. The overlay's dimming layer lies under the tray (see the
// template); the hand is drawn above it, over the shape it shows how to drag.
void buildClassicHelpHand(Node& screen) {
    auto* help = screen.findDeep("HelpClassic") ? screen.findDeep("HelpClassic")->get<game::HelpClassic>() : nullptr;
    if (!help) return;
    Node& holder = node(screen, "HelpClassicHand", {0, 0}, screen.size());
    Node& hand = node(holder, "Hand", {0, 0}, {110, 110});
    help->handImage = &hand.add<engine::Image>(&Art::shared().get("icon-hand"));
    hand.setActive(false);
}

}  // namespace

void BuildHud(Node& gamePlayScreen) {
    auto& score = gamePlayScreen.add<game::ScoreManager>();
    auto& hud = gamePlayScreen.add<game::GamePlayUI>();

    // Pop-ups and the celebration are centred on the board.
    Node* board = gamePlayScreen.find("BoardFrame");
    const Vec2 boardCentre = board ? board->localPosition() : Vec2{};

    buildTopPanel(gamePlayScreen, score, hud);
    buildCenterPanel(gamePlayScreen, hud);
    buildCountdown(gamePlayScreen);
    buildAidButtons(gamePlayScreen, hud);
    buildPositionPopup(gamePlayScreen, score);
    buildCentrePopup(gamePlayScreen, score, boardCentre);
    buildAlert(gamePlayScreen, hud);
    buildBestScore(gamePlayScreen, hud, boardCentre);
    buildTutorialPanel(gamePlayScreen, hud, boardCentre);
    buildClassicHelpHand(gamePlayScreen);
    // The pulse runs its tween on a node of its own, so that stopping it stops nothing else.
    node(gamePlayScreen, "BombPulse", {0, 0}, {0, 0}).add<game::BombPulse>();
}

}  // namespace layout
