// ScreensLayout.cpp: the settings, pause, game-over, tutorial-complete, level-up, tips and help screens,
// the sound components with their clips, and the frame-rate overlay.
#include <algorithm>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/Const.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/ScreenTable.h"
#include "game/screens/DailyResultCard.h"
#include "game/screens/FrameChecker.h"
#include "game/screens/GameOver.h"
#include "game/screens/HelpPopup.h"
#include "game/screens/LevelUp.h"
#include "game/screens/PausedScreen.h"
#include "game/screens/TipScreen.h"
#include "game/screens/TutorialComplete.h"
#include "game/settings/AudioManager.h"
#include "game/settings/BackgroundMusic.h"
#include "game/settings/ButtonPress.h"
#include "game/settings/ColourBlindButton.h"
#include "game/settings/MusicButton.h"
#include "game/settings/SoundButton.h"
#include "game/settings/VibesButton.h"
#include "layout/Art.h"
#include "layout/ScreenLayouts.h"
#include "layout/Sounds.h"
#include "layout/Widgets.h"
#include "layout/WindowParts.h"

namespace layout {

using engine::Node;
using engine::Vec2;
using game::Screen;
using game::ScreenName;

namespace {

// Two of these and the gap between them span 2 * 250 + space::kXl, which has to fit the 620-wide
// game-over window that uses them.
constexpr Vec2 kHalfButton{250, 96};
// Two side by side, a gap apart.
constexpr float kHalfButtonX = kHalfButton.x / 2 + space::kXl / 2;
// Two side by side under a full-width button, together about as wide as it, with a narrow gap.
constexpr Vec2 kPairButton{220, 96};
// The distance of each button's centre from the middle: half a width, 110, plus half the gap.
// Using it once negative and once positive keeps the pair centred.
constexpr float kPairButtonX = kPairButton.x / 2 + space::kS / 2;
constexpr float kSwitchDiameter = 116;
// Measured from centre to centre, so the empty space between neighbouring switches is space::kL.
constexpr float kSwitchSpacing = kSwitchDiameter + space::kL;
// Each tip needs three pictures in Art, for example "tip-0", "tip-0-pattern" and "tip-0-cells".
// BuildTipScreen takes the front of the lists it fills from this count, so it must be at least 1.
constexpr int kTipCount = 3;

// Screens keep the returned address rather than a copy. The set is shared by the whole process,
// and without threads a picture may still have no pixels when it is asked for here;
// Preparation::paintShown() later paints that same object, so the stored pointer then shows the
// finished picture.
const engine::Picture* picture(const std::string& name) { return &Art::shared().get(name); }

// One switch: a round button whose whole face is the picture the component swaps between on and off.
template <class SwitchT>
SwitchT& switchButton(Node& parent, const std::string& name, const char* caption, Vec2 pos) {
    // The name is used twice, for the node and for the picture: "sound" gives "btn-sound" and
    // "switch-sound-on". The face starts as the "on" picture.
    Node& button = pictureButton(parent, "btn-" + name, "switch-" + name + "-on", pos,
                                 {kSwitchDiameter, kSwitchDiameter}, Fixed(engine::Color::white()), {});
    captionUnder(button, caption, palette::windowText);
    // The component goes on the button's own node, which is why switchRow can fetch the button and
    // its image back through node().
    return button.add<SwitchT>();
}

// The sound, music, vibration and colour-blind switches side by side, as on the settings and pause screens,
// the next parts of the column.
void switchRow(Node& window, Column& column, float gap) {
    // Asked for once and shared by the four switches, because each request moves the column on and
    // would put the next switch lower.
    const float y = column.nextCaptioned(kSwitchDiameter, gap);
    // Subtracting 1.5 centres four places: indexes 0 to 3 give -1.5, -0.5, 0.5 and 1.5 spacings
    // from the middle. The 1.5 is half of the last index, so a fifth switch would need 2.
    auto at = [y](int i) { return Vec2{(i - 1.5f) * kSwitchSpacing, y}; };
    // Each component is added first and has its fields filled afterwards. That is early enough,
    // because BuildScene awakens the canvas only once the whole layout stands.
    auto& sound = switchButton<game::SoundButton>(window, "sound", "txt-sound", at(0));
    sound.btnSound = sound.node().get<engine::Button>();
    sound.btnSoundImage = sound.node().get<engine::Image>();
    sound.soundOnSprite = picture("switch-sound-on");
    sound.soundOffSprite = picture("switch-sound-off");

    auto& music = switchButton<game::MusicButton>(window, "music", "txt-music", at(1));
    music.btnMusic = music.node().get<engine::Button>();
    music.btnMusicImage = music.node().get<engine::Image>();
    music.musicOnSprite = picture("switch-music-on");
    music.musicOffSprite = picture("switch-music-off");

    auto& vibes = switchButton<game::VibesButton>(window, "vibes", "txt-vibration", at(2));
    vibes.btnVibes = vibes.node().get<engine::Button>();
    vibes.btnVibesImage = vibes.node().get<engine::Image>();
    vibes.VibesOnSprite = picture("switch-vibes-on");
    vibes.VibesOffSprite = picture("switch-vibes-off");

    // The name has no hyphen because it must match the picture names "switch-colourblind-on" and
    // "switch-colourblind-off"; the caption's text key is spelled separately.
    auto& colourBlind = switchButton<game::ColourBlindButton>(window, "colourblind", "txt-colour-blind", at(3));
    colourBlind.btnColourBlind = colourBlind.node().get<engine::Button>();
    colourBlind.btnColourBlindImage = colourBlind.node().get<engine::Image>();
    colourBlind.colourBlindOnSprite = picture("switch-colourblind-on");
    colourBlind.colourBlindOffSprite = picture("switch-colourblind-off");
}

// A caption beside a number on a tinted card, as the game-over panel lists score, best and level.
constexpr Vec2 kStatCard{500, 120};
// Returns the text of the number, not the card, since the number is what the game-over component
// keeps. A caller that needs the card itself has to find it by `name` under `parent`.
engine::Text& statCard(Node& parent, const std::string& name, const std::string& caption, Vec2 pos, const Tone& tone) {
    Node& card = panel(parent, name, pos, kStatCard, tone);
    // The two boxes meet without overlapping: the caption covers -230 to -10 and the value -10 to
    // 230, which leaves 20 at each end of the 500-wide card.
    boldText(card, "Caption", caption, {-120, 0}, {220, 60}, type::kBody, palette::onColour, false);
    return boldText(card, "Value", "0", {110, 0}, {240, 80}, type::kTitle, palette::onColour, true);
}

}  // namespace

// The screen is the window's parent, and that is what goes back to the caller. buildScreens reads
// game::Settings from the returned node without testing for null, so the component must be on it
// when this function returns.
Node& BuildSettings(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::Settings), {600, 0});
    Node& root = *window.parent();
    windowTitle(window, "txt-settings");
    themeButton(window);
    Column column = underTitle(window);
    switchRow(window, column, space::kXl);
    // Takes the column by reference and adds its own parts to it, so the window can be fitted only
    // after this call.
    BuildSettingsLinks(window, column);
    fitToColumn(window, column);
    return root;
}

// The window is made with height 0, because its height depends on the parts placed in it;
// fitToColumn therefore comes after the last of them. The Column object does the stacking, so
// parts appear from top to bottom in the order they ask it for a place.
Node& BuildPausedScreen(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::Paused), {600, 0});
    Node& root = *window.parent();
    // The button actions below capture this reference. It names the component on the screen node,
    // not a local object, so the actions stay valid after the function returns, for as long as the
    // component lives.
    auto& paused = root.add<game::PausedScreen>();
    windowTitle(window, "txt-paused");
    themeButton(window);
    Column column = underTitle(window);
    constexpr float kIcon = 90;
    squareImage(window, "Icon", "icon-pause", {0, column.next(kIcon, space::kL)}, kIcon, palette::accent);
    switchRow(window, column, space::kL);

    textButton(window, "btn-close", "txt-resume", {0, column.next(kWideButton.y, space::kXl)}, kWideButton,
               palette::primary, [&paused] { paused.OnCloseButtonPressed(); });
    textButton(window, "btn-reset", "txt-restart", {0, column.next(kWideButton.y, space::kM)}, kWideButton,
               palette::secondary, [&paused] { paused.OnResetButtonPressed(); });
    // One place in the column for both buttons; a separate request for each would stack them
    // instead of setting them side by side.
    const float pairY = column.next(kPairButton.y, space::kM);
    textButton(window, "btn-home", "txt-home", {-kPairButtonX, pairY}, kPairButton, palette::mutedFill,
               [&paused] { paused.OnHomeButtonPressed(); });
    textButton(window, "btn-tutorial", "txt-tutorial", {kPairButtonX, pairY}, kPairButton, palette::accentFill,
               [&paused] { paused.OnTutorialButtonPressed(); });
    fitToColumn(window, column);

    // A child of the screen, not of the window, and added after it: it takes no room in the column
    // and lies over the window when PausedScreen's loadingObj is shown.
    Node& loading = panel(root, "Loading", {0, 0}, {420, 140}, palette::card);
    boldText(loading, "Caption", "txt-loading", {0, 0}, {400, 80}, type::kTitle, palette::accent, true);
    loading.setActive(false);
    paused.loadingObj = &loading;
    return root;
}

Node& BuildGameOver(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::GameOver), {620, 0});
    Node& root = *window.parent();
    auto& gameOver = root.add<game::GameOver>();
    gameOver.newBestClip = &Sounds::shared().get("new-best");

    // Two panels in turn over the same window, each with its title and figures; the buttons under both.
    Node& regular = window.addChild("GameOverPanel");
    // Each of the two panels measures its own column from its own title, so the contents of one do
    // not push down the other.
    regular.setSize(window.size());
    windowTitle(regular, "txt-game-over");
    Column figures = underTitle(regular);
    gameOver.txtCurrentScore =
        &statCard(regular, "Score", "txt-score", {0, figures.next(kStatCard.y, space::kL)}, palette::secondary);
    gameOver.txtCurrentBestScore =
        &statCard(regular, "Best", "txt-best", {0, figures.next(kStatCard.y, space::kM)}, palette::accentFill);
    // Kept in a variable because the daily result card below takes exactly the same place as the
    // level card.
    const float levelY = figures.next(kStatCard.y, space::kM);
    gameOver.txtLevel = &statCard(regular, "Level", "txt-level", {0, levelY}, palette::primary);
    gameOver.gameOverObj = &regular;
    // After a day's puzzle, in the level's place: the par and the medal.
    auto& dailyCard = root.add<game::DailyResultCard>();
    Node& daily = panel(regular, "DailyResult", {0, levelY}, kStatCard, palette::primary);
    dailyCard.txtPar = &boldText(daily, "Par", "txt-par", {-120, 0}, {230, 60}, type::kBody, palette::onColour);
    dailyCard.txtMedal = &boldText(daily, "Medal", "txt-medal-none", {110, 0}, {250, 70}, type::kLead, palette::accent);
    dailyCard.card = &daily;
    // statCard returned only the number's text, so the card is looked up by the name it was given
    // above. The two "Level" strings must stay the same, and the lookup must follow the card's
    // creation.
    dailyCard.levelCard = regular.find("Level");
    // The level card is the one that shows at first; the two share one place, so only one of them
    // should be active at a time.
    daily.setActive(false);

    Node& best = window.addChild("NewBestPanel");
    best.setSize(window.size());
    // The longest title of the windows: a size smaller, so that it keeps the others' margins.
    windowTitle(best, "txt-new-best-score").get<engine::Text>()->fontSize = type::kLead;
    Column celebration = underTitle(best);
    constexpr float kCrown = 150, kBadge = 120;
    gameOver.imgCrown = &squareImage(best, "Crown", "icon-crown", {0, celebration.next(kCrown, space::kL)}, kCrown,
                                     palette::accent);
    gameOver.txtBestScore = &boldText(best, "BestScore", "0", {0, celebration.next(120, space::kS)}, {520, 120},
                                      type::kHero, palette::accent, true);
    gameOver.imgBestScore = &squareImage(best, "Badge", "icon-trophy", {0, celebration.next(kBadge, space::kS)}, kBadge,
                                         palette::accent);
    // The regular panel stays active and this one starts hidden, as both cover the same window.
    best.setActive(false);
    gameOver.newBestObj = &best;

    // Heights fall as y goes down, so the smaller bottom is the lower one and the buttons clear
    // whichever panel is taller. The figures add up to 3 * 120 = 360 and the celebration's parts
    // to 150 + 120 + 120 = 390; the gaps between them decide the rest.
    Column buttons(std::min(figures.bottom(), celebration.bottom()));
    const float offerY = buttons.nextCaptioned(kHalfButton.y, space::kXl);
    // The amount in the label is built from the constant, so no text resource has to be changed
    // along with it.
    iconTextButton(window, "btn-ads", "video", gainText(game::Const::ADS_GAIN_COIN), {-kHalfButtonX, offerY},
                   kHalfButton, palette::accentFill, [&gameOver] { gameOver.OnAdsButtonPressed(); });
    BuildGameOverShare(window, gameOver, {kHalfButtonX, offerY});
    const float endY = buttons.next(kHalfButton.y, space::kM);
    textButton(window, "btn-home", "txt-home", {-kHalfButtonX, endY}, kHalfButton, palette::mutedFill,
               [&gameOver] { gameOver.OnHomeButtonPressed(); });
    textButton(window, "btn-replay", "txt-replay", {kHalfButtonX, endY}, kHalfButton, palette::primary,
               [&gameOver] { gameOver.OnReplayButtonPressed(); });
    // Fitted to the buttons' column, not to a panel's, since it began under both panels and so
    // reaches lowest.
    fitToColumn(window, buttons);
    return root;
}

Node& BuildTutorialComplete(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::TutorialComplete), {600, 0});
    Node& root = *window.parent();
    auto& complete = root.add<game::TutorialComplete>();
    windowTitle(window, "txt-well-done");
    Column column = underTitle(window);
    constexpr float kStar = 130;
    squareImage(window, "Icon", "icon-star", {0, column.next(kStar, space::kL)}, kStar, palette::accent);
    boldText(window, "Message", "txt-you-have-finished-the-tutorial", {0, column.next(60, space::kM)}, {540, 60},
             type::kBody, palette::windowText, false);

    constexpr Vec2 kReward{420, 120};
    // Coin and amount lie side by side: the coin covers -160 to -80 and the amount -70 to 170,
    // within the panel's -210 to 210. The column keeps this room whether or not the panel is
    // active.
    Node& reward = panel(window, "RewardPanel", {0, column.next(kReward.y, space::kM)}, kReward, palette::card);
    squareImage(reward, "Coin", "icon-coin", {-120, 0}, 80, palette::accent);
    complete.rewardTxt = &boldText(reward, "Amount", "0", {50, 0}, {240, 90}, type::kFigure, palette::accent, true);
    complete.rewardObj = &reward;

    textButton(window, "btn-play", "txt-play", {0, column.next(kWideButton.y, space::kXl)}, kWideButton,
               palette::primary, [&complete] { complete.OnPlayButtonPressed(); });
    const float pairY = column.next(kPairButton.y, space::kM);
    textButton(window, "btn-reset", "txt-again", {-kPairButtonX, pairY}, kPairButton, palette::secondary,
               [&complete] { complete.OnResetButtonPressed(); });
    textButton(window, "btn-home", "txt-home", {kPairButtonX, pairY}, kPairButton, palette::mutedFill,
               [&complete] { complete.OnHomeButtonPressed(); });
    fitToColumn(window, column);
    return root;
}

Node& BuildLevelUp(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::LevelUp), {560, 0});
    Node& root = *window.parent();
    auto& levelUp = root.add<game::LevelUp>();

    // No title: the star, and the word over the figure, read as one.
    Column column(0);
    constexpr float kStar = 150;
    // With no title to start under, the column begins at 0 and the window's inset serves as the
    // gap above the star.
    squareImage(window, "Star", "icon-star", {0, column.next(kStar, kWindowInset)}, kStar, palette::accent);
    boldText(window, "Caption", "txt-level", {0, column.next(60, space::kM)}, {400, 60}, type::kLead, palette::muted, true);
    // A gap of 0 keeps the figure directly under its caption.
    levelUp.txtLevel =
        &boldText(window, "Level", "1", {0, column.next(120, 0)}, {400, 120}, type::kHero, palette::windowText, true);
    constexpr Vec2 kBonus{300, 90};
    Node& bonus = panel(window, "Bonus", {0, column.next(kBonus.y, space::kXl)}, kBonus, palette::card);
    squareImage(bonus, "Coin", "icon-coin", {-80, 0}, 60, palette::accent);
    levelUp.txtCoinBonus = &boldText(bonus, "Amount", "5", {40, 0}, {160, 70}, type::kTitle, palette::accent, true);
    fitToColumn(window, column);

    // The banner above the window, shown while the screen cannot be dismissed yet.
    Node& banner = panel(root, "Banner", {0, 360}, {520, 120}, palette::accentFill);
    boldText(banner, "Caption", "txt-level-up", {0, 0}, {500, 100}, type::kFigure, palette::onColour, true);
    banner.setActive(false);
    levelUp.levelUpObj = &banner;

    Node& hint = root.addChild("Continue");
    hint.setLocalPosition({0, -400});
    hint.setSize({80, 80});
    // The screen fades the hand in itself; the words sit on the dimmed layer, white in either theme.
    levelUp.continueImage = &hint.add<engine::Image>(picture("icon-hand"));
    boldText(hint, "Caption", "txt-tap-to-continue", {0, -70}, {500, 50}, type::kBody, palette::onColour, true);
    hint.setActive(false);

    // Last, so that it takes every tap on the screen.
    Node& back = root.addChild("btn-close");
    // Copies the screen's size, so the layer also covers the area outside the window.
    back.setSize(root.size());
    // The image is fully transparent and is there only to be hit: raycastTarget lets it receive
    // taps although nothing of it is seen.
    back.add<engine::Image>(nullptr, engine::Color::clear()).raycastTarget = true;
    levelUp.backLayerBtn = &back.add<engine::Button>([&levelUp] { levelUp.OnCloseButtonPressed(); });
    return root;
}

Node& BuildTipScreen(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::Tip), {620, 0});
    Node& root = *window.parent();
    auto& tips = root.add<game::TipScreen>();
    windowTitle(window, "txt-tips");
    closeButton(window, [&tips] { tips.OnCloseButtonPressed(); });
    for (int i = 0; i < kTipCount; ++i) {
        const std::string name = "tip-" + std::to_string(i);
        // The three lists are parallel: index i must mean the same tip in each, so a picture is
        // added to all of them in the same pass.
        tips.tipSprites.push_back(picture(name));
        tips.tipPatternSprites.push_back(picture(name + "-pattern"));
        tips.tipBoardSprites.push_back(picture(name + "-cells"));
    }

    // A piece of the board as the board is drawn: its frame and cells in the theme's colours, the blocks over them.
    Column column = underTitle(window);
    constexpr Vec2 kPicture{480, 360}, kTipLines{540, 100};
    Node& tip = panel(window, "Picture", {0, column.next(kPicture.y, space::kL)}, kPicture, palette::boardFrame);
    // The cells are added before the blocks so that the blocks are drawn over them, and both take
    // the frame's full size so that the two pictures line up. Calling front() on an empty list is
    // undefined, so the lists have to be filled first.
    tips.imgTipBoard = &themedImage(node(tip, "Cells", {0, 0}, tip.size()), tips.tipBoardSprites.front(), palette::boardCell);
    tips.imgTip = &node(tip, "Blocks", {0, 0}, tip.size()).add<engine::Image>(tips.tipSprites.front());
    // Both lines have boxes of a fixed height, so the window keeps its size whatever the length of
    // the tip being shown.
    tips.txtTip1 = &boldText(window, "Tip1", "", {0, column.next(kTipLines.y, space::kS)}, kTipLines, type::kBody,
                             palette::windowText, false);
    tips.txtTip2 = &boldText(window, "Tip2", "", {0, column.next(kTipLines.y, space::kS)}, kTipLines, type::kBody,
                             palette::muted, false);

    textButton(window, "btn-next", "txt-next", {0, column.next(kWideButton.y, space::kXl)}, kWideButton,
               palette::primary, [&tips] { tips.OnNextButtonPressed(); });
    fitToColumn(window, column);
    return root;
}

Node& BuildHelpPopup(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::HelpPopup), {620, 0});
    Node& root = *window.parent();
    auto& help = root.add<game::HelpPopup>();
    windowTitle(window, "txt-how-to-play");
    closeButton(window, [&help] { help.OnCloseButtonPressed(); });

    struct Line {
        const char* art;
        const char* sentence;
    };
    const Line lines[] = {
        {"icon-hand", "txt-drag-the-shapes-from-the-tray"},
        {"icon-star", "txt-fill-a-row-a-column-or"},
        {"icon-palette", "txt-one-colour-in-a-cleared-line"},
        {"icon-lock", "txt-the-game-ends-when-no-shape"},
    };
    Column column = underTitle(window);
    constexpr float kLine = 100;
    for (const Line& line : lines) {
        // The first row gets the wider gap under the title. The test compares pointers, not
        // letters: it holds for the first entry itself, but a later row using the same picture
        // literal could also match and get the wide gap.
        const float y = column.next(kLine, line.art == lines[0].art ? space::kL : space::kM);
        // The node names come from the picture, such as "Icon-icon-hand", so each row needs its
        // own picture to keep them distinct. The icon covers -272 to -208 and the sentence -190 to
        // 270, which leaves 18 between them.
        squareImage(window, std::string("Icon-") + line.art, line.art, {-240, y}, 64, palette::secondary);
        label(window, std::string("Line-") + line.art, line.sentence, {40, y}, {460, kLine}, type::kNote,
              palette::windowText, engine::Text::Align::Left);
    }
    textButton(window, "btn-show-me", "txt-show-me", {0, column.next(kWideButton.y, space::kXl)}, kWideButton,
               palette::primary, [&help] { help.OnShowMeButtonPressed(); });
    fitToColumn(window, column);
    return root;
}

// Effects and music get a node and an AudioSource each, so the track does not share a source with
// the short sounds.
void BuildAudio(Node& root) {
    // The components keep addresses into this process-wide set. Without threads its clips are at
    // first only named and are composed between later frames, so a clip must be reached through
    // its pointer and not copied here.
    const Sounds& sounds = Sounds::shared();
    Node& effects = root.addChild("AudioManager");
    effects.add<engine::AudioSource>();
    auto& audio = effects.add<game::AudioManager>();
    audio.clickSound = &sounds.get("click");
    audio.gameOverSound = &sounds.get("game-over");
    audio.gainCoinSound = &sounds.get("gain-coin");
    audio.tutorialCompleteSound = &sounds.get("tutorial-complete");
    audio.levelUpSound = &sounds.get("level-up");

    Node& music = root.addChild("BackgroundMusic");
    music.add<engine::AudioSource>();
    music.add<game::BackgroundMusic>().BGMusicMain = &sounds.get("music");
}

// The text sits on the returned node itself because BuildScene looks for it there: its redraw
// condition asks whether that text is enabled and the node active. `visible` is only handed to the
// checker; the node is left active either way.
Node& BuildFrameRateOverlay(Node& canvas, bool visible) {
    Node& overlay = canvas.addChild("FrameRate");
    auto& output = overlay.add<engine::Text>();
    auto& checker = overlay.add<game::FrameChecker>();
    checker.output = &output;
    checker.visible = visible;
    return overlay;
}

}  // namespace layout
