// LeaderboardView.h: the desktop's view of the leaderboards ("Leaderboard"): the best scores, the highest
// levels and the daily puzzle's results of the local profile's tables, best first, and beside the daily
// puzzle's table the player's result of the day; refreshed whenever it opens.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/LocalGameServices.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace game {

class LeaderboardView : public engine::Behaviour {
public:
    struct Row {
        engine::Node* node = nullptr;
        engine::Text* rank = nullptr;
        engine::Text* player = nullptr;
        engine::Text* value = nullptr;
    };
    struct Board {
        std::string leaderboardId;
        std::vector<Row> rows;
        engine::Node* empty = nullptr;  // shown while the board has no entry
    };

    const engine::LocalGameServices* services = nullptr;
    Board score, level, daily;
    engine::Text* txtToday = nullptr;  // the day's result, or that the day's game is still to play

    void onEnable() override;
    void update() override;  // the sign-in opens the view before its reports have landed
    void OnCloseButtonPressed();

private:
    void Fill(Board& board) const;
    std::uint64_t shownRevision_ = 0;
};

}  // namespace game
