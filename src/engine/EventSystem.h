// EventSystem.h: turns pointer input into clicks and pointer events for the topmost node under the pointer.
//
// The object under the pointer is the last-drawn active node whose Image is enabled and a raycast target
// and whose rectangle holds the point. From there the event goes up the parents to the first node that
// carries a Button or a PointerHandler. A press released over the node that was pressed is a click.
// Drag events start once the pointer has moved more than the drag threshold from where it went down.
// A press can also be cancelled (a screen covering it, the back key, the application leaving the
// foreground, the window losing focus): its handlers hear a pointer-cancel instead of a release, and
// nothing is clicked.
#pragma once

#include <map>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Node;
class World;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;             // on the canvas, reference units
    Vec2 pressPosition;
    Node* pointerCurrentRaycast = nullptr;  // the object under the pointer (at pointer-down)
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    // The press ended without a release: whatever it was doing is to be undone, not completed.
    virtual void onPointerCancel(const PointerEvent&) {}
};

class EventSystem {
public:
    explicit EventSystem(World& world) : world_(world) {}

    // Switched off, new presses reach nothing; a press already down still gets its release.
    bool enabled = true;
    int dragThreshold = 10;        // pixels
    float pixelsPerUnit = 1.0f;    // window pixels per reference unit, set by the backend

    void pointerDown(int id, Vec2 pos);
    void pointerMove(int id, Vec2 pos);
    void pointerUp(int id, Vec2 pos);
    // Ends every press still down. The pointers' later moves and releases reach nobody.
    void cancelPointers();
    Node* raycast(Vec2 pos) const;

private:
    struct Press {
        Ref<Node> target;      // the Button or PointerHandler node
        Ref<Node> hit;         // what was under the pointer
        Vec2 pressPosition;
        Vec2 position;         // where the pointer last was
        bool dragging = false;
    };
    static void cancel(int id, const Press& press);

    World& world_;
    std::map<int, Press> presses_;
};

}  // namespace engine
