/*
 * Starts, suspends and ends chains of coroutines for the engine. RegisterRoot gives a released
 * frame a RoutineContext shared between the frame and the engine, then runs it to its first wait.
 * Each wait function only describes its wait in a WaitRequest; awaiting it reaches Schedule, which
 * hands the suspended handle to the current engine. When the root ends, its final awaiter calls
 * FinishRoot, which logs what escaped and frees the frame.
 */
#include "engine/core/Task.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FreeListAllocator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"engine"};
}  // namespace

namespace detail {

void* PromiseBase::operator new(std::size_t size) {
    return FreeListAcquire(size);
}

void PromiseBase::operator delete(void* frame, std::size_t size) noexcept {
    FreeListRelease(frame, size);
}

void FinishRoot(std::coroutine_handle<> h, PromiseBase& p) noexcept {
    if (p.exception) {
        try {
            std::rethrow_exception(p.exception);
        } catch (const OperationCanceledException&) {
            // A cancelled flow just ends.
        } catch (const std::exception& e) {
            FG_LOG_ERROR("unhandled exception in a routine: {}", e.what());
        } catch (...) {
            FG_LOG_ERROR("unhandled exception in a routine");
        }
    }
    // The context can outlive the frame, so it is marked finished and loses its handle before the
    // frame goes.
    if (p.ctx) {
        p.ctx->finished = true;
        p.ctx->root = {};
    }
    // Must come last: `p` lives inside this frame and is gone afterwards.
    h.destroy();
}

void RegisterRoot(std::coroutine_handle<> root, PromiseBase& p, Ref<GameObject> owner, bool bound,
                  Ref<Component> starter) {
    auto ctx = std::allocate_shared<RoutineContext>(FreeListAllocator<RoutineContext>());
    ctx->owner = owner;
    ctx->bound = bound;
    ctx->startedByComponent = static_cast<bool>(starter);
    ctx->starter = starter;
    ctx->root = root;
    p.ctx = ctx;
    p.isRoot = true;
    // Registered before the first resume, so the engine already knows the routine if it waits or
    // ends there. The resume may free the frame, so `p` and `root` must not be used after it.
    Engine::Current().AddRoot(ctx);
    root.resume();  // runs to its first wait, like a routine started in place
}

void Schedule(std::coroutine_handle<> h, const std::shared_ptr<RoutineContext>& ctx, WaitRequest& req,
              bool* cancelledOut) {
    Engine::Current().Schedule(h, ctx, req, cancelledOut);
}

}  // namespace detail

void StartBound(Task<void> task, GameObject* owner, Component* starter) {
    auto h = task.Release();
    if (!h) return;
    // Release made this function the frame's owner, so a refused start has to destroy it here; the
    // body has not run at all by then.
    if (!owner || owner->IsDestroying() || !owner->activeInHierarchy()) {
        FG_LOG_WARNING("routine not started: its object {} is inactive", owner ? owner->name() : "(none)");
        h.destroy();
        return;
    }
    detail::RegisterRoot(h, h.promise(), Ref<GameObject>(owner), true, Ref<Component>(starter));
}

WaitAwaiter Yield(const CancellationToken& token) { return WaitAwaiter({WaitKind::Yield, {}, 0, {}, token}); }

WaitAwaiter NextFrame(const CancellationToken& token) {
    return WaitAwaiter({WaitKind::NextFrame, {}, 0, {}, token});
}

WaitAwaiter Delay(double seconds, DelayType type, const CancellationToken& token) {
    return WaitAwaiter({WaitKind::Delay, type, seconds, {}, token});
}

WaitAwaiter DelayFrame(int frames, const CancellationToken& token) {
    // The frame count travels in the duration field, so 3 frames are stored as 3.0.
    return WaitAwaiter({WaitKind::Frames, {}, static_cast<double>(frames), {}, token});
}

WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, const CancellationToken& token) {
    return WaitUntilAwaiter({WaitKind::WaitUntil, {}, 0, std::move(predicate), token});
}

WaitAwaiter WaitForFixedUpdate(const CancellationToken& token) {
    return WaitAwaiter({WaitKind::FixedUpdate, {}, 0, {}, token});
}

}  // namespace fg
