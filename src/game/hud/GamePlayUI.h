// GamePlayUI.h: the head-up display of the game-play screen: its buttons, the alert box, the new-best
// celebration, the difficulty marks, the running mode's name, block-image cycling, the rescue offer, the
// sequences to the level-up screen and home, and in the tutorial its panel, the step's explanation and
// the ghost block showing the move.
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
    engine::Node* tutorialAlert = nullptr;
    engine::Text* tutorialText = nullptr;
    engine::Text* tutorialText2 = nullptr;
    engine::Node* tutorialImage = nullptr;
    engine::Node* tutorialImage2 = nullptr;
    engine::Node* tutorialRewardObj = nullptr;
    engine::Image* tutorialHandImage = nullptr;  // the ghost block; its parent's origin is where the move ends
    engine::Node* alert = nullptr;
    engine::Text* alertTxt = nullptr;
    engine::Node* bgObj = nullptr;
    engine::Node* bestScoreObj = nullptr;
    engine::Text* bestScoreTxt = nullptr;
    engine::Node* objHardMark = nullptr;
    engine::Node* objVeryHardMark = nullptr;
    engine::Text* txtGameMode = nullptr;  // the running mode's name, so the player knows which rules apply
    // The alert's words during the rescue offer, by GameOverReason; the alert keeps its own otherwise.
    std::array<std::string, 3> rescueAlertTexts;
    engine::Text* txtCostBlockChange = nullptr;
    engine::Button* btnUndo = nullptr;
    engine::Image* imgUndo = nullptr;
    engine::Text* txtCostUndo = nullptr;
    engine::Animator* animatorButtonChange = nullptr;
    std::vector<const engine::Picture*> blockImageSprites;  // the block image sets, blockTypeCount each
    // The same sets with the colour-blind marks, entry for entry, shown while that switch is on.
    std::vector<const engine::Picture*> blockPatternSprites;
    int blockImageSpriteIndex = 0;

    // As the screen is made: shows the prices, the mode and the undo button inactive, and in the tutorial its
    // own panel instead of the regular ones; then follows the colour-blind switch and the level (a level
    // gained sets the difficulty mark and opens the level-up) and the undo's availability.
    void onEnable() override;
    // Gives input back if the level-up sequence is cut off with its screen; stops following the switch
    // and the level.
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
    // The rescue offer the game's ending has just decided: the level-up screen waited for, input held,
    // the failed sound, the alert in the words of the ending's reason, then the rescue screen.
    void ShowRescueOffer();
    // Runs or stops the tray-exchange button's attention animation.
    void ActiveChangeButtonAnimation(bool animate);
    // The undo button takes presses only when active; its icon and price are grey when it does not.
    void SetActiveUndoButton(bool isActive);

    // The paid aids: each takes its price, or opens the coin-shortage screen and changes nothing.
    void OnUndoBlockButtonPressed();
    void OnChangeBlockContainerButtonPressed();
    void OnShopButtonPressed();

    // The tutorial step's explanation box, with the reward badge while the reward is still to come,
    // and the guide started.
    void ShowTutorialAlert();
    void CloseTutorialAlert();
    // Starts the ghost block's loop afresh, 0.3 s from now.
    void ShowGuide();
    // Cancels a pending run and hides the ghost block.
    void StopGuide();
    // One run of the ghost block: from the tray's shape to the cell that takes it, then the next run.
    void ShowGuideAction();
    // Leaves the tutorial for the main menu, without the reward.
    void OnTutorialSkipButtonPressed();

    void OnChangeBlockImageButtonPressed();
    // Keeps the image set on screen and shows it with or without the colour-blind marks: the tray's
    // class pictures (and so the preview and later drops), the shapes in the tray and the filled cells.
    void ShowColourBlindPictures(bool patterned);
    void OnAdsButtonPressed();
    void OnPauseButtonPressed();
    void OnTipButtonPressed();
    // Home at once before the first drop; once a shape is down, the question whether to leave the game.
    void OnHomeButtonPressed();
    // The return home behind the screen-change fade; the game is neither saved nor deleted.
    void ReturnHome();
    // Fades to black, and at the darkest opens the main menu and removes the game-play screen.
    engine::Task ActiveHomeDelay(float delayTime);

private:
    engine::Task LevelUpSequence();
    // The shapes in the tray and the filled cells show the tray's class pictures again.
    void RepaintBlocks();
    engine::Task RescueSequence();
    bool levelUpHoldsInput_ = false;  // the level-up sequence has switched touch input off
    bool rescueHoldsInput_ = false;   // the rescue offer has switched touch input off
};

}  // namespace game
