// The driver's dump is what outside checks read: a few scripted games (a classic game with a clear, an
// undo, the exchange and the rescue; bombs in BLAST; the countdown of TIMED) print every key they printed
// when these records were made, with the same values. Keys added since are not looked at.
//
// A change meant to alter what a dump says re-records them:
//   for f in tests/e2e/dumps/*.script; do build/kestrune --headless --script $f > ${f%.script}.jsonl; done
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/DriverRun.h"

using nlohmann::json;
using testing_support::RunDriver;

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where `now` differs from `recorded` in a key `recorded` has ("" when it holds all of them as they were).
std::string Difference(const json& recorded, const json& now, const std::string& at) {
    if (recorded.is_object()) {
        if (!now.is_object()) return at + " is no longer an object";
        for (const auto& [key, value] : recorded.items()) {
            if (!now.contains(key)) return at + "/" + key + " is gone";
            if (std::string d = Difference(value, now[key], at + "/" + key); !d.empty()) return d;
        }
        return "";
    }
    if (recorded.is_array()) {
        if (!now.is_array() || now.size() != recorded.size()) return at + " has another length";
        for (std::size_t i = 0; i < recorded.size(); ++i)
            if (std::string d = Difference(recorded[i], now[i], at + "/" + std::to_string(i)); !d.empty()) return d;
        return "";
    }
    return recorded == now ? "" : at + " was " + recorded.dump() + ", is " + now.dump();
}

TEST(DriverDumpContract, ScriptedGamesDumpWhatTheyDumpedWhenRecorded) {
    const std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "dumps";
    for (const char* name : {"classic", "blast", "timed"}) {
        SCOPED_TRACE(name);
        const auto run = RunDriver(Read(dir / (std::string(name) + ".script")));
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream recorded(Read(dir / (std::string(name) + ".jsonl")));
        std::size_t line = 0;
        for (std::string text; std::getline(recorded, text); ++line) {
            ASSERT_LT(line, run.lines.size()) << "the run printed fewer lines";
            EXPECT_EQ(Difference(json::parse(text), run.lines[line], ""), "") << "line " << line + 1;
        }
        EXPECT_EQ(line, run.lines.size()) << "the run printed more lines";
    }
}

}  // namespace
