// FuzzScene.h: the real scene in the driver's headless session, over the fake platform, an in-memory
// store and silent audio, built once for a whole fuzzing run (building it is most of a start-up), as the
// targets that play on it share it.
#pragma once

#include <string>

#include "app/HeadlessSession.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace fuzzing {

struct Scene {
    engine::FakePlatform platform;
    engine::Preferences prefs{":memory:", [](engine::LogLevel, const std::string&) {}};
    app::HeadlessSession session{platform, FirstRunDone(prefs), {KESTRUNE_RESOURCES, false}};
    engine::World& world = session.world();

private:
    static engine::Preferences& FirstRunDone(engine::Preferences& prefs) {
        prefs.setInt("isFirstGame", 1);
        return prefs;
    }
};

}  // namespace fuzzing
