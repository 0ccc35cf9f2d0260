// Scene.h: builds the whole layout of a run into a world: the canvas, the single-instance components and
// every screen of the stack, and registers the templates ("GamePlay") and text resources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/JobRunner.h"
#include "engine/World.h"
#include "layout/Art.h"

namespace layout {

struct SceneOptions {
    std::string resourceDir;   // folder of the text resources ("BoardTemplate", "strings-en", ...)
    bool frameRateOverlay = false;
};

// Builds and awakens the scene; the first step() then opens the main menu.
void BuildScene(engine::World& world, const SceneOptions& options);

// Paints the pictures and composes the sounds as jobs of the platform's runner. On threads, they are
// made whole while the window opens, and where the scene first asks for them (Art::shared(),
// Sounds::shared()) it waits for what is not finished. Without threads nothing holds up the first frame:
// the scene is built over pictures and clips that are named but not yet made, paintShown() paints what a
// frame is about to show, and the rest is made a picture or a clip at a time between frames, the sounds
// first. Without a sound device the sounds are only named (see Sounds::setComposing). Unfinished jobs
// are finished, or dropped, on destruction.
class Preparation {
public:
    // On threads, the pictures start at once: they need nothing of the window, whose opening they overlap.
    explicit Preparation(engine::JobRunner& jobs);
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;

    void start(bool composeSounds);
    // Before a frame is drawn: paints every picture of `art` still unpainted that an active part of
    // `world` shows.
    static void paintShown(const engine::World& world, const Art& art = Art::shared());

private:
    engine::JobRunner& runner_;
    std::vector<std::unique_ptr<engine::JobRunner::Job>> jobs_;
};

}  // namespace layout
