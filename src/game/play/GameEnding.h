// GameEnding.h: the one owner of how a game ends. It decides whether an ending the rules found gets
// the rescue offer or ends the game, keeps one offer up at a time, holds the offer and the end back
// while the level-up's window is open, and remembers why the game is ending. The screens that show
// the offer and the level-up report when they open and close; they keep no flag of their own.
#pragma once

#include <optional>

#include "game/GameTypes.h"

namespace game {

class GameEnding {
public:
    enum class Verdict {
        Held,      // an offer is up already (its answer brings this ending back) or the game is ending
        Rescue,    // the rescue offer is made for this reason
        GameOver,  // no rescue: the game ends
    };

    // An ending for `reason` was found; `offersRescue` is the rescue rule's answer for it. The reason
    // is kept for an ending without an offer too, so that the game tells what ended it.
    Verdict Decide(GameOverReason reason, bool offersRescue);
    // The offer was answered, or its screen is gone: the next ending is decided afresh.
    void OfferClosed() { offerUp_ = false; }
    bool OfferUp() const { return offerUp_; }

    // The level-up's window: from the start of its sequence until its screen is hidden.
    void LevelUpOpened() { levelUp_ = true; }
    void LevelUpClosed() { levelUp_ = false; }
    // Whether the rescue offer and the end of the game still wait for the level-up.
    bool LevelUpShowing() const { return levelUp_; }

    // The end of the game begins; false when it has begun already (it runs once).
    bool BeginEnd();

    // Why the game is ending, as last decided; none before any ending.
    std::optional<GameOverReason> reason() const { return reason_; }

private:
    std::optional<GameOverReason> reason_;
    bool offerUp_ = false;  // from the decision until the offer is answered or its screen is hidden
    bool levelUp_ = false;
    bool ending_ = false;
};

}  // namespace game
