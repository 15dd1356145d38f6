/*
 * Takes the next queued outcome, or Watched when none is queued, and plays the ad without drawing
 * anything.
 */
#include "sdk/ads/ScriptedRewardedAdPresenter.hpp"

#include "sdk/ads/DeferredCall.hpp"

namespace fg {

void ScriptedRewardedAdPresenter::Present(const MaxAdInfo& /*ad*/, std::function<void()> displayed,
                                          std::function<void(RewardedAdOutcome)> finished) {
    RewardedAdOutcome outcome = RewardedAdOutcome::Watched;
    if (!scripted.empty()) {
        outcome = scripted.front();
        scripted.pop_front();
    }
    if (outcome == RewardedAdOutcome::DisplayFailed) {
        // A failed display skips `displayed` and finishes inside this call.
        finished(outcome);
        return;
    }
    displayed();
    // If the presenter is destroyed during the wait, `life` expires and `finished` is never
    // called.
    CallOnLaterFrame(watchSeconds, std::weak_ptr<const void>(life),
                     [finished = std::move(finished), outcome] { finished(outcome); });
}

}  // namespace fg
