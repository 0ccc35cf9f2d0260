// Component.cpp: a part reaches the world through the node that carries it.
#include "engine/Component.h"

#include "engine/Node.h"

namespace engine {

World& Component::world() const { return node_->world(); }

}  // namespace engine
