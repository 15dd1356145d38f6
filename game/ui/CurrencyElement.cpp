/*
 * Shows one amount from the player record in a label and, for energy, sizes a bar as well.
 * Enabling subscribes to the wallet and redraws at once; a later wallet event merely triggers
 * another read, so the record stays the one source of the number. Disabling and destroying both
 * drop the subscription. A tap takes a separate path to the shop and touches neither the text nor
 * the record.
 */
#include "game/ui/CurrencyElement.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/core/PanelManager.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/CurrencyAddPopUp.hpp"
#include "game/ui/ShopPanel.hpp"

namespace fg {

void CurrencyElement::OnEnable() {
    // Off first, then on: a display enabled twice still hears each change once.
    subscription.Disconnect();
    if (CurrencyManager* wallet = CurrencyManager::Instance.Get()) {
        Ref<CurrencyElement> self(this);
        // The callback holds a Ref and resolves it on each call, so an announcement that finds the
        // display gone does nothing.
        subscription = wallet->onCurrencyChange.ConnectForever([self](CurrencyType t, int v) {
            if (CurrencyElement* e = self.Get()) e->OnCurrencyChange(t, v);
        });
    }
    // Redrawn even without a wallet: the amount may have changed while the display was not
    // listening.
    UpdateInfo(0);
}

void CurrencyElement::OnDisable() {
    subscription.Disconnect();
}

void CurrencyElement::OnDestroy() {
    subscription.Disconnect();
}

void CurrencyElement::OnCurrencyChange(CurrencyType changed, int /*changeValue*/) {
    if (changed == type) UpdateInfo(0);
}

void CurrencyElement::UpdateInfo(int change) {
    SaveManager* save = SaveManager::instance.Get();
    UILabel* text = valueTmp.Get();
    // Without a record or a label the whole update is dropped, the popup included.
    if (!save || !text) return;
    const Currency& c = save->userData.currency;
    switch (type) {
        case CurrencyType::coin:
            text->text = GameUtility::NumberToText(c.coin);
            break;
        case CurrencyType::soul:
            text->text = std::to_string(c.soul);
            break;
        case CurrencyType::energy: {
            text->text = std::to_string(c.energy) + "/" + std::to_string(c.limitEnergy);
            if (UIImage* fill = fillImg.Get()) {
                // A limit of 0 gives an empty bar instead of a division by zero. With 15 of 30 the
                // share is 0.5 and the bar 116 wide; with 45 of 30 the text reads "45/30" while
                // the bar stops at the full 232.
                float share = c.limitEnergy == 0
                                  ? 0.0f
                                  : static_cast<float>(c.energy) / static_cast<float>(c.limitEnergy);
                if (UINode* node = fill->gameObject().GetComponent<UINode>())
                    node->SetSizeDelta({kFillWidth * std::min(share, 1.0f), kFillHeight});
            }
            break;
        }
        case CurrencyType::gem:
            break;
    }
    if (change != 0)
        if (CurrencyAddPopUp* popup = gameObject().GetComponentInChildren<CurrencyAddPopUp>(true))
            popup->SetUp(change);
}

void CurrencyElement::OnClick() {
    // The display stands above every backdrop; the shop would open over, or under, another pop-up.
    if (PanelManager::OpenPopUp()) return;
    if (ShopPanel* shop = ShopPanel::instance.Get()) shop->SetUp();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::clickSFX, 1);
}

}  // namespace fg
