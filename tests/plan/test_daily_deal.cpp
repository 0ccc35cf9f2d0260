// The day's deal: the date's seed by the hash written in DailyDeal.h, worked out by hand for a table of
// dates, and the first tray each date deals, so that any change to the deal breaks this test; texts
// that are no date get no seed; the deal is the same whatever the player's level; the par is the tray
// strategy's score on it; and the months' lengths the dates are checked by.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/bot/BotRun.h"
#include "game/plan/DailyDeal.h"
#include "game/plan/DailyPar.h"

namespace {

struct DealtShape {
    int id;
    std::vector<int> classes;
    bool operator==(const DealtShape&) const = default;
};

std::vector<DealtShape> FirstTray(const std::string& date, int level) {
    bot::Options options;
    options.daily = date;
    const bot::Rules rules = bot::RulesFor(options);
    const bot::Game game(rules, *game::daily::SeedOfDate(date), level);
    std::vector<DealtShape> tray;
    for (const auto& shape : game.tray()) {
        DealtShape dealt{shape->shapeID, {}};
        for (game::BlockType t : shape->classes) dealt.classes.push_back(static_cast<int>(t));
        tray.push_back(dealt);
    }
    return tray;
}

void PrintTo(const DealtShape& s, std::ostream* out) {
    *out << "{" << s.id << ", {";
    for (int c : s.classes) *out << c << ",";
    *out << "}}";
}

TEST(DailyDeal, EachDateHasItsSeedAndItsFirstTray) {
    const struct {
        const char* date;
        std::uint32_t seed;
        std::vector<DealtShape> tray;
    } cases[] = {
        // Seeds worked out from the hash as DailyDeal.h writes it; trays as the game deals them.
        {"2026-01-01", 816680218u, {{21, {0, 1, 1, 0}}, {17, {1, 0, 1, 1, 2}}, {3, {1, 2}}}},
        {"2026-12-25", 694932985u, {{24, {2, 2, 2, 2}}, {14, {0, 1, 1}}, {6, {1, 1, 1, 1}}}},
        {"2026-12-26", 558699353u, {{5, {2, 1, 2}}, {18, {1, 2, 1, 0, 2}}, {10, {2, 0, 1, 0}}}},
        {"2027-02-28", 3071019681u, {{13, {1, 2, 2}}, {2, {0, 2}}, {31, {0, 0, 0, 0}}}},
        {"2028-02-29", 1729237185u, {{26, {0, 1, 2, 1}}, {12, {1, 1, 1}}, {30, {1, 0, 2, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(game::daily::SeedOfDate(c.date), c.seed);
        const std::vector<DealtShape> first = FirstTray(c.date, 1);
        EXPECT_EQ(first, c.tray);
        // Nothing of the player enters the deal: a player at level 30 gets the same tray.
        EXPECT_EQ(FirstTray(c.date, 30), first);
    }
}

// The par is what the bot's tray strategy scores on the day's deal, and another day deals another game.
TEST(DailyDeal, TheParIsTheTrayStrategysScoreOnTheDeal) {
    const game::TurnRules rules = bot::Rules::Classic().turn;
    for (const char* date : {"2026-12-25", "2026-12-26"}) {
        SCOPED_TRACE(date);
        bot::Options options;
        options.daily = date;
        bot::Strategy tray(bot::StrategyKind::Tray, 0);
        const bot::Game game = bot::PlayGame(bot::RulesFor(options), *game::daily::SeedOfDate(date), 1, tray);
        EXPECT_EQ(game.trays(), game::daily::kTrayCount);
        EXPECT_EQ(game::daily::Par(rules, date), game.score());
    }
    EXPECT_NE(game::daily::Par(rules, "2026-12-25"), game::daily::Par(rules, "2026-12-26"));
    EXPECT_FALSE(game::daily::Par(rules, "2026-12-32"));
}

TEST(DailyDeal, TextsThatAreNoDateHaveNoSeed) {
    for (const char* text : {"", "2026-1-01", "2026/01/01", "2026-01-1", "2026-00-10", "2026-13-01", "2026-04-31",
                             "2026-02-29", "2100-02-29", "20x6-01-01", "2026-01-01 ", " 2026-01-01", "2026-01-01T00"})
        EXPECT_FALSE(game::daily::SeedOfDate(text)) << '"' << text << '"';
    EXPECT_TRUE(game::daily::SeedOfDate("2000-02-29"));
    EXPECT_TRUE(game::daily::SeedOfDate("2026-12-31"));
}

}  // namespace

// The month lengths every date check and the calendar count on: the leap years of the Gregorian
// calendar, centuries included.
TEST(DailyDeal, MonthsHaveTheirGregorianLengths) {
    const struct {
        int year, month, days;
    } cases[] = {{2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29}, {1900, 2, 28},
                 {2000, 2, 29}, {2026, 4, 30}, {2026, 12, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(game::daily::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}
