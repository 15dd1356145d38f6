#include "sdk/ads/RewardedAdOverlay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "sdk/ads/RewardedAdOverlayView.hpp"

namespace fg {
namespace {

UINode* Node(GameObject* go, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    UINode* n = go->AddComponent<UINode>();
    n->SetAnchors(anchor, anchor);
    n->SetPivot(pivot);
    n->SetSizeDelta(size);
    n->SetAnchoredPosition(position);
    return n;
}

UILabel* Label(GameObject* parent, const char* name, const std::string& text, Vec2 anchor, float fontSize,
               Vec2 size = {1000, 120}) {
    GameObject* go = GameObject::Create(name, parent);
    Node(go, anchor, {0.5f, 0.5f}, {0, 0}, size);
    UILabel* l = go->AddComponent<UILabel>();
    l->text = text;
    l->fontSize = fontSize;
    return l;
}

}  // namespace

void RewardedAdOverlay::Present(const MaxAdInfo& ad, std::function<void()> displayed,
                                std::function<void(RewardedAdOutcome)> finished) {
    GameObject* root = GameObject::Create("RewardedAdOverlay");
    GameObject::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;

    GameObject* shade = GameObject::Create("Shade", root);
    shade->AddComponent<UINode>()->Stretch();
    shade->AddComponent<UIImage>()->color = Color::Rgb(12, 12, 20, 235);

    Label(root, "Title", "Rewarded ad", {0.5f, 0.62f}, 84);
    Label(root, "Network", ad.networkName, {0.5f, 0.56f}, 40)->color = Color::Rgb(180, 180, 200);
    UILabel* countdown = Label(root, "Countdown", "", {0.5f, 0.46f}, 56);

    GameObject* close = GameObject::Create("Close", root);
    Node(close, {1, 1}, {1, 1}, {-40, -60}, {240, 110});
    close->AddComponent<UIImage>()->color = Color::Rgb(70, 70, 90);
    UIButton* button = close->AddComponent<UIButton>();
    Label(close, "Text", "Close", {0.5f, 0.5f}, 44, {240, 110});

    root->AddComponent<RewardedAdOverlayView>()->Begin(watchSeconds, countdown, button, std::move(finished));
    if (displayed) displayed();
}

}  // namespace fg
