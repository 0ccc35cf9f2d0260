// The coin counter: the balance when shown, the count-up to a new one, and no listening while hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Text.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"

using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// One step is as long as one jump of the count-up, so five steps, 0.2 s, cover a whole count and
// each text in between can be read.
constexpr float kStep = 0.04f;

// The balance is in the store before the harness starts, so the menu counter's first text already
// shows it and no count-up runs.
Harness WithBalance(int balance) {
    HarnessOptions options;
    options.intPrefs = {{"coinBalance", balance}};
    return Harness(options);
}

// The reference is to the live text of the counter, which changes as the harness steps; a caller
// that wants to keep a value has to copy it, as Steps does with push_back.
const std::string& MenuCounter(const Harness& h) { return h.find("MainScreen/CoinBalance/Value")->get<engine::Text>()->text; }

// The counter's text after each step of 0.04 s.
std::vector<std::string> Steps(Harness& h, int count) {
    std::vector<std::string> shown;
    for (int i = 0; i < count; ++i) {
        h.step(kStep);
        shown.push_back(MenuCounter(h));
    }
    return shown;
}

}  // namespace

TEST(CoinBalance, CountsUpInFiveEqualJumpsAndSettlesOnTheNewBalance) {
    Harness h = WithBalance(100);
    EXPECT_EQ(MenuCounter(h), "100");
    game::CurrencyManager::Instance(h.world).AddCoinBalance(100);
    EXPECT_EQ(MenuCounter(h), "100");
    // The difference of 100 is split into five jumps of 20. The sixth step shows that the counter
    // stays on 200 and does not run past it.
    EXPECT_EQ(Steps(h, 6), (std::vector<std::string>{"120", "140", "160", "180", "200", "200"}));

    // Down as well, truncated toward zero: 200 to 170 in steps of -6.
    game::CurrencyManager::Instance(h.world).deductBalance(30);
    EXPECT_EQ(Steps(h, 5), (std::vector<std::string>{"194", "188", "182", "176", "170"}));
}

TEST(CoinBalance, AChangeDuringACountUpEndsOnTheNewestBalance) {
    Harness h = WithBalance(0);
    game::CurrencyManager& coins = game::CurrencyManager::Instance(h.world);
    coins.AddCoinBalance(50);
    h.step(kStep);
    h.step(kStep);
    // The second change comes after two of the first count's five jumps. Six more steps are enough
    // for a full new count of five, so a first count still writing its own target, 50, would show
    // in the final text.
    coins.AddCoinBalance(1000);
    Steps(h, 6);
    EXPECT_EQ(MenuCounter(h), "1050");
}

TEST(CoinBalance, ShowsTheCurrentBalanceWhenShownAndDoesNotListenWhileHidden) {
    Harness h = WithBalance(70);
    game::CurrencyManager& coins = game::CurrencyManager::Instance(h.world);
    engine::Node& shop = *game::StackManager::Instance(h.world).shopScreen;
    engine::Text& shopCounter = *h.find("Shop/CoinBalance/Value")->get<engine::Text>();
    // Counted while the shop is hidden, as a baseline: the checks below then need not know how
    // many others listen.
    const std::size_t listening = coins.OnCoinBalanceUpdated.listenerCount();

    // The shop is still hidden here and gets no event, so its 100 can only come from reading the
    // balance, 70 + 30, as it is shown.
    coins.AddCoinBalance(30);
    game::ExtentionMethods::Activate(shop);
    h.step();
    EXPECT_EQ(shopCounter.text, "100");
    EXPECT_EQ(coins.OnCoinBalanceUpdated.listenerCount(), listening + 1);

    game::ExtentionMethods::Deactivate(shop, false);
    h.step();
    // Back at the baseline: opening and closing the shop leaves no listener behind to pile up.
    EXPECT_EQ(coins.OnCoinBalanceUpdated.listenerCount(), listening);
}
