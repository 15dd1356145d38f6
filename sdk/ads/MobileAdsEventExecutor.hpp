#pragma once
// The ad network SDK's way back to the game's thread: an action handed over here runs on the
// main thread at the next frame, in the order handed over.
#include <functional>

namespace fg {

class MobileAdsEventExecutor {
public:
    /// Runs `action` on the main thread in the next frame's update. Main thread (the simulated
    /// SDK answers there); needs a running engine.
    static void ExecuteInUpdate(std::function<void()> action);
};

}  // namespace fg
