// Scene.h: builds the whole layout of a run into a world: the canvas, the single-instance components and
// every screen of the stack, and registers the templates ("GamePlay") and text resources.
#pragma once

#include <string>

#include "engine/World.h"

namespace layout {

struct SceneOptions {
    std::string resourceDir;   // folder of the text resources ("BoardTemplate", "strings-en", ...)
    bool frameRateOverlay = false;
};

// Builds and awakens the scene; the first step() then opens the main menu.
void BuildScene(engine::World& world, const SceneOptions& options);

}  // namespace layout
