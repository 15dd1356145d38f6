/*
 * Runs the overlay from clock readings instead of summed frame times: Begin notes the start,
 * Update rewrites the label from Remaining, and Close derives the outcome from the same value.
 */
#include "sdk/ads/RewardedAdOverlayView.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UILabel.hpp"

namespace fg {

void RewardedAdOverlayView::Begin(double seconds, UILabel* countdownLabel, UIButton* close,
                                  std::function<void(RewardedAdOutcome)> onFinished) {
    watchSeconds = seconds;
    startedAt = Time::realtimeSinceStartup();
    countdown = countdownLabel;
    finished = std::move(onFinished);
    close->onClick.ConnectForever([this] { Close(); });
    Refresh();
}

double RewardedAdOverlayView::Remaining() const {
    return std::max(0.0, watchSeconds - (Time::realtimeSinceStartup() - startedAt));
}

void RewardedAdOverlayView::Update() {
    Refresh();
}

void RewardedAdOverlayView::Refresh() {
    if (!countdown) return;
    const double left = Remaining();
    // Rounding up keeps the label from showing 0 s: with 4.2 s left it says 5 s, and "Reward
    // earned" appears only once Close would report Watched.
    countdown->text =
        left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s" : "Reward earned";
}

void RewardedAdOverlayView::Close() {
    // A second press must not report the ad again.
    if (done) return;
    done = true;
    const RewardedAdOutcome outcome =
        Remaining() > 0 ? RewardedAdOutcome::ClosedEarly : RewardedAdOutcome::Watched;
    GameObject::Destroy(&gameObject());
    if (finished) finished(outcome);
}

}  // namespace fg
