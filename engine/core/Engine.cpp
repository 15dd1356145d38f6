/*
 * Drives one frame in Step, from reading the clock to rendering and freeing what was queued for
 * destruction. Components sit in a registry and in one list per phase; leaving empties an entry
 * instead of erasing it, so callbacks may add, disable or destroy components during a walk. Waits
 * made during a task pass go to an incoming list for the same reason. FlushDestroyed ends the
 * frame: it frees objects, compacts the lists and destroys the routines that StopRoutinesOf
 * marked.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.hpp"
#include "engine/core/Assets.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"engine"};
}  // namespace
namespace {
Engine* current = nullptr;
}

void Platform::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    Log::Infof("screen: {} x {}{} at {} Hz asked for; there is no window to change", width, height,
               fullScreen ? " full screen" : "", refreshRate);
}

Engine::Engine(std::unique_ptr<Platform> platform)
    : plat(std::move(platform)), sceneState(std::make_unique<SceneManagerState>()) {
    assert(!current && "one Engine at a time");
    current = this;
    Application::ResetQuit();
    Assets::Reset();
    components.reserve(1024);
    waits.reserve(256);
    keep.reserve(256);
    incomingWaits.reserve(256);
}

Engine::~Engine() {
    DestroyAllRoutines();
    sceneState->DestroyAll();
    FlushDestroyed();
    DestroyAllRoutines();  // the ones an OnDestroy above started
    sceneState.reset();
    systems.clear();
    while (!keyed.empty()) keyed.pop_back();  // newest first
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no Engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// ---- components ---------------------------------------------------------------------------

void Engine::RegisterComponent(Component* c) {
    LifecycleAccess::Slot(*c) = components.size();
    // Numbers start at 1, grow and are not reused, so they remain a valid sort key when compaction
    // moves the component to another slot.
    LifecycleAccess::Creation(*c) = ++nextCreation;
    components.push_back(c);
    pendingStart.push_back(c);
}

// Bit p of the class's phase mask selects phaseLists[p]: 1 is Update, 2 LateUpdate, 4 FixedUpdate.
// Each list stays sorted by creation number, which the binary search relies on: with entries 3, 7
// and 9, component 5 goes in at index 1.
void Engine::JoinPhases(Component& c) {
    const uint8_t phases = LifecycleAccess::Phases(c);
    const uint64_t creation = LifecycleAccess::Creation(c);
    for (int p = 0; p < 3; ++p) {
        if (!(phases & (1 << p))) continue;
        PhaseList& list = phaseLists[p];
        auto& v = list.entries;
        auto it = std::lower_bound(v.begin(), v.end(), creation,
                                   [](const PhaseEntry& e, uint64_t n) { return e.creation < n; });
        if (it != v.end() && it->creation == creation) {  // left earlier, its entry still there
            it->component = &c;
            --list.holes;
            continue;
        }
        const size_t at = static_cast<size_t>(it - v.begin());
        v.insert(it, {creation, &c});
        // A walk in progress stays on the component it is at: one that joins behind it is
        // visited later in this walk, one that joins before it waits for the next.
        if (list.walking != static_cast<size_t>(-1) && at <= list.walking) ++list.walking;
    }
}

// Empties the entry but keeps its creation number, so the list stays sorted, a walk's index stays
// right and a later join finds the same place again. A list with no live entry for the component
// is passed over, so leaving twice changes nothing.
void Engine::LeavePhases(Component& c) {
    const uint64_t creation = LifecycleAccess::Creation(c);
    for (auto& list : phaseLists) {
        auto& v = list.entries;
        auto it = std::lower_bound(v.begin(), v.end(), creation,
                                   [](const PhaseEntry& e, uint64_t n) { return e.creation < n; });
        if (it == v.end() || it->component != &c) continue;
        it->component = nullptr;
        ++list.holes;
    }
}

void Engine::UnregisterComponent(Component* c) {
    auto drop = [&](std::vector<Component*>& list, size_t& slot) {
        if (slot < list.size() && list[slot] == c) {
            list[slot] = nullptr;
            componentsDirty = true;
        }
        slot = static_cast<size_t>(-1);
    };
    drop(components, LifecycleAccess::Slot(*c));
    LeavePhases(*c);
    std::replace(pendingStart.begin(), pendingStart.end(), c, static_cast<Component*>(nullptr));
    // The swap list is cleared too, because a component may be unregistered while RunPendingStarts
    // is still walking it.
    std::replace(pendingStartSwap.begin(), pendingStartSwap.end(), c, static_cast<Component*>(nullptr));
}

size_t Engine::ComponentCount() const {
    return static_cast<size_t>(std::count_if(components.begin(), components.end(), [](auto* c) { return c; }));
}

size_t Engine::PhaseCount(uint8_t phase) const {
    for (int p = 0; p < 3; ++p)
        if (phase == (1 << p))
            return static_cast<size_t>(std::count_if(phaseLists[p].entries.begin(), phaseLists[p].entries.end(),
                                                     [](const PhaseEntry& e) { return e.component; }));
    return 0;
}

void Engine::CompactComponents() {
    // A walk skips an empty entry at little cost: the entries are dropped once they are many.
    for (auto& list : phaseLists) {
        auto& v = list.entries;
        // Compacts once the holes exceed a quarter of the entries plus 8: with 100 entries, 33
        // holes stay (132 <= 132) and 34 are swept. Erasing shifts indexes, so this must not run
        // while a walk is in progress.
        if (list.holes * 4 <= v.size() + 32) continue;
        v.erase(std::remove_if(v.begin(), v.end(), [](const PhaseEntry& e) { return !e.component; }), v.end());
        list.holes = 0;
    }
    if (!componentsDirty) return;
    // Moves the live pointers down in order and rewrites each one's slot, since
    // UnregisterComponent looks a component up by its slot. In {first, null, second}, the second
    // moves to index 1 and its slot becomes 1.
    auto compact = [](std::vector<Component*>& list, auto slotOf) {
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            slotOf(*list[w]) = w;
            ++w;
        }
        list.resize(w);
    };
    compact(components, [](Component& c) -> size_t& { return LifecycleAccess::Slot(c); });
    componentsDirty = false;
}

void Engine::RunPendingStarts() {
    if (pendingStart.empty()) return;
    pendingStartSwap.clear();
    // After the swap, a component registered by a Start lands in pendingStart and waits for the
    // next call. One that is not awake, or not active and enabled, goes back there too and is
    // tried again.
    pendingStartSwap.swap(pendingStart);
    for (size_t i = 0; i < pendingStartSwap.size(); ++i) {
        Component* c = pendingStartSwap[i];
        if (!c) continue;
        if (LifecycleAccess::IsAwoken(*c) && c->isActiveAndEnabled()) {
            LifecycleAccess::Start(*c);
        } else {
            pendingStart.push_back(c);  // starts once it is active and enabled
        }
    }
    pendingStartSwap.clear();
}

// The size and the entry are read afresh at each step, because a callback can insert entries,
// which may reallocate the vector, or empty them. JoinPhases shifts walking through the list,
// which has room for one position, so walks of the same list must not nest.
void Engine::ForEachInPhase(PhaseList& list, void (*fn)(Component&)) {
    // Components that join during the walk are put in creation order (see JoinPhases); new ones
    // wait for their Start.
    for (list.walking = 0; list.walking < list.entries.size(); ++list.walking) {
        Component* c = list.entries[list.walking].component;
        if (!c || !LifecycleAccess::IsStarted(*c) || !c->isActiveAndEnabled()) continue;
        fn(*c);
    }
    list.walking = static_cast<size_t>(-1);
}

void Engine::SetApplicationPaused(bool paused) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        GuardCallback(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

// ---- destruction --------------------------------------------------------------------------

void Engine::QueueDestroy(GameObject* go) { destroyObjects.emplace_back(go); }
void Engine::QueueDestroy(Component* c) { destroyComponents.emplace_back(c); }

void Engine::FlushDestroyed() {
    // OnDestroy may destroy more objects: loop until the queues are empty.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        // Each round works on a swapped-out batch, so an OnDestroy that queues more adds to the
        // member queues and not to the vector being walked. Within a round, components go before
        // objects.
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents);
        for (auto& r : comps)
            if (Component* c = r.Get()) LifecycleAccess::DestroyNow(*c);
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyObjects);
        for (auto& r : objs)
            if (GameObject* g = r.Get()) LifecycleAccess::DestroyNow(*g);
    }
    CompactComponents();
    // No coroutine runs here, so stopped routines go now rather than when a pass next visits
    // their wait: a wait for a fixed step is not visited while the time scale is 0, and its
    // frame's locals (connections, captures of the dead owner) would live on meanwhile.
    for (size_t i = 0; i < stopping.size(); ++i) StopRoot(*stopping[i]);  // a frame's end may stop more
    stopping.clear();
}

// ---- routines -----------------------------------------------------------------------------

void Engine::AddRoot(const std::shared_ptr<RoutineContext>& ctx) {
    auto prune = [](std::vector<std::weak_ptr<RoutineContext>>& v) {
        if (v.size() >= 64 && v.size() == v.capacity())
            v.erase(std::remove_if(v.begin(), v.end(), [](auto& w) { return w.expired(); }), v.end());
    };
    prune(allRoots);
    allRoots.push_back(ctx);
    if (GameObject* owner = ctx->bound ? ctx->owner.Get() : nullptr) {
        auto& list = owner->routines;
        list.erase(std::remove_if(list.begin(), list.end(), [](auto& r) { return r->finished || r->stopped; }),
                   list.end());
        list.push_back(ctx);
    }
}

// With no starter this takes every routine of the object. Routines are marked and put in stopping,
// not destroyed, because the caller may itself be running inside one of them, and a coroutine that
// is not suspended must not be destroyed. The others slide to the front of the list in order.
void Engine::StopRoutinesOf(GameObject& go, const Component* starter) {
    auto& list = go.routines;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<RoutineContext>& ctx = list[i];
        const bool mine = !starter || (ctx->startedByComponent && ctx->starter == starter);
        if (!mine && !ctx->finished && !ctx->stopped) {
            list[kept++] = std::move(ctx);
            continue;
        }
        if (!ctx->finished && !ctx->stopped) {
            ctx->stopped = true;
            stopping.push_back(std::move(ctx));
        }
    }
    list.resize(kept);
}

bool Engine::OwnerGone(const RoutineContext& ctx) {
    GameObject* owner = ctx.owner.Get();
    if (!owner || owner->IsDestroying() || !owner->activeInHierarchy()) return true;
    if (!ctx.startedByComponent) return false;
    Component* starter = ctx.starter.Get();
    return !starter || starter->destroying;
}

void Engine::StopRoot(RoutineContext& ctx) {
    ctx.stopped = true;
    if (!ctx.finished && ctx.root) {
        // finished is set and root emptied before destroy(), because destructors of the frame's
        // locals may lead back here; the second call then finds nothing to do.
        ctx.finished = true;
        auto root = std::exchange(ctx.root, {});
        root.destroy();
    }
}

bool Engine::Stopped(Wait& w) {
    RoutineContext& ctx = *w.ctx;
    // FlushDestroyed can destroy a routine while its wait is still listed. That wait's handle is
    // dead, so the pass must drop it here before anything resumes it.
    if (ctx.finished && !ctx.root) return true;
    if (!ctx.stopped && ctx.bound && OwnerGone(ctx)) ctx.stopped = true;
    if (ctx.stopped) {
        StopRoot(ctx);
        return true;
    }
    return false;
}

void Engine::DestroyAllRoutines() {
    waits.clear();
    incomingWaits.clear();
    fixedWaits.clear();
    fixedIncoming.clear();
    for (auto& w : allRoots)
        if (auto ctx = w.lock()) StopRoot(*ctx);
    allRoots.clear();
    stopping.clear();
}

void Engine::Schedule(std::coroutine_handle<> h, const std::shared_ptr<RoutineContext>& ctx, WaitRequest& req,
                      bool* cancelledOut) {
    Wait w;
    w.handle = h;
    w.ctx = ctx;
    w.req = std::move(req);
    w.cancelledOut = cancelledOut;
    w.frame = timeState.frameCount;
    w.startReal = timeState.realtimeSinceStartup;
    // A wait made during a pass of its kind goes to the incoming list: TaskPass holds a reference
    // into the list it walks, and a push there could reallocate it. A routine that yields in a
    // loop thus resumes once per pass.
    if (w.req.kind == WaitKind::FixedUpdate)
        (inFixedPass ? fixedIncoming : fixedWaits).push_back(std::move(w));
    else
        (inTaskPass ? incomingWaits : waits).push_back(std::move(w));
}

void Engine::TaskPass(bool fixedPass) {
    auto& list = fixedPass ? fixedWaits : waits;
    auto& incoming = fixedPass ? fixedIncoming : incomingWaits;
    bool& flag = fixedPass ? inFixedPass : inTaskPass;
    flag = true;
    keep.clear();
    const auto& t = timeState;
    for (size_t i = 0; i < list.size(); ++i) {
        Wait& w = list[i];
        if (!w.ctx || Stopped(w)) continue;
        bool ready = false;
        if (w.req.token.IsCancellationRequested()) {
            if (w.cancelledOut) *w.cancelledOut = true;
            ready = true;
        } else {
            switch (w.req.kind) {
                case WaitKind::Yield:
                case WaitKind::FixedUpdate:
                    ready = true;
                    break;
                case WaitKind::NextFrame:
                    ready = t.frameCount > w.frame;
                    break;
                case WaitKind::Frames:
                    // A wait of 3 frames begun in frame 10 is ready in frame 13.
                    ready = static_cast<double>(t.frameCount - w.frame) >= w.req.duration;
                    break;
                case WaitKind::Delay:
                    if (w.req.delayType == DelayType::Realtime) {
                        ready = t.realtimeSinceStartup - w.startReal >= w.req.duration - 1e-9;
                    } else if (t.frameCount > w.frame) {
                        // Time counts from the frame after the wait began, since the current delta
                        // had already passed when it was made. With 0.02 s frames, a 0.05 s delay
                        // begun in frame 10 gathers 0.02, 0.04 and 0.06, and ends in frame 13.
                        w.elapsed += w.req.delayType == DelayType::DeltaTime ? t.deltaTime : t.unscaledDeltaTime;
                        ready = w.elapsed >= w.req.duration - 1e-9;
                    }
                    break;
                case WaitKind::WaitUntil:
                    try {
                        ready = w.req.predicate();
                    } catch (const std::exception& e) {
                        Log::Errorf("a wait condition threw: {}; the routine ends", e.what());
                        StopRoot(*w.ctx);
                        continue;
                    }
                    break;
            }
        }
        if (ready) {
            auto h = w.handle;
            h.resume();
        } else {
            keep.push_back(std::move(list[i]));
        }
    }
    // Waits still pending keep their order and new ones follow. After the swap, keep holds the old
    // list, and clearing it releases the resumed and dropped waits.
    list.swap(keep);
    keep.clear();
    for (auto& w : incoming) list.push_back(std::move(w));
    incoming.clear();
    flag = false;
}

// ---- the frame ----------------------------------------------------------------------------

void Engine::RunFixedSteps() {
    auto& t = timeState;
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    float frameDelta = t.deltaTime;
    // A frame of 0.05 s with 0.02 s steps runs 2 and carries 0.01 over; the 1e-7 lets a sum that
    // rounding left just short still count. A frame of 1/3 s would need 16 steps but stops at the
    // default cap of 8, and the 0.17 s left is then cut to 0.02.
    while (t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime && steps < t.maxFixedStepsPerFrame) {
        t.inFixed = true;
        t.deltaTime = t.fixedDeltaTime;
        ForEachInPhase(phaseLists[2], [](Component& c) { GuardCallback(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        for (size_t i = 0; i < systems.size(); ++i) systems[i]->FixedStep(t.fixedDeltaTime);
        TaskPass(true);
        t.inFixed = false;
        t.fixedTime += t.fixedDeltaTime;
        t.fixedAccumulator -= t.fixedDeltaTime;
        ++steps;
    }
    // Capped catch-up: after a long hitch the game drops the backlog instead of spiralling.
    if (steps == t.maxFixedStepsPerFrame) t.fixedAccumulator = std::min(t.fixedAccumulator, (double)t.fixedDeltaTime);
    t.deltaTime = frameDelta;
}

void Engine::Step() {
    // A nested frame would walk the component and wait lists the outer frame is walking and
    // resume the coroutine that is running.
    FG_FAIL_IF(stepping, "Engine::Step called inside a frame; ignored");
    stepping = true;
    // Clears the flag on the way out, also when an exception leaves Step; otherwise later calls
    // would be refused.
    struct EndOfFrame {
        bool& flag;
        ~EndOfFrame() { flag = false; }
    } endOfFrame{stepping};
    auto& t = timeState;
    double now = plat->Now();
    if (first) {
        startReal = lastReal = now;
        first = false;
    }
    double unscaled = std::max(0.0, now - lastReal);
    lastReal = now;
    t.unscaledDeltaTime = static_cast<float>(unscaled);
    // The cap comes before the scale: with the default cap, a 2 s hitch at time scale 2 gives 1/3
    // * 2 = 0.67 s. The unscaled values stay uncapped, and a clock that runs backwards counts as
    // 0.
    t.deltaTime = static_cast<float>(std::min(unscaled, (double)t.maximumDeltaTime)) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaled;
    t.realtimeSinceStartup = now - startReal;
    ++t.frameCount;

    if (!plat->PollEvents()) Application::Quit();
    inputState.BeginFrame();
    sceneState->Update();
    Assets::Update();
    RunPendingStarts();
    RunFixedSteps();
    // Repeated so components made in the fixed steps can start before this frame's Update. One
    // made during Update starts in a later frame, and the LateUpdate walk skips it until then.
    RunPendingStarts();
    ForEachInPhase(phaseLists[0], [](Component& c) { GuardCallback(c, "Update", [&] { c.Update(); }); });
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->AfterUpdate();
    TaskPass(false);
    ForEachInPhase(phaseLists[1], [](Component& c) { GuardCallback(c, "LateUpdate", [&] { c.LateUpdate(); }); });
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->LateStep();
    plat->Render();
    FlushDestroyed();
}

void Engine::Run(long long maxFrames) {
    for (long long n = 0; maxFrames < 0 || n < maxFrames; ++n) {
        double start = plat->Now();
        Step();
        // The frame in which quitting was asked for still runs to its end; the wait after it is
        // skipped.
        if (Application::quitRequested()) break;
        plat->WaitForNextFrame(start, timeState.targetFrameRate);
    }
}

}  // namespace fg
