// HeadlessSession.cpp: building the scene without a window, and stepping its manual clock.
#include "app/HeadlessSession.h"

#include <algorithm>

#include "app/NodePath.h"

namespace app {

// Owns a world on a manual clock and moves it through step alone, which advance and settle call in
// a loop until a time or a standstill is reached.
HeadlessSession::HeadlessSession(engine::FakePlatform& platform, engine::Preferences& prefs,
                                 const layout::SceneOptions& scene, const std::function<void(engine::World&)>& prepare)
    : world_(platform, prefs, audio_) {
    if (prepare) prepare(world_);
    layout::BuildScene(world_, scene);
    step();
}

engine::Node* HeadlessSession::find(std::string_view path) const { return FindPath(world_.root(), path); }

void HeadlessSession::step(float dt) { world_.step(dt); }

void HeadlessSession::advance(float seconds) {
    // The tiny slack keeps rounding from adding a sliver of a frame; 0.04 seconds gives two full
    // frames and one of about 0.0067.
    const double end = world_.time() + seconds;
    while (world_.time() + 1e-9 < end) step(static_cast<float>(std::min<double>(kFrame, end - world_.time())));
}

std::optional<std::string> HeadlessSession::settle(double limit) {
    const double end = world_.time() + limit;
    for (;;) {
        // Stillness is tested before the limit, so an idle world returns none even with a limit of
        // 0.
        const engine::Activity running = world_.activity();
        if (!running.any()) return std::nullopt;
        if (world_.time() + 1e-9 >= end) return running.describe();
        step();
    }
}

}  // namespace app
