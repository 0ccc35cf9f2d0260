// CoinFly.cpp: the coins' flight from the middle of the screen to the coin counter.
#include "game/economy/CoinFly.h"

#include <random>

#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/economy/CoinBalance.h"
#include "game/economy/CurrencyManager.h"

namespace game {

namespace {
// Turns a rise of the balance into a staggered flight of the pooled coin nodes. While enabled it
// listens to CurrencyManager; each rise restarts the whole pool near the origin towards the newest
// entry of ShownCoinCounters, and the last landing bumps that counter.
constexpr float kBump = 1.15f;
constexpr float kBumpTime = 0.12f;
}  // namespace

void CoinFly::onEnable() {
    for (engine::Node* coin : coins) coin->setActive(false);
    if (CurrencyManager* currency = CurrencyManager::Find(world()))
        currency->OnCoinBalanceUpdated.subscribe(this, [this](int prev, int now) { OnCoinBalanceUpdated(prev, now); });
}

void CoinFly::onDisable() {
    if (CurrencyManager* currency = CurrencyManager::Find(world())) currency->OnCoinBalanceUpdated.unsubscribe(this);
}

void CoinFly::OnCoinBalanceUpdated(int prevCoin, int coinBalance) {
    const auto& shown = world().state<ShownCoinCounters>().counters;
    if (coinBalance <= prevCoin || shown.empty() || coins.empty()) return;
    engine::Node& counter = shown.back()->node();
    // The coins are children of this node, so both ends of the flight are taken relative to its
    // position.
    const engine::Vec2 from = origin - node().worldPosition();
    const engine::Vec2 to = counter.worldPosition() - node().worldPosition();
    // Where each coin starts is for the eye only: drawn from the cosmetic stream, never the game's.
    std::uniform_real_distribution<float> around(-scatter, scatter);
    std::mt19937& random = world().cosmeticRandom();
    // The landing comes later than this call, so the counter is held through a Ref and tested
    // before it is touched.
    engine::Ref<engine::Node> target(&counter);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        engine::Node& coin = *coins[i];
        // A second rise during a flight reuses the same coins; the older tweens must go before the
        // coin is placed anew.
        engine::tween::kill(coin);
        coin.setActive(true);
        coin.setLocalPosition(from + engine::Vec2{around(random), around(random)});
        coin.setLocalScale(1.0f);
        // With six coins at the default timings the last starts after 0.3 s and lands at 0.85 s.
        const float delay = stagger * static_cast<float>(i);
        const bool last = i + 1 == coins.size();
        engine::tween::move(coin, to, flightTime).delay(delay).ease(engine::Ease::InCubic).onComplete([&coin, target, last] {
            coin.setActive(false);
            if (!last || !target) return;
            // The counter bumps once, as the last coin lands.
            engine::Node& landing = *target;
            engine::tween::kill(landing);
            landing.setLocalScale(kBump);
            engine::tween::scale(landing, 1.0f, kBumpTime);
        });
        // Shares the move's delay and duration, so the coin reaches its smallest size as it lands.
        engine::tween::scale(coin, 0.7f, flightTime).delay(delay).ease(engine::Ease::InQuad);
    }
}

}  // namespace game
