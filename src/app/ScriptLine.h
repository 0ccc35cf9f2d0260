// ScriptLine.h: reading the driver's script: a line into its words, and the words into the values the
// commands take. Each reader throws BadLine with the message the driver reports for the line.
#pragma once

#include <string>
#include <vector>

#include "engine/Platform.h"
#include "game/GameTypes.h"

namespace app {

// A line that cannot be run: its message is reported with the line number.
struct BadLine {
    std::string message;
};

// The words of a line, without the comment that starts at '#'; empty for a blank or comment line.
std::vector<std::string> ScriptWords(const std::string& line);

int ParseWholeNumber(const std::string& word);
// Seconds from 0 to a day.
float ParseSeconds(const std::string& word);
// "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T).
engine::LocalDateTime ParseDateTime(const std::string& word);
// A colour class: -1 (none), 0, 1 or 2.
game::BlockType ParseColourClass(const std::string& word);

}  // namespace app
