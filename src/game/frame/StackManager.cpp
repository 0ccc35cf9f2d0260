// StackManager.cpp: the screen stack, the game-play screen's life, the black fade and the back button.
#include "game/frame/StackManager.h"

#include <algorithm>
#include <iterator>

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/InputManager.h"
#include "game/frame/ScreenTable.h"

namespace game {

using ExtentionMethods::Activate;
using ExtentionMethods::Deactivate;

void StackManager::start() {
    if (mainMenu) Activate(*mainMenu);
}

void StackManager::update() {
    if (!world().keyDown(engine::Key::Back)) return;
    // Whatever the press does, a drag still held ends here: its shape must not land behind a screen.
    world().eventSystem().cancelPointers();
    // Like a tap, a back press is not seen while the display darkens (see Fade).
    if (loadingImage && loadingImage->raycastTarget && loadingImage->node().activeInHierarchy()) return;
    // The gate is asked before the stack is looked at: a back press always locks input briefly.
    if (!InputManager::Instance(world()).canInput(Const::INPUT_LOCK_TIME, true)) return;
    if (!screenStack.empty()) ProcessBackButton(Peek());
}

void StackManager::Push(const std::string& screenName) {
    // A screen opening over the game takes the touch away: a drag still held would otherwise drop
    // its shape on the board behind it.
    if (screenName != ScreenName(Screen::GamePlay)) world().eventSystem().cancelPointers();
    if (std::find(screenStack.begin(), screenStack.end(), screenName) == screenStack.end())
        screenStack.push_back(screenName);
}

void StackManager::Pop(const std::string& screenName) { std::erase(screenStack, screenName); }

std::string StackManager::Peek() const { return screenStack.empty() ? std::string() : screenStack.back(); }

engine::Node* StackManager::SpawnUIScreen(const std::string& name) {
    const engine::Prefab* prefab = world().findTemplate(name);
    if (!prefab) {
        world().log(engine::LogLevel::Error, "No screen template named " + name);
        return nullptr;
    }
    engine::Node* canvas = GameController::Instance(world()).UICanvas;
    engine::Node& screen = world().instantiate(*prefab, canvas ? *canvas : world().root());
    screen.setName(name);
    screen.setLocalPosition({0, 0});
    screen.setLocalScale(1.0f);
    screen.setSize({static_cast<float>(Const::DISPLAY_WIDTH), static_cast<float>(Const::DISPLAY_HEIGHT)});
    Activate(screen);
    return &screen;
}

void StackManager::ActivateGamePlay() {
    // A screen already marked for destruction is gone for the game's purposes: a restart removes the
    // old game and starts the new one before the end of the frame actually frees it.
    if (gamePlayScreen && !gamePlayScreen->markedForDestroy()) return;
    gamePlayScreen = SpawnUIScreen(ScreenName(Screen::GamePlay));
}

void StackManager::DeactivateGamePlay() {
    if (gamePlayScreen) gamePlayScreen->destroy();
}

void StackManager::CloseScreensAboveGamePlay() {
    auto game = std::find(screenStack.begin(), screenStack.end(), ScreenName(Screen::GamePlay));
    if (game == screenStack.end()) return;
    const std::vector<std::string> above(std::next(game), screenStack.end());
    for (auto name = above.rbegin(); name != above.rend(); ++name) {
        if (engine::Node* screen = FindScreen(*name))
            Deactivate(*screen, false);
        else
            Pop(*name);  // nothing shows under that name, so it must not stay on the stack either
    }
}

engine::Node* StackManager::FindScreen(const std::string& name) const {
    for (engine::Node* screen : {mainMenu, settingsScreen, pauseScreen, rescueScreen, gameOverScreen,
                                 quitConfirmGameScreen, levelUpScreen, tipScreen, adsScreen, rewardScreen,
                                 dailyRewardScreen, reviewScreen, tutorialCompleteScreen, moreGameScreen, shopScreen,
                                 leaveConfirmGameScreen})
        if (screen && screen->name() == name) return screen;
    if (const GameController* controller = GameController::Find(world()); controller && controller->UICanvas)
        for (const auto& child : controller->UICanvas->children())
            if (child->name() == name) return child.get();
    return nullptr;
}

void StackManager::Fade(float duration) {
    if (!loadingImage) return;
    engine::Image& image = *loadingImage;
    engine::Node& layer = image.node();
    // A fade started while another runs takes over; the old one must not hide the layer half-way.
    engine::tween::kill(layer);
    image.color = engine::Color::black().withAlpha(0.0f);
    // While the display darkens the layer takes every press: the lock of the press that started the fade
    // ends before the switch, and a second press would open a screen that the switch then leaves behind
    // the next one. Once black, the screens change beneath it and the new one takes presses as it clears.
    image.raycastTarget = true;
    layer.setActive(true);
    float half = duration / 2.0f;
    engine::tween::fade(image, 1.0f, half).onComplete([&image] { image.raycastTarget = false; });
    engine::tween::fade(image, 0.0f, half).delay(half).onComplete([&layer] { layer.setActive(false); });
}

void StackManager::ProcessBackButton(const std::string& currentScreen) {
    const ScreenEntry* entry = FindScreenEntry(currentScreen);
    if (!entry) return;
    auto closeAnimated = [this, entry] {
        if (engine::Node* screen = FindScreen(entry->name)) Deactivate(*screen, true);
    };
    auto open = [](engine::Node* screen) {
        if (screen) Activate(*screen);
    };
    switch (entry->back) {
        case BackAction::Nothing:
            break;
        case BackAction::Close:
            closeAnimated();
            break;
        case BackAction::AskToQuit:
            open(quitConfirmGameScreen);
            break;
        case BackAction::Pause:
            open(pauseScreen);
            break;
        case BackAction::CloseToMenu:
            closeAnimated();
            open(mainMenu);
            break;
        case BackAction::CloseGameToMenu:
            closeAnimated();
            DeactivateGamePlay();
            open(mainMenu);
            break;
        case BackAction::DeclineRescue:
            closeAnimated();
            if (endGame) endGame();
            break;
    }
}

void StackManager::ActivateReward(int rewardCoin) {
    if (!rewardScreen) return;
    // The amount is in place before the screen shows it.
    if (setRewardCoin) setRewardCoin(rewardCoin);
    Activate(*rewardScreen);
}

void StackManager::DailyReward(int rate) {
    if (receiveDailyReward) receiveDailyReward(static_cast<float>(rate));
}

}  // namespace game
