// Snapshot.h: a picture of the current scene as a PNG file, with no window or display needed.
#pragma once

#include <string>

#include "engine/World.h"

namespace sdl {

// Draws the world at the canvas size (720 x 1280) with the software renderer and writes it as a PNG.
// Works under SDL_VIDEODRIVER=dummy; false with `error` set when SDL or the file fails.
bool SaveSnapshot(engine::World& world, const std::string& pngPath, std::string& error);

}  // namespace sdl
