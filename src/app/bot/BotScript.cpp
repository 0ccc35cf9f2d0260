// BotScript.cpp: writing the driver script of the bot's games.
#include "app/bot/BotScript.h"

#include <algorithm>
#include <cmath>

namespace bot {

namespace {

// Time for the shapes to slide into their slots and for a clear to break its cells one by one (a
// cell each 0.02 s, which the driver's 60 frames a second stretch to two frames).
constexpr double kSettleTime = 0.5;
constexpr double kBreakTimePerCell = 2.0 / 60.0 + 0.005;
// The level-up screen opens after a second and takes a tap once its banner has shown for 1.5 s.
constexpr double kLevelUpTapAfter = 3.0;
constexpr double kScreenCloseTime = 0.5;
// The game-over screen shows its new best for a while before its buttons; then the replay fades.
constexpr double kGameOverShowTime = 4.0;
constexpr double kScreenFadeTime = 1.5;
// A game without a move offers a rescue (its sound, then its alert) before the rescue screen opens; the
// bot's games end there, so it declines.
constexpr double kRescueOfferTime = 2.5;
constexpr double kEndingTime = 1.0;

std::string Seconds(double s) {
    std::string text = std::to_string(std::ceil(s * 100.0) / 100.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

ScriptWriter::ScriptWriter(std::ostream& out, std::string modeName) : out_(out), mode_(std::move(modeName)) {}

void ScriptWriter::BeginGame(int index, int count, std::uint32_t seed, StrategyKind strategy, int startLevel) {
    out_ << "# game " << index + 1 << " of " << count << ": seed " << seed << ", " << StrategyName(strategy)
         << ", from level " << startLevel << "\n";
    if (started_) out_ << "wait " << Seconds(kGameOverShowTime) << "\n";
    // The level is stored between games and the best score decides the new-best celebration: both are
    // set as the bot starts its games. The bot counts as having rated the game, or the rating request
    // would cover the board after every fifth level.
    out_ << "seed " << seed << "\n"
         << "pref set isFirstGame 1\n"
         // Today's daily reward is taken, so that its screen does not cover the menu.
         << "pref set LoginTime 2026-01-01 08:00:00\npref set DailyRewardIndex 0\n"
         << "pref set DailyRewardReceive True,False,False,False,False\n"
         << "pref set isReview 1\n"
         << "pref set Level_" << mode_ << " " << startLevel << "\n"
         << "pref del BestScore_" << mode_ << "\n";
    out_ << (started_ ? "tap GameOver/btn-replay\n" : "tap MainScreen/btn-play\n");
    out_ << "wait " << Seconds(kScreenFadeTime) << "\ndump\n";
    started_ = true;
}

void ScriptWriter::Drop(const Choice& choice, const Game& after) {
    out_ << "drop " << choice.slot << " " << choice.anchor.row << " " << choice.anchor.column << "  # score "
         << after.score() << ", level " << after.level() << ", exp " << after.exp() << "\n";
    const double breaking = kBreakTimePerCell * static_cast<double>(choice.outcome.breaking.size());
    if (after.over()) {
        // No shape fits any more and the rescue offer begins as the tray refills, which a clear delays;
        // declined, the game-over fade follows. Dump frame by frame until the game-play screen is gone:
        // the last dump with a game is the board the game ended on.
        out_ << "# no shape fits: the rescue is declined and the game ends\n";
        const int offerFrames = static_cast<int>(std::ceil((breaking + kRescueOfferTime) * 60.0));
        for (int i = 0; i < offerFrames; ++i) out_ << "frames 1\ndump\n";
        out_ << "tap Rescue/btn-close\n";
        for (int i = 0; i < static_cast<int>(kEndingTime * 60.0); ++i) out_ << "frames 1\ndump\n";
        return;
    }
    double settle = kSettleTime + breaking;
    if (after.levelledUp()) settle = std::max(settle, kLevelUpTapAfter);
    out_ << "wait " << Seconds(settle) << "\n";
    if (after.levelledUp()) out_ << "tap LevelUp/btn-close\nwait " << Seconds(kScreenCloseTime) << "\n";
    out_ << "dump\n";
}

}  // namespace bot
