/*
 * Builds the rewarded ad screen on a canvas of its own, then gives the label, the close button and
 * the finish callback to a RewardedAdOverlayView on the root. From there the view runs the overlay
 * alone and needs nothing more from the presenter.
 */
#include "sdk/ads/RewardedAdOverlay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "sdk/ads/RewardedAdOverlayView.hpp"

namespace fg {
namespace {

UILabel* Label(GameObject* parent, const char* name, const std::string& text, Vec2 anchor, float fontSize,
               Vec2 size = {1000, 120}) {
    return UIBuilder::Label(name, parent, UILayout::At(anchor, {0.5f, 0.5f}, {0, 0}, size), text, fontSize);
}

}  // namespace

void RewardedAdOverlay::Present(const MaxAdInfo& ad, std::function<void()> displayed,
                                std::function<void(RewardedAdOutcome)> finished) {
    GameObject* root = UIBuilder::Canvas("RewardedAdOverlay", kSortingOrder);
    // Without this a scene load would take the canvas away and `finished` would never run.
    GameObject::DontDestroyOnLoad(root);
    UIBuilder::Image("Shade", root, UILayout::Stretch())->color = Color::Rgb(12, 12, 20, 235);

    Label(root, "Title", "Rewarded ad", {0.5f, 0.62f}, 84);
    Label(root, "Network", ad.networkName, {0.5f, 0.56f}, 40)->color = Color::Rgb(180, 180, 200);
    UILabel* countdown = Label(root, "Countdown", "", {0.5f, 0.46f}, 56);

    UIButton* button = UIBuilder::Button("Close", root, UILayout::At({1, 1}, {1, 1}, {-40, -60}, {240, 110}));
    GameObject* close = &button->gameObject();
    close->GetComponent<UIImage>()->color = Color::Rgb(70, 70, 90);
    Label(close, "Text", "Close", {0.5f, 0.5f}, 44, {240, 110});

    // Begin comes before `displayed`, so the countdown and the close button already work when the
    // caller hears that the ad is visible.
    root->AddComponent<RewardedAdOverlayView>()->Begin(watchSeconds, countdown, button, std::move(finished));
    if (displayed) displayed();
}

}  // namespace fg
