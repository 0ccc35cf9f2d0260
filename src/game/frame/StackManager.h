// StackManager.h: knows every screen, keeps the stack of open screen names, creates and removes the
// game-play screen, fades the display to black and back, and turns the back button into an action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "game/frame/Singleton.h"

namespace game {

class StackManager : public Singleton<StackManager> {
public:
    std::vector<std::string> screenStack;

    // The screens of the layout, set by it.
    engine::Node* mainMenu = nullptr;
    engine::Node* settingsScreen = nullptr;
    engine::Node* pauseScreen = nullptr;
    engine::Node* rescueScreen = nullptr;
    engine::Node* gameOverScreen = nullptr;
    engine::Node* quitConfirmGameScreen = nullptr;
    engine::Node* levelUpScreen = nullptr;
    engine::Node* tipScreen = nullptr;
    engine::Node* adsScreen = nullptr;
    engine::Node* rewardScreen = nullptr;
    engine::Node* dailyRewardScreen = nullptr;
    engine::Node* reviewScreen = nullptr;
    engine::Node* tutorialCompleteScreen = nullptr;
    engine::Node* moreGameScreen = nullptr;
    engine::Node* shopScreen = nullptr;
    engine::Node* leaveConfirmGameScreen = nullptr;  // asked by the head-up display's home button
    engine::Ref<engine::Node> gamePlayScreen;
    engine::Image* loadingImage = nullptr;
    // What the reward screen does with an amount, the daily-reward screen with a rate, and the game on
    // screen when the back button declines its rescue: set by the layout, which puts those components on
    // the screens, so that the stack needs none of their classes.
    std::function<void(int)> setRewardCoin;
    std::function<void(float)> receiveDailyReward;
    std::function<void()> endGame;

    void start() override;   // opens the main menu
    void update() override;  // the back button

    void Push(const std::string& screenName);
    void Pop(const std::string& screenName);
    std::string Peek() const;
    engine::Node* SpawnUIScreen(const std::string& name);
    void ActivateGamePlay();
    void DeactivateGamePlay();
    // Closes at once, without their animations, the screens opened over the game, newest first.
    void CloseScreensAboveGamePlay();
    void Fade(float duration);
    // What the screen table says back does on `currentScreen`; nothing for a name it does not have.
    void ProcessBackButton(const std::string& currentScreen);
    // Opens the reward screen showing `rewardCoin`.
    void ActivateReward(int rewardCoin);
    // Today's daily reward times `rate` (2 after the daily video), through the daily-reward screen.
    void DailyReward(int rate);

private:
    // The open screen of that name: one of the layout's, or another on the canvas (a spawned one).
    engine::Node* FindScreen(const std::string& name) const;
};

}  // namespace game
