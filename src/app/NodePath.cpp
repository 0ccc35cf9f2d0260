// NodePath.cpp: the path lookup, preferring the node on screen.
#include "app/NodePath.h"

#include <string>

#include "app/ScriptLine.h"

namespace app {

namespace {

// The first node of that name below `from`, depth-first, that is shown.
engine::Node* FindShown(const engine::Node& from, std::string_view name) {
    for (const auto& child : from.children()) {
        if (!child->activeSelf()) continue;
        if (child->name() == name && child->activeInHierarchy()) return child.get();
        if (engine::Node* n = FindShown(*child, name)) return n;
    }
    return nullptr;
}

}  // namespace

engine::Node* FindPath(const engine::Node& root, std::string_view path) {
    const engine::Node* from = &root;
    engine::Node* found = nullptr;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t slash = path.find('/', pos);
        const std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (part.empty()) throw BadLine{"empty name in path '" + std::string(path) + "'"};
        // Several screens have a "btn-play": the one on screen is the one a player means.
        engine::Node* shown = FindShown(*from, part);
        found = shown ? shown : from->findDeep(part);
        if (!found || slash == std::string_view::npos) return found;
        from = found;
        pos = slash + 1;
    }
}

}  // namespace app
