// Snapshot.cpp: renders a world off screen into a PNG file.
#include "sdl/Snapshot.h"

namespace sdl {

bool SaveSnapshot(engine::World& world, const std::string& pngPath, std::string& error) {
    error = "snapshots are not available yet";
    return false;
}

}  // namespace sdl
