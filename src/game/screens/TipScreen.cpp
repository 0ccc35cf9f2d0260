// TipScreen.cpp: paging through the tips and their texts.
#include "game/screens/TipScreen.h"

#include <string>

#include "game/frame/ExtentionMethods.h"
#include "game/screens/ButtonPress.h"
#include "game/settings/LocalizationManager.h"

namespace game {

namespace {

std::string TipText(engine::World& world, const std::string& tag) { return LocalizationManager::TextFor(world, tag); }

}  // namespace

void TipScreen::onEnable() { SetTipinfo(); }

void TipScreen::SetTipinfo() {
    if (imgTip && tipIndex < static_cast<int>(tipSprites.size())) imgTip->picture = tipSprites[tipIndex];
    if (txtTip1) txtTip1->text = TipText(world(), tipIndex == 1 ? "txt-tip-color-area" : "txt-tip-color-line");
    if (txtTip2) txtTip2->text = TipText(world(), "txt-tip-high-score");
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
