// Harness.h: the real scene (layout and all) over the fake platform, an in-memory store, silent audio and
// a manual clock, with helpers to tap nodes by path, press back, pause the application and advance time.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "layout/Scene.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

struct HarnessOptions {
    bool firstRunDone = true;                    // stores "isFirstGame" = 1 before start-up
    bool dailyRewardTaken = true;                // stores today's daily reward as received
    std::map<std::string, int> intPrefs{};       // stored before start-up
    std::map<std::string, std::string> textPrefs{};
    std::string storePath = ":memory:";
    std::optional<engine::LocalDateTime> now{};  // the local clock at start-up
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {})
        : prefs(options.storePath, [this](engine::LogLevel l, const std::string& m) { platform.log(l, m); }),
          world(platform, prefs, audio) {
        if (options.now) platform.now = *options.now;
        if (options.firstRunDone) prefs.setInt("isFirstGame", 1);
        // So that the daily-reward screen does not cover the menu of every test that is not about it.
        if (options.dailyRewardTaken) {
            prefs.setString("LoginTime", "2026-01-01 08:00:00");
            prefs.setInt("DailyRewardIndex", 0);
            prefs.setString("DailyRewardReceive", "True,False,False,False,False");
        }
        for (auto& [k, v] : options.intPrefs) prefs.setInt(k, v);
        for (auto& [k, v] : options.textPrefs) prefs.setString(k, v);
        layout::BuildScene(world, {KESTRUNE_RESOURCES, false});
        step();
    }

    // One frame of dt seconds.
    void step(float dt = kFrame) { world.step(dt); }
    // Frames of 1/60 s until `seconds` have passed (the last frame is shortened to land exactly).
    void advance(float seconds) {
        double end = world.time() + seconds;
        while (world.time() + 1e-9 < end) step(static_cast<float>(std::min<double>(kFrame, end - world.time())));
    }

    // Finds each "/"-separated name at any depth below the previous one, starting at the canvas.
    engine::Node* find(const std::string& path) const {
        engine::Node* at = &world.root();
        std::size_t pos = 0;
        while (at && pos <= path.size()) {
            std::size_t slash = path.find('/', pos);
            std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
            if (!part.empty()) at = at->findDeep(part);
            if (slash == std::string::npos) break;
            pos = slash + 1;
        }
        return at;
    }

    // Presses and releases the pointer on the node's centre through the event system, then runs a frame.
    bool tap(const std::string& path) {
        engine::Node* n = find(path);
        if (!n || !n->activeInHierarchy()) return false;
        engine::Vec2 p = n->worldPosition();
        world.pointerDown(0, p);
        world.pointerUp(0, p);
        step();
        return true;
    }
    void pointerDown(engine::Vec2 p, int id = 0) { world.pointerDown(id, p); }
    void pointerMove(engine::Vec2 p, int id = 0) { world.pointerMove(id, p); }
    void pointerUp(engine::Vec2 p, int id = 0) { world.pointerUp(id, p); }
    void back() {
        world.keyPressed(engine::Key::Back);
        step();
    }
    void pauseApp(bool paused) {
        world.applicationPause(paused);
        step();
    }

    engine::FakePlatform platform;
    engine::Preferences prefs;
    engine::SilentAudio audio;
    engine::World world;
};

}  // namespace testing_support
