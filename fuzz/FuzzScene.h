// FuzzScene.h: the real scene over the fake platform, an in-memory store and silent audio, built once
// for a whole fuzzing run (building it is most of a start-up), as the targets that play on it share it.
#pragma once

#include <string>

#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "layout/Scene.h"

namespace fuzzing {

struct Scene {
    engine::FakePlatform platform;
    engine::Preferences prefs{":memory:", [](engine::LogLevel, const std::string&) {}};
    engine::SilentAudio audio;
    engine::World world{platform, prefs, audio};
    Scene() {
        prefs.setInt("isFirstGame", 1);
        layout::BuildScene(world, {KESTRUNE_RESOURCES, false});
        world.step(1.0f / 60);
    }
};

}  // namespace fuzzing
