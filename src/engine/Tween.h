// Tween.h: tweens of a node's position, scale, opacity and colour, or of any value, on the world clock.
//
//   tween::scale(node, 1.0f, 1.0f).ease(Ease::OutElastic);
//   tween::fade(image, 0.0f, 0.5f).delay(1.0f).onComplete([&] { node.setActive(false); });
//   tween::color(image, Color::white(), 1.0f).loops(-1, LoopType::Yoyo);
//
// A tween captures its start value when it starts (after its delay), eases with OutQuad unless told
// otherwise, and is killed when its node is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Node;
class Image;
class Text;
class CanvasGroup;
class World;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween& delay(float seconds);
    Tween& ease(Ease e);
    Tween& loops(int count, LoopType type = LoopType::Restart);  // -1: endless
    Tween& onStart(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);
    // Stops the tween where it is (or, with complete, sets the end value and runs on-complete).
    void kill(bool complete = false);
    bool isActive() const { return !killed_ && !finished_; }
    // Loops for ever: it never ends by itself (an attention pulse, a blinking hint).
    bool endless() const { return loops_ < 0; }
    Node* target() const { return target_.get(); }

    // Internal to the engine: the manager drives these.
    struct Track {
        std::function<void()> capture;          // reads the start value
        std::function<void(float)> apply;       // eased progress 0..1 -> the value
    };
    Tween(World& world, Node& target, float duration, Track track);
    void advance(double now);  // updates from the world clock
    bool finished() const { return finished_ || killed_; }
    // World time at which the tween leaves its delay and starts moving.
    double startTime() const { return created_ + delay_; }

private:
    World& world_;
    Ref<Node> target_;
    float duration_;
    Track track_;
    double created_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onStart_, onComplete_;
    bool started_ = false, finished_ = false, killed_ = false;
};

class TweenManager {
public:
    explicit TweenManager(World& world) : world_(world) {}
    Tween& add(Node& target, float duration, Tween::Track track);
    void advanceAll();                          // frame phase: every tween from the world clock
    void killAll(const Node& target, bool complete = false);
    std::size_t activeCount() const;
    std::size_t activeCount(const Node& target) const;
    // Active tweens that end by themselves: every one but the endless loops.
    std::size_t finiteCount() const;
    // For the window's sleep: the world time from which some tween moves (now or earlier when one is
    // moving already; infinity when none is coming).
    double nextMove() const;

private:
    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

namespace tween {
Tween& move(Node& node, Vec2 to, float duration);    // local position
Tween& moveX(Node& node, float to, float duration);
Tween& moveY(Node& node, float to, float duration);
Tween& scale(Node& node, Vec2 to, float duration);
Tween& scale(Node& node, float to, float duration);
Tween& fade(Image& image, float to, float duration);  // alpha of the colour
Tween& fade(Text& text, float to, float duration);
Tween& fade(CanvasGroup& group, float to, float duration);
Tween& color(Image& image, Color to, float duration);
Tween& color(Text& text, Color to, float duration);
Tween& value(Node& owner, float from, float to, float duration, std::function<void(float)> setter);
void kill(Node& node, bool complete = false);         // every tween whose target is this node
}  // namespace tween

}  // namespace engine
