// BotRun.cpp: parsing the bot's arguments, running its games and reporting their figures.
#include "app/bot/BotRun.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <ostream>

#include "app/Json.h"
#include "app/bot/BotScript.h"
#include "game/plan/DailyDeal.h"
#include "game/plan/DailyPar.h"

namespace bot {

namespace {

// Succeeds only if the whole word is a number within lo..hi, both included. Reading into a long
// long lets the full unsigned 32-bit seed range be checked before the caller narrows it. On
// failure out may already hold the rejected number, so callers use it only after true.
bool ParseNumber(const std::string& word, long long lo, long long hi, long long& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && out >= lo && out <= hi;
}

// Takes its own copy, so sorting leaves the caller's list in game order. An even count averages
// the two middle scores: for 10, 20, 30, 45 mid is 2 and the result is (20 + 30) / 2.0 = 25.
double Median(std::vector<int> scores) {
    if (scores.empty()) return 0;
    std::sort(scores.begin(), scores.end());
    const std::size_t mid = scores.size() / 2;
    return scores.size() % 2 ? scores[mid] : (scores[mid - 1] + scores[mid]) / 2.0;
}

}  // namespace

const char* UsageLine() {
    return "usage: kestrune-bot --games N --seed S [--mode CLASSIC] [--strategy greedy|random|tray] [--level L] "
           "[--max-trays N] [--script FILE]\n"
           "       kestrune-bot --daily YYYY-MM-DD [--strategy greedy|random|tray] [--level L]";
}

// Reads the arguments as option and value pairs, then checks which options may stand together. A
// repeated option keeps its last value. The flags record what was given explicitly, since the
// defaults in Options cannot show that.
std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    bool games = false, seed = false, strategy = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Every option needs a value, so a name in last place is an error, and args[++i] below
        // stays in range.
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string& value = args[++i];
        long long number = 0;
        if (arg == "--games") {
            // At least one game is required: Run divides by the count and takes the maximum of the
            // scores.
            if (!ParseNumber(value, 1, 100'000'000, number)) return std::nullopt;
            options.games = static_cast<int>(number);
            games = true;
        } else if (arg == "--seed") {
            if (!ParseNumber(value, 0, UINT32_MAX, number)) return std::nullopt;
            options.seed = static_cast<std::uint32_t>(number);
            seed = true;
        } else if (arg == "--mode") {
            // Only the classic rules are played: no bombs and no countdown.
            if (value != "CLASSIC") return std::nullopt;
            options.mode = value;
        } else if (arg == "--strategy") {
            const auto kind = StrategyNamed(value);
            if (!kind) return std::nullopt;
            options.strategy = *kind;
            strategy = true;
        } else if (arg == "--level") {
            if (!ParseNumber(value, 1, 1'000'000, number)) return std::nullopt;
            options.startLevel = static_cast<int>(number);
        } else if (arg == "--max-trays") {
            if (!ParseNumber(value, 1, 1'000'000, number)) return std::nullopt;
            options.maxTrays = static_cast<int>(number);
        } else if (arg == "--daily") {
            // Only the validity of the date is tested here; the seed is derived after the loop,
            // once conflicting options have been ruled out.
            if (!game::daily::SeedOfDate(value)) return std::nullopt;
            options.daily = value;
        } else if (arg == "--script") {
            // An empty path means no script elsewhere, so it is refused rather than silently
            // ignored.
            if (value.empty()) return std::nullopt;
            options.scriptPath = value;
        } else {
            return std::nullopt;
        }
    }
    // A script replays through the real game, which has no tray cap.
    if (options.maxTrays > 0 && !options.scriptPath.empty()) return std::nullopt;
    if (options.daily.empty()) {
        // An ordinary run has no implied length or seed: both must be given.
        if (!games || !seed) return std::nullopt;
        return options;
    }
    // The day's deal is one game of its own seed and length, played by the strongest strategy unless
    // another is asked for.
    if (games || seed || options.maxTrays > 0 || !options.scriptPath.empty()) return std::nullopt;
    options.games = 1;
    options.seed = *game::daily::SeedOfDate(options.daily);
    // Stored in the options too, so that the JSON line reports the cap the daily game was played
    // with.
    options.maxTrays = game::daily::kTrayCount;
    if (!strategy) options.strategy = StrategyKind::Tray;
    return options;
}

// The daily cap is set here again, overriding maxTrays, so options that did not come through
// ParseOptions still get the right length.
Rules RulesFor(const Options& options) {
    Rules rules = Rules::Classic();
    rules.trayLimit = options.maxTrays;
    if (!options.daily.empty()) {
        rules.trayLimit = game::daily::kTrayCount;
        rules.turn = game::daily::DealRules(rules.turn);
    }
    return rules;
}

// Alternates the strategy's choice and the drop until the game ends. Game keeps a reference to
// rules, also in the returned copy, so rules must outlive the result.
Game PlayGame(const Rules& rules, std::uint32_t seed, int startLevel, Strategy& chooser,
              const DropObserver& observer) {
    Game game(rules, seed, startLevel);
    while (!game.over()) {
        std::optional<Choice> choice = chooser.Choose(game);
        // A strategy can have no drop before the game reports itself over, for instance when
        // Greedy's bit-board cannot hold the board. Stopping here avoids an endless loop.
        if (!choice) break;
        game.Drop(choice->slot, choice->anchor);
        // Called after the drop, so the observer sees the new score and level; an empty function
        // is skipped.
        if (observer) observer(*choice, game);
    }
    return game;
}

RunFigures Run(const Options& options, std::ostream* script) {
    const Rules rules = RulesFor(options);
    // One writer serves the whole run: it remembers that a game has started, and so opens the
    // later ones from the replay button.
    std::optional<ScriptWriter> writer;
    if (script) writer.emplace(*script, rules.mode);

    RunFigures figures;
    std::vector<int> scores;
    scores.reserve(options.games);
    long long levels = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < options.games; ++i) {
        // Unsigned addition wraps: from seed 4294967295, game 1 plays seed 0.
        const std::uint32_t seed = options.seed + static_cast<std::uint32_t>(i);
        // A fresh strategy for each game starts its random draws from that game's seed, so game i
        // can be repeated alone with --games 1 and its own seed. It also starts the placement
        // count at zero, which makes the sum below correct.
        Strategy chooser(options.strategy, seed);
        DropObserver observer;
        if (writer) {
            writer->BeginGame(i, options.games, seed, options.strategy, options.startLevel);
            // The writer is captured by reference; it outlives the observer, which lasts for one
            // pass of the loop.
            observer = [&writer](const Choice& choice, const Game& game) { writer->Drop(choice, game); };
        }
        const Game game = PlayGame(rules, seed, options.startLevel, chooser, observer);
        scores.push_back(game.score());
        figures.moves += game.moves();
        figures.trays += game.trays();
        levels += game.level();
        figures.placements += chooser.placements();
    }
    // The time covers everything in the loop, including the writing of the script when there is
    // one.
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    figures.games = options.games;
    long long total = 0;
    for (int s : scores) total += s;
    figures.meanScore = static_cast<double>(total) / options.games;
    figures.medianScore = Median(scores);
    figures.bestScore = *std::max_element(scores.begin(), scores.end());
    figures.meanLevel = static_cast<double>(levels) / options.games;
    return figures;
}

std::string FiguresJson(const Options& options, const RunFigures& f) {
    // The floor keeps the two rates finite if the clock shows no elapsed time; the "seconds" field
    // still reports the measured value. msPerTray divides by at least one tray in the same way: 2
    // seconds over 400 trays gives 5.
    const double seconds = std::max(f.seconds, 1e-9);
    app::Json j;
    j.beginObject()
        .key("games").value(f.games)
        .key("moves").value(static_cast<double>(f.moves))
        .key("trays").value(static_cast<double>(f.trays))
        .key("mean").value(f.meanScore)
        .key("median").value(f.medianScore)
        .key("best").value(f.bestScore)
        .key("meanLevel").value(f.meanLevel)
        .key("placementsPerSecond").value(static_cast<double>(f.placements) / seconds)
        .key("gamesPerSecond").value(f.games / seconds)
        .key("placements").value(static_cast<double>(f.placements))
        .key("seconds").value(f.seconds)
        .key("msPerTray").value(f.seconds * 1000.0 / static_cast<double>(std::max(f.trays, 1LL)))
        .key("mode").value(options.mode)
        .key("strategy").value(StrategyName(options.strategy))
        .key("seed").value(static_cast<double>(options.seed))
        .key("startLevel").value(options.startLevel)
        .key("maxTrays").value(options.maxTrays);
    // The key is present in every run, with null when no date was given, so readers of the JSON
    // find the same fields each time.
    j.key("daily");
    if (options.daily.empty()) j.null();
    else j.value(options.daily);
    return j.endObject().str();
}

// Returns 0 on success, 1 when the script file cannot be opened or written, and 2 for bad
// arguments. The figures go to out and the messages to err, so out carries nothing but the JSON
// line.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = ParseOptions(args);
    if (!options) {
        err << UsageLine() << '\n';
        return 2;
    }
    std::ofstream script;
    if (!options->scriptPath.empty()) {
        // Opened before any game is played, so a bad path fails at once instead of after a long
        // run. Opening empties an existing file.
        script.open(options->scriptPath);
        if (!script) {
            err << "kestrune-bot: cannot write the script '" << options->scriptPath << "'\n";
            return 1;
        }
    }
    const RunFigures figures = Run(*options, script.is_open() ? &script : nullptr);
    if (script.is_open()) {
        // Flushing pushes out buffered text, so a late write error such as a full disk shows in
        // the stream state before the figures are printed.
        script.flush();
        if (!script) {
            err << "kestrune-bot: writing the script '" << options->scriptPath << "' failed\n";
            return 1;
        }
    }
    out << FiguresJson(*options, figures) << std::endl;
    return 0;
}

}  // namespace bot
