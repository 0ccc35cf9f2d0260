// Scene.h: builds the whole layout of a run into a world: the canvas, the single-instance components and
// every screen of the stack, and registers the templates ("GamePlay") and text resources.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"

namespace layout {

struct SceneOptions {
    std::string resourceDir;   // folder of the text resources ("BoardTemplate", "strings-en", ...)
    bool frameRateOverlay = false;
};

// Builds and awakens the scene; the first step() then opens the main menu.
void BuildScene(engine::World& world, const SceneOptions& options);

// Draws the pictures and composes the sounds on worker threads, while the window opens; where the scene
// first asks for them (Art::shared(), Sounds::shared()) it waits for what is not finished. Without a
// sound device the sounds are only named (see Sounds::setComposing). The workers are joined on
// destruction.
class Preparation {
public:
    Preparation() = default;
    ~Preparation();
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;

    void start(bool composeSounds);

private:
    std::vector<std::thread> workers_;
};

}  // namespace layout
