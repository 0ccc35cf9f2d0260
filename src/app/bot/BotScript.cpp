// BotScript.cpp: writing the driver script of the bot's games.
#include "app/bot/BotScript.h"

#include "game/screens/SelectMode.h"

namespace bot {

ScriptWriter::ScriptWriter(std::ostream& out, game::GameMode mode) : out_(out), mode_(mode) {}

void ScriptWriter::BeginGame(int index, int count, std::uint32_t seed, StrategyKind strategy, int startLevel) {
    out_ << "# game " << index + 1 << " of " << count << ": seed " << seed << ", " << StrategyName(strategy)
         << ", from level " << startLevel << "\n";
    // The level is stored between games and the best score decides the new-best celebration: both are
    // set as the bot starts its games. The bot counts as having rated the game, or the rating request
    // would cover the board after every fifth level.
    out_ << "seed " << seed << "\n"
         << "pref set isFirstGame 1\n"
         // Today's daily reward is taken, so that its screen does not cover the menu.
         << "pref set LoginTime 2026-01-01 08:00:00\npref set DailyRewardIndex 0\n"
         << "pref set DailyRewardReceive True,False,False,False,False\n"
         << "pref set isReview 1\n"
         << "pref set Level_" << game::ModeName(mode_) << " " << startLevel << "\n"
         << "pref del BestScore_" << game::ModeName(mode_) << "\n";
    // The replay button starts the mode of the game that ended; the first game starts from the menu.
    if (started_)
        out_ << "tap GameOver/btn-replay\n";
    else if (mode_ == game::GameMode::CLASSIC)
        out_ << "tap MainScreen/btn-play\n";
    else
        out_ << "tap MainScreen/btn-modes\nsettle\ntap SelectMode/" << game::SelectMode::ButtonName(mode_) << "\n";
    out_ << "settle\ndump\n";
    started_ = true;
}

void ScriptWriter::Drop(const Choice& choice, const Game& after) {
    out_ << "drop " << choice.slot << " " << choice.anchor.row << " " << choice.anchor.column << "  # score "
         << after.score() << ", level " << after.level() << ", exp " << after.exp() << "\n";
    // The game plays the drop out (the clear, the tray's refill, a level-up or the rescue offer opening)
    // before the dump shows it.
    out_ << "settle\n";
    if (after.over()) {
        // No shape fits any more: the rescue screen is open over the board the game ended on. Declined,
        // the game-over screen follows.
        out_ << "# no shape fits: the rescue is declined and the game ends\n"
             << "dump\ntap Rescue/btn-close\nsettle\ndump\n";
        return;
    }
    if (after.levelledUp()) out_ << "tap LevelUp/btn-close\nsettle\n";
    out_ << "dump\n";
}

}  // namespace bot
