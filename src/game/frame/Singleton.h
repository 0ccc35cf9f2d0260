// Singleton.h: the single-instance base: one registered T per world; a second T destroys its own object.
#pragma once

#include <map>
#include <typeindex>

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace game {

// The registered instance of each single-instance class, kept in the World.
struct SingletonRegistry {
    std::map<std::type_index, engine::Ref<engine::Component>> instances;
};

// Whether the component's object (or one above it) is destroyed at the end of this frame. Such an
// instance stays readable until then, but a newcomer replaces it: the game-play screen is removed and
// rebuilt within one frame on a restart, and the new screen's components must not destroy themselves.
inline bool IsGoingAway(const engine::Component& c) {
    for (const engine::Node* n = &c.node(); n; n = n->parent())
        if (n->markedForDestroy()) return true;
    return false;
}

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The one T: the registered one, else one found among the live objects, else a new object
    // named "Controller" carrying a new T.
    static T& Instance(engine::World& world);
    // The registered (or a live) T, or null; never creates one.
    static T* Find(engine::World& world);

    // Registers this instance, or destroys its whole object when another T is registered already.
    // Derived classes that override awake() call this first and stop when it returns false.
    bool RegisterInstance();
    void awake() override { RegisterInstance(); }
    bool isDuplicate() const { return duplicate_; }

private:
    bool duplicate_ = false;
};

template <class T>
T* Singleton<T>::Find(engine::World& world) {
    auto& reg = world.state<SingletonRegistry>().instances;
    auto it = reg.find(typeid(T));
    if (it != reg.end() && it->second) return static_cast<T*>(it->second.get());
    auto all = world.root().getAllInChildren<T>(true);
    for (T* t : all)
        if (!t->node().markedForDestroy() && !t->isDuplicate()) {
            reg[typeid(T)] = engine::Ref<engine::Component>(t);
            return t;
        }
    return nullptr;
}

template <class T>
T& Singleton<T>::Instance(engine::World& world) {
    if (T* t = Find(world)) return *t;
    engine::Node& made = world.instantiate(
        [](engine::Node& parent) -> engine::Node& {
            engine::Node& n = parent.addChild("Controller");
            n.add<T>();
            return n;
        },
        world.root());
    T* t = made.get<T>();
    world.state<SingletonRegistry>().instances[typeid(T)] = engine::Ref<engine::Component>(t);
    return *t;
}

template <class T>
bool Singleton<T>::RegisterInstance() {
    auto& reg = world().template state<SingletonRegistry>().instances;
    auto it = reg.find(typeid(T));
    if (it != reg.end() && it->second && it->second.get() != this && !IsGoingAway(*it->second)) {
        duplicate_ = true;
        node().destroy();
        return false;
    }
    reg[typeid(T)] = engine::Ref<engine::Component>(static_cast<engine::Component*>(this));
    return true;
}

}  // namespace game
