// GamePlayUI.h: the head-up display of the game-play screen: its buttons, the alert box, the new-best
// celebration, the difficulty marks, block-image cycling, the rescue offer and the sequences to the
// level-up screen and home.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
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
    bool gameOverReasonSet = false;  // an end-of-game decision of this game has set the reason
    // The alert's words during the rescue offer, by GameOverReason; the alert keeps its own otherwise.
    std::array<std::string, 3> rescueAlertTexts;
    engine::Text* txtCostBlockChange = nullptr;
    engine::Button* btnUndo = nullptr;
    engine::Image* imgUndo = nullptr;
    engine::Text* txtCostUndo = nullptr;
    engine::Animator* animatorButtonChange = nullptr;
    std::vector<const engine::Picture*> blockImageSprites;  // the block image sets, blockTypeCount each
    int blockImageSpriteIndex = 0;

    // Shows the prices and the undo button inactive; in the tutorial, its own panel instead of the
    // regular ones.
    void start() override;
    // Gives input back if the level-up sequence is cut off with its screen.
    void onDisable() override;

    // The alert box at the top or the centre, with or without its text, closing itself after
    // `duration` when asked to and no close is pending yet.
    void ShowAlert(AlertPostion alertPostion, bool isAlert, bool isAutoClose, float duration);
    void CloseAlert();
    // The new-best celebration; the caller makes sure it happens once per game.
    void ShowBestScore();
    // 2: the very-hard mark, 1: the hard mark, 0: neither.
    void SetHardMark(int hardPoint);
    // Locks input, waits a second, then opens the level-up screen.
    void ShowLevelUp();
    // The time-over hand-off of the countdown: keeps the reason and makes the rescue offer.
    void ShowRescue(GameOverReason reason);
    // Keeps the reason of the ending being decided.
    void SetGameOverReason(GameOverReason reason);
    // The rescue offer for the reason in currentGameOverReson (the caller sets it first): input held,
    // the level-up screen waited for, the failed sound, the alert, then the rescue screen.
    void ShowRescueScreen(GameOverReason reason);
    // Runs or stops the tray-exchange button's attention animation.
    void ActiveChangeButtonAnimation(bool animate);
    // The undo button takes presses only when active; its icon and price are grey when it does not.
    void SetActiveUndoButton(bool isActive);

    // The paid aids: each takes its price, or opens the coin-shortage screen and changes nothing.
    void OnUndoBlockButtonPressed();
    void OnChangeBlockContainerButtonPressed();
    void OnShopButtonPressed();

    void OnChangeBlockImageButtonPressed();
    void OnAdsButtonPressed();
    void OnPauseButtonPressed();
    void OnTipButtonPressed();
    void OnHomeButtonPressed();
    // Fades to black, and at the darkest opens the main menu and removes the game-play screen.
    engine::Task ActiveHomeDelay(float delayTime);

private:
    engine::Task LevelUpSequence();
    engine::Task RescueSequence();
    bool levelUpHoldsInput_ = false;  // the level-up sequence has switched touch input off
    bool rescueHoldsInput_ = false;   // the rescue offer has switched touch input off
};

}  // namespace game
