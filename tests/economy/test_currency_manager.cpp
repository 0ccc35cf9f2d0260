// The coin balance: adding, paying, what is stored and announced, and what is refused.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "Harness.h"
#include "game/economy/CurrencyManager.h"

using game::CurrencyManager;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// The stored value has to be set before the harness is built, because the game reads its balance
// from that store.
Harness WithBalance(int balance) {
    HarnessOptions options;
    options.intPrefs = {{"coinBalance", balance}};
    return Harness(options);
}

}  // namespace

TEST(CurrencyManager, ReadsTheStoredBalanceAndDefaultsToZero) {
    Harness fresh;
    EXPECT_EQ(CurrencyManager::Instance(fresh.world).GetCoinBalance(), 0);
    Harness h = WithBalance(240);
    EXPECT_EQ(CurrencyManager::Instance(h.world).GetCoinBalance(), 240);
}

TEST(CurrencyManager, ChangesAreStoredAndAnnouncedOrRefusedWhole) {
    enum Op { Add, Deduct };
    struct Case {
        const char* what;
        int balance;
        Op op;
        int amount;
        bool result;  // deductBalance's answer (ignored for Add)
        int after;
        bool announced;
    };
    // An amount of zero or less changes nothing and is not announced. Adding past the top stops at
    // INT_MAX: INT_MAX - 10 plus 100 gives INT_MAX, not a wrapped negative. Paying is all or
    // nothing: 29 coins against a price of 30 returns false and leaves the 29.
    const Case cases[] = {
        {"add", 100, Add, 30, true, 130, true},
        {"add nothing", 100, Add, 0, true, 100, false},
        {"add negative", 100, Add, -50, true, 100, false},
        {"add past the top", INT_MAX - 10, Add, 100, true, INT_MAX, true},
        {"pay exactly", 30, Deduct, 30, true, 0, true},
        {"pay short", 29, Deduct, 30, false, 29, false},
        {"pay part", 500, Deduct, 100, true, 400, true},
        {"pay negative", 10, Deduct, -100, false, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h = WithBalance(c.balance);
        CurrencyManager& coins = CurrencyManager::Instance(h.world);
        // Keeps every announcement as a pair of old and new balance, so the comparison below also
        // fails on a second event for one change.
        std::vector<std::pair<int, int>> events;
        coins.OnCoinBalanceUpdated.subscribe(&events, [&](int prev, int now) { events.emplace_back(prev, now); });

        if (c.op == Add)
            coins.AddCoinBalance(c.amount);
        else
            EXPECT_EQ(coins.deductBalance(c.amount), c.result);

        EXPECT_EQ(coins.GetCoinBalance(), c.after);
        // Read from the store and not from the manager, so a change kept only in memory would
        // fail. A missing key would give -1, which no case expects.
        EXPECT_EQ(h.prefs.getInt("coinBalance", -1), c.after);
        // The event carries the balance reached, not the amount asked for: adding 100 at INT_MAX -
        // 10 announces INT_MAX.
        if (c.announced)
            EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{c.balance, c.after}}));
        else
            EXPECT_TRUE(events.empty());
    }
}

TEST(CurrencyManager, AnUnusableStoredBalanceReadsAsZeroAndGrowsWithoutOverflow) {
    // A negative number, a text that is no number, and a number too large for a 32-bit int. They
    // go in as text because an int preference could not hold the last two.
    for (const char* stored : {"-5", "abc", "99999999999"}) {
        SCOPED_TRACE(stored);
        HarnessOptions options;
        options.textPrefs = {{"coinBalance", stored}};
        Harness h(options);
        CurrencyManager& coins = CurrencyManager::Instance(h.world);
        EXPECT_EQ(coins.GetCoinBalance(), 0);
        EXPECT_TRUE(h.platform.logged(engine::LogLevel::Warning, "coinBalance"));
        coins.AddCoinBalance(5);  // what a level-up pays
        // Adding starts from the 0 that was read, not from the stored text: with -5 stored, 5 more
        // gives 5 and not 0. The sum then replaces the unusable value in the store.
        EXPECT_EQ(coins.GetCoinBalance(), 5);
        EXPECT_EQ(h.prefs.getInt("coinBalance", -1), 5);
    }

    // The field is public: whatever it holds, adding to it stays defined and never wraps.
    Harness h;
    CurrencyManager& coins = CurrencyManager::Instance(h.world);
    // The lowest balance with the largest amount: the true sum is -1 and fits an int, but working
    // out the room left as INT_MAX - INT_MIN would itself overflow.
    coins.coinBalance = INT_MIN;
    coins.AddCoinBalance(INT_MAX);
    EXPECT_EQ(coins.GetCoinBalance(), -1);
}
