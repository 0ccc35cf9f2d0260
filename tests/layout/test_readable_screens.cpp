// Every screen reads: each icon button of the menus and windows carries its word in each language (and
// the game screen's buttons whose pictures say too little), and every themed text stands out from what
// it is drawn on by at least 4.5 : 1 in both shipped themes, the ratio of the colours' relative
// luminances as the accessibility guidelines define it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/frame/ExtentionMethods.h"
#include "game/settings/UIFontColor.h"
#include "game/settings/UIImageColor.h"
#include "game/settings/UITheme.h"
#include "game/settings/UIThemeManager.h"
#include "layout/Art.h"
#include "layout/Widgets.h"

namespace {

using engine::Node;
using testing_support::Harness;

// --- contrast ---

double Channel(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(const engine::Color& c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double ContrastRatio(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
    const engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    EXPECT_NEAR(ContrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(white, black), 21.0, 1e-9) << "either way round";
    EXPECT_NEAR(ContrastRatio(white, white), 1.0, 1e-9);
    // Grey #777777 on white: the guidelines' example just under 4.5.
    const float grey = 0x77 / 255.0f;
    EXPECT_NEAR(ContrastRatio({grey, grey, grey, 1}, white), 4.48, 0.01);
}

game::UITheme Shipped(Harness& h, const char* name) {
    std::string error;
    const std::string* text = h.world.findText(name);
    std::optional<game::UITheme> theme = text ? game::UITheme::Parse(*text, error) : std::nullopt;
    EXPECT_TRUE(theme) << name << " " << error;
    return theme.value_or(game::UITheme{});
}

// A themed text and the tag of the colour right behind it, as the layout draws them.
struct Pair {
    std::string path, text, behind;
};

bool Contains(const engine::Rect& r, engine::Vec2 p) {
    return std::fabs(p.x - r.centre.x) <= std::fabs(r.size.x) / 2 && std::fabs(p.y - r.centre.y) <= std::fabs(r.size.y) / 2;
}

// What lies behind a node: the nearest opaque themed picture it is drawn on (a word under its button is
// not on the button), or for a pop-up's own words the dimmed layer over the background, or the
// background. Empty when a picture of a fixed colour is behind (its colour is not the theme's to check).
std::string Behind(const Node& n) {
    const engine::Vec2 centre = n.worldRect().centre;
    for (const Node* at = n.parent(); at; at = at->parent()) {
        if (const auto* image = at->get<engine::Image>();
            image && image->color.a > 0.99f && Contains(at->worldRect(), centre)) {
            const auto* themed = at->get<game::UIImageColor>();
            return themed ? themed->UIColorTag : std::string();
        }
        if (at->find("BlackLay")) return "dim";
    }
    return "background";
}

void CollectPairs(const Node& n, std::vector<Pair>& out) {
    if (!n.activeInHierarchy()) return;
    if (const auto* font = n.get<game::UIFontColor>(); font && font->currentText && !font->currentText->text.empty()) {
        const std::string behind = Behind(n);
        if (!behind.empty()) out.push_back({n.path(), font->UIColorTag, behind});
    }
    for (const auto& child : n.children()) CollectPairs(*child, out);
}

engine::Color Colour(const game::UITheme& theme, const std::string& tag) {
    const game::UIThemeTag* found = theme.find(tag);
    EXPECT_TRUE(found) << tag;
    return found ? found->UIColor : engine::Color{};
}

// The dimmed layer is a veil of the layout's opacity over the background.
engine::Color Backdrop(const game::UITheme& theme, const std::string& tag) {
    if (tag != "dim") return Colour(theme, tag);
    const engine::Color dim = Colour(theme, "dim"), ground = Colour(theme, "background");
    const float a = layout::palette::dim.color.a;
    return {dim.r * a + ground.r * (1 - a), dim.g * a + ground.g * (1 - a), dim.b * a + ground.b * (1 - a), 1};
}

TEST(ReadableScreens, EveryThemedTextStandsOutFromWhatItIsOnInBothThemes) {
    Harness h;
    std::vector<Pair> pairs;
    Node* screens = h.find("Screens");
    ASSERT_NE(screens, nullptr);
    std::vector<Node*> all;
    for (const auto& child : screens->children()) all.push_back(child.get());
    for (Node* screen : all) {
        const bool open = screen->activeSelf();
        if (!open) game::ExtentionMethods::Activate(*screen);
        h.advance(1.0f);
        CollectPairs(*screen, pairs);
        if (!open) game::ExtentionMethods::Deactivate(*screen, false);
        h.advance(0.5f);
    }
    // A timed game: its countdown, aids and figures; its last seconds in the colour of urgency.
    ASSERT_TRUE(h.tap("MainScreen/btn-modes"));
    h.advance(1.0f);
    ASSERT_TRUE(h.tap("SelectMode/btn-timed"));
    h.advance(2.0f);
    CollectPairs(*h.find("Screens/GamePlay"), pairs);
    pairs.push_back({"the countdown's last seconds", "urgent", "background"});
    ASSERT_GT(pairs.size(), 100u);

    for (const char* themeName : {game::UIThemeManager::kDarkThemeResource, game::UIThemeManager::kLightThemeResource}) {
        const game::UITheme theme = Shipped(h, themeName);
        for (const Pair& p : pairs) {
            const double ratio = ContrastRatio(Colour(theme, p.text), Backdrop(theme, p.behind));
            EXPECT_GE(ratio, 4.5) << themeName << ": " << p.path << " (" << p.text << " on " << p.behind << ")";
        }
    }
}

// What a picture of the board shows at its middle pixel when the theme tints it with `tint` over `under`.
engine::Color Shown(const engine::Picture& picture, const engine::Color& tint, const engine::Color& under) {
    const std::uint32_t px = picture.at(picture.width / 2, picture.height / 2);
    auto channel = [px](int shift) { return static_cast<float>((px >> shift) & 0xFF) / 255.0f; };
    const float a = channel(24);
    auto over = [a](float top, float bottom) { return top * a + bottom * (1 - a); };
    return {over(channel(16) * tint.r, under.r), over(channel(8) * tint.g, under.g), over(channel(0) * tint.b, under.b), 1};
}

TEST(ReadableScreens, TheCheckerAndTodaysRimSuitEachTheme) {
    Harness h;
    const game::UITheme dark = Shipped(h, game::UIThemeManager::kDarkThemeResource);
    const game::UITheme light = Shipped(h, game::UIThemeManager::kLightThemeResource);
    const engine::Picture* shades[] = {&layout::Art::shared().get("cell-1"), &layout::Art::shared().get("cell-2")};
    auto checker = [&](const game::UITheme& theme) {
        const engine::Color cell = Colour(theme, "board-cell"), frame = Colour(theme, "board-frame");
        return ContrastRatio(Shown(*shades[0], cell, frame), Shown(*shades[1], cell, frame));
    };
    // The areas stand apart on both boards; on the light one softly, not with the dark board's depth
    // baked in (1.45 : 1 there).
    EXPECT_GT(checker(dark), 1.08);
    EXPECT_GT(checker(light), 1.05);
    EXPECT_LT(checker(light), 1.25);

    // The day in turn of the daily reward is ringed in a colour that shows on the window in both themes.
    const auto* rim = h.find("DailyReward/Day1")->get<game::UIImageColor>();
    ASSERT_NE(rim, nullptr);
    for (const game::UITheme* theme : {&dark, &light})
        EXPECT_GE(ContrastRatio(Colour(*theme, rim->UIColorTag), Colour(*theme, "window")), 3.0) << rim->UIColorTag;
}

// The calendar's plates are its own colours in either theme: each day's number reads on its plate, a
// medal's as well as an unplayed day's and today's.
TEST(ReadableScreens, TheCalendarsDayNumbersStandOutFromTheirPlates) {
    Harness h({.intPrefs = {{"DailyScore_2026-01-01", 100}, {"DailyPar_2026-01-01", 100},
                            {"DailyScore_2026-01-02", 80}, {"DailyPar_2026-01-02", 100},
                            {"DailyScore_2026-01-03", 50}, {"DailyPar_2026-01-03", 100},
                            {"DailyScore_2026-01-04", 10}, {"DailyPar_2026-01-04", 100}},
               .now = engine::LocalDateTime{2026, 1, 5, 12, 0, 0}});
    Node* calendar = h.find("Screens/DailyCalendar");
    ASSERT_NE(calendar, nullptr);
    game::ExtentionMethods::Activate(*calendar);
    h.advance(1.0f);
    int days = 0;
    for (int i = 0; i < 42; ++i) {
        const Node* day = calendar->findDeep("Day-" + std::to_string(i));
        ASSERT_NE(day, nullptr);
        if (!day->activeInHierarchy()) continue;
        const engine::Text* number = day->findDeep("Number")->get<engine::Text>();
        const double ratio = ContrastRatio(number->color, day->get<engine::Image>()->color);
        EXPECT_GE(ratio, 4.5) << "day " << number->text;
        ++days;
    }
    EXPECT_EQ(days, 31);
}

// --- words on buttons ---

// The words a node shows, itself and below: what a player reads on a button.
std::string WordsIn(const Node& n) {
    if (!n.activeInHierarchy()) return "";
    std::string words;
    if (const auto* text = n.get<engine::Text>(); text && text->enabled) words += text->text;
    for (const auto& child : n.children()) words += WordsIn(*child);
    return words;
}

// Every shown button under `root` that has a face, but the backdrops that take a tap anywhere.
void CollectButtons(const Node& n, const Node& screen, std::vector<const Node*>& out) {
    if (!n.activeInHierarchy()) return;
    if (n.get<engine::Button>() && n.size().x < screen.size().x) out.push_back(&n);
    for (const auto& child : n.children()) CollectButtons(*child, screen, out);
}

void ExpectWords(const Node& button, const std::string& lang) {
    const std::string words = WordsIn(button);
    EXPECT_FALSE(words.empty()) << lang << ": " << button.path() << " has no word";
    EXPECT_EQ(words.find("txt-"), std::string::npos) << lang << ": " << button.path() << " shows a tag: " << words;
}

TEST(ReadableScreens, EveryButtonOfTheMenusAndWindowsHasItsWordInEachLanguage) {
    for (const char* lang : {"en", "ko"}) {
        Harness h({.textPrefs = {{"currentLangCode", lang}}});
        Node* screens = h.find("Screens");
        ASSERT_NE(screens, nullptr);
        std::vector<Node*> all;
        for (const auto& child : screens->children()) all.push_back(child.get());
        int checked = 0;
        for (Node* screen : all) {
            const bool open = screen->activeSelf();
            if (!open) game::ExtentionMethods::Activate(*screen);
            h.advance(1.0f);
            std::vector<const Node*> buttons;
            CollectButtons(*screen, *screen, buttons);
            for (const Node* button : buttons) ExpectWords(*button, lang);
            checked += static_cast<int>(buttons.size());
            if (!open) game::ExtentionMethods::Deactivate(*screen, false);
            h.advance(0.5f);
        }
        EXPECT_GT(checked, 40) << lang;
        // The menu's own row of icons among them, by name.
        for (const char* name : {"btn-rank", "btn-rate", "btn-share", "btn-daily-reward", "btn-shop", "btn-statistics",
                                 "btn-settings"})
            EXPECT_FALSE(WordsIn(*h.find(std::string("MainScreen/") + name)).empty()) << lang << " " << name;

        // The game screen: the buttons whose pictures say too little, and the aids with their prices.
        ASSERT_TRUE(h.tap("MainScreen/btn-play"));
        h.advance(2.0f);
        for (const char* name : {"btn-change-block-image", "btn-shop", "btn-ads", "btn-undo-block",
                                 "btn-change-block-container"})
            ExpectWords(*h.find(std::string("GamePlay/") + name), lang);
    }
}

}  // namespace
