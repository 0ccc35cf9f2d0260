// DailyGame.cpp: the day's puzzle's part of a game: its day and sources, its try, its par and its result.
#include "game/daily/DailyGame.h"

#include "game/GameTypes.h"
#include "game/StoredValues.h"
#include "game/economy/DailyResults.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/plan/DailyDeal.h"
#include "game/save/GameProgressManager.h"
#include "game/score/GameStatistics.h"
#include "game/services/GooglePlayManager.h"
#include "game/settings/LocalizedText.h"

namespace game {

namespace {

// Ties one game on screen to a calendar day. awake takes the date and installs that day's random
// streams, start settles whether the game counts or is practice and sets up the par's game, and
// update advances that until its score becomes the par. Finish stores the result once; Abandon
// goes through Finish, then records the statistics and any new best itself.
constexpr int kParDropsPerFrame = 3;

}  // namespace

void DailyGame::awake() {
    if (!RegisterInstance()) return;
    date = daily::DateText(world().platform().localNow());
    if (const std::optional<std::uint32_t> seed = daily::SeedOfDate(date)) GameRandom::UseGameStreams(world(), RandomStreams(*seed));
}

void DailyGame::start() {
    // A resumed game skips CountTry, so continuing is not taken for another try. For a new game,
    // or a saved one without a deal, a count of 1 gives the day's result and 2 or more gives
    // practice.
    const PreviousSessionData* saved = resumedGame ? resumedGame() : nullptr;
    if (saved && saved->deal) {
        date = saved->deal->date;
        practice = saved->deal->practice;
    } else {
        practice = daily::CountTry(world().prefs(), date) > 1;
    }
    if (practiceMark) practiceMark->setActive(practice);
    LocalizationExtention::SetTag(txtMode, "txt-daily-puzzle");
    // Seeded only after a resumed game has put its own date in place, so a game begun yesterday
    // gets yesterday's par. A date without a seed leaves parGame_ null and the text stays on its
    // preparing form.
    if (const std::optional<std::uint32_t> seed = daily::SeedOfDate(date))
        parGame_ = std::make_unique<daily::ParGame>(rules, *seed);
    ShowPar();
}

void DailyGame::update() {
    if (par || !parGame_) return;
    // About 60 drops a deal: a third of a second at 60 frames a second, each frame's share well under
    // its budget.
    for (int i = 0; i < kParDropsPerFrame; ++i)
        if (!parGame_->Step()) {
            par = parGame_->score();
            ShowPar();
            return;
        }
}

void DailyGame::onDestroy() { GameRandom::EndGameStreams(world()); }

void DailyGame::ShowPar() {
    if (par)
        LocalizationExtention::SetTag(txtPar, "txt-par", {{"{n}", std::to_string(*par)}});
    else
        LocalizationExtention::SetTag(txtPar, "txt-par-preparing");
}

void DailyGame::Finish(int score) {
    if (finished_ || practice) return;
    finished_ = true;
    if (!par && parGame_) {
        // Step returns false once the par's game has ended, so this holds the frame until the
        // score is final.
        while (parGame_->Step()) {
        }
        par = parGame_->score();
        ShowPar();
    }
    // A par that could not be worked out is stored as 0.
    daily::StoreResult(world().prefs(), date, {score, par.value_or(0)});
}

void DailyGame::Abandon() {
    if (finished_ || practice) return;
    const FinishedGame figures = figuresSoFar ? figuresSoFar() : FinishedGame{};
    // Sets finished_, so a second Abandon stops at the guard above and adds no second statistics
    // row.
    Finish(figures.score);
    const std::string mode = ModeName(GameMode::DAILY);
    RecordFinishedGame(world(), mode, figures);
    // A new best reaches the day's leaderboard as the game-over screen reports it.
    if (figures.score > StoredBestScore(world().prefs(), mode)) {
        world().prefs().setInt("BestScore_" + mode, figures.score);
        GooglePlayManager::Report(world(), RankType::SCORE, figures.score);
    }
    if (GameProgressManager* progress = GameProgressManager::Find(world())) progress->ClearProgress();
}

SavedDeal DailyGame::SaveDeal(const GameState& game) const {
    SavedDeal deal;
    deal.date = date;
    deal.practice = practice;
    deal.randomState = game.random.Text();
    deal.pool = game.containerPoolState;
    deal.poolBuilt = game.poolBuilt;
    deal.traysDealt = game.traysDealt;
    for (const ContainerState& slot : game.containerState) deal.shapeTypes.push_back(slot.ShapeBlockTypes);
    return deal;
}

bool DailyGame::KeepsRecords(engine::World& world) {
    // Without a DailyGame in the world, records are kept.
    const DailyGame* daily = Find(world);
    return !daily || !daily->practice;
}

}  // namespace game
