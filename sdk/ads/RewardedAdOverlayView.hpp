#pragma once
// The running overlay of a rewarded ad: counts down in real time (a paused game does not stop
// the ad), and on the close button reports the outcome once and removes itself.
#include <functional>

#include "engine/core/Component.hpp"
#include "sdk/ads/RewardedAdPresenter.hpp"

namespace fg {

class UILabel;
class UIButton;

class RewardedAdOverlayView : public Component {
public:
    /// Called once by the overlay after building its objects.
    void Begin(double watchSeconds, UILabel* countdown, UIButton* close,
               std::function<void(RewardedAdOutcome)> finished);

    void Update() override;
    /// Seconds of the countdown still to run (0 once the reward is earned).
    double Remaining() const;
    void Close();

private:
    void Refresh();
    double watchSeconds = 0;
    double startedAt = 0;
    UILabel* countdown = nullptr;
    std::function<void(RewardedAdOutcome)> finished;
    bool done = false;
};

}  // namespace fg
