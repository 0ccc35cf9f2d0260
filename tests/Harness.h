// Harness.h: the real scene (layout and all) in the driver's headless session, over the fake platform, an
// in-memory store and a manual clock, with helpers to tap nodes by path, press back, pause the application
// and advance time.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/HeadlessSession.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace testing_support {

using app::kFrame;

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
          session(platform, Prepared(options), {KESTRUNE_RESOURCES, false}),
          world(session.world()) {}

    // One frame of dt seconds.
    void step(float dt = kFrame) { session.step(dt); }
    // Frames of 1/60 s until `seconds` have passed (the last frame is shortened to land exactly).
    void advance(float seconds) { session.advance(seconds); }

    // As the driver finds a path: each name at any depth below the previous one, the one on screen first.
    engine::Node* find(const std::string& path) const { return session.find(path); }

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
    app::HeadlessSession session;
    engine::World& world;

private:
    // The store and the clock as the options want them at start-up.
    engine::Preferences& Prepared(const HarnessOptions& options) {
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
        return prefs;
    }
};

}  // namespace testing_support
