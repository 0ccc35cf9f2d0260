// GraphicFade.h: showing, hiding and fading every picture and text of a subtree at once, as the score
// pop-ups and the best-score celebration do to everything they hold.
#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Node.h"

namespace game {

// Sets the opacity of every image and text below `root` (itself included, hidden ones too); their
// colours stay the layout's and the theme's.
void SetGraphicsAlpha(engine::Node& root, float alpha);

// Fades every image and text below `root` to the opacity `to` over `duration` after `delay`;
// `onFirstDone` runs once, when the first of these fades completes (or after the same time when there
// is nothing to fade, so that whatever waits for it still happens).
void FadeGraphics(engine::Node& root, float to, float duration, float delay, std::function<void()> onFirstDone);

// Stops the running tweens of `root` and of every node below it, so that a new showing is not cut
// short by the fades of the previous one.
void KillTweensBelow(engine::Node& root);

}  // namespace game
