// Earned coins fly to the coin counter shown last, and only earned ones: a payment sends none. The
// flight is over in about a second, and then the window sleeps again; the balance and the counter's
// count-up keep their own timing.
#include <gtest/gtest.h>

#include <cmath>

#include "Harness.h"
#include "engine/Text.h"
#include "game/economy/CoinFly.h"
#include "game/economy/CurrencyManager.h"

namespace {

using testing_support::Harness;

int Flying(Harness& h) {
    int n = 0;
    for (const engine::Node* coin : h.find("CoinFly")->get<game::CoinFly>()->coins) n += coin->activeSelf();
    return n;
}

TEST(CoinFly, EarnedCoinsFlyToTheCounterShownLastThenEverythingSettles) {
    Harness h;
    h.advance(3.0f);
    auto& currency = game::CurrencyManager::Instance(h.world);
    const engine::Node* menuCounter = h.find("MainScreen/CoinBalance");
    ASSERT_NE(menuCounter, nullptr);

    currency.AddCoinBalance(100);
    h.step();
    EXPECT_GT(Flying(h), 0);
    EXPECT_EQ(currency.GetCoinBalance(), 100) << "the balance does not wait for the coins";
    h.advance(0.25f);  // the count-up's 0.2 s and its last frame
    EXPECT_EQ(h.find("MainScreen/CoinBalance/Value")->get<engine::Text>()->text, "100") << "nor does the count-up";
    h.advance(2.0f);
    EXPECT_EQ(Flying(h), 0);
    EXPECT_FALSE(h.world.needsFrame()) << "the flight is over: nothing moves";

    // Over the menu the shop's own counter is the one shown last: the coins end on it.
    ASSERT_TRUE(h.tap("MainScreen/btn-shop"));
    h.advance(1.0f);
    const engine::Node* shopCounter = h.find("Shop/CoinBalance");
    ASSERT_TRUE(shopCounter && shopCounter->activeInHierarchy());
    currency.AddCoinBalance(100);
    h.step();
    const engine::Node* last = nullptr;
    for (const engine::Node* coin : h.find("CoinFly")->get<game::CoinFly>()->coins) last = coin;
    h.advance(0.06f * 6 + 0.5f);  // the last coin leaves after six others and is nearly there
    const engine::Vec2 at = last->worldPosition(), shop = shopCounter->worldPosition(), menu = menuCounter->worldPosition();
    const auto distance = [](engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    EXPECT_LT(distance(at, shop), distance(at, menu));
    h.advance(2.0f);
    EXPECT_FALSE(h.world.needsFrame());

    // A payment flies nothing.
    ASSERT_TRUE(currency.deductBalance(30));
    h.step();
    EXPECT_EQ(Flying(h), 0);
}

}  // namespace
