#pragma once
// The desktop build's rewarded ad: a modal overlay drawn over everything, with "Rewarded ad", a
// countdown and a close button. Closing before the countdown ends forfeits the reward. A
// full-screen shade under it takes every press, so nothing beneath reacts while it is up.
// Install it with SimulatedMediationSdk::SetPresenter; scripted shows never reach it.
#include "sdk/ads/RewardedAdPresenter.hpp"

namespace fg {

class RewardedAdOverlay : public RewardedAdPresenter {
public:
    explicit RewardedAdOverlay(double watchSeconds = 5) : watchSeconds(watchSeconds) {}

    /// Builds the overlay in the running scene (kept across scene loads until it closes).
    void Present(const MaxAdInfo& ad, std::function<void()> displayed,
                 std::function<void(RewardedAdOutcome)> finished) override;

    /// Drawn above every other canvas.
    static constexpr int kSortingOrder = 30000;

private:
    double watchSeconds;
};

}  // namespace fg
