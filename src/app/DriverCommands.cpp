// DriverCommands.cpp: the driver's commands on a running world: input through the world's pointers and
// keys, board and tray set-ups, the store's values, and `dump`, the JSON every outside check reads.
#include "app/DriverCommands.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "app/HeadlessSession.h"
#include "app/Json.h"
#include "app/NodePath.h"
#include "app/ScriptLine.h"
#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/JsonLinesAnalytics.h"
#include "engine/OutsideServices.h"
#include "engine/Preferences.h"
#include "engine/StandInRewardedVideo.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/GameTypes.h"
#include "game/StoredValues.h"
#include "game/board/Block.h"
#include "game/board/ShapeInfo.h"
#include "game/core/Turn.h"
#include "game/daily/DailyGame.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/DailyCycle.h"
#include "game/economy/DailyResults.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/frame/InputManager.h"
#include "game/frame/ScreenTable.h"
#include "game/frame/StackManager.h"
#include "game/hud/Hint.h"
#include "game/hud/PlayView.h"
#include "game/play/GamePlay.h"
#include "game/play/Timer.h"
#include "game/score/ScoreManager.h"
#include "game/screens/Statistics.h"
#include "game/services/GameInfo.h"
#include "game/settings/ColourBlindMode.h"
#include "game/settings/LocalizationManager.h"
#include "game/settings/UIThemeManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/tray/BlockShapeSpawner.h"
#include "layout/Scene.h"
#include "sdl/Snapshot.h"

namespace app {

// Values are kept as integers or as text by their look: `pref set KEY 12` stores an integer, `pref
// set KEY 12 a` the text "12 a". `get` answers with one line of JSON, while `set` and `del` print
// nothing. A line of another shape throws BadLine and leaves the store alone.
void RunPrefCommand(engine::Preferences& prefs, const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() >= 2 && w[1] == "set" && w.size() >= 4) {
        std::string value = w[3];
        // The script line was cut into words, so a text value is put together again with one space
        // between words, whatever spacing the line had.
        for (std::size_t i = 4; i < w.size(); ++i) value += " " + w[i];
        int number = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // Both tests are needed. from_chars stops at the first character that is no digit, so
        // "12ab" parses as 12 with `end` short of the end and stays text; a number too large for
        // int, such as 3000000000, gives an error code and stays text too.
        if (ec == std::errc() && end == value.data() + value.size())
            prefs.setInt(w[2], number);
        else
            prefs.setString(w[2], value);
    } else if (w.size() == 3 && w[1] == "del") {
        prefs.deleteKey(w[2]);
    } else if (w.size() == 3 && w[1] == "get") {
        Json j;
        j.beginObject().key("pref").value(w[2]).key("value");
        // A missing key prints null, so that a check can tell it from a key that holds an empty
        // text.
        if (!prefs.hasKey(w[2])) {
            j.null();
        } else {
            std::string text = prefs.getString(w[2]);
            int number = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The value is read back as text and printed as a JSON number when the whole of it is
            // an int, by the same rule as in `set`; a stored "007" therefore prints as 7.
            if (!text.empty() && ec == std::errc() && end == text.data() + text.size())
                j.value(number);
            else
                j.value(text);
        }
        // endl flushes, so that a program reading the answers through a pipe gets the line at once
        // and does not wait for a full buffer.
        out << j.endObject().str() << std::endl;
    } else {
        throw BadLine{"'pref' takes: set KEY VALUE, del KEY or get KEY"};
    }
}

// Runs one command at a time against a world it does not own: the world, the output stream and the
// session must outlive it. Between commands it remembers just how much of the played clips,
// vibrations and opened links the last `dump` reported; the rest is read afresh from the world.
class DriverCommands::Impl {
public:
    Impl(engine::World& world, DriverOutside outside, std::ostream& out, HeadlessSession* session)
        : world_(world), outside_(outside), out_(out), session_(session) {}

    // `w` must hold at least the command word, as w[0] is read unchecked. A line that cannot be
    // carried out throws BadLine. Commands that send input also run one frame, so that the game
    // has had a frame to act on it before the next line is read.
    void run(const std::vector<std::string>& w) {
        engine::World& world = world_;
        const std::string& cmd = w[0];
        // Counts the words after the command, hence n + 1. The check comes before w[1] and later
        // words are read, which keeps those reads within the vector.
        auto args = [&](std::size_t n) {
            if (w.size() != n + 1) throw BadLine{"'" + cmd + "' takes " + std::to_string(n) + " argument(s)"};
        };
        // These four commands drive the clock through session_, and their branches below use the
        // pointer without a test, so they must be turned away here when there is no session.
        if (!session_ && (cmd == "wait" || cmd == "frames" || cmd == "now" || cmd == "settle"))
            throw BadLine{"'" + cmd + "' cannot be run here: the game runs on the device's own clock"};
        if (cmd == "seed") {
            args(1);
            // A negative seed is accepted and wraps round to an unsigned one: -1 becomes
            // 4294967295.
            game::GameRandom::Seed(world, static_cast<std::uint32_t>(ParseWholeNumber(w[1])));
        } else if (cmd == "pref") {
            RunPrefCommand(world.prefs(), w, out_);
        } else if (cmd == "tap") {
            args(1);
            engine::Node* n = findPath(w[1]);
            if (!n) throw BadLine{"no node at '" + w[1] + "'"};
            // Like a finger on the glass: a hidden node's place is still tapped, and whatever is drawn
            // there gets the touch.
            if (!n->activeInHierarchy())
                world.log(engine::LogLevel::Warning, "'" + w[1] + "' is not shown; the tap lands on what is there");
            // The place is copied before the press, so the release lands on the same point even if
            // the press moves or removes the node.
            engine::Vec2 p = n->worldPosition();
            world.pointerDown(0, p);
            world.pointerUp(0, p);
            world.step(kFrame);
        } else if (cmd == "back") {
            args(0);
            world.keyPressed(engine::Key::Back);
            world.step(kFrame);
        } else if (cmd == "down" || cmd == "move" || cmd == "up") {
            args(2);
            // The three commands speak for pointer 0, the one `tap` and `drop` use as well. A
            // `down` without its `up` therefore leaves that pointer pressed for the lines that
            // follow. Each command takes a frame, so a drag written as several `move` lines is
            // spread over as many frames.
            engine::Vec2 p{static_cast<float>(ParseWholeNumber(w[1])), static_cast<float>(ParseWholeNumber(w[2]))};
            if (cmd == "down") world.pointerDown(0, p);
            if (cmd == "move") world.pointerMove(0, p);
            if (cmd == "up") world.pointerUp(0, p);
            world.step(kFrame);
        } else if (cmd == "drop") {
            args(3);
            drop(ParseWholeNumber(w[1]), ParseWholeNumber(w[2]), ParseWholeNumber(w[3]));
        } else if (cmd == "fill") {
            args(3);
            // The cell is filled with the chosen colour, is no bomb and has a bomb counter of 0.
            // setCell replaces the whole cell, so a bomb that stood there is gone as well.
            setCell(ParseWholeNumber(w[1]), ParseWholeNumber(w[2]),
                    {game::Const::EXCHANGE_SHAPE_ID, ParseColourClass(w[3]), true, false, 0});
        } else if (cmd == "empty") {
            args(2);
            // A cell built from nothing replaces the old one whole: shape number, colour and bomb
            // go together.
            setCell(ParseWholeNumber(w[1]), ParseWholeNumber(w[2]), {});
        } else if (cmd == "give") {
            // The number of colours depends on the shape, so `args` cannot check it. Here the line
            // needs at least one, and `give` compares the count with the shape's blocks.
            if (w.size() < 4) throw BadLine{"'give' takes SLOT ID TYPE..."};
            std::vector<game::BlockType> types;
            for (std::size_t i = 3; i < w.size(); ++i) types.push_back(ParseColourClass(w[i]));
            give(ParseWholeNumber(w[1]), ParseWholeNumber(w[2]), types);
        } else if (cmd == "catalogue") {
            args(0);
            catalogue();
        } else if (cmd == "wait") {
            args(1);
            session_->advance(ParseSeconds(w[1]));
        } else if (cmd == "settle") {
            args(0);
            settle();
        } else if (cmd == "frames") {
            args(1);
            int n = ParseWholeNumber(w[1]);
            if (n < 0) throw BadLine{"'frames' takes a count of zero or more"};
            for (int i = 0; i < n; ++i) session_->step();
        } else if (cmd == "pause" || cmd == "resume") {
            args(0);
            world.applicationPause(cmd == "pause");
            world.step(kFrame);
        } else if (cmd == "video") {
            args(1);
            video(w[1]);
        } else if (cmd == "text") {
            // What a text node shows, for checks of the words on screen (null for a node without text).
            args(1);
            engine::Node* n = findPath(w[1]);
            if (!n) throw BadLine{"no node at '" + w[1] + "'"};
            // The words are printed even when the node is hidden or its text is disabled, whereas
            // `nodes` leaves out hidden nodes and prints null for a disabled text.
            const engine::Text* text = n->get<engine::Text>();
            Json j;
            j.beginObject().key("path").value(w[1]).key("text");
            if (text) j.value(text->text);
            else j.null();
            out_ << j.endObject().str() << std::endl;
        } else if (cmd == "nodes") {
            args(1);
            engine::Node* n = findPath(w[1]);
            if (!n) throw BadLine{"no node at '" + w[1] + "'"};
            nodes(*n, w[1]);
        } else if (cmd == "where") {
            where(w);
        } else if (cmd == "dump") {
            args(0);
            dump();
        } else if (cmd == "shot") {
            args(1);
            std::string error;
            // The snapshot shows the world as the last frame left it; no frame is run for it.
            if (!sdl::SaveSnapshot(world, w[1], error)) throw BadLine{"cannot write '" + w[1] + "': " + error};
        } else {
            throw BadLine{"unknown command '" + cmd + "'"};
        }
    }

    // Where something is on the canvas (units of the 720 x 1280 layout, origin at the centre, y up), for input
    // made outside the game, such as a browser's touches: a node's path, `cell ROW COL`, or `slot N`: the
    // shape in that tray slot and its first block (which, once the shape is held, keeps its offset from the
    // finger).
    void where(const std::vector<std::string>& w) {
        // The answer is built in `j` and written at the end, so a line that throws half-way leaves
        // no broken JSON in the output.
        Json j;
        j.beginObject();
        auto at = [&](const char* key, engine::Vec2 p) {
            j.key(key).beginArray().value(static_cast<double>(p.x)).value(static_cast<double>(p.y)).endArray();
        };
        // The form is told by the number of words first. `where cell 2 3` asks for a cell, while
        // `where cell`, with two words, looks for a node at the path "cell".
        if (w.size() == 4 && w[1] == "cell") {
            at("at", cell(ParseWholeNumber(w[2]), ParseWholeNumber(w[3])).node().worldPosition());
        } else if (w.size() == 3 && w[1] == "slot") {
            int index = ParseWholeNumber(w[2]);
            // slot() throws for a number outside the tray, so a null shape here can only mean a
            // slot that exists and is empty.
            game::ShapeInfo* shape = game::BlockShapeSpawner::Instance(world_).ShapeInSlot(slot(index));
            if (!shape) throw BadLine{"tray slot " + std::to_string(index) + " is empty"};
            at("at", shape->node().worldPosition());
            // The "first" key is left out when the shape has no first block, so a reader must not
            // count on it.
            if (shape->firstBlock.block) at("first", shape->firstBlock.block->worldPosition());
        } else if (w.size() == 2) {
            engine::Node* n = findPath(w[1]);
            if (!n) throw BadLine{"no node at '" + w[1] + "'"};
            at("at", n->worldPosition());
        } else {
            throw BadLine{"'where' takes PATH, cell ROW COL or slot N"};
        }
        out_ << j.endObject().str() << std::endl;
    }

    // The stand-in's videos: all loaded at once, or the one on screen watched to its end or closed early.
    void video(const std::string& what) {
        engine::World& world = world_;
        engine::StandInRewardedVideo* videos = engine::StandInRewardedVideo::Of(world);
        if (what == "ready") {
            videos->LoadAllNow();
        } else if (what == "watch" || what == "close") {
            // A warning and not a bad line: the script goes on, and the call below is still made.
            if (!videos->IsPlaying()) world.log(engine::LogLevel::Warning, "no video is playing; 'video " + what + "' does nothing");
            if (what == "watch") videos->WatchToEnd();
            else videos->CloseEarly();
        } else {
            throw BadLine{"'video' takes ready, watch or close"};
        }
        // The events reach the game on its main loop, in the next frame.
        world.step(kFrame);
    }

    // The names are what `dump` prints as the game's "reason", so outside checks depend on their
    // spelling. The switch has no default, which lets a compiler warn when a new reason has no
    // name; a value outside the enum gives an empty text.
    static const char* ReasonName(game::GameOverReason reason) {
        switch (reason) {
            case game::GameOverReason::OUT_OF_MOVES: return "OUT_OF_MOVES";
            case game::GameOverReason::BOMB_COUNTER_ZERO: return "BOMB_COUNTER_ZERO";
            case game::GameOverReason::TIME_OVER: return "TIME_OVER";
        }
        return "";
    }

    // Null when nothing is at the path; the commands that call it turn that into a bad line naming
    // the path.
    engine::Node* findPath(const std::string& path) const { return FindPath(world_.root(), path); }

    // A game that never comes to rest within kSettleLimit seconds is a bad line.
    void settle() {
        static constexpr double kSettleLimit = 10.0;  // seconds of game time
        // The session answers with the name of what is still running when the limit is reached, or
        // with nothing when the game came to rest.
        if (const std::optional<std::string> running = session_->settle(kSettleLimit))
            throw BadLine{"the game did not settle within " + std::to_string(static_cast<int>(kSettleLimit)) +
                          " s: " + *running + " still running"};
    }

    // Finding the game object is not enough: the screen stack must also hold a game-play screen,
    // or the game does not count as shown and null is returned.
    game::GamePlay* shownGame() const {
        game::GamePlay* g = game::GamePlay::Find(world_);
        return g && game::StackManager::Instance(world_).gamePlayScreen ? g : nullptr;
    }

    // The guard of the commands that need a game. Some callers drop the result and call it for the
    // throw alone.
    game::GamePlay& gamePlay() const {
        game::GamePlay* g = shownGame();
        if (!g) throw BadLine{"no game is on screen"};
        return *g;
    }

    game::Block& cell(int row, int col) const {
        // Called for its check, so that a script without a game is told so and does not read that
        // the cell is missing.
        gamePlay();
        game::PlayView* view = game::PlayView::Find(world_);
        game::Block* b = view ? view->CellAt(row, col) : nullptr;
        if (!b) throw BadLine{"no cell at row " + std::to_string(row) + ", column " + std::to_string(col)};
        return *b;
    }

    // The game's cell at (row, col) becomes `kept`, shown at once.
    void setCell(int row, int col, const game::BoardCell& kept) const {
        game::GamePlay& play = gamePlay();
        // The change is made on a copy and handed over through SetState, so a row or column off
        // the board leaves the running game as it was. The bounds are checked before Index is used
        // to reach into the cells. No move check is asked for here, while `give` asks for one.
        game::GameState state = play.State();
        if (!state.boardState.Contains(row, col))
            throw BadLine{"no cell at row " + std::to_string(row) + ", column " + std::to_string(col)};
        state.boardState.cells[state.boardState.Index(row, col)] = kept;
        play.SetState(std::move(state));
    }

    engine::Node& slot(int index) const {
        gamePlay();
        game::BlockShapeSpawner* spawner = game::BlockShapeSpawner::Find(world_);
        // The sign is tested before the size, and the size is cast to int, so that a negative
        // number is refused and not compared as a huge unsigned one.
        if (!spawner || index < 0 || index >= static_cast<int>(spawner->ShapeContainers.size()))
            throw BadLine{"no tray slot " + std::to_string(index)};
        return *spawner->ShapeContainers[index];
    }

    // Drags the slot's shape along the pointer path so that its first block lands on the cell. Any frame
    // of the drag may take the game away (a HOME already on its way), so the board is only reached
    // through references that know when it is gone.
    void drop(int slotIndex, int row, int col) {
        engine::World& world = world_;
        game::ShapeInfo* shape = game::BlockShapeSpawner::Instance(world).ShapeInSlot(slot(slotIndex));
        if (!shape) throw BadLine{"tray slot " + std::to_string(slotIndex) + " is empty"};
        // cell() throws for a cell off the board, and this happens before the pointer goes down,
        // so such a line leaves no finger on the glass.
        engine::Ref<game::Block> target(&cell(row, col));
        engine::Ref<game::ShapeInfo> picked(shape);
        engine::Vec2 start = shape->node().worldPosition();
        world.pointerDown(0, start);
        dragFrame(start, target);
        // Once picked up, the first block keeps a fixed offset from the pointer.
        engine::Vec2 offset{0, 0};
        // Suppose the pointer is at (-200, -450) and the first block, once picked up, at (-230,
        // -380): the offset is (-30, 70). For a cell at (80, 160) the goal is then (110, 90), and
        // with the pointer there the block stands at (80, 160). If the shape is gone by now the
        // offset stays zero.
        if (picked && picked->firstBlock.block) offset = picked->firstBlock.block->worldPosition() - start;
        // `target` can be followed here because dragFrame returns only while the cell still
        // exists; otherwise it has thrown.
        engine::Vec2 goal = target->node().worldPosition() - offset;
        constexpr int kSteps = 8;
        // Counting from 1 to kSteps makes the last fraction 8/8, which is the goal itself. The
        // cast comes before the division, since whole numbers would give 0 for the first seven
        // steps.
        for (int i = 1; i <= kSteps; ++i) {
            engine::Vec2 at = engine::lerp(start, goal, static_cast<float>(i) / kSteps);
            world.pointerMove(0, at);
            dragFrame(at, target);
        }
        // Whether the game took the shape is not reported: one that does not fit raises no bad
        // line, and a script finds out from `dump`.
        world.pointerUp(0, goal);
        world.step(kFrame);
    }

    // One frame of a drag. When it took the game away, the finger is lifted where it is and the drop is
    // abandoned as a bad line, as it would be had the game already gone.
    void dragFrame(engine::Vec2 pointer, const engine::Ref<game::Block>& target) {
        world_.step(kFrame);
        // Two ways of losing the game are covered: the cell may be destroyed, or it may live on
        // while the game-play screen has left the stack.
        if (target && shownGame()) return;
        // Without this release pointer 0 would stay pressed, and the next command's touch would
        // start from a finger already down.
        world_.pointerUp(0, pointer);
        world_.step(kFrame);
        throw BadLine{"the game left the screen during the drop"};
    }

    void give(int slotIndex, int shapeID, const std::vector<game::BlockType>& types) {
        // Called for its throw: it refuses a missing game or slot before the catalogue is
        // searched.
        slot(slotIndex);
        game::BlockShapeSpawner& spawner = game::BlockShapeSpawner::Instance(world_);
        const game::ShapeBlockSpawn* entry = catalogueEntry(spawner, shapeID);
        if (!entry) throw BadLine{"no shape " + std::to_string(shapeID) + " in the active catalogue"};
        std::size_t blocks = entry->cells.size();
        // The count must match exactly, as the colours are stored one per block: a shape of three
        // blocks needs three of them.
        if (types.size() != blocks)
            throw BadLine{"shape " + std::to_string(shapeID) + " has " + std::to_string(blocks) + " blocks"};
        game::GamePlay& play = gamePlay();
        game::GameState state = play.State();
        // The slot was checked against the containers on screen; the state keeps a list of its
        // own, so its length is checked too before it is indexed.
        if (slotIndex >= static_cast<int>(state.containerState.size())) throw BadLine{"no tray slot " + std::to_string(slotIndex)};
        state.containerState[slotIndex] = {shapeID, types};
        play.SetState(std::move(state));
        // The new shape may change which shapes still fit, so the move check runs at once and does
        // not wait for the next drop.
        play.CheckMoves();
    }

    // Points into the spawner's active catalogue, so the result is good only while that catalogue
    // stays in place. Null means either no active catalogue or no such shape.
    static const game::ShapeBlockSpawn* catalogueEntry(const game::BlockShapeSpawner& spawner, int id) {
        if (!spawner.ActiveShapeBlockModule) return nullptr;
        for (const auto& e : spawner.ActiveShapeBlockModule->ShapeBlocks)
            if (e.BlockID == id) return &e;
        return nullptr;
    }

    void catalogue() {
        gamePlay();
        const game::BlockShapeSpawner& spawner = game::BlockShapeSpawner::Instance(world_);
        Json j;
        j.beginObject().key("catalogue").beginArray();
        // Without an active catalogue the answer is an empty list, not a bad line. Each block is
        // printed as a [row, column] pair.
        if (spawner.ActiveShapeBlockModule)
            for (const auto& e : spawner.ActiveShapeBlockModule->ShapeBlocks) {
                j.beginObject().key("id").value(e.BlockID).key("weight").value(e.spawnProbability);
                j.key("blocks").beginArray();
                for (const auto& cell : e.cells) j.beginArray().value(cell.row).value(cell.column).endArray();
                j.endArray().endObject();
            }
        out_ << j.endArray().endObject().str() << std::endl;
    }

    // The node and every shown node under it, depth-first in drawing order, each with the path that
    // names it from `path`, its words as shown (null without an enabled text) and its rectangle in layout
    // pixels: from the layout's top left corner, y down.
    void nodes(const engine::Node& top, const std::string& path) {
        Json j;
        j.beginObject().key("nodes").beginArray();
        // A std::function, since the visitor has to call itself by name for the children.
        std::function<void(const engine::Node&, const std::string&)> visit = [&](const engine::Node& n,
                                                                                 const std::string& at) {
            // A hidden node ends the walk for everything below it. When the top node itself is
            // hidden the list comes out empty.
            if (!n.activeInHierarchy()) return;
            const engine::Text* text = n.get<engine::Text>();
            const engine::Rect r = n.worldRect();
            // A mirrored node can have a negative width or height; the absolute values keep the
            // corner worked out below at the top left.
            const float w = std::fabs(r.size.x), h = std::fabs(r.size.y);
            j.beginObject().key("path").value(at).key("text");
            text && text->enabled ? j.value(text->text) : j.null();
            j.key("rect").beginArray();
            // World places have their origin at the centre with y up. On a 720 x 1280 layout a
            // node of 80 x 40 centred at (100, 300) gets x = 100 - 40 + 360 = 420 and y = 640 -
            // (300 + 20) = 320. The numbers are then rounded to hundredths, 12.3456 to 12.35,
            // which keeps float noise out of comparisons.
            for (float v : {r.centre.x - w / 2 + game::Const::DISPLAY_WIDTH / 2.0f,
                            game::Const::DISPLAY_HEIGHT / 2.0f - (r.centre.y + h / 2), w, h})
                j.value(std::round(v * 100.0) / 100.0);
            j.endArray().endObject();
            for (const auto& child : n.children()) visit(*child, at + "/" + child->name());
        };
        visit(top, path);
        out_ << j.endArray().endObject().str() << std::endl;
    }

    // The day's puzzle on screen: its day, the par once known, the day's result once its first game has
    // ended, and the games started that day; null outside a DAILY game.
    void dailyPuzzle(Json& j, const game::DailyGame* puzzle) {
        j.key("dailyPuzzle");
        if (!puzzle) {
            j.null();
            return;
        }
        const engine::Preferences& prefs = world_.prefs();
        j.beginObject().key("date").value(puzzle->date).key("par");
        puzzle->par ? j.value(*puzzle->par) : j.null();
        j.key("result");
        // The stored result carries its own par, printed beside the score it was earned with; the
        // "par" above is the one the running puzzle holds.
        if (const auto result = game::daily::StoredResult(prefs, puzzle->date)) {
            j.beginObject().key("score").value(result->score).key("par").value(result->par);
            j.key("medal").value(game::daily::MedalName(result->medal())).endObject();
        } else {
            j.null();
        }
        j.key("tries").value(game::daily::StoredTries(prefs, puzzle->date));
        j.key("practice").value(puzzle->practice).endObject();
    }

    // Writes one JSON object on one line and runs no frame. Parts that do not apply are null
    // rather than missing, so their keys can be relied on. It is not free of effects: "played",
    // "vibrations" and "opened" tell what is new since the previous dump, so a second dump
    // straight after shows them empty or zero.
    void dump() {
        engine::World& world = world_;
        auto& stack = game::StackManager::Instance(world);
        game::GameMode mode = game::GameController::gameMode(world);
        Json j;
        j.beginObject();
        const game::LocalizationManager* language = game::LocalizationManager::Find(world);
        j.key("lang").value(language ? language->getCurrentLanguageCode() : std::string());
        j.key("dark").value(game::UIThemeManager::IsDarkTheme(world));
        j.key("stack").beginArray();
        for (const auto& name : stack.screenStack) j.value(name);
        j.endArray();
        j.key("mode").value(game::ModeName(mode));
        j.key("input").value(game::InputManager::isTouchAvailable(world));
        j.key("colourBlind").value(game::ColourBlindMode::IsEnabled(world));
        game::GooglePlayManager* gameServices = game::GooglePlayManager::Find(world);
        j.key("signedIn").value(gameServices && gameServices->isSignedIn());

        // `state` is taken from `play`, so the two are null together, and the branches below that
        // test one may use the other.
        game::GamePlay* play = stack.gamePlayScreen ? game::GamePlay::Find(world) : nullptr;
        // The game's own figures come from its state; the cells and the tray's shapes as they show.
        const game::GameState* state = play ? &play->State() : nullptr;
        // The countdown's seconds left, for a timed game on screen only.
        j.key("timeLeft");
        if (state && play->timeSlider && game::Timer::RunsIn(mode))
            j.value(static_cast<double>(state->timeRemaining));
        else
            j.null();
        j.key("game");
        if (!play) {
            j.null();
        } else {
            // The board as the game holds it (a cell still breaking is empty already), areas as the rules number them.
            const game::BoardState& board = state->boardState;
            // Prints one number per cell as a list of rows. `field` receives the cell's index in
            // the flat cell list, as Index works it out.
            auto grid = [&](const char* key, auto field) {
                j.key(key).beginArray();
                for (int r = 0; r < board.rows; ++r) {
                    j.beginArray();
                    for (int c = 0; c < board.columns; ++c) j.value(field(board.Index(r, c)));
                    j.endArray();
                }
                j.endArray();
            };
            j.beginObject().key("rows").value(board.rows).key("cols").value(board.columns);
            grid("ids", [&](int i) { return board.cells[i].blockID; });
            grid("types", [&](int i) { return static_cast<int>(board.cells[i].blockType); });
            grid("areas", [&](int i) { return board.AreaOf(i); });
            // A cell without a bomb prints 0, whatever its counter holds.
            grid("bombs", [&](int i) { return board.cells[i].isBomb ? board.cells[i].bombCounter : 0; });
            j.key("tutorialStep").value(play->tutorialStep);
            j.key("undo").value(play->undoCount);
            j.key("rescues").beginArray().value(state->TotalRescueDone).value(state->TotalFreeRescueDone).endArray();
            j.key("reason");
            const std::optional<game::GameOverReason> reason = play->ending.reason();
            reason ? j.value(ReasonName(*reason)) : j.null();
            j.endObject();
        }

        j.key("tray");
        if (!state) {
            j.null();
        } else {
            // The game's tray, each shape greyed or not as the last move check left it.
            const std::vector<int> fitNowhere = game::FitNowhere(play->rules, *state);
            j.beginArray();
            for (std::size_t slot = 0; slot < state->containerState.size(); ++slot) {
                const game::ContainerState& held = state->containerState[slot];
                if (held.empty()) {
                    // An empty slot prints null and is not skipped, so that the position in the
                    // list remains the slot's number.
                    j.null();
                    continue;
                }
                j.beginObject().key("id").value(held.ShapeID).key("types").beginArray();
                for (game::BlockType type : held.ShapeBlockTypes) j.value(static_cast<int>(type));
                const bool fits = std::find(fitNowhere.begin(), fitNowhere.end(), static_cast<int>(slot)) == fitNowhere.end();
                j.endArray().key("canPlace").value(fits).endObject();
            }
            j.endArray();
        }

        std::string suffix = game::ModeName(mode);
        game::ScoreManager* score = play ? game::ScoreManager::Find(world) : nullptr;
        // The live score, level and experience need both a game on screen and a score manager.
        // Without them, level falls back to the value stored for the mode, while score and exp are
        // null.
        const bool scored = state && score;
        j.key("score");
        scored ? j.value(state->score) : j.null();
        j.key("best").value(score ? score->bestScore : game::StoredBestScore(world.prefs(), suffix));
        j.key("level").value(scored ? state->progress.level : game::StoredLevel(world.prefs(), suffix));
        j.key("exp");
        scored ? j.value(state->progress.exp) : j.null();
        j.key("moves");
        state ? j.value(state->MoveCount) : j.null();
        j.key("coins").value(game::CurrencyManager::Instance(world).GetCoinBalance());
        // The daily cycle as stored: the index (null before the first check-in) and the received marks.
        j.key("daily").beginObject().key("index");
        // The key is looked for first, as getInt would answer a missing one with its fallback of
        // -1 and hide that nothing is stored.
        world.prefs().hasKey(game::kDailyRewardIndexKey)
            ? j.value(world.prefs().getInt(game::kDailyRewardIndexKey, -1, -1, game::daily::kDays - 1))
            : j.null();
        j.key("received").value(world.prefs().getString(game::kDailyRewardReceiveKey)).endObject();
        dailyPuzzle(j, play ? game::DailyGame::Find(world) : nullptr);
        // The drop the hint shows, while it shows.
        const game::Hint* hint = play ? game::Hint::Find(world) : nullptr;
        j.key("hint");
        if (hint && hint->shown()) {
            const game::Hint::Drop& drop = *hint->shown();
            j.beginObject().key("slot").value(drop.slot).key("row").value(drop.row).key("col").value(drop.column).endObject();
        } else {
            j.null();
        }
        const engine::StandInRewardedVideo* videos = engine::StandInRewardedVideo::Of(world);
        j.key("video").beginObject().key("ready").value(videos->AllLoaded());
        j.key("playing").value(videos->IsPlaying()).key("left").value(videos->SecondsLeft()).endObject();
        j.key("popup");
        if (!score || !score->lastPopup.shown) {
            j.null();
        } else {
            const auto& p = score->lastPopup;
            j.beginObject().key("form").value(p.form).key("index").value(p.index).key("text").value(p.text);
            j.key("x").value(static_cast<double>(p.position.x)).key("y").value(static_cast<double>(p.position.y));
            j.endObject();
        }
        j.key("played").beginArray();
        auto& played = world.playedClips();
        // playedSeen_ is the length of the list at the last dump. If that was 3 and the list now
        // has 5 clips, numbers 3 and 4 are printed and the mark moves to 5. This holds as long as
        // the list just grows.
        for (std::size_t i = playedSeen_; i < played.size(); ++i) j.value(played[i]);
        playedSeen_ = played.size();
        j.endArray();
        j.key("vibrations").value(outside_.vibrations - vibrationsSeen_);
        vibrationsSeen_ = outside_.vibrations;
        statistics(j);
        // What left the game since the last dump: links opened, and the last text shared (the clipboard).
        j.key("opened").beginArray();
        for (std::size_t i = openedSeen_; i < outside_.openedURLs.size(); ++i) j.value(outside_.openedURLs[i]);
        openedSeen_ = outside_.openedURLs.size();
        j.endArray();
        j.key("clipboard");
        // No mark is kept for shared texts: the last one is printed again by later dumps until
        // another takes its place.
        outside_.shares.empty() ? j.null() : j.value(outside_.shares.back().second);
        out_ << j.endObject().str() << std::endl;
    }

    // The figures the statistics screen read, per mode name, while it is open; null otherwise.
    void statistics(Json& j) {
        j.key("stats");
        engine::Node* screen = world_.root().findDeep(game::ScreenName(game::Screen::Statistics));
        // The screen's node may exist while it is closed, so it must also be active before its
        // figures are read.
        const game::Statistics* stats = screen && screen->activeInHierarchy() ? screen->get<game::Statistics>() : nullptr;
        if (!stats) {
            j.null();
            return;
        }
        j.beginObject();
        for (const auto& [mode, s] : stats->figures()) {
            j.key(mode).beginObject().key("played").value(s.played).key("best").value(s.best);
            j.key("mean").value(s.Mean()).key("lines").value(s.lines).key("areas").value(s.areas);
            j.key("colourClears").value(s.colourClears).key("longest").value(s.longest).endObject();
        }
        j.endObject();
    }


    engine::World& world_;
    DriverOutside outside_;
    std::ostream& out_;
    // Null when the game runs on the device's own clock; `run` then refuses the commands that move
    // time.
    HeadlessSession* session_;
    // This mark and the two below are moved on by `dump` alone, and start at zero so that the
    // first dump reports everything so far.
    std::size_t playedSeen_ = 0;
    int vibrationsSeen_ = 0;
    std::size_t openedSeen_ = 0;
};

DriverCommands::DriverCommands(engine::World& world, DriverOutside outside, std::ostream& out, HeadlessSession* session)
    : impl_(std::make_unique<Impl>(world, outside, out, session)) {}

// Defined here, where Impl is complete: the unique_ptr needs the full type to delete it, and the
// header's users see just its name.
DriverCommands::~DriverCommands() = default;

// BadLine passes through to the caller, which has to catch it. What a command did before it threw
// is not undone.
void DriverCommands::run(const std::vector<std::string>& words) { impl_->run(words); }

}  // namespace app
