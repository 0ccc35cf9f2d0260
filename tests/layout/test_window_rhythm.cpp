// The pop-up windows keep one rhythm: every part of a window lies inside it, and a window sized to its
// parts leaves the same inset under the lowest of them, in each language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Harness.h"
#include "game/frame/ExtentionMethods.h"
#include "layout/Widgets.h"

namespace {

using engine::Node;
using testing_support::Harness;

constexpr float kSlack = 0.5f;

// The windows whose height is set by hand: the leaderboard's tables and the language list, which the
// screens fill while they show.
const std::set<std::string> kSetByHand = {"Leaderboard", "SelectLanguage"};

struct Extent {
    float bottom, top, left, right;
};

Extent Of(const Node& n) {
    const engine::Rect r = n.worldRect();
    const float w = std::fabs(r.size.x) / 2, h = std::fabs(r.size.y) / 2;
    return {r.centre.y - h, r.centre.y + h, r.centre.x - w, r.centre.x + w};
}

// The lowest bottom of the shown parts under `n`, each checked to lie inside the window.
void CheckParts(const Node& n, const Extent& window, const std::string& when, float& lowest) {
    for (const auto& child : n.children()) {
        if (!child->activeSelf()) continue;
        const Extent part = Of(*child);
        EXPECT_TRUE(part.bottom >= window.bottom - kSlack && part.top <= window.top + kSlack &&
                    part.left >= window.left - kSlack && part.right <= window.right + kSlack)
            << when << ": " << child->path() << " hangs out of its window";
        // A layer over the whole window (a panel of parts shown in turn) is no part of its own.
        const bool layer = child->size() == n.size();
        if (!layer) lowest = std::min(lowest, part.bottom);
        CheckParts(*child, window, when, lowest);
    }
}

TEST(WindowRhythm, EveryPartLiesInItsWindowAndFittedWindowsEndOneInsetUnderTheirLast) {
    for (const char* lang : {"en", "ko"}) {
        Harness h({.textPrefs = {{"currentLangCode", lang}}});
        std::vector<Node*> screens;
        for (const auto& child : h.find("Screens")->children()) screens.push_back(child.get());
        int fitted = 0;
        for (Node* screen : screens) {
            const Node* window = screen->find("Window");
            if (!window) continue;
            const bool open = screen->activeSelf();
            if (!open) game::ExtentionMethods::Activate(*screen);
            h.advance(1.0f);
            const std::string when = std::string(lang) + ", " + screen->name();
            const Extent frame = Of(*window);
            float lowest = frame.top;
            CheckParts(*window, frame, when, lowest);
            if (!kSetByHand.count(screen->name())) {
                EXPECT_NEAR(lowest - frame.bottom, layout::kWindowInset, kSlack) << when;
                ++fitted;
            }
            if (!open) game::ExtentionMethods::Deactivate(*screen, false);
            h.advance(0.5f);
        }
        EXPECT_GT(fitted, 15) << lang;
    }
}

}  // namespace
