// SavedGameDocument.cpp: writing the saved game into its XML document and reading it back, with the
// bounds a stored document must keep to be resumed.
#include "game/save/SavedGameDocument.h"

#include <pugixml.hpp>
#include <sstream>

#include "game/core/RandomStreams.h"
#include "game/save/Extentions.h"

namespace game::savedgame {

namespace {

// A new bomb counts down from 9 and a rescue lifts a counter to at most 4: a larger one was never saved.
constexpr int kMaxBombCounter = 9;
// The countdown never holds more than its full length.
constexpr int kMaxRemainingTime = 60;
// A full board of the widest size with a bomb on every cell takes a few kilobytes; a stored text far
// beyond that is not a saved game, and is not parsed.
constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
// Used when the "RemainingTime" element is present but its text is not a number. A missing element
// never gets this far, since Read refuses the document first.
constexpr int kDefaultRemainingTime = 60;

// The first element of that name comes back with the content it already has: setting its text
// replaces a value, while rows and bombs are appended after whatever stands there.
pugi::xml_node Child(pugi::xml_node root, const char* name) {
    // A template that lacks an element gets it, so its value is still saved.
    pugi::xml_node child = root.child(name);
    return child ? child : root.append_child(name);
}

// Appends a new element on each call, where Child reuses one. That is how a grid gets one "Row"
// after another, in the order of the calls, and the reader takes a row's number from that order.
pugi::xml_node CreateXElement(pugi::xml_node parent, const char* elementName, const std::string& value) {
    pugi::xml_node element = parent.append_child(elementName);
    element.text().set(value.c_str());
    return element;
}

// The attribute names must stay the same as those read by ConverToPlacedBombInfo.
pugi::xml_node CreateBombElement(pugi::xml_node parent, int rowID, int columnID, int bombCounter) {
    pugi::xml_node bomb = parent.append_child("Bomb");
    bomb.append_attribute("rowID").set_value(rowID);
    bomb.append_attribute("columnID").set_value(columnID);
    bomb.append_attribute("bombCounter").set_value(bombCounter);
    return bomb;
}

// A missing or unreadable attribute reads as 0 and does not fail the document. Read checks the
// counter's range afterwards, and SavedBoard checks the position.
PlacedBomb ConverToPlacedBombInfo(pugi::xml_node ele) {
    return {Extentions::TryParseInt(ele.attribute("rowID").value(), 0),
            Extentions::TryParseInt(ele.attribute("columnID").value(), 0),
            Extentions::TryParseInt(ele.attribute("bombCounter").value(), 0)};
}

// `value` picks the number taken from each cell, so ids and colour classes share one layout.
// Commas stand only between values: a row with 4, -1 and 7 becomes "4,-1,7", and a value's place
// in the text is its column.
template <class Value>
std::string JoinRow(const BoardState& board, int row, Value value) {
    std::string text;
    for (int c = 0; c < board.columns; ++c) {
        if (c > 0) text += ',';
        text += std::to_string(value(board.cells[board.Index(row, c)]));
    }
    return text;
}

// A grid element that is absent gives no rows, as iterating a null pugixml node yields nothing. A
// "Row" without text still adds an empty string, so that the rows after it keep their numbers.
std::vector<std::string> RowTexts(pugi::xml_node grid) {
    std::vector<std::string> rows;
    for (pugi::xml_node row : grid.children("Row")) rows.emplace_back(row.text().get());
    return rows;
}

// Read checks that the elements it asks for exist, so the default here stands for text that is not
// a number.
int Number(pugi::xml_node root, const char* name, int defaultResult) {
    return Extentions::TryParseInt(root.child(name).text().get(), defaultResult);
}

// One more than the commas, which is the number of values SplitValues would return: "3,,5" counts
// 3, and a text without commas counts 1. Counting needs no parsing, so an overlong row is refused
// before it is split.
std::size_t ValueCount(const std::string& text) {
    std::size_t n = 1;
    for (char ch : text) n += ch == ',';
    return n;
}

// Why the grid cannot be laid out, or empty.
std::string CheckGrid(const std::vector<std::string>& rows, const char* name, int maxSide) {
    // Only too many rows or values are refused. A grid smaller than the board passes, and
    // SavedBoard leaves the cells it does not reach as they were laid out.
    if (rows.size() > static_cast<std::size_t>(maxSide))
        return std::string("\"") + name + "\" holds " + std::to_string(rows.size()) + " rows";
    for (const std::string& row : rows)
        if (ValueCount(row) > static_cast<std::size_t>(maxSide))
            return std::string("a row of \"") + name + "\" holds " + std::to_string(ValueCount(row)) + " values";
    return {};
}

}  // namespace

// Write and Read both ask these two functions, so the elements written for a mode are those looked
// for when it is read. CHALLENGE has both bombs and a countdown.
bool HasBombs(GameMode mode) { return mode == GameMode::BLAST || mode == GameMode::CHALLENGE; }
bool HasCountdown(GameMode mode) { return mode == GameMode::TIMED || mode == GameMode::CHALLENGE; }

// No value is ever dropped, because callers use its position as the column or slot. With a default
// of 0, "5,x,-1" gives 5, 0, -1, and "7," gives 7, 0. The result therefore holds at least one
// value, even for an empty text, so a caller to whom empty means "no values" must test for that
// first.
std::vector<int> SplitValues(const std::string& text, int defaultResult) {
    std::vector<int> values;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // The last value has no comma after it, so it takes the rest of the text.
        const std::string_view value =
            std::string_view(text).substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        values.push_back(Extentions::TryParseInt(value, defaultResult));
        if (comma == std::string::npos) return values;
        from = comma + 1;
    }
}

// The three passes run in a fixed order: ids, then colour classes, then bombs, so that a bomb has
// the last word on its cell. `board` is a by-value copy, changed in place through cellAt and
// returned.
BoardState SavedBoard(const PreviousSessionData& saved, BoardState board) {
    auto cellAt = [&board](std::size_t row, std::size_t column) -> BoardCell* {
        // Row and column are checked separately, because a column past the edge could still give
        // an index inside `cells` and so change some other cell.
        if (row >= static_cast<std::size_t>(board.rows) || column >= static_cast<std::size_t>(board.columns))
            return nullptr;
        return &board.cells[board.Index(static_cast<int>(row), static_cast<int>(column))];
    };
    for (std::size_t i = 0; i < saved.blockGridInfo.size(); ++i) {
        // An unreadable id reads as 0 and fills its cell; only a negative id leaves the cell as
        // the board had it.
        const std::vector<int> ids = SplitValues(saved.blockGridInfo[i], 0);
        for (std::size_t j = 0; j < ids.size(); ++j)
            if (BoardCell* cell = ids[j] >= 0 ? cellAt(i, j) : nullptr) {
                cell->blockID = ids[j];
                cell->isFilled = true;
            }
    }
    for (std::size_t i = 0; i < saved.blockGridTypeInfo.size(); ++i) {
        const std::vector<int> types = SplitValues(saved.blockGridTypeInfo[i], 0);
        for (std::size_t j = 0; j < types.size(); ++j)
            if (BoardCell* cell = types[j] >= 0 ? cellAt(i, j) : nullptr) {
                // The cast stays within the enumeration because Read has refused classes above C,
                // and negative ones are skipped here. The class alone also marks the cell filled,
                // whatever its id was.
                cell->blockType = static_cast<BlockType>(types[j]);
                cell->isFilled = true;
            }
    }
    // The reader reads bombs in the bomb modes only.
    for (const PlacedBomb& bomb : saved.placedBombInfo) {
        // Read bounds a bomb's counter but not its place, so a bomb off the board is dropped here.
        if (bomb.rowID < 0 || bomb.columnID < 0) continue;
        if (BoardCell* cell = cellAt(static_cast<std::size_t>(bomb.rowID), static_cast<std::size_t>(bomb.columnID))) {
            // A bomb has no colour class, whatever the grid says of its cell.
            cell->blockType = BlockType::NONE;
            cell->isFilled = true;
            cell->isBomb = true;
            cell->bombCounter = bomb.bombCounter;
        }
    }
    return board;
}

// Starts from the freshly laid out game and overwrites what was saved; whatever is not assigned
// here keeps its fresh value.
GameState Resumed(const PreviousSessionData& saved, GameState fresh) {
    GameState game = std::move(fresh);
    game.boardState = SavedBoard(saved, std::move(game.boardState));
    const SavedDeal* deal = saved.deal ? &*saved.deal : nullptr;
    // The default of -1 turns an unreadable slot into an empty one, the same reading that Read
    // checked.
    const std::vector<int> ids = SplitValues(saved.shapeInfo, -1);
    // Slots the text does not name keep the fresh game's shape. For a tray of three, "12,-1" puts
    // shape 12 in the first slot, empties the second and leaves the third alone.
    for (std::size_t slot = 0; slot < ids.size() && slot < game.containerState.size(); ++slot) {
        ContainerState& shape = game.containerState[slot];
        // Clears the freshly dealt shape and its block classes first, so that an empty slot keeps
        // nothing of them.
        shape = {};
        if (ids[slot] < 0) continue;
        shape.ShapeID = ids[slot];
        if (deal && slot < deal->shapeTypes.size()) shape.ShapeBlockTypes = deal->shapeTypes[slot];
    }
    if (deal) {
        // The pool, the tray count and the random streams belong together: restoring one without
        // the others would make the next trays differ from those of an unbroken game.
        game.containerPoolState = deal->pool;
        game.poolBuilt = deal->poolBuilt;
        game.traysDealt = deal->traysDealt;
        // The reader has checked that the text reads.
        if (const std::optional<RandomStreams> streams = RandomStreams::FromText(deal->randomState))
            game.random = *streams;
    }
    game.score = saved.score;
    game.MoveCount = saved.movesCount;
    // The saved time is in whole seconds, so a game left at 37.8 resumes at 37.
    if (HasCountdown(game.mode)) game.timeRemaining = static_cast<float>(saved.remainingTime);
    return game;
}

namespace {

// An empty list gives an empty text, which ReadDeal must tell apart from a list of one value.
std::string JoinInts(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

// The attribute and element names must match those in ReadDeal. The two flags are stored as 1 or 0
// because the reader tests them as integers.
void WriteDeal(pugi::xml_node root, const SavedDeal& deal) {
    pugi::xml_node node = Child(root, "DailyDeal");
    node.append_attribute("date").set_value(deal.date.c_str());
    node.append_attribute("practice").set_value(deal.practice ? 1 : 0);
    node.append_attribute("traysDealt").set_value(deal.traysDealt);
    node.append_attribute("poolBuilt").set_value(deal.poolBuilt ? 1 : 0);
    CreateXElement(node, "Random", deal.randomState);
    CreateXElement(node, "Pool", JoinInts(deal.pool));
    pugi::xml_node types = node.append_child("ShapeTypes");
    // Each slot gets its element even when it has no classes, since Resumed matches classes to
    // slots by position.
    for (const std::vector<BlockType>& slot : deal.shapeTypes) {
        std::vector<int> values;
        for (BlockType t : slot) values.push_back(static_cast<int>(t));
        CreateXElement(types, "Slot", JoinInts(values));
    }
}

// The day's deal of a DAILY document; an error text when it is damaged.
std::string ReadDeal(pugi::xml_node node, std::size_t slotCount, SavedDeal& deal) {
    deal.date = node.attribute("date").as_string();
    deal.practice = node.attribute("practice").as_int() != 0;
    // A missing attribute gives -1 and is refused below, while 0 trays is accepted.
    deal.traysDealt = node.attribute("traysDealt").as_int(-1);
    deal.poolBuilt = node.attribute("poolBuilt").as_int() != 0;
    deal.randomState = node.child("Random").text().get();
    // Only the length is checked: "YYYY-MM-DD" has ten characters.
    if (deal.date.size() != 10) return "the day's deal names no date";
    if (deal.traysDealt < 0) return "the day's deal counts no trays";
    if (!RandomStreams::FromText(deal.randomState)) return "the day's random state cannot be read";
    const std::string pool = node.child("Pool").text().get();
    // SplitValues would turn an empty text into a single -1, so an empty pool is left empty here.
    if (!pool.empty()) deal.pool = SplitValues(pool, -1);
    for (pugi::xml_node slot : node.child("ShapeTypes").children("Slot")) {
        // Tested before the slot is added, so the list never grows past the tray.
        if (deal.shapeTypes.size() == slotCount) return "the day's deal colours more slots than the tray has";
        std::vector<BlockType>& types = deal.shapeTypes.emplace_back();
        const std::string text = slot.text().get();
        // The slot's empty list has already been added, which keeps the slots after it in their
        // places.
        if (text.empty()) continue;
        // The default of -2 is negative, so an unreadable class fails the range check below
        // instead of passing as a real one.
        for (int t : SplitValues(text, -2)) {
            if (t < 0 || t > static_cast<int>(BlockType::C)) return "a tray shape has the colour class " + std::to_string(t);
            types.push_back(static_cast<BlockType>(t));
        }
    }
    return {};
}

}  // namespace

std::optional<std::string> Write(const std::string& templateText, const GameState& game,
                                 const std::optional<SavedDeal>& deal) {
    pugi::xml_document doc;
    // Parsing also fails for a text without a root element, so `root` below is a real node.
    if (!doc.load_string(templateText.c_str())) return std::nullopt;
    pugi::xml_node root = doc.document_element();

    Child(root, "ModeName").text().set(ModeName(game.mode));
    const BoardState& board = game.boardState;
    // Row r of both elements describes the same board row, once by id and once by colour class.
    pugi::xml_node blocks = Child(root, "BlockData");
    pugi::xml_node types = Child(root, "BlockTypeData");
    for (int r = 0; r < board.rows; ++r) {
        CreateXElement(blocks, "Row", JoinRow(board, r, [](const BoardCell& cell) { return cell.blockID; }));
        CreateXElement(types, "Row",
                       JoinRow(board, r, [](const BoardCell& cell) { return static_cast<int>(cell.blockType); }));
    }
    std::string shapeInfo;
    // Empty slots are written too, because a shape's place in the text is its slot.
    for (const ContainerState& slot : game.containerState)
        shapeInfo += (shapeInfo.empty() ? "" : ",") + std::to_string(slot.ShapeID);
    Child(root, "ShapeInfo").text().set(shapeInfo.c_str());
    Child(root, "Score").text().set(game.score);
    Child(root, "TotalRescueDone").text().set(game.TotalRescueDone);
    Child(root, "TotalFreeRescueDone").text().set(game.TotalFreeRescueDone);
    if (HasBombs(game.mode)) {
        pugi::xml_node bombs = Child(root, "PlacedBombs");
        // The flat cell index is turned back into a row and a column, the form in which SavedBoard
        // looks the cell up.
        for (std::size_t i = 0; i < board.cells.size(); ++i)
            if (board.cells[i].isBomb)
                CreateBombElement(bombs, board.RowOf(static_cast<int>(i)), board.ColumnOf(static_cast<int>(i)),
                                  board.cells[i].bombCounter);
    }
    // Whole seconds, the rest truncated.
    if (HasCountdown(game.mode)) Child(root, "RemainingTime").text().set(static_cast<int>(game.timeRemaining));
    Child(root, "MovesCount").text().set(game.MoveCount);
    // Written whenever a deal is handed in, whatever the mode; Read requires it for DAILY.
    if (deal) WriteDeal(root, *deal);

    std::ostringstream text;
    // Leaves out indentation and the XML declaration to keep the stored text short.
    doc.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// Each check returns at the first problem with its reason, and `data` is handed out only when all
// have passed. Size and count limits come before the work they bound: the text is measured before
// parsing, and rows are counted before they are split.
ReadResult Read(const std::string& text, GameMode mode, const Limits& limits) {
    auto fail = [](std::string why) { return ReadResult{std::nullopt, std::move(why)}; };
    if (text.size() > kMaxDocumentBytes) return fail("the stored text is " + std::to_string(text.size()) + " bytes long");
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return fail(std::string("not a well-formed document (") + parsed.description() + ")");
    // A document without a root element does not parse either.
    const pugi::xml_node root = doc.document_element();

    // The grids and "PlacedBombs" are not on this list: without them the document still reads,
    // with no rows or no bombs.
    std::vector<const char*> required = {"ModeName", "ShapeInfo", "Score", "TotalRescueDone", "TotalFreeRescueDone",
                                         "MovesCount"};
    if (HasCountdown(mode)) required.push_back("RemainingTime");
    for (const char* name : required)
        if (!root.child(name)) return fail(std::string("no \"") + name + "\" element");

    PreviousSessionData data;
    const std::string modeName = root.child("ModeName").text().get();
    // The name must be a known mode, but it is not compared with `mode`.
    if (!ParseModeName(modeName, data.currentMode)) return fail("\"" + modeName + "\" is not a game mode");

    data.blockGridInfo = RowTexts(root.child("BlockData"));
    data.blockGridTypeInfo = RowTexts(root.child("BlockTypeData"));
    if (std::string why = CheckGrid(data.blockGridInfo, "BlockData", limits.maxSide); !why.empty()) return fail(why);
    if (std::string why = CheckGrid(data.blockGridTypeInfo, "BlockTypeData", limits.maxSide); !why.empty())
        return fail(why);
    // Only the upper end is checked, as SavedBoard skips negative classes; an unreadable one
    // counts as 0.
    for (const std::string& row : data.blockGridTypeInfo)
        for (int type : SplitValues(row, 0))
            if (type > static_cast<int>(BlockType::C)) return fail("a cell has the colour class " + std::to_string(type));

    data.shapeInfo = root.child("ShapeInfo").text().get();
    const std::vector<int> tray = SplitValues(data.shapeInfo, -1);
    if (tray.size() > static_cast<std::size_t>(limits.slotCount))
        return fail("the tray names " + std::to_string(tray.size()) + " slots");
    // Negative ids are empty slots and are not looked up.
    for (int id : tray)
        if (id >= 0 && limits.hasShape && !limits.hasShape(id))
            return fail("the tray holds shape " + std::to_string(id) + ", which the catalogue lacks");

    // Pairs an element's name with the field it fills, so that the counts below share one loop and
    // one check.
    struct Count {
        const char* name;
        int* field;
    };
    for (const Count& count : {Count{"Score", &data.score}, Count{"TotalRescueDone", &data.totalRescueDone},
                               Count{"TotalFreeRescueDone", &data.totalFreeRescueDone},
                               Count{"MovesCount", &data.movesCount}}) {
        *count.field = Number(root, count.name, 0);
        // Unreadable text has become 0 by now, so this refuses only a number written as negative.
        if (*count.field < 0) return fail(std::string("\"") + count.name + "\" is negative");
    }

    if (HasBombs(mode)) {
        // With a side of 12 the limit is 144 bombs; the 145th fails before it is stored.
        const std::size_t maxBombs = static_cast<std::size_t>(limits.maxSide) * limits.maxSide;
        for (pugi::xml_node bomb : root.child("PlacedBombs").children("Bomb")) {
            if (data.placedBombInfo.size() == maxBombs) return fail("\"PlacedBombs\" holds more bombs than cells");
            const PlacedBomb placed = ConverToPlacedBombInfo(bomb);
            if (placed.bombCounter < 0 || placed.bombCounter > kMaxBombCounter)
                return fail("a bomb counts " + std::to_string(placed.bombCounter));
            data.placedBombInfo.push_back(placed);
        }
    }
    if (HasCountdown(mode)) {
        // The default of 60 lies within the limits checked next, so an unreadable time resumes
        // with the full countdown.
        data.remainingTime = Number(root, "RemainingTime", kDefaultRemainingTime);
        if (data.remainingTime < 0 || data.remainingTime > kMaxRemainingTime)
            return fail("\"RemainingTime\" is " + std::to_string(data.remainingTime) + " seconds");
    }
    if (mode == GameMode::DAILY) {
        const pugi::xml_node deal = root.child("DailyDeal");
        if (!deal) return fail("no \"DailyDeal\" element");
        // ReadDeal fills the deal in place inside `data`; a half-read one is discarded, since a
        // failure returns no data.
        if (std::string why = ReadDeal(deal, static_cast<std::size_t>(limits.slotCount), data.deal.emplace());
            !why.empty())
            return fail(why);
    }
    return {std::move(data), {}};
}

}  // namespace game::savedgame
