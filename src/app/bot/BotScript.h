// BotScript.h: the driver script of the bot's games, so anyone can replay them through the real game
// and see the same scores: each game starts from its seed and its stored level, every drop is followed
// by a dump, and the expected score, level and experience stand beside each drop.
#pragma once

#include <cstdint>
#include <ostream>

#include "app/bot/BotGame.h"
#include "app/bot/BotStrategy.h"

namespace bot {

class ScriptWriter {
public:
    explicit ScriptWriter(std::ostream& out, game::GameMode mode = game::GameMode::CLASSIC);

    // Before the first drop of a game; the first game starts from the main menu, later ones from the
    // replay button of the game-over screen.
    void BeginGame(int index, int count, std::uint32_t seed, StrategyKind strategy, int startLevel);
    // After the bot played `choice`; `after` is the game as it stands then.
    void Drop(const Choice& choice, const Game& after);

private:
    std::ostream& out_;
    game::GameMode mode_;
    bool started_ = false;
};

}  // namespace bot
