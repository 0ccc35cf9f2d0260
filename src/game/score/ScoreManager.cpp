// ScoreManager.cpp: the score, experience and level shown from the game's state, level-ups with their
// coins and announcement, the level displays, the score's count-up and the centre and position pop-ups.
#include "game/score/ScoreManager.h"

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/GameTypes.h"
#include "game/StoredValues.h"
#include "game/core/LevelTable.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/GameController.h"
#include "game/frame/GraphicFade.h"
#include "game/settings/AudioManager.h"

namespace game {

namespace {

constexpr int kColourPopup = 1;  // the pop-up kind of a clear by the colour rule, with its own sound

constexpr engine::Vec2 kCentrePopupStartScale{0.7f, 0.9f};
constexpr float kCentrePopupGrowTime = 1.0f;
// Both the hold and the growth start when the pop-up appears. It fades from 1.0 to 1.5 seconds,
// and the rise lasts the same 1.5.
constexpr float kCentrePopupHoldTime = 1.0f;
constexpr float kCentrePopupFadeTime = 0.5f;
constexpr float kCentrePopupRise = 48.0f;  // drifts up over its whole showing, so that it flies rather than sits

constexpr float kPositionPopupTime = 0.75f;  // fading in and rising, then fading out
constexpr float kPositionPopupRise = 38.4f;

std::string PlusPoints(int points) { return "+" + std::to_string(points); }

}  // namespace

void ScoreManager::awake() {
    // An instance that is not registered stops here and leaves its displays untouched.
    if (!RegisterInstance()) return;
    const std::string mode = ModeName(GameController::gameMode(world()));
    Level = StoredLevel(world().prefs(), mode);
    // Set before UpdateLevelText, which also draws the experience bar from it; the game's own
    // value arrives with Show or ShowTurn.
    exp = 0;
    UpdateLevelText();
    ShowScore(Score);
    bestScore = StoredBestScore(world().prefs(), mode);
    if (txtBestScore) txtBestScore->text = std::to_string(bestScore);
}

std::string ScoreManager::LevelKey() const { return std::string("Level_") + ModeName(GameController::gameMode(world())); }

void ScoreManager::ShowScore(int value) {
    if (txtScore) txtScore->text = std::to_string(value);
}

// --- points ---

void ScoreManager::ShowTurn(const GameState& state, const TurnEvents& events) {
    if (events.points > 0) {
        const int prev = Score;
        // Score takes the final value at once and only the display counts up, so the next turn
        // starts from the true score even while digits are still running.
        Score = state.score;
        startCoroutine(SetScore(prev, Score));
    }
    Level = state.progress.level;
    exp = state.progress.exp;
    // The new level is stored and shown before the event is raised, so listeners find both up to
    // date.
    if (events.levelledUp) {
        CurrencyManager::Instance(world()).AddCoinBalance(events.coins);
        AudioManager::Instance(world()).PlayLevelUpSound();
        world().prefs().setInt(LevelKey(), Level);
        UpdateLevelText();
        OnLevelGained.raise(Level);
    }
    ShowExp();
}

// Sets the displays to a state at once, without the coins, sound, stored level or event of a
// level-up in ShowTurn. Raising the generation makes any count-up still running stop when it next
// wakes.
void ScoreManager::Show(const GameState& state) {
    ++scoreGeneration_;
    Score = state.score;
    ShowScore(Score);
    if (Level != state.progress.level) {
        Level = state.progress.level;
        UpdateLevelText();
    }
    exp = state.progress.exp;
    ShowExp();
}

engine::Task ScoreManager::SetScore(int prevScore, int currentScore) {
    // Remembers the generation at the start. If this is 4 and Show raises it to 5 during a wait,
    // the count-up ends without writing its older value.
    const unsigned generation = scoreGeneration_;
    const std::vector<int> steps = CountUpSteps(prevScore, currentScore);
    for (int value : steps) {
        co_await engine::wait(kCountUpStepTime);
        // A score set at once (an undo) in the meantime is what the display must end on.
        if (generation != scoreGeneration_) co_return;
        ShowScore(value);
    }
    // Ends on the exact score whatever the steps were, even if there were none.
    ShowScore(currentScore);
}

// --- experience and level ---

void ScoreManager::ShowExp() {
    // The last level gathers nothing, and its bar stays full.
    const LevelInfo info = LevelInfoOf(Level);
    const int shown = Level == Const::LEVEL_MAX ? info.requirement : exp;
    // Both sides are cast because integer division would give 0 for every unfinished level; 30 of
    // 120 fills 0.25 of the bar.
    if (imgExp) imgExp->fillAmount = static_cast<float>(shown) / static_cast<float>(info.requirement);
    if (txtExp) txtExp->text = std::to_string(shown) + "/" + std::to_string(info.requirement);
}

// Also redraws the experience, because the requirement it is measured against changes with the
// level.
void ScoreManager::UpdateLevelText() {
    const bool last = Level == Const::LEVEL_MAX;
    const LevelInfo info = LevelInfoOf(Level);
    if (txtCurrentLevel) txtCurrentLevel->text = std::to_string(Level);
    if (txtNextLevel) txtNextLevel->text = last ? "-" : std::to_string(Level + 1);
    if (imgExp) imgExp->color = info.tint;
    ShowExp();
}

// --- pop-ups ---

void ScoreManager::ShowCentrePopup(int points, int scoreIndex) {
    // Recorded before the check for the pop-up's node, so the record and the sound do not depend
    // on that node being set.
    lastPopup = {true, "centre", scoreIndex, PlusPoints(points), {}};
    AudioManager::Instance(world()).PlaySound(scoreIndex == kColourPopup ? scoreClip2 : scoreClip);
    if (!scoreActionObj) return;

    engine::Node& popup = *scoreActionObj;
    // Stops the tweens of an earlier showing first; its pending fade would otherwise hide the new
    // pop-up partway.
    KillTweensBelow(popup);
    // Shows the one image whose position equals scoreIndex; an index outside the list hides them
    // all.
    for (std::size_t i = 0; i < scoreActionImgs.size(); ++i)
        if (scoreActionImgs[i]) scoreActionImgs[i]->setActive(static_cast<int>(i) == scoreIndex);
    if (scoreActionTxt) scoreActionTxt->text = lastPopup.text;
    // The previous showing faded the graphics to 0, so they must be made opaque again.
    SetGraphicsAlpha(popup, 1.0f);
    popup.setActive(true);

    popup.setLocalScale(kCentrePopupStartScale);
    engine::tween::scale(popup, 1.0f, kCentrePopupGrowTime).ease(engine::Ease::OutElastic);
    // The resting place is taken once, before the first rise. Reading it at each showing would
    // start a repeated pop-up from wherever the last one had drifted, and it would climb further
    // each time.
    if (!centrePopupHome_) centrePopupHome_ = popup.localPosition();
    popup.setLocalPosition(*centrePopupHome_);
    engine::tween::moveY(popup, centrePopupHome_->y + kCentrePopupRise, kCentrePopupHoldTime + kCentrePopupFadeTime)
        .ease(engine::Ease::OutCubic);
    // The callback runs after the fade, when the node may be gone, so it holds a Ref and tests it.
    engine::Ref<engine::Node> shown(&popup);
    FadeGraphics(popup, 0.0f, kCentrePopupFadeTime, kCentrePopupHoldTime, [shown] {
        if (shown) shown->setActive(false);
    });
}

void ScoreManager::ShowPositionPopup(int points, engine::Vec2 pos) {
    lastPopup = {true, "position", -1, PlusPoints(points), pos};
    if (!scoreTxt) return;

    engine::Node& popup = scoreTxt->node();
    KillTweensBelow(popup);
    scoreTxt->text = lastPopup.text;
    // Must come before the rise below, whose target is worked out from the local position this
    // sets.
    popup.setWorldPosition(pos);
    SetGraphicsAlpha(popup, 0.0f);
    popup.setActive(true);

    FadeGraphics(popup, 1.0f, kPositionPopupTime, 0.0f, nullptr);
    engine::tween::moveY(popup, popup.localPosition().y + kPositionPopupRise, kPositionPopupTime)
        .ease(engine::Ease::InOutBack);
    engine::Ref<engine::Node> shown(&popup);
    // Starts after a delay as long as the fade-in, so the pop-up is opaque at 0.75 seconds and
    // hidden at 1.5.
    FadeGraphics(popup, 0.0f, kPositionPopupTime, kPositionPopupTime, [shown] {
        if (shown) shown->setActive(false);
    });
}

}  // namespace game
