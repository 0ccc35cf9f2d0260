// Event.h: a process-wide event with listeners added and removed by identity (the listening object).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    void subscribe(const void* owner, std::function<void(Args...)> fn) {
        unsubscribe(owner);
        listeners_.push_back({owner, std::move(fn)});
    }
    void unsubscribe(const void* owner) {
        std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
    }
    bool hasListeners() const { return !listeners_.empty(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    // Listeners may unsubscribe while the event is raised.
    void raise(Args... args) {
        auto copy = listeners_;
        for (auto& l : copy) l.fn(args...);
    }

private:
    struct Listener {
        const void* owner;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
