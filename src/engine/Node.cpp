// Node.cpp: the tree, transforms and activity of nodes; the world runs the life cycle they trigger.
#include "engine/Node.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/HitArea.h"
#include "engine/World.h"

namespace engine {

// Keeps a tree in which each parent owns its children, and works out world position, scale and
// activity by walking the parent links on demand, so a move leaves no cached value to refresh.
// Added behaviours and hit areas are registered with the world, which is also told when a node's
// effective activity flips and runs the life cycle from there.
Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() {
    life_.reset();  // every Ref to this node or its parts is empty from here on
    while (!children_.empty()) children_.pop_back();
    // Newest first, after the children have gone; a hit area leaves the world's register while it
    // still exists.
    while (!components_.empty()) {
        if (auto* area = dynamic_cast<HitArea*>(components_.back().get())) world_->unregisterHitArea(*area);
        components_.pop_back();
    }
}

Node& Node::addChild(std::string name) {
    auto child = std::make_unique<Node>(*world_, std::move(name));
    child->parent_ = this;
    // A child made at run time joins the life cycle; one made by a template waits for the template's end.
    child->awakened_ = awakened_ && !world_->building();
    children_.push_back(std::move(child));
    return *children_.back();
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index counts places after the node has been taken out: in A, B, C, moving A to 2 leaves B, C
// and gives B, C, A. Out-of-range values are clamped to the ends.
void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto from = sib.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*from);
    sib.erase(from);
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, std::move(self));
}

void Node::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void Node::setParent(Node& newParent, bool keepWorldPosition) {
    // A root stays where it is, and a move into the node's own subtree is refused because it would
    // close a loop of owners. Naming the current parent only moves the node last.
    if (!parent_ || &newParent == parent_ || newParent.isDescendantOf(*this)) {
        if (&newParent == parent_) setAsLastSibling();
        return;
    }
    // Read before the move, as all three depend on the old chain of parents.
    const Vec2 worldPos = worldPosition();
    const Vec2 worldScl = worldScale();
    const bool wasActive = activeInHierarchy();

    auto& sib = parent_->children_;
    auto it = sib.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*it);
    sib.erase(it);
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));

    if (keepWorldPosition) {
        const Vec2 ps = newParent.worldScale();
        // World scale 2 under a parent of world scale 4 becomes local 0.5; an axis the parent
        // scales to zero keeps its local scale.
        scale_ = {ps.x != 0 ? worldScl.x / ps.x : scale_.x, ps.y != 0 ? worldScl.y / ps.y : scale_.y};
        setWorldPosition(worldPos);
    }
    const bool isActive = activeInHierarchy();
    if (wasActive && !isActive) world_->nodeDeactivated(*this);
    else if (!wasActive && isActive) world_->nodeActivated(*this);
}

bool Node::isDescendantOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

Node* Node::find(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" finds what "a/b" does, and an empty path gives this
        // node itself.
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<Node*>(at);
}

Node* Node::findDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child beats the second child itself.
        if (Node* n = c->findDeep(name)) return n;
    }
    return nullptr;
}

std::string Node::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    // Under an inactive parent only the flag changes, since the node's effective activity stays
    // off.
    if (!parentActive) return;
    if (active) world_->nodeActivated(*this);
    else world_->nodeDeactivated(*this);
}

Vec2 Node::worldScale() const {
    Vec2 s = scale_;
    for (const Node* n = parent_; n; n = n->parent_) s = s * n->scale_;
    return s;
}

Vec2 Node::worldPosition() const {
    if (!parent_) return position_;
    // A parent at x 100 with scale 2 puts a child at local x 10 at world x 120.
    return parent_->worldPosition() + position_ * parent_->worldScale();
}

void Node::setWorldPosition(Vec2 p) {
    if (!parent_) {
        position_ = p;
        return;
    }
    const Vec2 ps = parent_->worldScale();
    const Vec2 offset = p - parent_->worldPosition();
    position_ = {ps.x != 0 ? offset.x / ps.x : 0, ps.y != 0 ? offset.y / ps.y : 0};
}

Rect Node::worldRect() const { return {worldPosition(), size_ * worldScale()}; }

void Node::destroy() { world_->markDestroy(*this); }

void Node::attachComponent(std::unique_ptr<Component> c) {
    c->node_ = this;
    Component& added = *c;
    components_.push_back(std::move(c));
    if (auto* area = dynamic_cast<HitArea*>(&added)) world_->registerHitArea(*area);
    auto* b = dynamic_cast<Behaviour*>(&added);
    if (!b) return;
    world_->registerBehaviour(*b);
    // On a live node a new behaviour begins at once, as the template's behaviours did.
    if (awakened_ && activeInHierarchy()) {
        b->awoken_ = true;
        b->awake();
        // Checked again because awake() may have disabled or destroyed the behaviour, switched its
        // node off, or already had it enabled.
        if (b->enabled_ && !b->enabledCalled_ && !b->destroyed_ && activeInHierarchy()) world_->enableBehaviour(*b);
    }
}

void Node::visit(const std::function<void(Node&)>& fn, bool includeInactive) {
    if (!includeInactive && !active_) return;
    fn(*this);
    // Goes by index and rereads the size, so children that fn appends are visited too and growth
    // of the list cannot break the loop.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(fn, includeInactive);
}

}  // namespace engine

