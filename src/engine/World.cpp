// World.cpp: the frame order, the life cycle of behaviours as nodes come and go, and input dispatch.
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Behaviour.h"
#include "engine/HitArea.h"

namespace engine {

namespace {
constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;
// Destruction in on-destroy may mark more objects; a few rounds settle it, a loop is cut off.
constexpr int kMaxDestroyRounds = 16;
}  // namespace

// The platform, the store and the sound device are held by reference and must outlive the world.
// Members are built in declaration order, so the root node receives a world whose event system,
// scheduler and tweens do not exist yet.
World::World(Platform& platform, Preferences& prefs, AudioOutput& audio)
    : platform_(platform),
      prefs_(prefs),
      audio_(audio),
      root_(std::make_unique<Node>(*this, "Canvas")),
      events_(*this),
      scheduler_(*this),
      tweens_(*this) {
    root_->setSize({kCanvasWidth, kCanvasHeight});
}

// Left to themselves, members die in reverse order of declaration, which would take the tweens and
// the scheduler before root_.
World::~World() {
    // The scene goes first, while the scheduler and the tweens its behaviours report to still exist.
    root_.reset();
}

// Null when the name is unknown. The pointer leads into the map and stays valid while other
// templates are added.
const Prefab* World::findTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

const std::string* World::findText(const std::string& name) const {
    auto it = texts_.find(name);
    return it == texts_.end() ? nullptr : &it->second;
}

Node& World::instantiate(const Prefab& prefab, Node& parent) {
    // A depth, not a flag: a prefab may instantiate another one, and the inner return must leave
    // building() true for the outer.
    ++building_;
    Node& made = prefab(parent);
    --building_;
    awaken(made);
    return made;
}

// Parents come before their children. Inactive children are skipped with all below them, but the
// top node's own active state is left to the caller.
void World::collectBehaviours(Node& node, std::vector<Behaviour*>& out, bool awakenedOnly) {
    if (awakenedOnly && !node.awakened_) return;
    for (const auto& c : node.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    for (std::size_t i = 0; i < node.children_.size(); ++i)
        if (node.children_[i]->active_) collectBehaviours(*node.children_[i], out, awakenedOnly);
}

// A subtree that is not active in the hierarchy is only marked here; nodeActivated picks up marked
// nodes once they become active.
void World::awaken(Node& subtree) {
    subtree.visit([](Node& n) { n.awakened_ = true; }, true);
    if (subtree.activeInHierarchy()) nodeActivated(subtree);
}

void World::nodeActivated(Node& node) {
    // Every behaviour wakes before any is enabled, so on-enable may rely on the others' awake.
    std::vector<Behaviour*> list;
    collectBehaviours(node, list, true);
    // The list holds raw pointers and behaviours' own code runs between its entries. Each owner's
    // Ref goes null with its node, so it is tested before the behaviour is touched.
    std::vector<Ref<Node>> owners;
    owners.reserve(list.size());
    for (Behaviour* b : list) owners.emplace_back(&b->node());
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!owners[i] || b->awoken_ || b->destroyed_ || !b->node().activeInHierarchy()) continue;
        // Set before the call, so that an activation from inside awake does not wake this
        // behaviour twice.
        b->awoken_ = true;
        b->awake();
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        // A node switched off and on again comes through here with awoken_ set: it gets on-enable
        // again, but no second awake.
        if (!owners[i] || !b->awoken_ || b->destroyed_ || !b->enabled_ || b->enabledCalled_) continue;
        if (b->node().activeInHierarchy()) enableBehaviour(*b);
    }
}

void World::nodeDeactivated(Node& node) {
    std::vector<Behaviour*> list;
    // The node itself is inactive now; its subtree was active until this moment.
    for (const auto& c : node.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
    // Children that are inactive themselves are left out, and enabledCalled_ below pairs each
    // on-disable with an earlier on-enable.
    for (std::size_t i = 0; i < node.children_.size(); ++i)
        if (node.children_[i]->active_) collectBehaviours(*node.children_[i], list, false);
    for (Behaviour* b : list)
        if (b->enabledCalled_) disableBehaviour(*b);
}

void World::registerBehaviour(Behaviour& b) { behaviours_.push_back(&b); }

// The slot is nulled, not erased, because a loop over behaviours_ may be running and erasing would
// shift the entries after it.
void World::unregisterBehaviour(const Behaviour& b) {
    auto it = std::find(behaviours_.begin(), behaviours_.end(), &b);
    if (it == behaviours_.end()) return;
    *it = nullptr;
    behavioursHaveGaps_ = true;
}

void World::enableBehaviour(Behaviour& b) {
    b.enabledCalled_ = true;
    b.onEnable();
}

// The flag falls first, so a nested deactivation cannot disable twice. Sequences are stopped after
// on-disable, which also catches those it started.
void World::disableBehaviour(Behaviour& b) {
    b.enabledCalled_ = false;
    b.onDisable();
    scheduler_.stopAll(b);
}

// Only queues: the node lives on until the end of the step. Marking twice has no further effect,
// and the root cannot be marked.
void World::markDestroy(Node& node) {
    if (node.markedForDestroy_ || &node == root_.get()) return;
    node.markedForDestroy_ = true;
    pendingDestroy_.emplace_back(&node);
}

void World::registerHitArea(HitArea& area) { hitAreas_.push_back(&area); }

void World::unregisterHitArea(const HitArea& area) { std::erase(hitAreas_, &area); }

// Walks the areas backwards, so the one registered last wins where several overlap.
HitArea* World::overlapPoint(Vec2 worldPoint) const {
    for (auto it = hitAreas_.rbegin(); it != hitAreas_.rend(); ++it) {
        HitArea* area = *it;
        if (area->enabled && area->node().activeInHierarchy() && area->contains(worldPoint)) return area;
    }
    return nullptr;
}

// Every kind of event shares one struct. The Key::Back in pointer entries is a filler;
// dispatchInput reads the key only for KeyPress.
void World::pointerDown(int id, Vec2 canvasPos) { input_.push_back({Input::Down, id, canvasPos, Key::Back, false}); }
void World::pointerMove(int id, Vec2 canvasPos) { input_.push_back({Input::Move, id, canvasPos, Key::Back, false}); }
void World::pointerUp(int id, Vec2 canvasPos) { input_.push_back({Input::Up, id, canvasPos, Key::Back, false}); }
void World::cancelPointers() { input_.push_back({Input::Cancel, 0, {}, Key::Back, false}); }
void World::keyPressed(Key key) { input_.push_back({Input::KeyPress, 0, {}, key, false}); }
void World::applicationPause(bool paused) { input_.push_back({Input::Pause, 0, {}, Key::Back, paused}); }

// Holds from the dispatch of the key press until the next step's dispatch clears the list.
bool World::keyDown(Key key) const { return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end(); }

void World::dispatchInput() {
    keysDown_.clear();
    std::vector<Input> queued;
    // Events that a handler queues go into the emptied input_ and wait for the next step.
    queued.swap(input_);
    for (const Input& in : queued) {
        switch (in.kind) {
            case Input::Down: events_.pointerDown(in.id, in.pos); break;
            case Input::Move: events_.pointerMove(in.id, in.pos); break;
            case Input::Up: events_.pointerUp(in.id, in.pos); break;
            case Input::Cancel: events_.cancelPointers(); break;
            case Input::KeyPress: keysDown_.push_back(in.key); break;
            case Input::Pause: {
                // A touch held while the application leaves the foreground never gets its release.
                if (in.paused) events_.cancelPointers();
                const std::size_t count = behaviours_.size();
                // Behaviours registered by a handler lie beyond the count and are not told. Being
                // awoken on an active node is enough; a disabled behaviour hears of the pause too.
                for (std::size_t i = 0; i < count; ++i) {
                    Behaviour* b = behaviours_[i];
                    if (b && b->awoken_ && !b->destroyed_ && b->node().activeInHierarchy()) b->onApplicationPause(in.paused);
                }
                break;
            }
        }
    }
}

// A behaviour registered during this pass starts in the next step, as does one enabled at an index
// already passed.
void World::startPending() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enabledCalled_ && !b->started_) {
            b->started_ = true;
            b->start();
        }
    }
}

void World::updateBehaviours() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // One enabled during this loop but not yet started is skipped, so update never comes
        // before start.
        if (b && b->started_ && b->enabledCalled_) b->update();
    }
}

// The whole subtree is disabled first, then told of its destruction, and only then unlinked.
// On-destroy goes only to behaviours that were awoken.
void World::destroyNode(Node& node) {
    std::vector<Behaviour*> list;
    node.visit(
        [&](Node& n) {
            for (const auto& c : n.components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
        },
        true);
    Ref<Node> alive(&node);
    for (Behaviour* b : list)
        if (alive && b->enabledCalled_) disableBehaviour(*b);
    for (Behaviour* b : list)
        if (alive && b->awoken_ && !b->destroyed_) {
            b->destroyed_ = true;
            b->onDestroy();
        }
    if (!alive || !node.parent_) return;
    auto& siblings = node.parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &node; });
    if (it == siblings.end()) return;
    // Taken out of the list before it dies, so destructors find the siblings already in order.
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
}

void World::destroyMarked() {
    for (int round = 0; round < kMaxDestroyRounds && !pendingDestroy_.empty(); ++round) {
        std::vector<Ref<Node>> batch;
        // Nodes marked during this round go into the emptied queue for the next one. What is left
        // after the last round waits for the next step, and nextFrameDue asks for that step at
        // once.
        batch.swap(pendingDestroy_);
        for (auto& ref : batch)
            if (ref) destroyNode(*ref);
    }
}

// Runs at the end of a step, when no loop of the step is walking behaviours_ by index.
void World::compactBehaviours() {
    if (!behavioursHaveGaps_) return;
    std::erase(behaviours_, nullptr);
    behavioursHaveGaps_ = false;
}

double World::nextFrameDue() const {
    if (!input_.empty() || !pendingDestroy_.empty() || !events_.enabled || scheduler_.waitsForFrame()) return time_;
    for (const Behaviour* b : behaviours_)
        if (b && b->enabledCalled_ && (!b->started_ || b->animating())) return time_;
    for (const auto& shown : everyFrame_)
        if (shown()) return time_;
    // At time 10, with a call due at 12.5 and a delayed tween starting at 11, the answer is 11.
    double due = std::min(scheduler_.nextDue(), tweens_.nextMove());
    // A busy store is tried again now and then; each try counts frame time.
    if (prefs_.retrying()) due = std::min(due, time_ + Preferences::kRetryInterval);
    return due;
}

// Zero counts are left out: one tween and three calls give "1 tween, 3 delayed calls".
std::string Activity::describe() const {
    std::string out;
    auto add = [&out](const std::string& text) { out += (out.empty() ? "" : ", ") + text; };
    auto count = [&add](std::size_t n, const char* one, const char* many) {
        if (n) add(std::to_string(n) + " " + (n == 1 ? one : many));
    };
    count(tweens, "tween", "tweens");
    count(sequences, "sequence", "sequences");
    count(calls, "delayed call", "delayed calls");
    count(animating, "behaviour animating", "behaviours animating");
    if (pending) add("input or destruction pending");
    if (inputLocked) add("input locked");
    return out.empty() ? "nothing" : out;
}

// Unlike nextFrameDue, this leaves out endless tweens, store retries and the parts that ask for
// every frame.
Activity World::activity() const {
    Activity a;
    a.tweens = tweens_.finiteCount();
    a.sequences = scheduler_.runningSequences();
    a.calls = scheduler_.pendingCalls();
    for (const Behaviour* b : behaviours_)
        if (b && b->enabledCalled_ && (!b->started_ || b->animating())) ++a.animating;
    a.pending = !input_.empty() || !pendingDestroy_.empty();
    a.inputLocked = !events_.enabled;
    return a;
}

// Frame count, delta time and physics tick stay as they are; the next step works the tick out from
// the new time, so it may jump by many.
void World::idle(double seconds) {
    if (seconds <= 0) return;
    time_ += seconds;
    prefs_.update(static_cast<float>(seconds));
}

void World::step(float dt) {
    ++frame_;
    deltaTime_ = dt;
    time_ += dt;
    // Derived from the total time, so a long frame can pass several ticks: 0.05 s from zero gives
    // tick 2. The small addend absorbs rounding, so a quotient of 2.99999999 counts as 3.
    tick_ = static_cast<std::uint64_t>(std::floor(time_ / kPhysicsStep + 1e-7));

    // Input comes first, so that behaviours starting or updating in this frame already see its
    // keys.
    dispatchInput();
    audio_.update();
    startPending();
    updateBehaviours();
    scheduler_.runDue();
    prefs_.update(dt);
    // After the scheduler, so a tween begun by a resumed sequence gets its first advance before
    // this frame is drawn.
    tweens_.advanceAll();
    if (renderer_) renderer_();
    scheduler_.runEndOfFrame();
    // After drawing and the end-of-frame waits, so both still find the nodes marked in this frame.
    // Compaction follows, to clear the gaps destruction leaves.
    destroyMarked();
    compactBehaviours();
}

}  // namespace engine
