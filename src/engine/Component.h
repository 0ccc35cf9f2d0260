// Component.h: the base of every part a node carries (images, texts, buttons, behaviours...).
#pragma once

namespace engine {

class Node;
class World;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }
    World& world() const;

protected:
    Component() = default;

private:
    friend class Node;
    Node* node_ = nullptr;
};

}  // namespace engine
