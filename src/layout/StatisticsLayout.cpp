// StatisticsLayout.cpp: the statistics screen: a tab per mode, the figures on dark cards, and the plot of
// the last scores, its bars in the colour of the blocks and the best one in gold under a crown.
#include <cctype>
#include <iterator>
#include <string>

#include "engine/Image.h"
#include "game/frame/ScreenTable.h"
#include "game/settings/LocalizedText.h"
#include "game/score/GameStatistics.h"
#include "game/screens/Statistics.h"
#include "layout/Art.h"
#include "layout/ScreenLayouts.h"
#include "layout/Widgets.h"
#include "layout/WindowParts.h"

namespace layout {

using engine::Color;
using engine::Node;
using engine::Vec2;
using game::Screen;
using game::ScreenName;

namespace {

constexpr float kWindowWidth = 660;
constexpr Vec2 kTab{118, 64};
constexpr float kTabSpacing = kTab.x + space::kS;
constexpr Vec2 kCard{190, 120};
constexpr float kCardSpacing = kCard.x + space::kM;
constexpr Vec2 kPlotPanel{600, 400};
constexpr float kPlotWidth = 540;
constexpr float kPlotHeight = 240;
constexpr float kBarWidth = 8;
// The blue of the second colour class, as the blocks are drawn.
constexpr Color kBarColor = palette::blockClasses[1];

engine::Text& boldLabel(Node& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
                        const Tone& tone) {
    auto& t = *label(parent, name, text, pos, size, fontSize, tone).get<engine::Text>();
    t.bold = true;
    return t;
}

// A caption above a number on a card.
engine::Text& figureCard(Node& parent, const std::string& name, const std::string& caption, Vec2 pos, Vec2 size = kCard) {
    Node& card = panel(parent, name, pos, size, palette::card);
    label(card, "Caption", caption, {0, 30}, {size.x - 16, 40}, type::kTag, palette::muted);
    return boldLabel(card, "Value", "0", {0, -18}, {size.x - 16, 60}, type::kLead, palette::text);
}

void tabs(Node& window, game::Statistics& stats, float y) {
    const game::GameMode modes[] = {game::GameMode::CLASSIC, game::GameMode::TIMED, game::GameMode::BLAST,
                                    game::GameMode::ADVANCE, game::GameMode::CHALLENGE};
    // The screen colours its tabs to show the mode on view, so the theme leaves them alone.
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        const game::GameMode mode = modes[i];
        std::string name = game::ModeName(mode);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Node& tab = textButton(window, "btn-stats-" + name, "txt-" + name,
                               {(static_cast<float>(i) - 2) * kTabSpacing, y}, kTab, Fixed(palette::muted.color),
                               [&stats, mode] { stats.OnModeButtonPressed(mode); });
        stats.modes.push_back(mode);
        stats.modeTabs.push_back(tab.get<engine::Image>());
        // The longest mode name must fit its tab, clear of its rounded ends.
        tab.find("Caption")->get<engine::Text>()->fontSize = 17;
    }
    stats.tabColor = palette::muted.color;
    stats.tabShownColor = palette::secondary.color;
}

void plot(Node& window, game::Statistics& stats, float y) {
    Node& frame = panel(window, "Plot", {0, y}, kPlotPanel, palette::card);
    label(frame, "Caption", "txt-last-scores", {0, kPlotPanel.y / 2 - 36}, {kPlotPanel.x - 40, 40}, type::kSmall, palette::muted)
        .get<game::LocalizedText>()
        ->replacers = {{"{n}", std::to_string(game::ModeStatistics::kRecentScores)}};
    const float baseline = -kPlotPanel.y / 2 + 40;
    themedImage(node(frame, "Baseline", {0, baseline - 3}, {kPlotWidth + 16, 4}), nullptr, palette::background);
    // Behind the bars: the mean of every game of the mode, with its word at the left end.
    Node& mean = node(frame, "MeanLine", {0, baseline}, {kPlotWidth + 16, 2});
    themedImage(mean, nullptr, palette::muted.withAlpha(0.6f));
    label(mean, "Caption", "txt-mean", {-kPlotWidth / 2 + 24, 14}, {80, 24}, type::kTag, palette::muted);
    mean.setActive(false);
    stats.meanLine = &mean;

    const std::size_t count = game::ModeStatistics::kRecentScores;
    const float pitch = kPlotWidth / static_cast<float>(count);
    // The bars are coloured by the screen, the best one apart.
    for (std::size_t i = 0; i < count; ++i) {
        const float x = -kPlotWidth / 2 + pitch * (static_cast<float>(i) + 0.5f);
        Node& body = node(frame, "Bar-" + std::to_string(i), {x, baseline}, {kBarWidth, 0});
        Node& cap = node(frame, "Cap-" + std::to_string(i), {x, baseline}, {kBarWidth, kBarWidth});
        stats.scoreBars.push_back({&body.add<engine::Image>(nullptr, kBarColor),
                                   &cap.add<engine::Image>(&Art::shared().get("circle"), kBarColor)});
    }
    stats.plotHeight = kPlotHeight;
    stats.barBaseline = baseline;
    stats.barColor = kBarColor;
    stats.bestBarColor = palette::accent.color;

    // Above the best bar: its score on a crown.
    Node& mark = node(frame, "BestMark", {0, 0}, {90, 64});
    themedImage(mark.addChild("Crown"), &Art::shared().get("icon-crown"), palette::accent);
    mark.find("Crown")->setSize({40, 40});
    mark.find("Crown")->setLocalPosition({0, -8});
    stats.txtBestMark = &boldLabel(mark, "Score", "0", {0, 24}, {140, 30}, type::kSmall, palette::accent);
    mark.setActive(false);
    stats.bestMark = &mark;

    stats.txtNoGames = &boldLabel(frame, "NoGames", "txt-no-games-yet", {0, 0}, {kPlotPanel.x - 40, 60}, type::kBody, palette::muted);
}

}  // namespace

Node& BuildStatistics(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::Statistics), {kWindowWidth, 0});
    Node& root = *window.parent();
    auto& stats = root.add<game::Statistics>();
    windowTitle(window, "txt-statistics");
    closeButton(window, [&stats] { stats.OnCloseButtonPressed(); });
    Column column = underTitle(window);
    tabs(window, stats, column.next(kTab.y, space::kL));

    const float left = -kCardSpacing, right = kCardSpacing;
    const float firstRow = column.next(kCard.y, space::kL);
    stats.txtPlayed = &figureCard(window, "Played", "txt-played", {left, firstRow});
    stats.txtBest = &figureCard(window, "Best", "txt-best", {0, firstRow});
    stats.txtMean = &figureCard(window, "Mean", "txt-mean", {right, firstRow});
    const float secondRow = column.next(kCard.y, space::kM);
    stats.txtLines = &figureCard(window, "Lines", "txt-lines", {left, secondRow});
    stats.txtAreas = &figureCard(window, "Areas", "txt-areas", {0, secondRow});
    stats.txtColourClears = &figureCard(window, "ColourClears", "txt-one-colour", {right, secondRow});
    stats.txtLongest = &figureCard(window, "Longest", "txt-longest-game-moves", {0, column.next(kCard.y, space::kM)},
                                   {2 * kCardSpacing + kCard.x, kCard.y});
    plot(window, stats, column.next(kPlotPanel.y, space::kL));
    fitToColumn(window, column);
    return root;
}

}  // namespace layout
