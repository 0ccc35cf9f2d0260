// ServicesLayout.cpp: the parts of the screens that lead out of the game: the main menu's option panel,
// the settings screen's links, the rating request, the more-games list, the game-over share button and
// the desktop's leaderboard view. Every text they show is written here, one place per screen.
#include <string>

#include "engine/Image.h"
#include "engine/LocalGameServices.h"
#include "engine/Text.h"
#include "game/frame/ScreenTable.h"
#include "game/screens/GameOver.h"
#include "game/screens/LeaderboardView.h"
#include "game/screens/MoreGames.h"
#include "game/screens/OptionPanel.h"
#include "game/screens/Review.h"
#include "game/screens/SelectLanguage.h"
#include "game/screens/Settings.h"
#include "layout/Art.h"
#include "layout/Links.h"
#include "layout/ScreenLayouts.h"
#include "layout/Widgets.h"
#include "layout/WindowParts.h"

namespace layout {

using engine::Node;
using engine::Vec2;
using game::Screen;
using game::ScreenName;

namespace {

// One size for the buttons of the settings, review, language and more-games screens. The columns'
// steps, the language font size and the check mark's place are computed from it, so a change here
// moves them too.
constexpr Vec2 kLinkButton{440, 90};
constexpr float kOptionIcon = 96;
// Rows are 58 apart from y = 62 down, so four end at -112 - 25 = -137, just inside a section
// reaching to -145. A fifth would run out of the section and, in the daily table, over the line of
// today's result.
constexpr std::size_t kLeaderboardRows = 4;  // three tables a window

// A note that appears over a screen for a moment, such as "copied to the clipboard".
Node& note(Node& parent, const std::string& text, Vec2 pos) {
    // Built hidden. The caller keeps the returned node's address in the shareNote of the component
    // that handles the share button.
    Node& box = panel(parent, "ShareNote", pos, {520, 70}, palette::card);
    label(box, "Caption", text, {0, 0}, {500, 60}, type::kNote, palette::text);
    box.setActive(false);
    return box;
}

}  // namespace

// Adds the option row to the menu. The note hangs from the menu and not from the row, so its y of
// -455 is in the menu's coordinates, 85 above the row's centre.
Node& BuildOptionPanel(Node& menu, std::function<void()> onRank) {
    Node& row = node(menu, "OptionPanel", {0, -540}, {680, 110});
    auto& options = row.add<game::OptionPanel>();
    options.shareLink = links::kShareMenu;
    options.shareNote = &note(menu, "txt-link-copied-to-the-clipboard", {0, -455});

    struct Option {
        const char* name;
        const char* icon;
        const char* caption;
        void (game::OptionPanel::*handler)();
        Tone tone;
    };
    // Table order is screen order: these four fill the places from the second to the fifth, left
    // to right.
    const Option buttons[] = {
        {"btn-rate", "star", "txt-rate", &game::OptionPanel::OnRateButtonPressed, palette::primary},
        {"btn-share", "share", "txt-share", &game::OptionPanel::OnShareButtonPressed, palette::secondary},
        {"btn-daily-reward", "coin", "txt-daily", &game::OptionPanel::OnDailyRewardButtonPressed, palette::accentFill},
        {"btn-shop", "shop", "txt-shop", &game::OptionPanel::OnShopButtonPressed, palette::danger},
    };
    // The rank button leads out of the game too, but it is the main menu's own.
    // Five a row, their words' widths apart.
    constexpr float kPitch = kOptionIcon + space::kXl;
    // With p as the pitch, rank stands at -2p and the loop goes on with -p, 0, p and 2p, which
    // keeps the row centred. onRank is moved from here and must not be used below.
    iconButton(row, "btn-rank", "rank", {-2 * kPitch, 0}, kOptionIcon, palette::accentFill, std::move(onRank), "txt-rank");
    float x = -kPitch;
    for (const Option& b : buttons) {
        // Copied out of the table because the click callback outlives this function and its local
        // array. The component is held by reference instead; it lives on the row, as the buttons
        // do.
        auto handler = b.handler;
        iconButton(row, b.name, b.icon, {x, 0}, kOptionIcon, b.tone, [&options, handler] { (options.*handler)(); },
                   b.caption);
        x += kPitch;
    }
    return row;
}

// Adds the component and the links to a window the caller has already made. The window needs a
// parent, since the component goes there. The column is the caller's own, so each link moves it on
// and whatever the caller places next comes below them.
void BuildSettingsLinks(Node& window, Column& column) {
    Node& root = *window.parent();
    auto& settings = root.add<game::Settings>();
    settings.privacyURL = links::kPrivacyPolicy;
    closeButton(window, [&settings] { settings.OnCloseButtonPressed(); });

    struct Link {
        const char* name;
        const char* caption;
        void (game::Settings::*handler)();
        Tone tone;
    };
    const Link buttons[] = {
        {"btn-rate", "txt-rate-us", &game::Settings::OnRateButtonPressed, palette::primary},
        {"btn-language", "txt-language", &game::Settings::OnSelectLanguageButtonPressed, palette::secondary},
        {"btn-tutorial", "txt-tutorial", &game::Settings::OnTutorialButtonPressed, palette::accentFill},
        {"btn-more-game", "txt-more-games", &game::Settings::OnMoreGameButtonPressed, palette::secondary},
        {"btn-privacy", "txt-privacy-policy", &game::Settings::OnPrivacyButtonPressed, palette::mutedFill},
    };
    for (const Link& b : buttons) {
        auto handler = b.handler;
        // Taking b by reference makes this address test work: it is true for the first element
        // alone, which gets the wider gap. With a copy in the loop it would not match at all.
        const float y = column.next(kLinkButton.y, &b == buttons ? space::kXl : space::kM);
        textButton(window, b.name, b.caption, {0, y}, kLinkButton, b.tone, [&settings, handler] { (settings.*handler)(); });
    }
}

Node& BuildReview(Node& canvas) {
    // The height starts at 0 and fitToColumn() receives the column once everything has taken its
    // place from it. Each next() call advances the column, so the order of the statements is the
    // order down the window.
    Node& window = popup(canvas, ScreenName(Screen::Review), {600, 0});
    Node& root = *window.parent();
    auto& review = root.add<game::Review>();
    windowTitle(window, "txt-rate-us");
    closeButton(window, [&review] { review.OnCloseButtonPressed(); });
    Column column = underTitle(window);
    constexpr Vec2 kStars{400, 90};
    Node& stars = node(window, "Stars", {0, column.next(kStars.y, space::kL)}, kStars);
    for (int i = 0; i < 5; ++i) {
        // Centres run from -160 to 160 in steps of 80. With stars 72 wide the outer edges lie at
        // -196 and 196, within the 400 of the parent.
        Node& star = node(stars, "Star" + std::to_string(i), {-160.0f + 80.0f * i, 0}, {72, 72});
        themedImage(star, &Art::shared().get("icon-star"), palette::accent);
    }
    label(window, "Message", "txt-enjoying-kestrune-tell-us-with-a", {0, column.next(120, space::kM)}, {520, 120},
          type::kBody, palette::windowText);
    textButton(window, "btn-go-to-review", "txt-rate-now", {0, column.next(kLinkButton.y, space::kL)}, kLinkButton,
               palette::primary, [&review] { review.OnGoToReviewButtonPressed(); });
    fitToColumn(window, column);
    return root;
}

Node& BuildSelectLanguage(Node& canvas) {
    // The height is fixed here because no language button exists yet to measure; they are made
    // through the template below.
    Node& window = popup(canvas, ScreenName(Screen::SelectLanguage), {680, 560});
    Node& root = *window.parent();
    auto& select = root.add<game::SelectLanguage>();
    windowTitle(window, "txt-select-language");
    closeButton(window, [&select] { select.OnCloseButtonPressed(); });
    select.langaugeSelectionContent = &node(window, "Content", {0, -30}, {480, 360});
    // Distance from one button's centre to the next: its height plus the gap.
    select.buttonSpacing = kLinkButton.y + space::kM;
    // Makes a new button under the given parent on each call, with an empty name and at the
    // origin, for the caller to fill in and place. It captures nothing, so it may be called after
    // this builder has returned.
    select.LangaugeButtonTemplate = [](Node& parent) -> Node& {
        Node& button = pictureButton(parent, "LanguageButton", "button", {0, 0}, kLinkButton, palette::secondary, {});
        auto& language = button.add<game::LanguageButton>();
        // Set after creation because the callback needs the LanguageButton, which can only be
        // added once the button's node exists. That is why an empty callback was passed above.
        button.get<engine::Button>()->onClick = [&language] { language.OnButtonPressed(); };
        language.txtLanguageName = &boldText(button, "Name", "", {0, 0}, kLinkButton, kLinkButton.y * 0.42f, palette::onColour);
        // The centre is at 440 / 2 - 50 = 170, so the mark ends at 196, 24 short of the button's
        // right edge.
        Node& mark = node(button, "CheckMark", {kLinkButton.x / 2 - 50, 0}, {52, 52});
        themedImage(mark, &Art::shared().get("icon-star"), palette::accent);
        mark.setActive(false);
        language.checkMarkImage = &mark;
        return button;
    };
    return root;
}

Node& BuildMoreGame(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::MoreGame), {600, 0});
    Node& root = *window.parent();
    auto& moreGame = root.add<game::MoreGame>();
    windowTitle(window, "txt-more-games");
    closeButton(window, [&moreGame] { moreGame.OnCloseButtonPressed(); });
    // Parallel to links::kMoreGames: caption i names link i, and the same i goes to the click
    // handler. Reorder both together.
    const char* captions[] = {"txt-all-our-games", "txt-kestrune-hexa"};
    static_assert(std::size(captions) == links::kMoreGames.size(), "one caption per link");
    Column column = underTitle(window);
    // The callback captures i by value, so each button keeps its own number after the loop has
    // moved on.
    for (int i = 0; i < static_cast<int>(links::kMoreGames.size()); ++i) {
        const float y = column.next(kLinkButton.y, i == 0 ? space::kXl : space::kM);
        textButton(window, "btn-more-game-" + std::to_string(i), captions[i], {0, y}, kLinkButton, palette::secondary,
                   [&moreGame, i] { moreGame.OnMoreGameButtonPressed(i); });
    }
    fitToColumn(window, column);
    return root;
}

// Adds sharing to a finished game-over window. The button is placed in the window's coordinates,
// the note in those of its parent, which must exist. The callback refers to gameOver, so that
// component must live as long as the button.
void BuildGameOverShare(Node& window, game::GameOver& gameOver, Vec2 at) {
    iconButton(window, "btn-share", "share", at, 96, palette::secondary,
               [&gameOver] { gameOver.OnShareButtonPressed(); }, "txt-share", palette::windowText);
    gameOver.shareLink = links::kShareGameOver;
    gameOver.shareNote = &note(*window.parent(), "txt-link-copied-to-the-clipboard", {0, -510});
}

Node& BuildLeaderboard(Node& canvas, const engine::LocalGameServices& services) {
    Node& window = popup(canvas, ScreenName(Screen::Leaderboard), {620, 1160});
    Node& root = *window.parent();
    auto& view = root.add<game::LeaderboardView>();
    // Only the address is kept, so the services must outlive this screen.
    view.services = &services;
    windowTitle(window, "txt-leaderboards");
    closeButton(window, [&view] { view.OnCloseButtonPressed(); });

    // Builds one table and fills the given board with pointers to its texts. The section is
    // returned so that more can be hung from it, as the daily table does.
    auto table = [&](game::LeaderboardView::Board& board, const char* id, const char* name, const char* caption,
                     float centre) -> Node& {
        board.leaderboardId = id;
        Node& section = node(window, name, {0, centre}, {560, 290});
        // The tables' names in the colour of titles: the action colours would not read on the window.
        Node& title = label(section, "Caption", caption, {0, 120}, {540, 50}, type::kLead, palette::accent);
        title.get<engine::Text>()->bold = true;
        for (std::size_t i = 0; i < kLeaderboardRows; ++i) {
            // Row centres are 62, 4, -54 and -112, leaving 8 between rows 50 high.
            Node& line = panel(section, "Row" + std::to_string(i), {0, 62.0f - 58.0f * i}, {540, 50}, palette::card);
            game::LeaderboardView::Row row;
            row.node = &line;
            row.rank = label(line, "Rank", "", {-230, 0}, {60, 44}, type::kNote, palette::accent).get<engine::Text>();
            row.player = label(line, "Player", "", {-40, 0}, {300, 44}, type::kNote, palette::text, engine::Text::Align::Left)
                             .get<engine::Text>();
            row.value = label(line, "Value", "", {165, 0}, {160, 44}, type::kNote, palette::text, engine::Text::Align::Right)
                            .get<engine::Text>();
            // Pushed from the top down, so rows[0] is the highest line on the screen.
            board.rows.push_back(row);
        }
        // Shares the height of the second row, 62 - 58 = 4.
        board.empty = &label(section, "Empty", "txt-no-entries-yet", {0, 4}, {540, 50}, type::kNote, palette::muted);
        return section;
    };
    // Centres are 310 apart and sections 290 high, which leaves 20 between tables.
    table(view.score, links::kScoreLeaderboard, "ScoreBoard", "txt-best-score", 300);
    table(view.level, links::kLevelLeaderboard, "LevelBoard", "txt-level", -10);
    Node& daily = table(view.daily, links::kDailyLeaderboard, "DailyBoard", "txt-daily-puzzle", -320);
    // The store's own result of the day, signed in or not: the table has only what reached the service.
    view.txtToday = label(daily, "Today", "txt-daily-today-open", {0, -175}, {540, 50}, type::kNote, palette::windowText)
                        .get<engine::Text>();
    return root;
}

}  // namespace layout
