#pragma once
// The frame loop. One Engine exists while the game (or a test) runs; the static services
// (Time, Input, SceneManager, tasks) read the current one.
//
// Frame order: input -> pending scene loads -> Start of new components -> fixed steps
// (FixedUpdate, systems' fixed step with physics and contacts, WaitForFixedUpdate resumptions)
// -> Start of new components -> Update -> task pass -> LateUpdate -> systems' late step ->
// render -> deferred destruction.
#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"

namespace fg {

class Component;
class GameObject;
class Scene;
class SceneManagerState;

/// The clock, window and events of a backend. Headless: a manual clock and no window.
class Platform {
public:
    virtual ~Platform() = default;
    /// Seconds of the real clock, read once at the start of each frame.
    virtual double Now() = 0;
    /// Feeds pointer events into Input; returns false when the user closed the window.
    virtual bool PollEvents() { return true; }
    /// Draws the frame.
    virtual void Render() {}
    /// Waits out the rest of the frame for the frame-rate cap (desktop only).
    virtual void WaitForNextFrame(double /*frameStartSeconds*/, int /*targetFrameRate*/) {}
    virtual bool IsHeadless() const = 0;
    /// Asks for a window of `width` x `height` pixels, full screen or not, at `refreshRate` Hz.
    /// Without a window (the default) the request is only logged.
    virtual void SetResolution(int width, int height, bool fullScreen, int refreshRate);
};

/// A part of the engine that runs at fixed points of each frame (physics, animation, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep(float /*dt*/) {}
    virtual void AfterUpdate() {}
    virtual void LateStep() {}
};

struct TimeState {
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    double time = 0, unscaledTime = 0, realtimeSinceStartup = 0, fixedTime = 0;
    long long frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = -1;
    bool inFixed = false;
    int maxFixedStepsPerFrame = 8;
    double fixedAccumulator = 0;
};

class Engine {
public:
    explicit Engine(std::unique_ptr<Platform> platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; asserts that one exists.
    static Engine& Current();
    static bool HasCurrent();

    /// Runs one frame in the documented order. Never from inside a frame (a callback or a
    /// routine): such a call is refused with an error.
    void Step();
    /// True while Step runs (callbacks, routines and systems are inside a frame).
    bool InFrame() const { return stepping; }
    /// Runs frames until Application::Quit, the window closes or `maxFrames` (when >= 0) ran.
    void Run(long long maxFrames = -1);

    /// Registers a system; the engine owns it and runs systems in registration order.
    template <class S, class... A>
    S* AddSystem(A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S* raw = s.get();
        systems.push_back(std::move(s));
        return raw;
    }
    template <class S>
    S* GetSystem() const {
        for (auto& s : systems)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        return nullptr;
    }

    /// State that lives exactly as long as this engine, one per `key` (the address of a static
    /// that the caller owns, so keys never clash), made on first use: the per-type lists and hubs
    /// that would otherwise be process statics outliving the engine. Freed after the scenes and
    /// the systems. Main thread.
    template <class T>
    T& Keyed(const void* key) {
        for (auto& e : keyed)
            if (e.key == key) return *static_cast<T*>(e.value.get());
        keyed.push_back({key, KeyedValue(new T(), [](void* p) { delete static_cast<T*>(p); })});
        return *static_cast<T*>(keyed.back().value.get());
    }

    /// Tells every active component that the application was paused or resumed.
    void SetApplicationPaused(bool paused);

    Platform& platform() { return *plat; }
    TimeState& time() { return timeState; }
    InputState& input() { return inputState; }
    SceneManagerState& scenes() { return *sceneState; }

    // ---- used by GameObject/Component and the task awaiters ----
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    /// A component became enabled on an active object: it joins the phases its class takes part in.
    void JoinPhases(Component& c);
    /// It was disabled or its object deactivated: it leaves them until it is enabled again.
    void LeavePhases(Component& c);
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    void Schedule(std::coroutine_handle<> h, const std::shared_ptr<RoutineContext>& ctx, WaitRequest& req,
                  bool* cancelledOut);
    void AddRoot(const std::shared_ptr<RoutineContext>& ctx);
    /// Stops the routines bound to `go` (it is being deactivated or destroyed), or only those
    /// `starter` started when one is given (it is being destroyed); their frames go at the end of
    /// the frame.
    void StopRoutinesOf(GameObject& go, const Component* starter = nullptr);
    /// Frees everything queued for destruction now (the end-of-frame step).
    void FlushDestroyed();
    /// Number of waits in the scheduler (tests and benchmarks).
    size_t PendingWaitCount() const { return waits.size() + incomingWaits.size(); }
    /// Components registered for callbacks (live ones).
    size_t ComponentCount() const;
    /// Components in the walk of `phase`: enabled on an active object, of a class that joined it
    /// (tests and benchmarks).
    size_t PhaseCount(uint8_t phase) const;

private:
    struct Wait {
        std::coroutine_handle<> handle;
        std::shared_ptr<RoutineContext> ctx;
        WaitRequest req;
        bool* cancelledOut = nullptr;
        long long frame = 0;     // frame in which the wait began
        double elapsed = 0;      // accumulated frame time for frame-measured delays
        double startReal = 0;    // real clock at the start, for real-time delays
    };

    void RunPendingStarts();
    void RunFixedSteps();
    void TaskPass(bool fixedPass);
    // One phase's walk: the enabled components on active objects, in creation order (a left
    // entry is emptied and dropped at the end of the frame, so a walk's indexes hold).
    struct PhaseEntry {
        uint64_t creation;
        Component* component;
    };
    struct PhaseList {
        std::vector<PhaseEntry> entries;
        size_t walking = static_cast<size_t>(-1);  // the index the running walk is at
        size_t holes = 0;                           // emptied entries not yet dropped
    };
    /// Runs `fn` on each started, active and enabled component of one phase list.
    void ForEachInPhase(PhaseList& list, void (*fn)(Component&));
    bool Stopped(Wait& w);
    /// A bound routine's object is gone or inactive, or the component that started it is gone.
    static bool OwnerGone(const RoutineContext& ctx);
    void StopRoot(RoutineContext& ctx);
    void DestroyAllRoutines();
    void CompactComponents();

    using KeyedValue = std::unique_ptr<void, void (*)(void*)>;
    struct KeyedEntry {
        const void* key;
        KeyedValue value;
    };

    std::unique_ptr<Platform> plat;
    TimeState timeState;
    InputState inputState;
    std::unique_ptr<SceneManagerState> sceneState;
    std::vector<std::unique_ptr<EngineSystem>> systems;

    std::vector<Component*> components;  // creation order; nulls compacted at frame end
    uint64_t nextCreation = 0;
    // The enabled components on active objects whose class joined each phase (Update,
    // LateUpdate, FixedUpdate), in creation order, so a frame visits only those with work in it.
    PhaseList phaseLists[3];
    std::vector<Component*> pendingStart;
    std::vector<Component*> pendingStartSwap;
    bool componentsDirty = false;

    std::vector<Wait> waits;          // waits the coming pass handles
    std::vector<Wait> incomingWaits;  // waits added during a pass, handled by the next one
    std::vector<Wait> fixedWaits;
    std::vector<Wait> fixedIncoming;
    std::vector<Wait> keep;
    bool inTaskPass = false;
    bool inFixedPass = false;
    std::vector<std::shared_ptr<RoutineContext>> stopping;  // stopped, their frames not yet freed
    std::vector<std::weak_ptr<RoutineContext>> allRoots;

    // Handles, not pointers: an object queued here may be freed by a scene unload first.
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    double startReal = 0;
    double lastReal = 0;
    bool first = true;
    bool stepping = false;
    std::vector<KeyedEntry> keyed;  // last member: the scenes' components may use it as they go
};

}  // namespace fg
