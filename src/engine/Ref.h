// Ref.h: a non-owning reference to a node or component that knows when its target has been destroyed.
#pragma once

#include <memory>

namespace engine {

// Game code keeps references to objects that may be destroyed at the end of any frame (the game-play
// screen, a dragged shape). A Ref turns false once its target is gone instead of dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);  // defined in Node.h, where the life token of a node is known

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; life_.reset(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
