// SavedGameDocument.cpp: writing the saved game into its XML document and reading it back, with the
// bounds a stored document must keep to be resumed.
#include "game/save/SavedGameDocument.h"

#include <pugixml.hpp>
#include <sstream>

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
constexpr int kDefaultRemainingTime = 60;

pugi::xml_node Child(pugi::xml_node root, const char* name) {
    // A template that lacks an element gets it, so its value is still saved.
    pugi::xml_node child = root.child(name);
    return child ? child : root.append_child(name);
}

pugi::xml_node CreateXElement(pugi::xml_node parent, const char* elementName, const std::string& value) {
    pugi::xml_node element = parent.append_child(elementName);
    element.text().set(value.c_str());
    return element;
}

pugi::xml_node CreateBombElement(pugi::xml_node parent, int rowID, int columnID, int bombCounter) {
    pugi::xml_node bomb = parent.append_child("Bomb");
    bomb.append_attribute("rowID").set_value(rowID);
    bomb.append_attribute("columnID").set_value(columnID);
    bomb.append_attribute("bombCounter").set_value(bombCounter);
    return bomb;
}

PlacedBomb ConverToPlacedBombInfo(pugi::xml_node ele) {
    return {Extentions::TryParseInt(ele.attribute("rowID").value(), 0),
            Extentions::TryParseInt(ele.attribute("columnID").value(), 0),
            Extentions::TryParseInt(ele.attribute("bombCounter").value(), 0)};
}

template <class Value>
std::string JoinRow(const BoardState& board, int row, Value value) {
    std::string text;
    for (int c = 0; c < board.columns; ++c) {
        if (c > 0) text += ',';
        text += std::to_string(value(board.cells[board.Index(row, c)]));
    }
    return text;
}

std::vector<std::string> RowTexts(pugi::xml_node grid) {
    std::vector<std::string> rows;
    for (pugi::xml_node row : grid.children("Row")) rows.emplace_back(row.text().get());
    return rows;
}

int Number(pugi::xml_node root, const char* name, int defaultResult) {
    return Extentions::TryParseInt(root.child(name).text().get(), defaultResult);
}

std::size_t ValueCount(const std::string& text) {
    std::size_t n = 1;
    for (char ch : text) n += ch == ',';
    return n;
}

// Why the grid cannot be laid out, or empty.
std::string CheckGrid(const std::vector<std::string>& rows, const char* name, int maxSide) {
    if (rows.size() > static_cast<std::size_t>(maxSide))
        return std::string("\"") + name + "\" holds " + std::to_string(rows.size()) + " rows";
    for (const std::string& row : rows)
        if (ValueCount(row) > static_cast<std::size_t>(maxSide))
            return std::string("a row of \"") + name + "\" holds " + std::to_string(ValueCount(row)) + " values";
    return {};
}

}  // namespace

bool HasBombs(GameMode mode) { return mode == GameMode::BLAST || mode == GameMode::CHALLENGE; }
bool HasCountdown(GameMode mode) { return mode == GameMode::TIMED || mode == GameMode::CHALLENGE; }

std::vector<int> SplitValues(const std::string& text, int defaultResult) {
    std::vector<int> values;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string_view value =
            std::string_view(text).substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        values.push_back(Extentions::TryParseInt(value, defaultResult));
        if (comma == std::string::npos) return values;
        from = comma + 1;
    }
}

std::optional<std::string> Write(const std::string& templateText, const SavedGame& game) {
    pugi::xml_document doc;
    if (!doc.load_string(templateText.c_str())) return std::nullopt;
    pugi::xml_node root = doc.document_element();

    Child(root, "ModeName").text().set(ModeName(game.mode));
    const BoardState& board = game.board;
    pugi::xml_node blocks = Child(root, "BlockData");
    pugi::xml_node types = Child(root, "BlockTypeData");
    for (int r = 0; r < board.rows; ++r) {
        CreateXElement(blocks, "Row", JoinRow(board, r, [](const BoardCell& cell) { return cell.blockID; }));
        CreateXElement(types, "Row",
                       JoinRow(board, r, [](const BoardCell& cell) { return static_cast<int>(cell.blockType); }));
    }
    Child(root, "ShapeInfo").text().set(game.shapeInfo.c_str());
    Child(root, "Score").text().set(game.score);
    Child(root, "TotalRescueDone").text().set(game.totalRescueDone);
    Child(root, "TotalFreeRescueDone").text().set(game.totalFreeRescueDone);
    if (HasBombs(game.mode)) {
        pugi::xml_node bombs = Child(root, "PlacedBombs");
        for (std::size_t i = 0; i < board.cells.size(); ++i)
            if (board.cells[i].isBomb)
                CreateBombElement(bombs, board.RowOf(static_cast<int>(i)), board.ColumnOf(static_cast<int>(i)),
                                  board.cells[i].bombCounter);
    }
    if (HasCountdown(game.mode)) Child(root, "RemainingTime").text().set(game.remainingTime);
    Child(root, "MovesCount").text().set(game.movesCount);

    std::ostringstream text;
    doc.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

ReadResult Read(const std::string& text, GameMode mode, const Limits& limits) {
    auto fail = [](std::string why) { return ReadResult{std::nullopt, std::move(why)}; };
    if (text.size() > kMaxDocumentBytes) return fail("the stored text is " + std::to_string(text.size()) + " bytes long");
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return fail(std::string("not a well-formed document (") + parsed.description() + ")");
    // A document without a root element does not parse either.
    const pugi::xml_node root = doc.document_element();

    std::vector<const char*> required = {"ModeName", "ShapeInfo", "Score", "TotalRescueDone", "TotalFreeRescueDone",
                                         "MovesCount"};
    if (HasCountdown(mode)) required.push_back("RemainingTime");
    for (const char* name : required)
        if (!root.child(name)) return fail(std::string("no \"") + name + "\" element");

    PreviousSessionData data;
    const std::string modeName = root.child("ModeName").text().get();
    if (!ParseModeName(modeName, data.currentMode)) return fail("\"" + modeName + "\" is not a game mode");

    data.blockGridInfo = RowTexts(root.child("BlockData"));
    data.blockGridTypeInfo = RowTexts(root.child("BlockTypeData"));
    if (std::string why = CheckGrid(data.blockGridInfo, "BlockData", limits.maxSide); !why.empty()) return fail(why);
    if (std::string why = CheckGrid(data.blockGridTypeInfo, "BlockTypeData", limits.maxSide); !why.empty())
        return fail(why);
    for (const std::string& row : data.blockGridTypeInfo)
        for (int type : SplitValues(row, 0))
            if (type > static_cast<int>(BlockType::C)) return fail("a cell has the colour class " + std::to_string(type));

    data.shapeInfo = root.child("ShapeInfo").text().get();
    const std::vector<int> tray = SplitValues(data.shapeInfo, -1);
    if (tray.size() > static_cast<std::size_t>(limits.slotCount))
        return fail("the tray names " + std::to_string(tray.size()) + " slots");
    for (int id : tray)
        if (id >= 0 && limits.hasShape && !limits.hasShape(id))
            return fail("the tray holds shape " + std::to_string(id) + ", which the catalogue lacks");

    struct Count {
        const char* name;
        int* field;
    };
    for (const Count& count : {Count{"Score", &data.score}, Count{"TotalRescueDone", &data.totalRescueDone},
                               Count{"TotalFreeRescueDone", &data.totalFreeRescueDone},
                               Count{"MovesCount", &data.movesCount}}) {
        *count.field = Number(root, count.name, 0);
        if (*count.field < 0) return fail(std::string("\"") + count.name + "\" is negative");
    }

    if (HasBombs(mode)) {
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
        data.remainingTime = Number(root, "RemainingTime", kDefaultRemainingTime);
        if (data.remainingTime < 0 || data.remainingTime > kMaxRemainingTime)
            return fail("\"RemainingTime\" is " + std::to_string(data.remainingTime) + " seconds");
    }
    return {std::move(data), {}};
}

}  // namespace game::savedgame
