// ColourBlindImage.cpp: follows the colour-blind switch with the image's picture.
#include "game/settings/ColourBlindImage.h"

#include "engine/Node.h"
#include "game/settings/ColourBlindMode.h"

namespace game {

// Swaps the image between its plain and marked pictures, listening to the switch only from
// onEnable to onDisable.
void ColourBlindImage::awake() {
    if (!image) image = node().get<engine::Image>();
}

void ColourBlindImage::onEnable() {
    if (ColourBlindMode* mode = ColourBlindMode::Find(world()))
        mode->OnColourBlindStatusChangedEvent.subscribe(this, [this](bool on) { ShowMarks(on); });
    // The event tells of changes only, so a switch toggled while the image was disabled would
    // otherwise leave the old picture.
    ShowMarks(ColourBlindMode::IsEnabled(world()));
}

void ColourBlindImage::onDisable() {
    if (ColourBlindMode* mode = ColourBlindMode::Find(world())) mode->OnColourBlindStatusChangedEvent.unsubscribe(this);
}

void ColourBlindImage::ShowMarks(bool marked) {
    if (image) image->picture = marked ? markedSprite : plainSprite;
}

}  // namespace game
