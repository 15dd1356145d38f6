#pragma once
// Cancellation sources and tokens for the frame-loop tasks. A token observes its source; a
// default token never cancels. Cancelling after Dispose is a no-op, so owners can cancel from
// both OnDisable and OnDestroy without checks.
#include <memory>
#include <stdexcept>

namespace fg {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("operation canceled") {}
};

class CancellationToken {
public:
    CancellationToken() = default;
    /// The token that never cancels, as a reference: a default argument that makes no temporary.
    static const CancellationToken& None() {
        static const CancellationToken none;
        return none;
    }
    bool IsCancellationRequested() const { return state && *state; }
    bool CanBeCanceled() const { return state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const bool> s) : state(std::move(s)) {}
    std::shared_ptr<const bool> state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state(std::make_shared<bool>(false)) {}
    /// Requests cancellation; waits using the token end at the next task pass. Safe after Dispose.
    void Cancel() {
        if (state) *state = true;
    }
    /// Releases the source; tokens taken before stay as they were (cancelled or not).
    void Dispose() { state.reset(); }
    bool IsCancellationRequested() const { return state && *state; }
    bool IsDisposed() const { return !state; }
    /// A token of this source; after Dispose, a token that never cancels.
    CancellationToken Token() const { return state ? CancellationToken(state) : CancellationToken(); }

private:
    std::shared_ptr<bool> state;
};

}  // namespace fg
