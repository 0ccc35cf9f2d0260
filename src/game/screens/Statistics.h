// Statistics.h: the statistics screen ("Statistics"): per mode, the games played, best and mean score,
// lines, areas and single-colour clears, the longest game in moves, and the last scores as bars with the
// best of them marked; a tab per mode chooses which mode shows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/GameTypes.h"
#include "game/score/GameStatistics.h"

namespace game {

class Statistics : public engine::Behaviour {
public:
    // The modes with a tab, in tab order, and each tab's face, lit for the mode shown.
    std::vector<GameMode> modes;
    std::vector<engine::Image*> modeTabs;
    engine::Color tabColor = engine::Color::white();
    engine::Color tabShownColor = engine::Color::white();

    engine::Text* txtPlayed = nullptr;
    engine::Text* txtBest = nullptr;
    engine::Text* txtMean = nullptr;
    engine::Text* txtLines = nullptr;
    engine::Text* txtAreas = nullptr;
    engine::Text* txtColourClears = nullptr;
    engine::Text* txtLongest = nullptr;

    // One bar per recent score, left to right: a body growing up from the plot's baseline, and a
    // round cap on top. The tallest bar is `plotHeight`; the best score's bar takes the best colour
    // and the mark (a crown with the score) above it.
    struct Bar {
        engine::Image* body = nullptr;
        engine::Image* cap = nullptr;
    };
    std::vector<Bar> scoreBars;
    float plotHeight = 200;
    float barBaseline = 0;  // local y of the bars' feet
    engine::Color barColor = engine::Color::white();
    engine::Color bestBarColor = engine::Color::white();
    engine::Node* bestMark = nullptr;
    engine::Text* txtBestMark = nullptr;
    engine::Node* meanLine = nullptr;    // across the plot at the mean score
    engine::Text* txtNoGames = nullptr;  // shown instead of the bars before the mode's first game
    float barGrowTime = 0.5f;

    void onEnable() override;  // reads every mode's figures afresh and shows the last mode played

    void OnModeButtonPressed(GameMode mode);
    void OnCloseButtonPressed();

    // The figures read at the opening, by mode name.
    const std::map<std::string, ModeStatistics>& figures() const { return figures_; }
    GameMode shownMode() const { return shown_; }

private:
    void Show(GameMode mode);
    void ShowBars(const ModeStatistics& stats);

    std::map<std::string, ModeStatistics> figures_;
    GameMode shown_ = GameMode::CLASSIC;
};

}  // namespace game
