// EventSystem.cpp: hit testing in drawing order and the press, drag and release of each pointer.
#include "engine/EventSystem.h"

#include <functional>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

namespace {

// The node and the last-drawn hit below it; children draw after (above) their parent.
void Raycast(const Node& node, Vec2 pos, Node*& hit) {
    if (!node.activeSelf()) return;
    if (const Image* img = node.get<Image>(); img && img->enabled && img->raycastTarget && node.worldRect().contains(pos))
        hit = const_cast<Node*>(&node);
    for (const auto& child : node.children()) Raycast(*child, pos, hit);
}

// The first node from `hit` up that reacts to pointers.
Node* Receiver(Node* hit) {
    for (Node* n = hit; n; n = n->parent()) {
        if (n->get<Button>()) return n;
        for (const auto& c : n->components())
            if (dynamic_cast<PointerHandler*>(c.get())) return n;
    }
    return nullptr;
}

void ForEachHandler(Node& node, const std::function<void(PointerHandler&)>& fn) {
    std::vector<PointerHandler*> handlers;
    for (const auto& c : node.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get())) handlers.push_back(h);
    for (PointerHandler* h : handlers) fn(*h);
}

}  // namespace

Node* EventSystem::raycast(Vec2 pos) const {
    Node* hit = nullptr;
    Raycast(world_.root(), pos, hit);
    return hit;
}

void EventSystem::pointerDown(int id, Vec2 pos) {
    // A pointer that goes down again has lost its release on the way: its old press ends as cancelled.
    if (auto held = presses_.find(id); held != presses_.end()) {
        Press old = held->second;
        presses_.erase(held);
        cancel(id, old);
    }
    Press press;
    press.pressPosition = pos;
    press.position = pos;
    if (enabled) {
        Node* hit = raycast(pos);
        press.hit = Ref<Node>(hit);
        press.target = Ref<Node>(Receiver(hit));
    }
    presses_[id] = press;
    Node* target = press.target.get();
    if (!target) return;
    if (auto* button = target->get<Button>(); button && button->interactable) button->pressed = true;
    PointerEvent ev{id, pos, pos, press.hit.get()};
    ForEachHandler(*target, [&](PointerHandler& h) { h.onPointerDown(ev); });
}

void EventSystem::pointerMove(int id, Vec2 pos) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    Press& press = it->second;
    press.position = pos;
    Node* target = press.target.get();
    if (!target) return;
    if (!press.dragging && (pos - press.pressPosition).length() * pixelsPerUnit <= static_cast<float>(dragThreshold))
        return;
    press.dragging = true;
    PointerEvent ev{id, pos, press.pressPosition, press.hit.get()};
    ForEachHandler(*target, [&](PointerHandler& h) { h.onDrag(ev); });
}

void EventSystem::pointerUp(int id, Vec2 pos) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    Press press = it->second;
    presses_.erase(it);
    Node* target = press.target.get();
    if (!target) return;
    PointerEvent ev{id, pos, press.pressPosition, press.hit.get()};
    ForEachHandler(*target, [&](PointerHandler& h) { h.onPointerUp(ev); });
    Button* button = target->get<Button>();
    if (!button) return;
    button->pressed = false;
    if (button->interactable && target->activeInHierarchy() && Receiver(raycast(pos)) == target && button->onClick) {
        auto click = button->onClick;  // the click may rebuild the button
        click();
    }
}

void EventSystem::cancelPointers() {
    // Taken out first: a handler may press, cancel or open a screen while it hears the cancel.
    std::map<int, Press> cancelled;
    cancelled.swap(presses_);
    for (const auto& [id, press] : cancelled) cancel(id, press);
}

void EventSystem::cancel(int id, const Press& press) {
    Node* target = press.target.get();
    if (!target) return;
    if (auto* button = target->get<Button>()) button->pressed = false;
    PointerEvent ev{id, press.position, press.pressPosition, press.hit.get()};
    ForEachHandler(*target, [&](PointerHandler& h) { h.onPointerCancel(ev); });
}

}  // namespace engine
