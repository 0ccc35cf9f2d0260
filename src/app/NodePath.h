// NodePath.h: finding a node by a path of names, as the driver's commands and the tests name nodes.
#pragma once

#include <string_view>

#include "engine/Node.h"

namespace app {

// Each "/"-separated name is looked for at any depth below the node the previous one found, starting at
// `root`; of the nodes with that name, the first shown one (depth-first) is taken, else the first of them
// at all. Null when a name is not found; throws BadLine for a path with an empty name.
engine::Node* FindPath(const engine::Node& root, std::string_view path);

}  // namespace app
