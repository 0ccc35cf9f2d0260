// ShapeInfo.cpp: reading a shape's blocks from its block objects' names, colouring them, and the
// first block that anchors the shape on the board.
#include "game/board/ShapeInfo.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/ColouringRule.h"
#include "game/frame/GameRandom.h"

namespace game {

namespace {

// Every object below the root, depth-first in child order; inactive ones too, they are still blocks.
std::vector<engine::Node*> ObjectsBelow(const engine::Node& root) {
    std::vector<engine::Node*> out;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        for (const auto& child : n.children()) {
            out.push_back(child.get());
            walk(*child);
        }
    };
    walk(root);
    return out;
}

// A part that is not a whole decimal number reads as 0, as the template form allows.
int PartAsInt(std::string_view part) {
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    return ec == std::errc() && end == part.data() + part.size() ? value : 0;
}

struct BlockPlace {
    int row;
    int column;
};

// The block's place from a name of exactly three "-"-separated parts ("Block-1-2"); none otherwise.
std::optional<BlockPlace> PlaceFromName(std::string_view name) {
    const auto first = name.find('-');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = name.find('-', first + 1);
    if (second == std::string_view::npos || name.find('-', second + 1) != std::string_view::npos)
        return std::nullopt;
    return BlockPlace{PartAsInt(name.substr(first + 1, second - first - 1)), PartAsInt(name.substr(second + 1))};
}

void ShowClass(const BlockPictures& pictures, engine::Node& block, BlockType type) {
    engine::Image* image = block.get<engine::Image>();
    const engine::Picture* sprite = pictures.ForClass(type);
    if (image && sprite) image->picture = sprite;
}

}  // namespace

void ShapeInfo::CreateBlockList(int classCount, const BlockPictures& pictures) {
    engine::World& w = world();
    ShapeBlocks.clear();
    const std::vector<engine::Node*> objects = ObjectsBelow(node());

    std::vector<engine::Node*> blocks;
    std::vector<BlockPlace> places;
    for (engine::Node* object : objects)
        if (auto place = PlaceFromName(object->name())) {
            blocks.push_back(object);
            places.push_back(*place);
        }

    const colouring::Draws draws{[&w] { return GameRandom::Value(w); },
                                 [&w](int lo, int hi) { return GameRandom::Range(w, lo, hi); }};
    const std::vector<BlockType> classes =
        colouring::ChooseClasses(static_cast<int>(blocks.size()), classCount, draws);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        ShapeBlocks.emplace_back(blocks[i], places[i].row, places[i].column, classes[i]);
        ShowClass(pictures, *blocks[i], classes[i]);
    }
    Init();
}

void ShapeInfo::CreateBlockList(const std::vector<BlockType>& ShapeBlockTypes, const BlockPictures& pictures) {
    ShapeBlocks.clear();
    const std::vector<engine::Node*> objects = ObjectsBelow(node());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto place = PlaceFromName(objects[i]->name());
        if (!place) continue;
        // A list from another shape must not read past its end; such a block keeps class A.
        BlockType type = BlockType::A;
        if (i < ShapeBlockTypes.size()) {
            type = ShapeBlockTypes[i];
        } else {
            world().log(engine::LogLevel::Error, "Shape " + std::to_string(ShapeID) + ": no class for block " +
                                                     std::to_string(i) + ", using A.");
        }
        ShapeBlocks.emplace_back(objects[i], place->row, place->column, type);
        ShowClass(pictures, *objects[i], type);
    }
    Init();
}

void ShapeInfo::Init() {
    if (ShapeBlocks.empty()) {
        world().log(engine::LogLevel::Error, "Shape " + std::to_string(ShapeID) + " has no blocks.");
        return;
    }
    firstBlock = ShapeBlocks.front();
    const engine::Image* image = firstBlock.block ? firstBlock.block->get<engine::Image>() : nullptr;
    blockImage = image ? image->picture : nullptr;
    startOffsetX = firstBlock.rowID;
    startOffsetY = firstBlock.columnID;
}

}  // namespace game
