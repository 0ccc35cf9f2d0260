// DailyResultCard.cpp: the day's result on the game-over screen and its share text.
#include "game/screens/DailyResultCard.h"

#include "engine/World.h"
#include "game/daily/DailyGame.h"
#include "game/economy/DailyResults.h"
#include "game/settings/LocalizationManager.h"
#include "game/settings/LocalizedText.h"

namespace game {

// On opening, DailyGame::Find decides between the day's card and the level card, and the day is
// kept in date_. ShareText works later from date_ and the stored result alone, so it no longer
// needs the game, only that onEnable has run.
void DailyResultCard::onEnable() {
    const DailyGame* daily = DailyGame::Find(world());
    date_ = daily ? daily->date : std::string();
    if (card) card->setActive(daily != nullptr);
    if (levelCard) levelCard->setActive(daily == nullptr);
    if (!daily) return;
    const std::optional<daily::DayResult> result = daily::StoredResult(world().prefs(), date_);
    // The par stored with the result goes first; without a result the game's own par is shown, or
    // 0 if it has none.
    const int par = result ? result->par : daily->par.value_or(0);
    LocalizationExtention::SetTag(txtPar, "txt-par", {{"{n}", std::to_string(par)}});
    // A practice is labelled as such even when the day has a stored result. The test for a missing
    // result also keeps result->medal() from being reached without one.
    LocalizationExtention::SetTag(txtMedal, daily->practice || !result ? "txt-practice" : daily::MedalTag(result->medal()));
}

std::optional<std::string> DailyResultCard::ShareText() const {
    // An empty date_ means that the last opening followed another mode's game.
    if (date_.empty()) return std::nullopt;
    const std::optional<daily::DayResult> result = daily::StoredResult(world().prefs(), date_);
    if (!result) return std::nullopt;
    engine::World& world = this->world();
    return LocalizationManager::TextFor(world, "txt-daily-share",
                                        {{"{date}", date_},
                                         {"{score}", std::to_string(result->score)},
                                         {"{par}", std::to_string(result->par)},
                                         {"{medal}", LocalizationManager::TextFor(world, daily::MedalTag(result->medal()))}});
}

}  // namespace game
