// MoreGames.cpp: opening one of the other games' pages.
#include "game/screens/MoreGames.h"

#include "game/frame/ExtentionMethods.h"
#include "game/services/GameInfo.h"
#include "game/settings/ButtonPress.h"

namespace game {

// Opens a listed game's page for the more-games screen and the quit confirmation, whose handlers
// check the button press before calling in.
void OpenMoreGame(engine::World& world, int index) {
    const auto& links = GameInfo::Instance(world).moreGameURL;
    // With 3 links, indexes 0 to 2 open a page, while -1 and 3 do nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= links.size()) return;
    world.platform().openURL(links[static_cast<std::size_t>(index)]);
}

void MoreGame::OnMoreGameButtonPressed(int index) {
    if (!AcceptButtonPress(world())) return;
    OpenMoreGame(world(), index);
}

void MoreGame::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
