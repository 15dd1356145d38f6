/*
 * Both overloads start one shared coroutine and let it run unattended.
 */
#include "sdk/ads/DeferredCall.hpp"

#include "engine/core/Task.hpp"
#include "engine/core/Time.hpp"

namespace fg {
namespace {

Task<void> RunLater(double realSeconds, std::weak_ptr<const void> alive, bool checkAlive,
                    std::function<void()> fn) {
    const double start = Time::realtimeSinceStartup();
    co_await NextFrame();
    // The frame already waited counts towards the delay: of 0.5 s with a first frame of 0.02 s,
    // 0.48 s are left.
    const double left = realSeconds - (Time::realtimeSinceStartup() - start);
    if (left > 0) co_await Delay(left, DelayType::Realtime);
    // An empty weak_ptr also counts as expired, so without the flag the ownerless overload would
    // never call `fn`.
    if (checkAlive && alive.expired()) co_return;
    fn();
}

}  // namespace

void CallOnLaterFrame(double realSeconds, std::function<void()> fn) {
    Forget(RunLater(realSeconds, {}, false, std::move(fn)));
}

void CallOnLaterFrame(double realSeconds, std::weak_ptr<const void> alive, std::function<void()> fn) {
    Forget(RunLater(realSeconds, std::move(alive), true, std::move(fn)));
}

}  // namespace fg
