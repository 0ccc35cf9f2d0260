// LeaderboardView.cpp: filling the tables and the day's result.
#include "game/screens/LeaderboardView.h"

#include "game/frame/ExtentionMethods.h"
#include "game/screens/DailyCalendar.h"
#include "game/settings/ButtonPress.h"

namespace game {

// Fills the score, level and daily boards from the local services, writes the day's result, and
// notes the revision those figures came from. update() compares that revision and runs the whole
// refresh again once it has moved.
void LeaderboardView::onEnable() {
    Fill(score);
    Fill(level);
    Fill(daily);
    DailyCalendar::ShowToday(world(), txtToday);
    if (services) shownRevision_ = services->revision();
}

void LeaderboardView::update() {
    if (services && services->revision() != shownRevision_) onEnable();
}

void LeaderboardView::Fill(Board& board) const {
    std::vector<engine::LeaderboardEntry> entries;
    if (services) entries = services->entries(board.leaderboardId);
    // Goes by the layout's rows: with 10 rows and 3 entries, rows 0 to 2 show ranks 1 to 3 and the
    // others are hidden. Without services all are hidden.
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
        Row& row = board.rows[i];
        bool shown = i < entries.size();
        if (row.node) row.node->setActive(shown);
        if (!shown) continue;
        if (row.rank) row.rank->text = std::to_string(i + 1);
        if (row.player) row.player->text = entries[i].player;
        if (row.value) row.value->text = std::to_string(entries[i].value);
    }
    if (board.empty) board.empty->setActive(entries.empty());
}

void LeaderboardView::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game
