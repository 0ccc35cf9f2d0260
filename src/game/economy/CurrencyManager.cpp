// CurrencyManager.cpp: the coin balance, kept in the store on every change.
#include "game/economy/CurrencyManager.h"

#include <algorithm>
#include <climits>

#include "engine/World.h"
#include "game/Const.h"

namespace game {

namespace {
constexpr const char* kBalanceKey = "coinBalance";
}

void CurrencyManager::awake() {
    if (!RegisterInstance()) return;
    coinBalance = world().prefs().getInt(kBalanceKey, Const::INIT_COIN, 0, INT_MAX);
}

void CurrencyManager::AddCoinBalance(int coinBalanceToIncrease) {
    if (coinBalanceToIncrease < 1) return;
    int previous = coinBalance;
    // A balance near the top of the range stays at the top: wrapping round would turn it negative. The sum
    // is taken wide, so no balance the field may hold can overflow it.
    coinBalance = static_cast<int>(std::min<long long>(static_cast<long long>(previous) + coinBalanceToIncrease, INT_MAX));
    world().prefs().setInt(kBalanceKey, coinBalance);
    OnCoinBalanceUpdated.raise(previous, coinBalance);
}

bool CurrencyManager::deductBalance(int coinBalanceToDeduct) {
    // A negative payment would be a hidden gift: refused like one the balance cannot cover.
    if (coinBalanceToDeduct < 0 || coinBalanceToDeduct > coinBalance) return false;
    int previous = coinBalance;
    coinBalance -= coinBalanceToDeduct;
    world().prefs().setInt(kBalanceKey, coinBalance);
    OnCoinBalanceUpdated.raise(previous, coinBalance);
    return true;
}

}  // namespace game
