// MenuLayouts.cpp: the main menu, the mode-selection pop-up, the two confirmations (quitting the game from
// the menu, leaving a game from its home button), and the plain pop-ups that stand for screens whose
// content comes later.
#include <cstring>
#include <vector>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/ScreenTable.h"
#include "game/frame/StackManager.h"
#include "game/screens/LeaveConfirmGame.h"
#include "game/screens/MainScreen.h"
#include "game/screens/OptionPanel.h"
#include "game/screens/QuitconfirmGame.h"
#include "game/screens/SelectMode.h"
#include "game/services/GameModeData.h"
#include "game/settings/ButtonPress.h"
#include "layout/Art.h"
#include "layout/ScreenLayouts.h"
#include "layout/Widgets.h"
#include "layout/WindowParts.h"

namespace layout {

using engine::Node;
using engine::Vec2;
using game::Screen;
using game::ScreenName;

namespace {

constexpr Vec2 kMenuButton{460, 110};
constexpr float kMenuButtonPitch = kMenuButton.y + space::kXl;
constexpr Vec2 kStatCard{300, 170};
constexpr float kStatCardX = kStatCard.x / 2 + space::kXl / 2;
// Two answers side by side under a question.
constexpr Vec2 kAnswerButton{230, 96};
constexpr float kAnswerButtonX = kAnswerButton.x / 2 + space::kXl / 2;

// The mode selection: a card per mode, six slots high.
constexpr float kModeWindowWidth = 660;
constexpr Vec2 kModeCard{620, 112};
constexpr float kModePitch = kModeCard.y + space::kM;
constexpr int kModeSlots = 6;
// Inside a card: the name over its line at the left, the best score over the level at the right.
constexpr float kCardInset = space::kL;
constexpr float kFiguresWidth = 220;

// A layout-only button action: the usual gate and click, then the screen opens.
void openScreen(engine::World& world, Node* target) {
    if (!game::AcceptButtonPress(world)) return;
    if (target) game::ExtentionMethods::Activate(*target);
}

// A pop-up window with its title; the screen is the window's parent.
Node& titledPopup(Node& canvas, const char* name, Vec2 size, const std::string& title) {
    Node& window = popup(canvas, name, size);
    windowTitle(window, title);
    return window;
}

// A stat on the menu: a caption above a number, on a card.
engine::Text& statCard(Node& parent, const std::string& name, const std::string& caption, const char* icon, Vec2 pos) {
    Node& card = panel(parent, name, pos, kStatCard, palette::card);
    squareImage(card, "Icon", icon, {-100, 40}, 56, palette::accent);
    label(card, "Caption", caption, {30, 40}, {180, 50}, type::kBody, palette::muted);
    Node& value = label(card, "Value", "0", {0, -30}, {280, 80}, type::kFigure, palette::text);
    value.get<engine::Text>()->bold = true;
    return *value.get<engine::Text>();
}

// The game's name in the game's own blocks: each letter five blocks high, in the colour classes in turn.
struct Glyph {
    char letter;
    const char* rows[5];  // 'X' a block
};
constexpr Glyph kTitleGlyphs[] = {
    {'K', {"X..X", "X.X.", "XX..", "X.X.", "X..X"}}, {'E', {"XXX", "X..", "XX.", "X..", "XXX"}},
    {'S', {"XXX", "X..", "XXX", "..X", "XXX"}}, {'T', {"XXX", ".X.", ".X.", ".X.", ".X."}},
    {'R', {"XX.", "X.X", "XX.", "X.X", "X.X"}}, {'U', {"X.X", "X.X", "X.X", "X.X", "XXX"}},
    {'N', {"X..X", "XX.X", "X.XX", "X..X", "X..X"}},
};
constexpr const char* kTitleWord = "KESTRUNE";
constexpr float kTitlePitch = 20;
constexpr float kTitleBlock = 19;
constexpr float kTitleDrop = 90;          // the blocks fall from this far above their places
constexpr float kTitleFallTime = 0.45f;
constexpr float kTitleColumnDelay = 0.02f;  // left to right, one column after the other

const Glyph* glyphOf(char letter) {
    for (const Glyph& g : kTitleGlyphs)
        if (g.letter == letter) return &g;
    return nullptr;
}

// The title's blocks, and its "Intro": the blocks fall into place column by column and settle; the
// title is still from then on.
Node& blockTitle(Node& parent, Vec2 pos) {
    int columns = -1;
    for (const char* c = kTitleWord; *c; ++c) columns += static_cast<int>(std::strlen(glyphOf(*c)->rows[0])) + 1;
    Node& title = node(parent, "Title", pos, {columns * kTitlePitch, 5 * kTitlePitch});
    const float left = -(columns - 1) * kTitlePitch / 2;
    // Each block with its place and its delay: an intro cut short must not leave a block off its place.
    struct Fall {
        Node* cell;
        Vec2 home;
        float delay;
    };
    std::vector<Fall> falls;
    int column = 0, letterIndex = 0;
    for (const char* c = kTitleWord; *c; ++c, ++letterIndex) {
        const Glyph& glyph = *glyphOf(*c);
        const int width = static_cast<int>(std::strlen(glyph.rows[0]));
        const engine::Picture* block = &Art::shared().get(BlockPictureName(0, letterIndex % 4, false));
        for (int row = 0; row < 5; ++row)
            for (int x = 0; x < width; ++x) {
                if (glyph.rows[row][x] != 'X') continue;
                const Vec2 home{left + (column + x) * kTitlePitch, (2 - row) * kTitlePitch};
                Node& cell = node(title, "Block", home, {kTitleBlock, kTitleBlock});
                cell.add<engine::Image>(block);
                falls.push_back({&cell, home, (column + x) * kTitleColumnDelay});
            }
        column += width + 1;
    }
    title.add<engine::Animator>().addClip("Intro", [falls](Node&) {
        for (const Fall& fall : falls) {
            engine::tween::kill(*fall.cell);
            fall.cell->setLocalPosition({fall.home.x, fall.home.y + kTitleDrop});
            auto* image = fall.cell->get<engine::Image>();
            image->color.a = 0.0f;
            engine::tween::move(*fall.cell, fall.home, kTitleFallTime).delay(fall.delay).ease(engine::Ease::OutBounce);
            engine::tween::fade(*image, 1.0f, kTitleFallTime * 0.5f).delay(fall.delay);
        }
    });
    return title;
}

// A mode card's words: its name and its line, and the figures the pop-up fills in when it shows.
game::SelectMode::ModeFigures modeCardWords(Node& card, game::GameMode mode, const char* caption, const char* line) {
    using Align = engine::Text::Align;
    const float wordsWidth = kModeCard.x - 2 * kCardInset - kFiguresWidth;
    const float wordsX = -kModeCard.x / 2 + kCardInset + wordsWidth / 2;
    const float rowY = kModeCard.y / 4;
    label(card, "Caption", caption, {wordsX, rowY}, {wordsWidth, type::kLead + space::kS}, type::kLead,
          palette::onColour, Align::Left)
        .get<engine::Text>()
        ->bold = true;
    label(card, "Line", line, {wordsX, -rowY}, {wordsWidth, type::kSmall + space::kS}, type::kSmall,
          palette::onColour, Align::Left);

    const float captionWidth = kFiguresWidth * 0.4f;
    const float captionX = kModeCard.x / 2 - kCardInset - kFiguresWidth + captionWidth / 2;
    const float valueWidth = kFiguresWidth - captionWidth;
    const float valueX = kModeCard.x / 2 - kCardInset - valueWidth / 2;
    game::SelectMode::ModeFigures figures{mode};
    auto figure = [&](const char* name, const char* words, float y) {
        label(card, std::string(name) + "Caption", words, {captionX, y}, {captionWidth, type::kTag + space::kS},
              type::kTag, palette::onColour, Align::Left);
        Node& value = label(card, name, "0", {valueX, y}, {valueWidth, type::kBody + space::kS}, type::kBody,
                            palette::onColour, Align::Right);
        value.get<engine::Text>()->bold = true;
        return value.get<engine::Text>();
    };
    figures.txtBestScore = figure("Best", "txt-best", rowY);
    figures.txtLevel = figure("Level", "txt-level", -rowY);
    return figures;
}

}  // namespace

Node& BuildMainScreen(Node& canvas) {
    Node& root = screen(canvas, ScreenName(Screen::MainScreen));
    auto& menu = root.add<game::MainScreen>();
    menu.eventSystem = &canvas.world().eventSystem();
    menu.dragThresholdCM = 0.5f;

    Node& title = blockTitle(root, {0, 400});
    menu.titleAnimator = title.get<engine::Animator>();
    Column column(title.localPosition().y - title.size().y / 2);
    label(root, "Subtitle", "txt-block-puzzle", {0, column.next(60, space::kS)}, {680, 60}, type::kBody, palette::muted);

    const float cardsY = column.next(kStatCard.y, 3 * space::kL);
    menu.txtLevel = &statCard(root, "LevelCard", "txt-level", "icon-star", {-kStatCardX, cardsY});
    menu.txtBestScore = &statCard(root, "BestCard", "txt-best", "icon-crown", {kStatCardX, cardsY});

    const float playY = column.next(kMenuButton.y, 3 * space::kL);
    textButton(root, "btn-play", "txt-play", {0, playY}, kMenuButton, palette::primary,
               [&menu] { menu.OnPlayButtonPressed(); });
    textButton(root, "btn-modes", "txt-modes", {0, playY - kMenuButtonPitch}, kMenuButton, palette::secondary,
               [&canvas] { openScreen(canvas.world(), canvas.find(ScreenName(Screen::SelectMode))); });
    textButton(root, "btn-tutorial", "txt-tutorial", {0, playY - 2 * kMenuButtonPitch}, kMenuButton, palette::mutedFill,
               [&menu] { menu.OnTutorialButtonPressed(); });
    // The top row: the corner buttons at the screen's inset, the coins a gap from the first.
    constexpr float kCornerButton = 96, kCoinsWidth = 200;
    constexpr float kTopRowY = 560;
    const float cornerX = root.size().x / 2 - space::kL - kCornerButton / 2;
    iconButton(root, "btn-statistics", "chart", {-cornerX, kTopRowY}, kCornerButton, palette::accentFill,
               [&canvas] { openScreen(canvas.world(), canvas.find(ScreenName(Screen::Statistics))); }, "txt-stats");
    coinCounter(root, {-cornerX + kCornerButton / 2 + space::kXl + kCoinsWidth / 2, kTopRowY}, kCoinsWidth);
    Node& options = BuildOptionPanel(root, [&menu] { menu.OnRankButtonPressed(); });
    auto* optionPanel = options.get<game::OptionPanel>();
    iconButton(root, "btn-settings", "settings", {cornerX, kTopRowY}, kCornerButton, palette::secondary,
               [optionPanel] { optionPanel->OnSettingsButtonPressed(); }, "txt-settings");
    return root;
}

Node& BuildSelectMode(Node& canvas) {
    Node& window = titledPopup(canvas, ScreenName(Screen::SelectMode), {kModeWindowWidth, 0}, "txt-select-mode");
    Node& root = *window.parent();
    auto& select = root.add<game::SelectMode>();
    closeButton(window, [&select] { select.OnCloseButtonPressed(); });

    // Room for six cards: a daily puzzle's card goes under the five modes'.
    Column column = underTitle(window);
    Node& content = window.addChild("Modes");
    content.setSize({kModeCard.x, kModeSlots * kModePitch - space::kM});
    content.setLocalPosition({0, column.next(content.size().y, space::kL)});
    select.mainContent = &content;

    struct ModeButton {
        game::GameMode mode;
        const char* caption;
        const char* line;
        void (game::SelectMode::*handler)();
        Tone tone;
    };
    const ModeButton buttons[] = {
        {game::GameMode::CLASSIC, "txt-classic", "txt-classic-line", &game::SelectMode::OnClassicButtonPressed,
         palette::primary},
        {game::GameMode::TIMED, "txt-timed", "txt-timed-line", &game::SelectMode::OnTimedButtonPressed,
         palette::secondary},
        {game::GameMode::BLAST, "txt-blast", "txt-blast-line", &game::SelectMode::OnBlastButtonPressed, palette::danger},
        {game::GameMode::ADVANCE, "txt-advance", "txt-advance-line", &game::SelectMode::OnAdvanceButtonPressed,
         palette::accentFill},
        {game::GameMode::CHALLENGE, "txt-challenge", "txt-challenge-line",
         &game::SelectMode::OnChallengeButtonPressed, palette::mutedFill},
        {game::GameMode::DAILY, "txt-daily-puzzle", "txt-daily-puzzle-line", &game::SelectMode::OnDailyPuzzleButtonPressed,
         palette::primary},
    };
    float y = content.size().y / 2 - kModeCard.y / 2;
    for (const ModeButton& b : buttons) {
        auto handler = b.handler;
        Node& card = pictureButton(content, game::SelectMode::ButtonName(b.mode), "button", {0, y}, kModeCard, b.tone,
                                   [&select, handler] { (select.*handler)(); });
        card.add<game::GameModeData>().GameModeName = b.caption;
        select.modeFigures.push_back(modeCardWords(card, b.mode, b.caption, b.line));
        y -= kModePitch;
    }
    // The daily puzzle's card opens its calendar where the others show their level: the day's deal is the
    // same at every level.
    if (Node* daily = content.find(game::SelectMode::ButtonName(game::GameMode::DAILY))) {
        for (const char* level : {"LevelCaption", "Level"})
            if (Node* n = daily->find(level)) n->setActive(false);
        const Vec2 size{kFiguresWidth, kModeCard.y / 2 - space::kS};
        textButton(*daily, "btn-daily-calendar", "txt-daily-calendar",
                   {kModeCard.x / 2 - kCardInset - kFiguresWidth / 2, -kModeCard.y / 4}, size, palette::secondary,
                   [&canvas] { openScreen(canvas.world(), canvas.find(ScreenName(Screen::DailyCalendar))); });
    }
    fitToColumn(window, column);
    return root;
}

Node& BuildQuitConfirmGame(Node& canvas) {
    Node& window = titledPopup(canvas, ScreenName(Screen::QuitConfirmGame), {600, 0}, "txt-quit");
    Node& root = *window.parent();
    auto& quit = root.add<game::QuitconfirmGame>();
    closeButton(window, [&quit] { quit.OnCloseButtonPressed(); });
    Column column = underTitle(window);
    label(window, "Message", "txt-do-you-want-to-quit-the", {0, column.next(120, space::kL)}, {540, 120}, type::kBody,
          palette::windowText);
    constexpr Vec2 kMoreGames{490, 80};
    textButton(window, "btn-more-game", "txt-more-games", {0, column.next(kMoreGames.y, space::kL)}, kMoreGames,
               palette::secondary, [&quit] { quit.OnMoreGameButtonPressed(0); });
    const float answersY = column.next(kAnswerButton.y, space::kM);
    textButton(window, "btn-stay", "txt-stay", {-kAnswerButtonX, answersY}, kAnswerButton, palette::primary,
               [&quit] { quit.OnStayButtonPressed(); });
    textButton(window, "btn-quit", "txt-quit", {kAnswerButtonX, answersY}, kAnswerButton, palette::danger,
               [&quit] { quit.OnQuitButtonPressed(); });
    fitToColumn(window, column);
    return root;
}

Node& BuildLeaveConfirmGame(Node& canvas) {
    Node& window = titledPopup(canvas, ScreenName(Screen::LeaveConfirmGame), {600, 0}, "txt-leave-game");
    Node& root = *window.parent();
    auto& leave = root.add<game::LeaveConfirmGame>();
    closeButton(window, [&leave] { leave.OnCloseButtonPressed(); });
    Column column = underTitle(window);
    label(window, "Message", "txt-leave-this-game-it-will-not", {0, column.next(120, space::kL)}, {520, 120},
          type::kLead, palette::windowText);
    // Staying is the safe answer, in the colour of going on; leaving in the colour of quitting.
    const float answersY = column.next(kAnswerButton.y, space::kL);
    textButton(window, "btn-stay", "txt-stay", {-kAnswerButtonX, answersY}, kAnswerButton, palette::primary,
               [&leave] { leave.OnStayButtonPressed(); });
    textButton(window, "btn-leave", "txt-leave", {kAnswerButtonX, answersY}, kAnswerButton, palette::danger,
               [&leave] { leave.OnLeaveButtonPressed(); });
    fitToColumn(window, column);
    return root;
}

Node& BuildPlaceholderScreen(Node& canvas, const char* name, const char* title) {
    Node& window = titledPopup(canvas, name, {600, 440}, title);
    Node& root = *window.parent();
    closeButton(window, [&root] {
        if (game::AcceptButtonPress(root.world())) game::ExtentionMethods::Deactivate(root, true);
    });
    return root;
}

}  // namespace layout
