// World.h: everything process-wide: the scene, the clock, the frame order, input from the backend, the
// platform, the store, the sound device, named templates and texts, and every game-wide value.
//
// Nothing mutable is static anywhere else: a test makes a fresh World and nothing leaks between tests.
//
// Frame order (step): platform events are dispatched (pointer, back key, keys, application pause); new
// behaviours start; behaviours update; due delayed calls run and due timed sequences resume; tweens
// advance; the frame is drawn; end-of-frame waits resume; nodes marked for destruction are destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace engine {

class Behaviour;
class HitArea;

// Keys the game reacts to, named for what they mean rather than by a backend's key codes.
enum class Key { Back, ToggleFrameRate };

// What is under way in a world that will end by itself, for a script that waits until the game stands
// still. Endless work (tweens that loop for ever, repeating calls such as a countdown's tick) is left
// out: nothing waits for it to end.
struct Activity {
    std::size_t tweens = 0;     // tweens that end by themselves
    std::size_t sequences = 0;  // timed sequences running
    std::size_t calls = 0;      // delayed calls still to come, once each
    std::size_t animating = 0;  // behaviours yet to start, or changing by themselves (live particles)
    bool pending = false;       // input not yet dispatched, or nodes not yet destroyed
    bool inputLocked = false;   // the event system takes no input, as while a screen opens or closes

    bool any() const { return tweens || sequences || calls || animating || pending || inputLocked; }
    // For a message: "2 tweens, 1 sequence, input locked"; "nothing" when none.
    std::string describe() const;
};

class World {
public:
    World(Platform& platform, Preferences& prefs, AudioOutput& audio);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Platform& platform() const { return platform_; }
    Preferences& prefs() const { return prefs_; }
    AudioOutput& audio() const { return audio_; }
    void log(LogLevel level, const std::string& message) const { platform_.log(level, message); }

    // --- the scene: one canvas of 720 x 1280 reference units ---
    Node& root() const { return *root_; }
    Node& instantiate(const Prefab& prefab, Node& parent);  // builds, then awakens the new subtree
    void awaken(Node& subtree);  // begins the life cycle of every behaviour in it that has not begun

    // --- named resources ---
    void addTemplate(const std::string& name, Prefab prefab) { templates_[name] = std::move(prefab); }
    const Prefab* findTemplate(const std::string& name) const;
    void addText(const std::string& name, std::string text) { texts_[name] = std::move(text); }
    const std::string* findText(const std::string& name) const;

    // --- the clock (advanced by step; the manual clock of tests and the driver is just step's dt) ---
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    std::uint64_t frameCount() const { return frame_; }
    std::uint64_t physicsTick() const { return tick_; }
    static constexpr double kPhysicsStep = 0.02;

    // One frame of dt seconds in the frame order above.
    void step(float dt);

    // --- sleeping while nothing moves (the window's loop; headless runs step every frame) ---
    // The world time by which the next frame must run: now (or earlier) while input waits, a behaviour
    // is to start or animates by itself, a tween moves, a sequence waits for a frame, input is locked
    // (whatever locked it counts frame time) or a shown part asks for every frame; otherwise the
    // earliest delayed call, wait, delayed tween or store retry; infinity when only input can change
    // anything.
    double nextFrameDue() const;
    bool needsFrame() const { return nextFrameDue() <= time_; }
    // What is under way now; when none of it is, only input or an endless loop changes anything.
    Activity activity() const;
    // The clock moves over a stretch in which no frame was needed, so that timers keep their times;
    // no frame runs, so nothing that integrates frame time sees the stretch.
    void idle(double seconds);
    // While `shown` holds, every frame may look different (a live read-out): the loop keeps drawing.
    void drawEveryFrameWhile(std::function<bool()> shown) { everyFrame_.push_back(std::move(shown)); }
    // Called during the draw phase (the backend renders there); none headless.
    void setRenderer(std::function<void()> draw) { renderer_ = std::move(draw); }

    // --- input from the backend, queued and dispatched at the start of the next step ---
    void pointerDown(int id, Vec2 canvasPos);
    void pointerMove(int id, Vec2 canvasPos);
    void pointerUp(int id, Vec2 canvasPos);
    // Every press still down ends without a release (the window lost the focus). Going to the
    // background does the same by itself.
    void cancelPointers();
    void keyPressed(Key key);
    void applicationPause(bool paused);
    bool keyDown(Key key) const;  // went down in this frame
    EventSystem& eventSystem() { return events_; }

    // --- 2D physics query: the hit area containing the point (the last-made one when several do) ---
    HitArea* overlapPoint(Vec2 worldPoint) const;

    // --- game-wide values: one T per world, made on first use ---
    template <class T>
    T& state();

    // --- cosmetic randomness (bursts, ghosts); never used by the rules ---
    std::mt19937& cosmeticRandom() { return cosmetic_; }

    // Names of the clips played (one-shots and voices), oldest first, for the driver's dumps.
    std::vector<std::string>& playedClips() { return played_; }

    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }

    // Internal: nodes and behaviours report in and out here.
    void registerBehaviour(Behaviour& b);
    void unregisterBehaviour(const Behaviour& b);
    void enableBehaviour(Behaviour& b);   // on-enable now, start queued
    void disableBehaviour(Behaviour& b);  // on-disable, sequences stopped
    void markDestroy(Node& node);
    void nodeActivated(Node& node);       // the node became active in the hierarchy
    void nodeDeactivated(Node& node);     // the node stopped being active in the hierarchy
    void registerHitArea(HitArea& area);
    void unregisterHitArea(const HitArea& area);
    // While a template builds, new children wait for the template's awakening instead of starting at once.
    bool building() const { return building_ > 0; }

private:
    struct Input {
        enum Kind { Down, Move, Up, Cancel, KeyPress, Pause } kind;
        int id;
        Vec2 pos;
        Key key;
        bool paused;
    };
    void dispatchInput();
    void startPending();
    void updateBehaviours();
    void destroyMarked();
    void destroyNode(Node& node);
    void compactBehaviours();
    static void collectBehaviours(Node& node, std::vector<Behaviour*>& out, bool awakenedOnly);

    Platform& platform_;
    Preferences& prefs_;
    AudioOutput& audio_;
    std::unique_ptr<Node> root_;
    EventSystem events_;
    Scheduler scheduler_;
    TweenManager tweens_;
    std::map<std::string, Prefab> templates_;
    std::map<std::string, std::string> texts_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
    std::vector<Behaviour*> behaviours_;      // registration order; nulls compacted after each frame
    bool behavioursHaveGaps_ = false;
    std::vector<HitArea*> hitAreas_;          // creation order
    int building_ = 0;
    std::vector<Ref<Node>> pendingDestroy_;
    std::vector<Input> input_;
    std::vector<Key> keysDown_;
    std::vector<std::string> played_;
    std::function<void()> renderer_;
    std::vector<std::function<bool()>> everyFrame_;
    std::mt19937 cosmetic_{0xC0FFEEu};
    double time_ = 0;
    float deltaTime_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t tick_ = 0;
};

template <class T>
T& World::state() {
    auto& slot = states_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

}  // namespace engine
