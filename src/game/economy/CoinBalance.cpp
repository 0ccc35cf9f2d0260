// CoinBalance.cpp: the coin counter and its count-up.
#include "game/economy/CoinBalance.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/World.h"
#include "game/Const.h"
#include "game/economy/CoinFly.h"
#include "game/economy/CurrencyManager.h"

namespace game {

namespace {
constexpr float kCountStep = 0.04f;
}

void CoinBalance::onEnable() {
    world().state<ShownCoinCounters>().counters.push_back(this);
    CurrencyManager* currency = CurrencyManager::Find(world());
    if (!currency) return;
    currency->OnCoinBalanceUpdated.subscribe(this, [this](int prev, int now) { OnCoinBalanceUpdated(prev, now); });
    Show(currency->GetCoinBalance());
}

void CoinBalance::onDisable() {
    auto& shown = world().state<ShownCoinCounters>().counters;
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
    if (CurrencyManager* currency = CurrencyManager::Find(world())) currency->OnCoinBalanceUpdated.unsubscribe(this);
}

void CoinBalance::OnCoinBalanceUpdated(int prevCoin, int coinBalance) {
    // A change during a running count-up starts a second one beside it; the later one ends later, so the
    // counter settles on the newest balance.
    startCoroutine(SetCoinBalance(prevCoin, coinBalance));
}

engine::Task CoinBalance::SetCoinBalance(int prevCoin, int coinBalance) {
    const float duration = Const::NUMBER_CAHNGE_TIME;
    float elapsed = kCountStep * 0.01f;
    float value = static_cast<float>(prevCoin);
    // 0.2 / 0.04 in floating point lies a hair above 5; the count is of whole steps, so that hair must not
    // round it up to 6.
    const float steps = std::ceil(duration / kCountStep - 1e-3f);
    const float delta = static_cast<float>(coinBalance - prevCoin) / steps;
    while (elapsed < duration) {
        co_await engine::wait(kCountStep);
        elapsed += kCountStep;
        value += delta;
        Show(static_cast<int>(value));
    }
    Show(coinBalance);
}

void CoinBalance::Show(int value) {
    if (txtCoinBalance) txtCoinBalance->text = std::to_string(value);
}

}  // namespace game
