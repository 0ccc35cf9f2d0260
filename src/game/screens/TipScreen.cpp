// TipScreen.cpp: paging through the tips and their texts.
#include "game/screens/TipScreen.h"

#include <string>

#include <pugixml.hpp>

#include "engine/World.h"
#include "game/frame/ExtentionMethods.h"
#include "game/screens/ButtonPress.h"

namespace game {

namespace {

// The English text of a tip tag: from the "strings-en" resource when it is loaded, otherwise the
// sentences the game ships with, so that the screen never shows a bare tag.
std::string TipText(engine::World& world, const char* tag) {
    if (const std::string* resource = world.findText("strings-en")) {
        pugi::xml_document doc;
        if (doc.load_string(resource->c_str())) {
            pugi::xml_node root = doc.child("Resources");
            for (pugi::xpath_node found : root.select_nodes("descendant::string"))
                if (std::string(found.node().attribute("name").value()) == tag)
                    return found.node().attribute("text").value();
        }
    }
    const std::string t = tag;
    if (t == "txt-tip-color-line") return "Fill a row or column with one colour for a big bonus!";
    if (t == "txt-tip-color-area") return "Fill a 3x3 area with one colour for a big bonus!";
    if (t == "txt-tip-high-score") return "Clear single-colour lines and areas to reach a high score!";
    return t;
}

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
