// TipScreen.cpp: paging through the tips, their pictures (marked for the colour-blind switch) and texts.
#include "game/screens/TipScreen.h"

#include <string>

#include "game/frame/ExtentionMethods.h"
#include "game/settings/ButtonPress.h"
#include "game/settings/ColourBlindMode.h"
#include "game/settings/LocalizationManager.h"

namespace game {

namespace {

// Shows one tip page at a time, chosen by tipIndex. Opening the screen draws the page the index
// stands at, and the next button advances it first; both end in SetTipinfo().
std::string TipText(engine::World& world, const std::string& tag) { return LocalizationManager::TextFor(world, tag); }

}  // namespace

void TipScreen::onEnable() { SetTipinfo(); }

void TipScreen::SetTipinfo() {
    auto page = [this](const std::vector<const engine::Picture*>& sprites, engine::Image* image) {
        // A list too short for the index leaves the image's picture as it was.
        if (image && tipIndex < static_cast<int>(sprites.size())) image->picture = sprites[tipIndex];
    };
    // The marked pictures replace the plain ones only as a complete set: with 3 tips and 2 marked
    // pictures, the plain ones show.
    const bool marked = ColourBlindMode::IsEnabled(world()) && tipPatternSprites.size() == tipSprites.size();
    page(marked ? tipPatternSprites : tipSprites, imgTip);
    page(tipBoardSprites, imgTipBoard);
    if (txtTip1) txtTip1->text = TipText(world(), tipIndex == 1 ? "txt-tip-color-area" : "txt-tip-color-line");
    if (txtTip2) txtTip2->text = TipText(world(), "txt-tip-high-score");
}

void TipScreen::OnNextButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ++tipIndex;
    // Wraps to the first page: with 2 pictures the index runs 0, 1, 0. An empty list also brings
    // it back to 0.
    if (tipIndex >= static_cast<int>(tipSprites.size())) tipIndex = 0;
    SetTipinfo();
}

void TipScreen::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
