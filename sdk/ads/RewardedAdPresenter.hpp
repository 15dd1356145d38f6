#pragma once
// What puts a simulated rewarded ad in front of the player. The desktop build draws a modal
// overlay with a countdown and a close button; headless runs use the scripted presenter.
#include <functional>

#include "sdk/ads/MaxSdkTypes.hpp"

namespace fg {

enum class RewardedAdOutcome {
    Watched,        // stayed to the end: the reward is earned
    ClosedEarly,    // closed before the end: no reward
    DisplayFailed,  // never came on screen
};

class RewardedAdPresenter {
public:
    virtual ~RewardedAdPresenter() = default;
    /// Puts `ad` on screen. Calls `displayed` once it is visible (not for DisplayFailed) and
    /// `finished` once when it has left the screen. Either may be called inside this call: the
    /// SDK delivers its own callbacks on later frames anyway.
    virtual void Present(const MaxAdInfo& ad, std::function<void()> displayed,
                         std::function<void(RewardedAdOutcome)> finished) = 0;
};

}  // namespace fg
