// FrameChecker.cpp: measuring and drawing the frame rate.
#include "game/screens/FrameChecker.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"
#include "engine/World.h"
#include "game/Const.h"

namespace game {

namespace {
// awake sizes the text band from the screen and starts the timer that resets the worst rate;
// update then smooths the frame time on every frame, shown or not. Only while the overlay is
// visible does OnGUI turn that time into rates and text, so the worst rate covers visible frames
// only.
constexpr float kWorstResetTime = 15.0f;
constexpr float kSmoothing = 0.1f;
}  // namespace

void FrameChecker::awake() {
    engine::Vec2 screen = world().platform().screenSize();
    // Two per cent of the screen height, in whole pixels: a height of 1920 gives 38.
    int n = static_cast<int>(std::floor(2 * screen.y * 0.01f));
    rect = {{screen.x / 2, n / 2.0f}, {screen.x, static_cast<float>(n)}};
    style.fontSize = n;
    size = 2;
    invokeRepeating("ResetWorstFps", kWorstResetTime, kWorstResetTime, [this] { worstFps = 100.0f; });

    if (!output) return;
    // The canvas is drawn at the reference size, scaled to the screen: pixels become reference units.
    float unitsPerPixel = screen.y > 0 ? Const::DISPLAY_HEIGHT / screen.y : 1.0f;
    engine::Vec2 band{Const::DISPLAY_WIDTH, n * unitsPerPixel};
    engine::Node& line = output->node();
    line.setSize(band);
    // Moves the band up from the centre by half the height left over, so that its top edge meets
    // the canvas's.
    line.setLocalPosition({0, (Const::DISPLAY_HEIGHT - band.y) / 2});
    output->fontSize = band.y;
    output->color = style.color;
    output->align = engine::Text::Align::Left;
    output->enabled = visible;
}

void FrameChecker::update() {
    if (world().keyDown(engine::Key::ToggleFrameRate)) {
        visible = !visible;
        if (output) output->enabled = visible;
    }
    // Each frame closes a tenth of the gap to the latest duration. From 0, a first frame of 16 ms
    // gives 1.6 ms, so the reading needs some frames to settle.
    deltaTime += (world().deltaTime() - deltaTime) * kSmoothing;
    if (visible) OnGUI();
}

void FrameChecker::OnGUI() {
    if (deltaTime <= 0) return;  // nothing measured yet
    msec = deltaTime * 1000.0f;
    fps = 1.0f / deltaTime;
    // Compares the smoothed rate, so a single slow frame shows only in part; the value starts from
    // 100 and never reads higher.
    if (fps < worstFps) worstFps = fps;
    char line[96];
    std::snprintf(line, sizeof line, "%.1fms(%.1fFPS) [worst:%.1fFPS]", msec, fps, worstFps);
    text = line;
    if (output) output->text = text;
}

}  // namespace game
