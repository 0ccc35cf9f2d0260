// CoinFly.h: coins earned fly to the balance: a handful of coin pictures rise from the middle of the
// screen and land on the coin counter shown last, which gives a small bump as they arrive. It plays the
// balance's change event and nothing else: the balance, the counter's count-up and every rule keep their
// own timing.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace game {

class CoinBalance;

// The coin counters on screen, oldest first: CoinBalance adds itself while shown.
struct ShownCoinCounters {
    std::vector<CoinBalance*> counters;
};

class CoinFly : public engine::Behaviour {
public:
    std::vector<engine::Node*> coins;  // the pool of coin pictures, children of this node, hidden at rest
    engine::Vec2 origin{0, 0};         // where the coins rise from, on the canvas
    float scatter = 70;                // how far around the origin they start
    float flightTime = 0.55f;
    float stagger = 0.06f;              // one coin after the other

    void onEnable() override;   // listens to the balance
    void onDisable() override;

    // A rise in the balance sends the coins to the counter shown last; a fall (a payment) sends none.
    void OnCoinBalanceUpdated(int prevCoin, int coinBalance);
};

}  // namespace game
