#pragma once
// The presenter of headless runs: each ad ends with the next scripted outcome (a full watch when
// nothing is scripted), `watchSeconds` of real time after it came on screen.
#include <deque>
#include <memory>

#include "sdk/ads/RewardedAdPresenter.hpp"

namespace fg {

class ScriptedRewardedAdPresenter : public RewardedAdPresenter {
public:
    void Present(const MaxAdInfo& ad, std::function<void()> displayed,
                 std::function<void(RewardedAdOutcome)> finished) override;

    /// Queues the outcome of a coming ad, in order.
    void Script(RewardedAdOutcome outcome) { scripted.push_back(outcome); }
    bool HasScript() const { return !scripted.empty(); }

    double watchSeconds = 0;

private:
    std::deque<RewardedAdOutcome> scripted;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace fg
