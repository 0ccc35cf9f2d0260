// Node.h: the scene tree: named nodes with an active flag, ordered children, a transform and parts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class World;
class Behaviour;

// A template of objects: builds a fresh subtree under the given parent and returns its root.
// World::instantiate runs it and then starts the life cycle of the new behaviours.
using Prefab = std::function<Node&(Node& parent)>;

class Node {
public:
    Node(World& world, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- hierarchy: later siblings draw on top of earlier ones ---
    Node* parent() const { return parent_; }
    Node& addChild(std::string name);  // appended last
    std::size_t childCount() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_[index]; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    // Moves this node under another parent (appended last); keepWorldPosition keeps it where it is on screen.
    void setParent(Node& newParent, bool keepWorldPosition);
    bool isDescendantOf(const Node& ancestor) const;

    // "a/b/c": each part names a direct child of the previous one.
    Node* find(std::string_view path) const;
    // First node of that name at any depth below this one, depth-first in child order.
    Node* findDeep(std::string_view name) const;
    // "/"-separated path from the root, for logs and the driver.
    std::string path() const;

    // --- activity ---
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);  // starts or stops the life cycle of the subtree's behaviours

    // --- transform, in reference units, relative to the parent's centre, y up ---
    Vec2 localPosition() const { return position_; }
    void setLocalPosition(Vec2 p) { position_ = p; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 localScale() const { return scale_; }
    void setLocalScale(Vec2 s) { scale_ = s; }
    void setLocalScale(float s) { scale_ = {s, s}; }
    Vec2 worldPosition() const;        // on the canvas, from its centre
    void setWorldPosition(Vec2 p);
    Vec2 worldScale() const;
    Rect worldRect() const;            // centre and scaled size on the canvas

    // --- parts ---
    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    // This node or the first descendant (depth-first) carrying a T.
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    // Every T on this node and its descendants, depth-first.
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- destruction: takes effect at the end of the frame (on-disable, on-destroy, then removal) ---
    void destroy();
    bool markedForDestroy() const { return markedForDestroy_; }

    // Shared by every Ref to this node or its parts; expires when the node is destroyed.
    const std::shared_ptr<int>& lifeToken() const { return life_; }

    // Whether the life cycle has begun for this node (World::awaken); parts added later start at once.
    bool awakened() const { return awakened_; }

private:
    friend class World;
    void attachComponent(std::unique_ptr<Component> c);
    void visit(const std::function<void(Node&)>& fn, bool includeInactive);

    World* world_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 position_{};
    Vec2 size_{100, 100};
    Vec2 scale_{1, 1};
    bool active_ = true;
    bool markedForDestroy_ = false;
    bool awakened_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

template <class T, class... Args>
T& Node::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added to a node");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attachComponent(std::move(owned));
    return ref;
}

template <class T>
T* Node::get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Node::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = get<T>()) return t;
    for (const auto& ch : children_)
        if (includeInactive || ch->activeSelf())
            if (T* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const Node&)> walk = [&](const Node& n) {
        if (!includeInactive && !n.activeSelf()) return;
        for (const auto& c : n.components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : n.children_) walk(*ch);
    };
    if (includeInactive || activeInHierarchy()) walk(*this);
    return out;
}

template <class T>
Ref<T>::Ref(T* target) : ptr_(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Node, T>)
        life_ = target->lifeToken();
    else
        life_ = target->node().lifeToken();
}

}  // namespace engine
