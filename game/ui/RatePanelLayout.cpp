/*
 * Builds the rating screen on the shared modal frame and leaves it hidden. Each star is a button
 * with the unlit picture and a lit picture on top, which the panel shows or hides as the choice
 * changes. The lit pictures go into the panel's list from left to right, the order SelectStar
 * counts in.
 */
#include "game/ui/RatePanelLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/RatePanel.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {

RatePanel* RatePanelLayout::Build(GameObject* canvas) {
    auto f =
        ModalLayout::Frame<RatePanel>(canvas, "RatePanel", "RATE US", {540, 980}, {ModalLayout::kWidth, 820});
    RatePanel* panel = f.panel;
    GameObject* root = f.root;
    ui::Label("Question", root, {540, 1180}, {820, 80}, "Do you enjoy Fangs & Gears?", 52);
    for (int i = 0; i < 5; ++i) {
        // The row is centred on x = 540 with 160 between stars: 220, 380, 540, 700 and 860.
        const Vec2 pos{540.0f + static_cast<float>(i - 2) * 160.0f, 990};
        UIButton* star = ui::Button("Star", root, pos, {140, 140}, "icon_star_off");
        auto* lit = ui::Image("Lit", &star->gameObject(), {70, 70}, {140, 140}, "icon_star");
        lit->raycastTarget = false;
        panel->listActiveStars.push_back(&lit->gameObject());
        // The count is copied into the handler, since `i` is gone by the time a star is pressed.
        const int stars = i + 1;
        ModalLayout::Bind<RatePanel>(star, panel, [stars](RatePanel& p) { p.SelectStar(stars); });
    }
    UIButton* rate = ui::Button("Rate", root, {540, 720}, {420, 150}, "button_green", "RATE", 64);
    panel->rateBtn = rate;
    ModalLayout::Bind<RatePanel>(rate, panel, [](RatePanel& p) { p.Rate(); });
    // Closing without a rating has its own sound and log line.
    ModalLayout::Bind<RatePanel>(f.close, panel, [](RatePanel& p) { p.CloseRate(); });
    root->SetActive(false);
    return panel;
}

}  // namespace fg
