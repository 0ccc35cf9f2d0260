// GamePlayUI.h: the head-up display of the game-play screen: its buttons, the alert box, the new-best
// celebration, the difficulty marks, block-image cycling and the sequences to the level-up screen and home.
#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Picture.h"
#include "engine/Text.h"
#include "game/GameTypes.h"
#include "game/frame/Singleton.h"

namespace game {

class GamePlayUI : public Singleton<GamePlayUI> {
public:
    engine::Node* topPanelObj = nullptr;
    engine::Node* centerPanelObj = nullptr;
    engine::Node* tutorialPanelObj = nullptr;
    engine::Node* alert = nullptr;
    engine::Text* alertTxt = nullptr;
    engine::Node* bgObj = nullptr;
    engine::Node* bestScoreObj = nullptr;
    engine::Text* bestScoreTxt = nullptr;
    engine::Node* objHardMark = nullptr;
    engine::Node* objVeryHardMark = nullptr;
    GameOverReason currentGameOverReson = GameOverReason::OUT_OF_MOVES;
    engine::Text* txtCostBlockChange = nullptr;
    engine::Text* txtCostUndo = nullptr;
    engine::Animator* animatorButtonChange = nullptr;
    std::vector<const engine::Picture*> blockImageSprites;
    int blockImageSpriteIndex = 0;

    void start() override;
    void onDisable() override;

    void ShowAlert(AlertPostion alertPostion, bool isAlert, bool isAutoClose, float duration);
    void CloseAlert();
    void ShowBestScore();
    void SetHardMark(int hardPoint);
    void ShowLevelUp();
    void ActiveChangeButtonAnimation(bool animate);

    void OnChangeBlockImageButtonPressed();
    void OnPauseButtonPressed();
    void OnTipButtonPressed();
    void OnHomeButtonPressed();
    engine::Task ActiveHomeDelay(float delayTime);

private:
    engine::Task LevelUpSequence();
};

}  // namespace game
