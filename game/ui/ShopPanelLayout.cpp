/*
 * Builds the shop screen in code: frame, close button, one coin tab, and a page with the pictures,
 * the amount and the ad button. The ad button carries its own ShopCoinButton, so a press goes
 * there and not through ShopPanel. The amount is printed once while building, so the design data
 * must be loaded before Build for the label to match the payout.
 */
#include "game/ui/ShopPanelLayout.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/ScreenKit.hpp"
#include "game/ui/ShopCoinButton.hpp"
#include "game/ui/ShopPanel.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {

ShopPanel* ShopPanelLayout::Build(GameObject* canvas) {
    auto f =
        ModalLayout::Frame<ShopPanel>(canvas, "ShopPanel", "SHOP", {540, 935}, {ModalLayout::kWidth, 1130});
    ShopPanel* panel = f.panel;
    ModalLayout::BindClose(f.close, panel);
    // Left without a handler: with a single page there is nothing to switch to.
    panel->coinBtn = ModalLayout::Tab("CoinTab", f.root, {540, 1350}, "COINS");

    GameObject* page = ui::Stretched("CoinPage", f.root);
    panel->coinTab = page;
    ui::Image("Card", page, {540, 980}, {700, 560}, "day_cell_today");
    ui::Image("Chest", page, {540, 1080}, {260, 260}, "icon_chest")->raycastTarget = false;
    ui::Image("Coin", page, {450, 860}, {80, 80}, "coin")->raycastTarget = false;
    const ConfigSO* config = ScreenKit::Config();
    // The same entry that ShopCoinButton pays out; with no config or an empty list the label reads
    // "+0".
    const int coins = config && !config->coinShopRewards.empty() ? config->coinShopRewards.front() : 0;
    ui::Label("Amount", page, {580, 860}, {240, 90}, "+" + std::to_string(coins), 72);
    UIButton* buy = ui::Button("BuyWithAds", page, {540, 620}, {520, 160}, "button_green");
    ui::Label("Title", &buy->gameObject(), {200, 80}, {320, 80}, "WATCH", 60);
    auto* tag = ui::Image("AdTag", &buy->gameObject(), {420, 80}, {110, 80}, "button_blue");
    tag->raycastTarget = false;
    ui::Label("Text", &tag->gameObject(), {55, 40}, {110, 80}, "AD", 44);
    auto* offer = buy->gameObject().AddComponent<ShopCoinButton>();
    ModalLayout::Bind<ShopCoinButton>(buy, offer, [](ShopCoinButton& b) { b.BuyWithAds(); });
    f.root->SetActive(false);
    return panel;
}

}  // namespace fg
