// GraphicFade.cpp: opacities and fades over all the graphics of a subtree.
#include "game/frame/GraphicFade.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace game {

// Opacity is set or faded by walking a whole subtree, images first and then texts, with inactive
// nodes included. Before reusing a subtree, call KillTweensBelow and then set the starting alpha,
// or an old fade goes on changing it.
void SetGraphicsAlpha(engine::Node& root, float alpha) {
    for (engine::Image* image : root.getAllInChildren<engine::Image>(true)) image->color.a = alpha;
    for (engine::Text* text : root.getAllInChildren<engine::Text>(true)) text->color.a = alpha;
}

void FadeGraphics(engine::Node& root, float to, float duration, float delay, std::function<void()> onFirstDone) {
    engine::Tween* first = nullptr;
    for (engine::Image* image : root.getAllInChildren<engine::Image>(true)) {
        engine::Tween& t = engine::tween::fade(*image, to, duration).delay(delay);
        // Only one tween carries the callback, so it runs once however many graphics fade.
        if (!first) first = &t;
    }
    for (engine::Text* text : root.getAllInChildren<engine::Text>(true)) {
        engine::Tween& t = engine::tween::fade(*text, to, duration).delay(delay);
        if (!first) first = &t;
    }
    if (!onFirstDone) return;
    // With duration 0.3 and delay 0.5, an empty subtree still calls back after 0.8.
    if (!first) first = &engine::tween::value(root, 0.0f, 1.0f, duration, [](float) {}).delay(delay);
    first->onComplete(std::move(onFirstDone));
}

void KillTweensBelow(engine::Node& root) {
    engine::tween::kill(root);
    for (const auto& child : root.children()) KillTweensBelow(*child);
}

}  // namespace game
