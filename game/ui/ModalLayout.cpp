/*
 * Supplies the frame and the button wiring shared by the pop-ups. Frame calls Root, adds the
 * screen's component and then calls Decorate, so the animator and the canvas group are on the root
 * before the component is. BindClose and Bind both end in Connect.
 */
#include "game/ui/ModalLayout.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/core/Panel.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {

GameObject* ModalLayout::Root(GameObject* canvas, const char* name) {
    GameObject* root = ui::Stretched(name, canvas);
    AnimateClose(root);
    return root;
}

void ModalLayout::AnimateClose(GameObject* root) {
    // The clip fades this group, so the backdrop, the card and everything on it fade together.
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Animator>()->SetController(AnimatorController::MakePanel());
}

void ModalLayout::Backdrop(GameObject* root) {
    // A screen drawn at scale s needs a backdrop 1 / s as large to fill the canvas, and this is
    // the extra share. A scale of 0.8, for example, would give 0.25.
    constexpr float kReach = 1 / AnimatorController::kPanelClosedScale - 1;
    UIImage* dim = UIBuilder::Image(
        "Dim", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {kCanvasWidth * kReach, kCanvasHeight * kReach}});
    dim->color = Color{0, 0, 0, 0.6f};
}

UIButton* ModalLayout::Decorate(GameObject* root, const char* title, Vec2 centre, Vec2 size) {
    Backdrop(root);
    ui::Image("Panel", root, centre, size, "panel");
    // A card centred at y 960 and 1300 high has its top at 1610, which puts the header at 1600 and
    // the close button at 1580.
    const float top = centre.y + size.y / 2;
    ui::Image("Header", root, {centre.x, top - 10}, {size.x * 0.7f, 150}, "panel_header");
    ui::Label("Title", root, {centre.x, top - 10}, {size.x * 0.7f, 110}, title, 72);
    return ui::Button("Close", root, {centre.x + size.x / 2 - 40, top - 30}, {110, 110}, "icon_close");
}

void ModalLayout::BindClose(UIButton* close, Panel* panel) {
    Ref<Panel> self(panel);
    Connect(close, [self] {
        if (Panel* p = self.Get()) p->Close();
    });
}

UIButton* ModalLayout::Tab(const char* name, GameObject* parent, Vec2 pos, const char* caption) {
    return ui::Button(name, parent, pos, {300, 120}, "tab_inactive", caption, 48);
}

void ModalLayout::Connect(UIButton* button, std::function<void()> action) {
    // The connection is not released here, so an action has to cope with its target being gone, as
    // the closures in Bind and BindClose do.
    button->onClick.ConnectForever(std::move(action));
}

}  // namespace fg
