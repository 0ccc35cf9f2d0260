// CurrencyManager.h: the process-wide coin balance, stored under "coinBalance" on every change, and its
// change event.
#pragma once

#include "engine/Event.h"
#include "game/frame/Singleton.h"

namespace game {

class CurrencyManager : public Singleton<CurrencyManager> {
public:
    int coinBalance = 0;
    engine::Event<int, int> OnCoinBalanceUpdated;  // previous balance, new balance

    void awake() override;  // reads "coinBalance" (default 0; a negative or unreadable value reads as 0)

    int GetCoinBalance() const { return coinBalance; }
    // Amounts below 1 are ignored; otherwise the balance grows, is stored and the event raised.
    void AddCoinBalance(int coinBalanceToIncrease);
    // True, and the balance shrinks, when the amount is at most the balance; otherwise nothing changes.
    bool deductBalance(int coinBalanceToDeduct);
};

}  // namespace game
