// TipScreen.cpp: paging through the tips and their texts.
#include "game/screens/TipScreen.h"

#include <string>

#include "game/frame/ExtentionMethods.h"
#include "game/screens/ButtonPress.h"

namespace game {

namespace {

// The English texts of the tip tags, broken to fit the window. Until the game carries its translations,
// the screen shows these rather than a bare tag.
std::string TipText(const std::string& tag) {
    if (tag == "txt-tip-color-line") return "Fill a row or column with one colour\nfor a big bonus!";
    if (tag == "txt-tip-color-area") return "Fill a 3x3 area with one colour\nfor a big bonus!";
    if (tag == "txt-tip-high-score") return "Clear single-colour lines and areas\nto reach a high score!";
    return tag;
}

}  // namespace

void TipScreen::onEnable() { SetTipinfo(); }

void TipScreen::SetTipinfo() {
    if (imgTip && tipIndex < static_cast<int>(tipSprites.size())) imgTip->picture = tipSprites[tipIndex];
    if (txtTip1) txtTip1->text = TipText(tipIndex == 1 ? "txt-tip-color-area" : "txt-tip-color-line");
    if (txtTip2) txtTip2->text = TipText("txt-tip-high-score");
}

void TipScreen::OnNextButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ++tipIndex;
    if (tipIndex >= static_cast<int>(tipSprites.size())) tipIndex = 0;
    SetTipinfo();
}

void TipScreen::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
