// GameTypes.h: the enumerations every subsystem shares, with their stored integer values.
#pragma once

#include <string>

namespace game {

enum class GameMode { CLASSIC = 1, TIMED = 2, BLAST = 3, ADVANCE = 4, CHALLENGE = 5, TUTORIAL = 6, DAILY = 7 };
enum class BlockType { NONE = -1, A = 0, B = 1, C = 2 };
enum class GameOverReason { OUT_OF_MOVES = 0, BOMB_COUNTER_ZERO = 1, TIME_OVER = 2 };
enum class AlertPostion { TOP = 0, CENTER = 1 };
enum class RankType { NONE = -1, LEVEL = 0, SCORE = 1 };

// The mode's name as text ("CLASSIC"), which suffixes the per-mode preference keys.
const char* ModeName(GameMode mode);
// The mode of a name, or false for an unknown one.
bool ParseModeName(const std::string& name, GameMode& out);

}  // namespace game
