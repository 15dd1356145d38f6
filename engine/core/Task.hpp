#pragma once
// Awaitable tasks on the frame loop (C++20 coroutines).
//
//   Task<void> Fade() { co_await Delay(0.5f); ... }
//   Forget(Fade());                    // run detached; an escaping exception is logged
//   component->StartRoutine(Fade());  // run bound to an object: stops with it
//
// Tasks are lazy: a Task starts when it is awaited or handed to Forget/StartRoutine. Every wait
// goes through the engine's scheduler, which resumes coroutines only on the main thread in the
// frame loop. A coroutine whose owner was deactivated or destroyed is destroyed, never resumed.
//
// GCC 12 destroys the temporaries made for the arguments of a call inside a co_await expression
// twice (the awaiter the call returns is fine). The waits below are shaped so that this cannot
// bite: a token is taken by reference and a temporary token does not compile, and the wait of
// WaitUntil, whose predicate is always a temporary lambda, is awaitable only once named:
//   auto ready = WaitUntil([req] { return req->Poll(); });
//   co_await ready;            // `co_await WaitUntil(...)` does not compile
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Cancellation.hpp"
#include "engine/core/Object.hpp"

namespace fg {

class Component;
class GameObject;

/// What keeps track of one running chain of coroutines (a root and everything it awaits).
struct RoutineContext {
    Ref<GameObject> owner;   // set for bound routines
    Ref<Component> starter;  // the component that started it, when one did: it ends with it too
    bool bound = false;
    bool startedByComponent = false;
    bool stopped = false;    // owner gone or inactive: destroy instead of resuming
    bool finished = false;
    std::coroutine_handle<> root;
};

namespace detail {

struct PromiseBase {
    /// Coroutine frames come from the free lists (FreeListAllocator.hpp): a steady game (a
    /// battle's attacks, hits and pool requests) reuses the frames of finished routines.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    std::coroutine_handle<> continuation;
    std::shared_ptr<RoutineContext> ctx;
    std::exception_ptr exception;
    struct JoinState* join = nullptr;
    bool isRoot = false;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

struct JoinState {
    int remaining = 0;
    std::coroutine_handle<> parent;
    std::exception_ptr firstException;
};

/// Called when a root routine ends: logs what escaped and frees the frame.
void FinishRoot(std::coroutine_handle<> h, PromiseBase& p) noexcept;

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        if (p.join) {
            if (p.exception && !p.join->firstException) p.join->firstException = p.exception;
            if (--p.join->remaining == 0) return p.join->parent;
            return std::noop_coroutine();
        }
        if (p.continuation) return p.continuation;
        if (p.isRoot) FinishRoot(h, p);
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

void RegisterRoot(std::coroutine_handle<> root, PromiseBase& p, Ref<GameObject> owner, bool bound,
                  Ref<Component> starter = {});

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task;

namespace detail {

template <class T>
struct TaskPromise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() { return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    FinalAwaiter final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <>
struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};

/// What every Task is, whatever it returns: the sole owner of its coroutine frame, which it
/// destroys, and an awaitable that runs the frame in the awaiting routine's context.
template <class Promise>
class TaskBase {
public:
    using promise_type = Promise;
    using Handle = std::coroutine_handle<Promise>;

    TaskBase() = default;
    explicit TaskBase(Handle h) : handle(h) {}
    TaskBase(TaskBase&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    TaskBase& operator=(TaskBase&& o) noexcept {
        if (this != &o) { Reset(); handle = std::exchange(o.handle, {}); }
        return *this;
    }
    ~TaskBase() { Reset(); }

    bool await_ready() const noexcept { return !handle || handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle.promise().continuation = parent;
        handle.promise().ctx = parent.promise().ctx;
        return handle;
    }
    Handle Release() { return std::exchange(handle, {}); }
    Handle RawHandle() const { return handle; }

protected:
    Handle handle;

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task : public detail::TaskBase<detail::TaskPromise<T>> {
public:
    using detail::TaskBase<detail::TaskPromise<T>>::TaskBase;

    T await_resume() {
        auto& p = this->handle.promise();
        if (p.exception) std::rethrow_exception(p.exception);
        return std::move(*p.value);
    }
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskBase<detail::TaskPromise<void>> {
public:
    using TaskBase::TaskBase;

    void await_resume() {
        if (handle && handle.promise().exception) std::rethrow_exception(handle.promise().exception);
    }
};

inline Task<void> detail::TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

/// Starts `task` detached. An exception escaping it is written to the error log and ends only
/// this flow (a cancellation ends it silently). Main thread.
template <class T>
void Forget(Task<T> task) {
    auto h = task.Release();
    if (!h) return;
    detail::RegisterRoot(h, h.promise(), {}, false);
}

/// Starts `task` bound to `owner`: it is destroyed when the owner is deactivated or destroyed,
/// and also when `starter` (the component that started it, if given) is destroyed.
void StartBound(Task<void> task, GameObject* owner, Component* starter = nullptr);

// ---- awaiters ---------------------------------------------------------------------------

enum class DelayType {
    DeltaTime,          // game time, scaled, accumulated frame by frame
    UnscaledDeltaTime,  // unscaled frame deltas accumulated frame by frame
    Realtime,           // the real-time clock, regardless of time scale
};

enum class WaitKind { Yield, NextFrame, Frames, Delay, WaitUntil, FixedUpdate };

struct WaitRequest {
    WaitKind kind = WaitKind::Yield;
    DelayType delayType = DelayType::DeltaTime;
    double duration = 0;
    std::function<bool()> predicate;
    CancellationToken token;
};

namespace detail {
void Schedule(std::coroutine_handle<> h, const std::shared_ptr<RoutineContext>& ctx, WaitRequest& req,
              bool* cancelledOut);
}

/// The awaitable returned by every wait below. Throws OperationCanceledException on resume when
/// its token was cancelled during the wait.
class [[nodiscard]] WaitAwaiter {
public:
    explicit WaitAwaiter(WaitRequest r) : req(std::move(r)) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Schedule(h, h.promise().ctx, req, &cancelled);
    }
    void await_resume() const {
        if (cancelled) throw OperationCanceledException();
    }

private:
    WaitRequest req;
    bool cancelled = false;
};

/// What WaitUntil returns: its wait, awaitable only as a named object (see the top of this file).
class [[nodiscard]] WaitUntilAwaiter {
public:
    explicit WaitUntilAwaiter(WaitRequest r) : wait(std::move(r)) {}
    WaitAwaiter& operator co_await() & { return wait; }
    /// `co_await WaitUntil([x] { ... })` would destroy the lambda's captures twice: name it first.
    void operator co_await() && = delete;

private:
    WaitAwaiter wait;
};

// The token parameters are references, with a default that is no temporary; the overloads
// taking a temporary token are deleted: name the token (`auto token = source.Token();`).

/// Resumes at the next task pass (this frame's, when it has not run yet).
WaitAwaiter Yield(const CancellationToken& token = CancellationToken::None());
WaitAwaiter Yield(CancellationToken&& token) = delete;
/// Resumes at the task pass of a later frame.
WaitAwaiter NextFrame(const CancellationToken& token = CancellationToken::None());
WaitAwaiter NextFrame(CancellationToken&& token) = delete;
/// Resumes after `seconds`. Game-time delays are measured frame by frame from the next frame on
/// and never end while the time scale is 0; real-time delays ignore the time scale.
WaitAwaiter Delay(double seconds, DelayType type = DelayType::DeltaTime,
                  const CancellationToken& token = CancellationToken::None());
WaitAwaiter Delay(double seconds, DelayType type, CancellationToken&& token) = delete;
/// Resumes after `frames` later frames.
WaitAwaiter DelayFrame(int frames, const CancellationToken& token = CancellationToken::None());
WaitAwaiter DelayFrame(int frames, CancellationToken&& token) = delete;
/// Polls `predicate` once per frame, first at the next task pass; resumes when it holds.
WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, const CancellationToken& token = CancellationToken::None());
WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken&& token) = delete;
/// Resumes right after the next fixed step.
WaitAwaiter WaitForFixedUpdate(const CancellationToken& token = CancellationToken::None());
WaitAwaiter WaitForFixedUpdate(CancellationToken&& token) = delete;

/// Runs every task at once and resumes when all have ended; rethrows the first exception.
class [[nodiscard]] WhenAllAwaiter {
public:
    explicit WhenAllAwaiter(std::vector<Task<void>> t) : tasks(std::move(t)) {}
    bool await_ready() const noexcept { return tasks.empty(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        join.parent = parent;
        join.remaining = static_cast<int>(tasks.size()) + 1;  // +1 guards against finishing mid-start
        for (auto& t : tasks) {
            auto h = t.RawHandle();
            h.promise().ctx = parent.promise().ctx;
            h.promise().join = &join;
            h.resume();
        }
        return --join.remaining != 0;
    }
    void await_resume() {
        if (join.firstException) std::rethrow_exception(join.firstException);
    }

private:
    std::vector<Task<void>> tasks;
    detail::JoinState join;
};

inline WhenAllAwaiter WhenAll(std::vector<Task<void>> tasks) { return WhenAllAwaiter(std::move(tasks)); }
template <class... T>
WhenAllAwaiter WhenAll(Task<void>&& first, T&&... rest) {
    std::vector<Task<void>> v;
    v.push_back(std::move(first));
    (v.push_back(std::move(rest)), ...);
    return WhenAllAwaiter(std::move(v));
}

}  // namespace fg
