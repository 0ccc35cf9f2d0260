// ScoreGame.h: a game of any mode on the real scene, for the score and head-up display tests, with the
// clips played and the coin balance at hand.
#pragma once

#include <algorithm>
#include <string>

#include "Harness.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/hud/GamePlayUI.h"
#include "game/score/ScoreManager.h"

namespace score_testing {

struct ScoreGame {
    testing_support::Harness h;
    game::ScoreManager* score = nullptr;
    game::GamePlayUI* hud = nullptr;

    explicit ScoreGame(game::GameMode mode = game::GameMode::CLASSIC, testing_support::HarnessOptions options = {})
        : h(std::move(options)) {
        game::GameController::gameMode(h.world) = mode;
        game::StackManager::Instance(h.world).ActivateGamePlay();
        h.step();
        h.step();
        score = game::ScoreManager::Find(h.world);
        hud = game::GamePlayUI::Find(h.world);
    }

    int coins() { return game::CurrencyManager::Instance(h.world).GetCoinBalance(); }
    int played(const std::string& clip) {
        const auto& all = h.world.playedClips();
        return static_cast<int>(std::count(all.begin(), all.end(), clip));
    }
    bool shown(const std::string& path) const {
        engine::Node* n = h.find(path);
        return n && n->activeInHierarchy();
    }
};

}  // namespace score_testing
