// CanvasScaleSetter.cpp: picks width matching for displays taller than 16:9, height matching otherwise.
#include "game/frame/CanvasScaleSetter.h"

#include "game/frame/GameController.h"

namespace game {

void CanvasScaleSetter::start() {
    matchWidthOrHeight = GameController::Instance(world()).screenAspect > 1.78f ? 0.0f : 1.0f;
}

}  // namespace game
