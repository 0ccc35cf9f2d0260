// TipScreen.h: the tips screen ("Tip"): pages of pictures with explanations; the page is kept for the run.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Picture.h"
#include "engine/Text.h"

namespace game {

class TipScreen : public engine::Behaviour {
public:
    std::vector<const engine::Picture*> tipSprites;
    // Each page's picture with the colour-blind marks, shown while that switch is on, and the board's
    // empty cells under it (a layer of its own, tinted by the theme).
    std::vector<const engine::Picture*> tipPatternSprites;
    std::vector<const engine::Picture*> tipBoardSprites;
    engine::Image* imgTip = nullptr;
    engine::Image* imgTipBoard = nullptr;
    engine::Text* txtTip1 = nullptr;
    engine::Text* txtTip2 = nullptr;
    int tipIndex = 0;

    void onEnable() override;  // SetTipinfo

    void SetTipinfo();
    void OnNextButtonPressed();
    void OnCloseButtonPressed();
};

}  // namespace game
