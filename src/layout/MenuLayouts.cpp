// MenuLayouts.cpp: the main menu, the mode-selection pop-up, the two confirmations (quitting the game from
// the menu, leaving a game from its home button), and the plain pop-ups that stand for screens whose
// content comes later.
#include "engine/Image.h"
#include "engine/World.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/GameModeData.h"
#include "game/screens/LeaveConfirmGame.h"
#include "game/screens/MainScreen.h"
#include "game/screens/QuitconfirmGame.h"
#include "game/screens/SelectMode.h"
#include "game/services/OptionPanel.h"
#include "layout/ScreenLayouts.h"
#include "layout/Widgets.h"
#include "layout/WindowParts.h"

namespace layout {

using engine::Node;
using engine::Vec2;

namespace {

constexpr Vec2 kMenuButton{460, 110};
constexpr Vec2 kPopupButton{420, 96};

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
    Node& card = panel(parent, name, pos, {300, 170}, palette::card);
    squareImage(card, "Icon", icon, {-100, 40}, 56, palette::accent);
    label(card, "Caption", caption, {30, 40}, {180, 50}, 32, palette::muted);
    Node& value = label(card, "Value", "0", {0, -30}, {280, 80}, 64, palette::text);
    value.get<engine::Text>()->bold = true;
    return *value.get<engine::Text>();
}

}  // namespace

Node& BuildMainScreen(Node& canvas) {
    Node& root = screen(canvas, "MainScreen");
    auto& menu = root.add<game::MainScreen>();
    menu.eventSystem = &canvas.world().eventSystem();
    menu.dragThresholdCM = 0.5f;

    Node& title = label(root, "Title", "Kestrune", {0, 400}, {680, 140}, 110, palette::accent);
    title.get<engine::Text>()->bold = true;
    label(root, "Subtitle", "txt-block-puzzle", {0, 310}, {680, 60}, 36, palette::muted);

    menu.txtLevel = &statCard(root, "LevelCard", "txt-level", "icon-star", {-165, 120});
    menu.txtBestScore = &statCard(root, "BestCard", "txt-best", "icon-crown", {165, 120});

    textButton(root, "btn-play", "txt-play", {0, -110}, kMenuButton, palette::primary,
               [&menu] { menu.OnPlayButtonPressed(); });
    textButton(root, "btn-modes", "txt-modes", {0, -250}, kMenuButton, palette::secondary,
               [&canvas] { openScreen(canvas.world(), canvas.find("SelectMode")); });
    textButton(root, "btn-tutorial", "txt-tutorial", {0, -390}, kMenuButton, palette::muted,
               [&menu] { menu.OnTutorialButtonPressed(); });
    iconButton(root, "btn-statistics", "chart", {-290, 560}, 96, palette::accent,
               [&canvas] { openScreen(canvas.world(), canvas.find("Statistics")); });
    coinCounter(root, {-110, 560});
    Node& options = BuildOptionPanel(root, [&menu] { menu.OnRankButtonPressed(); });
    auto* optionPanel = options.get<game::OptionPanel>();
    iconButton(root, "btn-settings", "settings", {290, 560}, 96, palette::secondary,
               [optionPanel] { optionPanel->OnSettingsButtonPressed(); });
    return root;
}

Node& BuildSelectMode(Node& canvas) {
    Node& window = titledPopup(canvas, "SelectMode", {600, 860}, "txt-select-mode");
    Node& root = *window.parent();
    auto& select = root.add<game::SelectMode>();
    closeButton(window, [&select] { select.OnCloseButtonPressed(); });

    Node& content = window.addChild("Modes");
    content.setSize({560, 640});
    content.setLocalPosition({0, -50});
    select.mainContent = &content;

    struct ModeButton {
        game::GameMode mode;
        const char* caption;
        void (game::SelectMode::*handler)();
        Tone tone;
    };
    const ModeButton buttons[] = {
        {game::GameMode::CLASSIC, "txt-classic", &game::SelectMode::OnClassicButtonPressed, palette::primary},
        {game::GameMode::TIMED, "txt-timed", &game::SelectMode::OnTimedButtonPressed, palette::secondary},
        {game::GameMode::BLAST, "txt-blast", &game::SelectMode::OnBlastButtonPressed, palette::danger},
        {game::GameMode::ADVANCE, "txt-advance", &game::SelectMode::OnAdvanceButtonPressed, palette::accent},
        {game::GameMode::CHALLENGE, "txt-challenge", &game::SelectMode::OnChallengeButtonPressed, palette::muted},
    };
    float y = 240;
    for (const ModeButton& b : buttons) {
        auto handler = b.handler;
        Node& button = textButton(content, game::SelectMode::ButtonName(b.mode), b.caption, {0, y}, kPopupButton,
                                  b.tone, [&select, handler] { (select.*handler)(); });
        button.add<game::GameModeData>().GameModeName = b.caption;
        y -= 120;
    }
    return root;
}

Node& BuildQuitConfirmGame(Node& canvas) {
    Node& window = titledPopup(canvas, "Quit-Confirm-Game", {600, 560}, "txt-quit");
    Node& root = *window.parent();
    auto& quit = root.add<game::QuitconfirmGame>();
    closeButton(window, [&quit] { quit.OnCloseButtonPressed(); });
    label(window, "Message", "txt-do-you-want-to-quit-the", {0, 80}, {540, 120}, 36, palette::windowText);
    textButton(window, "btn-stay", "txt-stay", {-130, -170}, {230, 96}, palette::primary,
               [&quit] { quit.OnStayButtonPressed(); });
    textButton(window, "btn-quit", "txt-quit", {130, -170}, {230, 96}, palette::danger,
               [&quit] { quit.OnQuitButtonPressed(); });
    textButton(window, "btn-more-game", "txt-more-games", {0, -60}, {490, 80}, palette::secondary,
               [&quit] { quit.OnMoreGameButtonPressed(0); });
    return root;
}

Node& BuildLeaveConfirmGame(Node& canvas) {
    Node& window = titledPopup(canvas, "Leave-Confirm-Game", {600, 460}, "txt-leave-game");
    Node& root = *window.parent();
    auto& leave = root.add<game::LeaveConfirmGame>();
    closeButton(window, [&leave] { leave.OnCloseButtonPressed(); });
    label(window, "Message", "txt-leave-this-game-it-will-not", {0, 30}, {520, 120}, 38, palette::windowText);
    // Staying is the safe answer, in the colour of going on; leaving in the colour of quitting.
    textButton(window, "btn-stay", "txt-stay", {-130, -130}, {230, 96}, palette::primary,
               [&leave] { leave.OnStayButtonPressed(); });
    textButton(window, "btn-leave", "txt-leave", {130, -130}, {230, 96}, palette::danger,
               [&leave] { leave.OnLeaveButtonPressed(); });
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
