// Every screen of the layout, opened in each language, measured with the renderer's own fonts: no words
// run past their box, out of their window or under a corner button, and no two texts overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/frame/ExtentionMethods.h"
#include "game/screens/Rescue.h"
#include "game/settings/LocalizedText.h"
#include "sdl/SceneRenderer.h"
#include "sdl/SoftwareTarget.h"

namespace {

using engine::Node;
using engine::Rect;
using testing_support::Harness;

// Half a unit of slack: anti-aliased edges and rounding of the glyph boxes.
constexpr float kSlack = 0.5f;
// Room a caption leaves at either end of its button, for its rounded corners: a share of its height.
constexpr float kCaptionMargin = 0.15f;

struct Box {
    float left, bottom, right, top;
    static Box Of(const Rect& r) {
        const float w = std::fabs(r.size.x) / 2, h = std::fabs(r.size.y) / 2;
        return {r.centre.x - w, r.centre.y - h, r.centre.x + w, r.centre.y + h};
    }
    bool within(const Box& outer) const { return left >= outer.left - kSlack && right <= outer.right + kSlack; }
    bool inside(const Box& outer) const {
        return left >= outer.left - kSlack && right <= outer.right + kSlack && bottom >= outer.bottom - kSlack &&
               top <= outer.top + kSlack;
    }
    bool overlaps(const Box& o) const {
        return std::min(right, o.right) - std::max(left, o.left) > kSlack &&
               std::min(top, o.top) - std::max(bottom, o.bottom) > kSlack;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

// Whether the node shows: active, and no group on the way up fades it out.
bool Visible(const Node& n) {
    if (!n.activeInHierarchy()) return false;
    for (const Node* at = &n; at; at = at->parent())
        if (const auto* group = at->get<engine::CanvasGroup>(); group && group->alpha <= 0.01f) return false;
    return true;
}

struct Word {
    const Node* node;
    Box drawn;
};

// What a screen shows: its words where the font puts them, and its buttons with a face.
struct OnScreen {
    std::vector<Word> words;
    std::vector<const Node*> buttons;
};

void Collect(const Node& n, sdl::SceneRenderer& renderer, OnScreen& out) {
    if (!Visible(n)) return;
    if (const auto* text = n.get<engine::Text>(); text && text->enabled && !text->text.empty() && text->color.a > 0.01f)
        if (auto extent = renderer.textExtent(*text, n)) out.words.push_back({&n, Box::Of(*extent)});
    if (const auto* image = n.get<engine::Image>(); image && n.get<engine::Button>() && image->color.a > 0.01f)
        out.buttons.push_back(&n);
    for (const auto& child : n.children()) Collect(*child, renderer, out);
}

// The faults of one screen as shown now, one line each.
std::vector<std::string> Faults(const Node& screen, sdl::SceneRenderer& renderer) {
    OnScreen shown;
    Collect(screen, renderer, shown);
    const Node* window = screen.find("Window");
    const Box canvas = Box::Of(screen.worldRect());
    std::vector<std::string> faults;
    auto say = [&](const std::string& what, const Word& w, const Box& other) {
        std::ostringstream line;
        line << w.node->path() << " \"" << w.node->get<engine::Text>()->text << "\" " << w.drawn << " " << what << " "
             << other;
        faults.push_back(line.str());
    };
    for (std::size_t i = 0; i < shown.words.size(); ++i) {
        const Word& w = shown.words[i];
        const Box own = Box::Of(w.node->worldRect());
        // Across only: a line's height holds the font's leading, taller than a tight box, and nothing is
        // drawn there; words that spill up or down show as an overlap or out of the window.
        if (!w.drawn.within(own)) say("runs out of its box", w, own);
        // A caption on its button keeps clear of the button's rounded ends (a word under an icon button
        // is not on its face).
        if (const Node* button = w.node->parent();
            button && button->get<engine::Button>() && own.overlaps(Box::Of(button->worldRect()))) {
            Box face = Box::Of(button->worldRect());
            const float margin = kCaptionMargin * (face.top - face.bottom);
            face.left += margin, face.right -= margin;
            if (!w.drawn.within(face)) say("crowds the ends of its button", w, face);
        }
        const bool inWindow = window && w.node->isDescendantOf(*window);
        const Box frame = inWindow ? Box::Of(window->worldRect()) : canvas;
        if (!w.drawn.inside(frame)) say(inWindow ? "runs out of its window" : "runs off the screen", w, frame);
        for (std::size_t j = i + 1; j < shown.words.size(); ++j)
            if (w.drawn.overlaps(shown.words[j].drawn))
                say("overlaps " + shown.words[j].node->path(), w, shown.words[j].drawn);
        for (const Node* button : shown.buttons) {
            if (w.node->isDescendantOf(*button) || button->isDescendantOf(*w.node)) continue;
            const Box face = Box::Of(button->worldRect());
            if (w.drawn.overlaps(face)) say("runs under " + button->path(), w, face);
        }
    }
    return faults;
}

void ExpectFits(const Node& screen, sdl::SceneRenderer& renderer, const std::string& when) {
    for (const std::string& fault : Faults(screen, renderer)) ADD_FAILURE() << when << ": " << fault;
}

constexpr const char* kLanguages[] = {"en", "ko"};

// A screen whose words change while it is open: how many more states it has, and how to show each.
struct Variants {
    const char* screen;
    int count;
    std::function<void(Harness&, Node& screen, int index)> show;
};
const Variants kVariants[] = {
    // The tip pages, turned with the next button.
    {"Tip", 2, [](Harness& h, Node&, int) {
         ASSERT_TRUE(h.tap("Tip/btn-next"));
         h.advance(0.5f);
     }},
    // The rescue's message for each reason a game can end.
    {"Rescue", 3, [](Harness& h, Node& screen, int reason) {
         auto* rescue = screen.get<game::Rescue>();
         ASSERT_TRUE(rescue);
         game::LocalizationExtention::SetTag(rescue->txtMessage, rescue->messageTags[reason]);
         h.step();
     }},
};

// A first game's player, whose game-over screen celebrates a new best, and one whose long-standing best
// of six digits fills the figures and keeps the plain game-over panel.
struct Player {
    const char* name;
    std::map<std::string, int> prefs;
};
const Player kPlayers[] = {{"new player", {}}, {"player with a best", {{"BestScore_CLASSIC", 888888}, {"Level_CLASSIC", 88}}}};

// Each screen opened alone over the menu, as the screen table under "Screens" lists them, so that a new
// screen is measured without being named here. The theme changes colours only, never a place or a size.
void ExpectEveryScreenFits(const char* lang, const Player& player) {
    Harness h({.intPrefs = player.prefs, .textPrefs = {{"currentLangCode", lang}}});
    testing_support::SoftwareTarget target(720, 1280);
    sdl::SceneRenderer renderer(target.renderer.get());
    Node* screens = h.find("Screens");
    ASSERT_NE(screens, nullptr);
    std::vector<Node*> all;
    for (const auto& child : screens->children()) all.push_back(child.get());
    ASSERT_GT(all.size(), 15u);
    for (Node* screen : all) {
        const std::string when = std::string(lang) + ", " + player.name + ", " + screen->name();
        const bool open = screen->activeSelf();
        if (!open) game::ExtentionMethods::Activate(*screen);
        h.advance(1.0f);
        ExpectFits(*screen, renderer, when);
        for (const Variants& variants : kVariants)
            if (screen->name() == variants.screen)
                for (int i = 0; i < variants.count; ++i) {
                    variants.show(h, *screen, i);
                    ExpectFits(*screen, renderer, when + " state " + std::to_string(i + 1));
                }
        if (!open) game::ExtentionMethods::Deactivate(*screen, false);
        h.advance(0.5f);
    }
}

TEST(ScreensFit, EveryScreenOfTheLayoutInEveryLanguage) {
    for (const char* lang : kLanguages)
        for (const Player& player : kPlayers) ExpectEveryScreenFits(lang, player);
}

// The game-play screen of each mode as it starts, the daily puzzle's practice with its mark, and the
// tutorial's panel on a first run.
TEST(ScreensFit, TheGameScreenOfEveryModeInEveryLanguage) {
    const struct {
        const char* name;
        const char* button;  // on the mode selection; none for the tutorial
        std::map<std::string, int> prefs;
    } games[] = {
        {"classic", "btn-classic", {}},
        {"timed", "btn-timed", {}},
        {"blast", "btn-blast", {}},
        {"advance", "btn-advance", {}},
        {"challenge", "btn-challenge", {}},
        {"daily puzzle", "btn-daily-puzzle", {}},
        {"daily practice", "btn-daily-puzzle", {{"DailyTries_2026-01-01", 1}, {"DailyScore_2026-01-01", 10}}},
        {"tutorial", nullptr, {}},
    };
    for (const char* lang : kLanguages)
        for (const auto& g : games) {
            const bool tutorial = g.button == nullptr;
            Harness h({.firstRunDone = !tutorial, .intPrefs = g.prefs, .textPrefs = {{"currentLangCode", lang}}});
            testing_support::SoftwareTarget target(720, 1280);
            sdl::SceneRenderer renderer(target.renderer.get());
            if (!tutorial) {
                ASSERT_TRUE(h.tap("MainScreen/btn-modes"));
                h.advance(1.0f);
                ASSERT_TRUE(h.tap(std::string("SelectMode/") + g.button)) << g.name;
            }
            h.advance(3.0f);
            Node* game = h.find("Screens/GamePlay");
            ASSERT_TRUE(game && game->activeInHierarchy()) << g.name;
            ExpectFits(*game, renderer, std::string(lang) + ", " + g.name);
        }
}

}  // namespace
