/*
 * Builds the layer above the home screen as four canvases, stacked by their sorting order, and
 * returns the parts other code needs. The coin display, the flying coins and the save line are
 * wired to their objects here. The icon inside the coin panel is shared: it is also the target the
 * flying coins head for and the object that carries their arrival animation.
 */
#include "game/ui/HudLayout.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "game/ui/CoinFly.hpp"
#include "game/ui/CurrencyElement.hpp"
#include "game/ui/FlyItem.hpp"
#include "game/ui/SaveNotice.hpp"
#include "game/ui/ScreenWidgets.hpp"

namespace fg {

namespace {
// Only the relation between these matters: coins fly over the panel (40 over 35), the cover hides
// both (50), and the save line stays readable even over the cover (60).
constexpr int kCoinOrder = 35;
constexpr int kFlyOrder = 40;
constexpr int kCoverOrder = 50;
constexpr int kNoticeOrder = 60;
}  // namespace

HudLayout::Hud HudLayout::Build() {
    Hud hud;
    GameObject* coinCanvas = ui::Canvas("CoinCanvas", kCoinOrder);
    hud.coinPanel = ui::Node("CoinPanel", coinCanvas, {200, 1850}, {330, 96});
    // The whole panel is the display's button: a tap opens the shop.
    UIButton* tap = ui::Button("Back", hud.coinPanel, {165, 48}, {330, 96}, "panel_header");
    UIImage* coinIcon = ui::Image("Icon", hud.coinPanel, {50, 48}, {84, 84}, "coin");
    UILabel* value = ui::Label("Value", hud.coinPanel, {200, 48}, {230, 80}, "0", 56);
    value->alignment = TextAlign::Left;
    // Configured before it wakes: the display reads its label when it is enabled.
    hud.coinDisplay = UIBuilder::Add<CurrencyElement>(hud.coinPanel, [value](CurrencyElement& e) {
        e.type = CurrencyType::coin;
        e.valueTmp = value;
    });
    // The click handler outlives this function and is never disconnected, so it holds a Ref and
    // does nothing once the display is gone.
    Ref<CurrencyElement> display(hud.coinDisplay);
    tap->onClick.ConnectForever([display] {
        if (CurrencyElement* d = display.Get()) d->OnClick();
    });

    GameObject* flyCanvas = ui::Canvas("CoinFlyCanvas", kFlyOrder);
    hud.coinFly = flyCanvas->AddComponent<CoinFly>();
    hud.coinFly->fromTrans = ui::Node("FlyFrom", flyCanvas, {540, 1000}, {10, 10});
    // The target, animator and sprite lists are indexed by currency. Only the coin entries are
    // filled here, so another currency needs all three before it can fly.
    hud.coinFly->toTranss[static_cast<size_t>(CurrencyType::coin)] = &coinIcon->gameObject();
    // Each arriving coin punches the display's icon.
    auto* iconAnim = coinIcon->gameObject().AddComponent<Animator>();
    iconAnim->SetController(AnimatorController::MakeCoinDisplay());
    hud.coinFly->anims[static_cast<size_t>(CurrencyType::coin)] = iconAnim;
    hud.coinFly->currencySprites[static_cast<size_t>(CurrencyType::coin)] = "coin";
    // The icons are created up front and hidden, at the same {540, 1000} as the launch point;
    // CoinFly gets them through its `coins` list.
    for (int i = 0; i < kFlyIcons; ++i) {
        UIImage* img = ui::Image("FlyCoin", flyCanvas, {540, 1000}, {72, 72}, "coin");
        img->raycastTarget = false;
        auto* item = img->gameObject().AddComponent<FlyItem>();
        item->img = img;
        hud.coinFly->coins.push_back(item);
        img->gameObject().SetActive(false);
    }

    GameObject* coverCanvas = ui::Canvas("LoadingCoverCanvas", kCoverOrder);
    UIImage* cover = UIBuilder::Image("LoadingCover", coverCanvas, UILayout::Stretch());
    // At an opacity of 0.82 the scene stays faintly visible behind the loading text.
    cover->color = Color{0.05f, 0.04f, 0.1f, 0.82f};
    hud.loadingCover = &cover->gameObject();
    ui::Label("Text", hud.loadingCover, {540, 960}, {800, 120}, "Loading...", 72);

    GameObject* noticeCanvas = ui::Canvas("SaveNoticeCanvas", kNoticeOrder);
    // Centred at y 40 with a height of 80, the band fills the lowest 80 units across the whole
    // 1080 width. It lies above all else, so it must not take the pointer, or it would block what
    // is under it.
    UIImage* band = ui::Image("SaveNotice", noticeCanvas, {540, 40}, {1080, 80}, "");
    band->color = Color{0.45f, 0.05f, 0.05f, 0.85f};
    band->raycastTarget = false;
    UILabel* line = ui::Label("Text", &band->gameObject(), {540, 40}, {1040, 70}, SaveNotice::kText, 44);
    line->color = Color{1, 1, 1, 1};
    hud.saveNotice = &band->gameObject();
    band->gameObject().SetActive(false);
    // Placed on the canvas rather than on the band, because the band is switched off: the
    // component stays on an active object and can show the line later.
    noticeCanvas->AddComponent<SaveNotice>()->line = hud.saveNotice;
    return hud;
}

}  // namespace fg
