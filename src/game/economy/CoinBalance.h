// CoinBalance.h: the coin counter any screen can show: the balance at once when it is shown, then a short
// count-up to each new balance while it stays visible.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Text.h"

namespace game {

class CoinBalance : public engine::Behaviour {
public:
    engine::Text* txtCoinBalance = nullptr;

    void onEnable() override;   // subscribes and shows the current balance; earned coins fly to it now
    void onDisable() override;  // unsubscribes

    // Starts the count-up from the previous balance to the new one.
    void OnCoinBalanceUpdated(int prevCoin, int coinBalance);
    // The count-up: five equal jumps 0.04 s apart, then the exact new balance.
    engine::Task SetCoinBalance(int prevCoin, int coinBalance);

private:
    void Show(int value);
};

}  // namespace game
