#pragma once
// How the simulated vendor SDKs answer: on the main thread, on a later frame, never inside the
// call that asked. Real SDKs answer from their own threads at unpredictable times; game code
// written against these stand-ins must not rely on an answer arriving inside a call.
#include <functional>
#include <memory>

namespace fg {

/// Runs `fn` on the main thread on a later frame, once `realSeconds` of real time (the time
/// scale does not matter) have passed since this call. Needs a running engine.
void CallOnLaterFrame(double realSeconds, std::function<void()> fn);
/// The same, but `fn` is skipped when `alive` has expired by then (its owner went away).
void CallOnLaterFrame(double realSeconds, std::weak_ptr<const void> alive, std::function<void()> fn);

}  // namespace fg
