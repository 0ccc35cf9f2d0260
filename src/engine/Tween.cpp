// Tween.cpp: tweens advance from the world clock after the behaviours' updates; each captures its start
// value only when it begins, so a tween queued behind a delay starts from wherever the node is by then.
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace engine {

// The delay and the legs are both counted from created_, the world time at construction. Nothing
// moves until the first advance, so the chained setters have taken effect by then.
Tween::Tween(World& world, Node& target, float duration, Track track)
    : world_(world), target_(&target), duration_(duration), track_(std::move(track)), created_(world.time()) {}

// A negative delay counts as none, so startTime() is never before the tween's creation.
Tween& Tween::delay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::ease(Ease e) {
    ease_ = e;
    return *this;
}

// A count of 0 becomes 1; a negative count passes through and makes endless() true.
Tween& Tween::loops(int count, LoopType type) {
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
    return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

// With complete, a tween still in its delay reads its start value here, because apply needs it. A
// tween whose node is gone is only marked killed: neither its setter nor its on-complete runs.
void Tween::kill(bool complete) {
    if (!isActive()) return;
    if (!complete || !target_) {
        killed_ = true;
        return;
    }
    if (!started_) {
        started_ = true;
        track_.capture();
    }
    // A yoyo with an even number of legs ends where it began.
    bool back = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    // The raw progress is passed on, not an eased one, so the last value does not depend on the
    // curve.
    track_.apply(back ? 0.0f : 1.0f);
    // Set before the callback, so a kill of the same node from inside on-complete returns at once
    // and cannot complete this tween a second time.
    finished_ = true;
    if (onComplete_) {
        auto fn = std::move(onComplete_);
        fn();
    }
}

// Progress is worked out afresh from the world clock, not summed per frame, so a late frame loses
// no time. Created at 10 with a delay of 1, a tween seen at 11.25 has already run 0.25 s.
void Tween::advance(double now) {
    if (!isActive()) return;
    if (!target_) {
        killed_ = true;
        return;
    }
    double elapsed = now - created_ - delay_;
    if (elapsed < 0) return;
    if (!started_) {
        started_ = true;
        track_.capture();
        if (onStart_) {
            // The callback runs from a copy, so it may replace onStart_ while it executes. It may
            // also kill this tween or lose the node, hence the second test after it.
            auto fn = onStart_;
            fn();
            if (!isActive() || !target_) return;
        }
    }
    // Also keeps the division below from a zero duration. Such a tween ends on its first advance
    // after the delay, even with endless loops.
    if (duration_ <= 0) {
        kill(true);
        return;
    }
    double legs = elapsed / duration_;
    if (loops_ > 0 && legs >= loops_) {
        kill(true);
        return;
    }
    // The whole part is the leg, the rest the progress in it. With a duration of 0.5 and 0.85 s
    // elapsed, legs is 1.7: leg 1, t 0.7. Under Yoyo leg 1 is odd and runs backwards, so t becomes
    // 0.3 before easing.
    double leg = std::floor(legs);
    float t = static_cast<float>(legs - leg);
    if (loopType_ == LoopType::Yoyo && static_cast<long long>(leg) % 2 == 1) t = 1.0f - t;
    track_.apply(engine::ease(ease_, t));
}

// Each tween has its own heap object, so the returned reference survives growth of the vector. It
// ends when advanceAll drops the finished tween.
Tween& TweenManager::add(Node& target, float duration, Tween::Track track) {
    tweens_.push_back(std::make_unique<Tween>(world_, target, duration, std::move(track)));
    return *tweens_.back();
}

void TweenManager::advanceAll() {
    const double now = world_.time();
    // Tweens started by an on-complete begin with the next frame.
    const std::size_t count = tweens_.size();
    // Callbacks may add tweens and reallocate the vector, so the loop goes by index. Killing only
    // sets a flag; entries are erased after the loop, which keeps the indices steady.
    for (std::size_t i = 0; i < count; ++i) tweens_[i]->advance(now);
    std::erase_if(tweens_, [](const auto& t) { return t->finished(); });
}

// The count is taken first, so a tween that an on-complete adds for the same node is left running.
void TweenManager::killAll(const Node& target, bool complete) {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (tweens_[i]->target() == &target) tweens_[i]->kill(complete);
}

// Tweens still waiting in their delay count as active too.
std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->isActive(); }));
}

std::size_t TweenManager::activeCount(const Node& target) const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->isActive() && t->target() == &target; }));
}

std::size_t TweenManager::finiteCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->isActive() && !t->endless(); }));
}

// A tween under way reports its start, which lies in the past, so the result may be earlier than
// now; World::needsFrame compares with <= for that reason.
double TweenManager::nextMove() const {
    double from = std::numeric_limits<double>::infinity();
    for (const auto& t : tweens_)
        if (t->isActive()) from = std::min(from, t->startTime());
    return from;
}

namespace tween {

namespace {

// A track between a start value read when the tween begins and a fixed end value.
template <class V, class Get, class Set>
Tween& track(Node& target, float duration, V to, Get get, Set set) {
    // Both closures share this one value: capture writes it when the tween begins, apply reads it
    // on every advance.
    auto from = std::make_shared<V>();
    Tween::Track t{[from, get] { *from = get(); }, [from, to, set](float k) { set(lerp(*from, to, k)); }};
    return target.world().tweens().add(target, duration, std::move(t));
}

}  // namespace

Tween& move(Node& node, Vec2 to, float duration) {
    return track(node, duration, to, [&node] { return node.localPosition(); }, [&node](Vec2 v) { node.setLocalPosition(v); });
}

// The other coordinate is read again at each step, so moveX and moveY can run on one node
// together.
Tween& moveX(Node& node, float to, float duration) {
    return track(node, duration, to, [&node] { return node.localPosition().x; },
                 [&node](float x) { node.setLocalPosition({x, node.localPosition().y}); });
}

Tween& moveY(Node& node, float to, float duration) {
    return track(node, duration, to, [&node] { return node.localPosition().y; },
                 [&node](float y) { node.setLocalPosition({node.localPosition().x, y}); });
}

Tween& scale(Node& node, Vec2 to, float duration) {
    return track(node, duration, to, [&node] { return node.localScale(); }, [&node](Vec2 v) { node.setLocalScale(v); });
}

Tween& scale(Node& node, float to, float duration) { return scale(node, Vec2{to, to}, duration); }

// The target is the image's node, so killing that node's tweens also stops its fades.
Tween& fade(Image& image, float to, float duration) {
    return track(image.node(), duration, to, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; });
}

Tween& fade(Text& text, float to, float duration) {
    return track(text.node(), duration, to, [&text] { return text.color.a; }, [&text](float a) { text.color.a = a; });
}

Tween& fade(CanvasGroup& group, float to, float duration) {
    return track(group.node(), duration, to, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; });
}

// Writes the whole colour, alpha included. With a fade on the same image, whichever was added
// later has the last word in each frame.
Tween& color(Image& image, Color to, float duration) {
    return track(image.node(), duration, to, [&image] { return image.color; }, [&image](Color c) { image.color = c; });
}

Tween& color(Text& text, Color to, float duration) {
    return track(text.node(), duration, to, [&text] { return text.color; }, [&text](Color c) { text.color = c; });
}

// The start is given by the caller, so there is nothing to capture. The owner only decides how
// long the tween lives and which kill reaches it.
Tween& value(Node& owner, float from, float to, float duration, std::function<void(float)> setter) {
    Tween::Track t{[] {}, [from, to, setter = std::move(setter)](float k) { setter(lerp(from, to, k)); }};
    return owner.world().tweens().add(owner, duration, std::move(t));
}

void kill(Node& node, bool complete) { node.world().tweens().killAll(node, complete); }

}  // namespace tween

}  // namespace engine
