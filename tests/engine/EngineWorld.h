// EngineWorld.h: a bare world (no game scene) over the fake platform, an in-memory store and silent audio.
#pragma once

#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Behaviour.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace testing_support {

struct EngineWorld {
    engine::FakePlatform platform;
    engine::Preferences prefs{":memory:", [this](engine::LogLevel l, const std::string& m) { platform.log(l, m); }};
    engine::SilentAudio audio;
    engine::World world{platform, prefs, audio};

    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
};

// Writes each life-cycle call into a shared journal as "<name>.<call>".
class Journal : public engine::Behaviour {
public:
    Journal(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void awake() override { log_.push_back(name_ + ".awake"); }
    void onEnable() override { log_.push_back(name_ + ".enable"); }
    void start() override { log_.push_back(name_ + ".start"); }
    void update() override { log_.push_back(name_ + ".update"); }
    void onDisable() override { log_.push_back(name_ + ".disable"); }
    void onDestroy() override { log_.push_back(name_ + ".destroy"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace testing_support
