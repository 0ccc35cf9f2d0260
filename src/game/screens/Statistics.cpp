// Statistics.cpp: reading the figures of every mode, the tab that shows one of them, and its score bars
// growing from the baseline.
#include "game/screens/Statistics.h"

#include <algorithm>
#include <cmath>

#include "engine/Tween.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/GameController.h"
#include "game/settings/ButtonPress.h"

namespace game {

namespace {

void Put(engine::Text* text, long long value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

void Statistics::onEnable() {
    figures_.clear();
    for (GameMode mode : modes) figures_[ModeName(mode)] = StoredStatistics(world(), ModeName(mode));
    // The mode last played, as the game-over screen that led here most likely showed it.
    const GameMode last = GameController::gameMode(world());
    Show(std::find(modes.begin(), modes.end(), last) != modes.end() || modes.empty() ? last : modes.front());
}

void Statistics::OnModeButtonPressed(GameMode mode) {
    if (!AcceptButtonPress(world())) return;
    Show(mode);
}

void Statistics::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

void Statistics::Show(GameMode mode) {
    shown_ = mode;
    for (std::size_t i = 0; i < modeTabs.size() && i < modes.size(); ++i)
        if (modeTabs[i]) modeTabs[i]->color = modes[i] == mode ? tabShownColor : tabColor;

    const ModeStatistics& stats = figures_[ModeName(mode)];
    Put(txtPlayed, stats.played);
    Put(txtBest, stats.best);
    Put(txtMean, std::llround(stats.Mean()));
    Put(txtLines, stats.lines);
    Put(txtAreas, stats.areas);
    Put(txtColourClears, stats.colourClears);
    Put(txtLongest, stats.longest);
    ShowBars(stats);
}

void Statistics::ShowBars(const ModeStatistics& stats) {
    const std::vector<int>& scores = stats.recent;
    if (txtNoGames) txtNoGames->node().setActive(scores.empty());
    // The newest scores sit at the right end, as a timeline reads.
    const std::size_t first = scoreBars.size() > scores.size() ? scoreBars.size() - scores.size() : 0;
    const int top = scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
    // The latest of equal best scores carries the mark.
    std::size_t bestBar = scoreBars.size();
    std::vector<float> heights(scoreBars.size(), 0.0f);
    for (std::size_t i = first; i < scoreBars.size(); ++i) {
        const int score = scores[scores.size() - (scoreBars.size() - i)];
        // Every game shows, a scoreless one as a stub.
        const float capSide = scoreBars[i].cap ? scoreBars[i].cap->node().size().x : 0.0f;
        heights[i] = std::max(top > 0 ? plotHeight * static_cast<float>(score) / static_cast<float>(top) : 0.0f, capSide);
        if (score == top) bestBar = i;
    }
    for (std::size_t i = 0; i < scoreBars.size(); ++i) {
        const Bar& bar = scoreBars[i];
        for (engine::Image* part : {bar.body, bar.cap})
            if (part) {
                part->node().setActive(i >= first);
                part->color = i == bestBar ? bestBarColor : barColor;
            }
    }
    if (bestMark) bestMark->setActive(false);
    if (meanLine) {
        meanLine->setActive(top > 0);
        // Older games than the plotted ones may lift the mean above the tallest bar.
        const float y = top > 0 ? std::min(plotHeight * static_cast<float>(stats.Mean() / top), plotHeight) : 0.0f;
        meanLine->setLocalPosition({meanLine->localPosition().x, barBaseline + y});
    }
    if (txtBestMark && bestBar < scoreBars.size()) txtBestMark->text = std::to_string(top);

    // The bars grow together from the baseline; the mark lands on the best one when they are done.
    auto place = [this, heights](float t) {
        for (std::size_t i = 0; i < scoreBars.size(); ++i) {
            const Bar& bar = scoreBars[i];
            if (!bar.body || !bar.cap) continue;
            const float capSide = bar.cap->node().size().x;
            const float h = std::max(heights[i] * t, capSide);
            engine::Node& body = bar.body->node();
            body.setSize({body.size().x, h - capSide / 2});
            body.setLocalPosition({body.localPosition().x, barBaseline + (h - capSide / 2) / 2});
            bar.cap->node().setLocalPosition({body.localPosition().x, barBaseline + h - capSide / 2});
        }
    };
    engine::tween::kill(node());
    place(0.0f);
    engine::Node* mark = bestMark;
    const float markX = bestBar < scoreBars.size() && scoreBars[bestBar].body ? scoreBars[bestBar].body->node().localPosition().x : 0;
    const float markY = bestBar < scoreBars.size() ? barBaseline + heights[bestBar] : 0;
    const bool marked = bestBar < scoreBars.size();
    engine::tween::value(node(), 0.0f, 1.0f, barGrowTime, place).ease(engine::Ease::OutCubic).onComplete([mark, markX, markY, marked] {
        if (!mark || !marked) return;
        mark->setLocalPosition({markX, markY + mark->size().y / 2});
        mark->setActive(true);
    });
}

}  // namespace game
