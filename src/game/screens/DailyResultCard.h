// DailyResultCard.h: the day's puzzle on the game-over screen: in place of the level, the par and the
// medal of the day's result (or that the game was a practice), and the text the share button sends
// after a day's game: the game's name, the date, the score, the par and the medal.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace game {

class DailyResultCard : public engine::Behaviour {
public:
    engine::Node* card = nullptr;       // shown after a day's game
    engine::Node* levelCard = nullptr;  // the other modes' level, hidden meanwhile
    engine::Text* txtPar = nullptr;
    engine::Text* txtMedal = nullptr;

    // Reads the game that has just ended (still there in the frame the screen opens).
    void onEnable() override;

    // The share text of the day's result, once the day has one; none after any other game.
    std::optional<std::string> ShareText() const;

private:
    std::string date_;  // the day of the game shown; empty after a game of another mode
};

}  // namespace game
