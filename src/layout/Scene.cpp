// Scene.cpp: the whole layout of a run: canvas background, the game-wide components, every screen of the
// stack (under "Screens", where created screens go too), the fade layer above them, the templates and
// the text resources.
#include "layout/Scene.h"

#include <cstdio>
#include <string>

#include "engine/Image.h"
#include "engine/LocalGameServices.h"
#include "engine/OutsideServices.h"
#include "engine/ParticleEmitter.h"
#include "engine/Text.h"
#include "game/GameTypes.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/CanvasScaleSetter.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/frame/InputManager.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"
#include "game/screens/DailyReward.h"
#include "game/screens/RewardScreen.h"
#include "game/screens/Settings.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/BaseAdManager.h"
#include "game/services/GameInfo.h"
#include "game/services/GooglePlayManager.h"
#include "game/settings/ColourBlindMode.h"
#include "game/settings/LocalizationManager.h"
#include "game/settings/UIThemeManager.h"
#include "layout/Art.h"
#include "layout/DailyLayout.h"
#include "layout/GamePlayTemplate.h"
#include "layout/Links.h"
#include "layout/ScreenLayouts.h"
#include "layout/Sounds.h"
#include "layout/Widgets.h"

namespace layout {

using engine::Node;

namespace {

// The rewarded-video ad unit of this build, shared by its three offers. The desktop's stand-in videos
// accept any unit; a store build puts its own unit here.
constexpr const char* kRewardedVideoAdUnitId = "kestrune-desktop-rewarded-video";

Node& fullCanvas(Node& parent, const std::string& name) { return node(parent, name, {0, 0}, parent.world().root().size()); }

void setUpGameInfo(game::GameInfo& info) {
    using game::GameMode;
    // Every mode is offered; those whose own rules are still to come play by the classic ones.
    int index = 0;
    for (GameMode mode :
         {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE, GameMode::CHALLENGE, GameMode::DAILY})
        info.gameModesInfo.push_back({game::ModeName(mode), mode, index++, true});
    info.ReviewURL_Google = links::kReviewGoogle;
    info.moreGameURL.assign(links::kMoreGames.begin(), links::kMoreGames.end());
}

// The adapters of the outside services. A game-services platform not installed by the application is
// the local profile, whose leaderboard view is one of the screens.
void setUpServices(Node& globals, Node& screens) {
    engine::World& world = globals.world();
    auto& services = world.state<engine::OutsideServices>();
    if (!services.gameServices) services.gameServices = std::make_shared<engine::LocalGameServices>(world.prefs(), links::kLocalPlayer);
    if (auto* local = dynamic_cast<engine::LocalGameServices*>(services.gameServices.get())) {
        Node* view = &BuildLeaderboard(screens, *local);
        local->setViewOpener([view] { game::ExtentionMethods::Activate(*view); });
    }
    auto& gameServices = globals.add<game::GooglePlayManager>();
    gameServices.scoreLeaderboardId = links::kScoreLeaderboard;
    gameServices.levelLeaderboardId = links::kLevelLeaderboard;
    gameServices.dailyLeaderboardId = links::kDailyLeaderboard;
    globals.add<game::AnalyticsManager>().trackerApiKey = links::kTrackerApiKey;
}

// Loads "<dir>/<name>" or "<dir>/<name>.xml" as the text resource `name`; a missing file is skipped. Read
// with C's files: a run's first C++ file stream sets up its locale machinery, which in a browser is a
// noticeable share of the first frame's wait.
void loadTextResource(engine::World& world, const std::string& dir, const std::string& name) {
    for (const std::string& path : {dir + "/" + name, dir + "/" + name + ".xml"}) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) continue;
        std::string text;
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
        std::fclose(file);
        world.addText(name, std::move(text));
        return;
    }
}

void buildScreens(Node& screens, game::StackManager& stack) {
    stack.mainMenu = &BuildMainScreen(screens);
    stack.settingsScreen = &BuildSettings(screens);
    stack.settingsScreen->get<game::Settings>()->languageScreen = &BuildSelectLanguage(screens);
    stack.pauseScreen = &BuildPausedScreen(screens);
    stack.rescueScreen = &BuildRescue(screens);
    stack.gameOverScreen = &BuildGameOver(screens);
    stack.quitConfirmGameScreen = &BuildQuitConfirmGame(screens);
    stack.levelUpScreen = &BuildLevelUp(screens);
    stack.tipScreen = &BuildTipScreen(screens);
    stack.adsScreen = &BuildAdsScreen(screens);
    stack.rewardScreen = &BuildRewardScreen(screens);
    stack.dailyRewardScreen = &BuildDailyReward(screens);
    stack.reviewScreen = &BuildReview(screens);
    stack.tutorialCompleteScreen = &BuildTutorialComplete(screens);
    stack.moreGameScreen = &BuildMoreGame(screens);
    stack.shopScreen = &BuildShop(screens);
    stack.leaveConfirmGameScreen = &BuildLeaveConfirmGame(screens);
    if (auto* reward = stack.rewardScreen->get<game::RewardScreen>())
        stack.setRewardCoin = [reward](int coin) { reward->SetRewardCoin(coin); };
    if (auto* daily = stack.dailyRewardScreen->get<game::DailyReward>())
        stack.receiveDailyReward = [daily](float rate) { daily->ReceiveReward(rate); };
    stack.endGame = [&world = screens.world()] {
        if (game::GamePlay* play = game::GamePlay::Find(world)) play->OnGameOver();
    };
    BuildHelpPopup(screens);
    BuildStatistics(screens);
    BuildSelectMode(screens);
    BuildDailyCalendar(screens);
}

}  // namespace

// Each set is made by its function-local static, which hands it over to every other thread complete.
Preparation::Preparation(engine::JobRunner& jobs) : runner_(jobs) {
    if (runner_.concurrent())
        jobs_.push_back(runner_.start([] {
            Art::shared();
            return false;
        }));
}

void Preparation::start(bool composeSounds) {
    using Composing = Sounds::Composing;
    if (runner_.concurrent()) {
        Sounds::setComposing(composeSounds ? Composing::Now : Composing::Never);
        jobs_.push_back(runner_.start([] {
            Sounds::shared();
            return false;
        }));
        return;
    }
    Sounds::setComposing(composeSounds ? Composing::Later : Composing::Never);
    Art::deferPainting();
    // The music is wanted a second after start-up; a picture is painted when shown if its turn is later.
    jobs_.push_back(runner_.start([] { return Sounds::shared().composeNext(); }));
    jobs_.push_back(runner_.start([] { return Art::shared().paintNext(); }));
}

void Preparation::paintShown(const engine::World& world, const Art& art) {
    if (art.painted()) return;
    for (const engine::Image* image : world.root().getAllInChildren<engine::Image>())
        if (image->enabled && image->picture && image->picture->pixels.empty()) art.paint(*image->picture);
    for (const engine::ParticleEmitter* emitter : world.root().getAllInChildren<engine::ParticleEmitter>())
        if (emitter->picture && emitter->picture->pixels.empty()) art.paint(*emitter->picture);
}

void BuildScene(engine::World& world, const SceneOptions& options) {
    Node& canvas = world.root();
    themedImage(fullCanvas(canvas, "Background"), nullptr, palette::background);

    Node& screens = fullCanvas(canvas, "Screens");

    Node& globals = canvas.addChild("GameController");
    globals.add<game::GameController>().UICanvas = &screens;
    globals.add<game::InputManager>();
    setUpGameInfo(globals.add<game::GameInfo>());
    globals.add<game::CurrencyManager>();
    globals.add<game::ColourBlindMode>();
    globals.add<game::UIThemeManager>();
    globals.add<game::LocalizationManager>().LanguageList = {{"English", "en"}, {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", "ko"}};
    globals.add<game::BaseAdManager>().rewardedVideoAdUnitId = kRewardedVideoAdUnitId;
    globals.add<game::AdManager>();
    setUpServices(globals, screens);
    canvas.add<game::CanvasScaleSetter>();
    BuildAudio(canvas);

    auto& stack = canvas.addChild("StackManager").add<game::StackManager>();
    buildScreens(screens, stack);

    RegisterGamePlayTemplate(world);
    for (const char* name : {"BoardTemplate", "strings-en", "strings-ko", game::UIThemeManager::kDarkThemeResource,
                             game::UIThemeManager::kLightThemeResource})
        loadTextResource(world, options.resourceDir, name);

    // After "Screens": earned coins fly over every screen, and the fade covers them too.
    BuildCoinFly(canvas);
    // After "Screens", so the fade covers every screen, including the ones brought to the front.
    Node& loading = fullCanvas(canvas, "LoadingImage");
    stack.loadingImage = &loading.add<engine::Image>(nullptr, engine::Color::black());
    loading.setActive(false);

    // The overlay's figures change every frame while it shows.
    engine::Ref<Node> overlay(&BuildFrameRateOverlay(canvas, options.frameRateOverlay));
    world.drawEveryFrameWhile([overlay] {
        const engine::Text* figures = overlay ? overlay->get<engine::Text>() : nullptr;
        return figures && figures->enabled && overlay->activeInHierarchy();
    });
    world.awaken(canvas);
}

}  // namespace layout
