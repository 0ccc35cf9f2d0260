// ShareLink.h: sharing a link to the game. The platform's share sheet gets the subject and the link;
// where sharing means the clipboard (a desktop), a note on screen says that the link was copied.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Task.h"
#include "engine/World.h"

namespace game {

inline constexpr const char* kShareSubject = "Kestrune";
inline constexpr float kShareNoteTime = 2.0f;

// The share sequence, started by the screen whose button was pressed: a frame's end, the text set, another
// frame's end, then the share. `note`, when given, is shown for a while after a copy to the clipboard.
engine::Task ShareSequence(engine::World& world, std::string link, engine::Node* note);

}  // namespace game
