// HeadlessSession.h: the real game without a window, as the scripted driver and the tests run it: a world
// over a fake platform, a store and silent audio, with the whole scene built, a manual clock stepped a
// frame at a time, and nodes found by path as the driver's commands find them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "layout/Scene.h"

namespace app {

// The time one frame of a 60 Hz screen lets pass.
inline constexpr float kFrame = 1.0f / 60.0f;

class HeadlessSession {
public:
    // Builds the scene over `platform` and `prefs` and runs its first frame, which opens the main menu.
    // `prepare` sees the new world before the scene is built (a seed, an analytics file).
    HeadlessSession(engine::FakePlatform& platform, engine::Preferences& prefs, const layout::SceneOptions& scene,
                    const std::function<void(engine::World&)>& prepare = {});
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    engine::World& world() { return world_; }
    // See FindPath.
    engine::Node* find(std::string_view path) const;

    // One frame of dt seconds.
    void step(float dt = kFrame);
    // Frames until `seconds` have passed, the last one shortened to land exactly.
    void advance(float seconds);
    // Frames until the game stands still: nothing under way that ends by itself (a clear, a tween, a
    // timed sequence, a delayed call, live particles, a screen opening or closing with input locked);
    // endless loops (a pulse, a blinking hint, the countdown's tick) do not count. What still runs
    // after `limit` seconds of game time, or none once it stands still.
    std::optional<std::string> settle(double limit);

private:
    engine::SilentAudio audio_;
    engine::World world_;
};

}  // namespace app
