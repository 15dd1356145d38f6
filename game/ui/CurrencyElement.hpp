#pragma once
// The heads-up amount display: shows one of the player's amounts (in this game the coins) and
// rewrites its text from the player record whenever the wallet announces a change of its type.
// It listens exactly while it is enabled, never twice. Its amount popup is opened only for a
// non-zero change passed to UpdateInfo; the display's own refreshes pass 0.
#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "game/data/CurrencyType.hpp"

namespace fg {

class UIImage;
class UILabel;

class CurrencyElement : public Component {
public:
    /// Full width of the energy bar, in canvas pixels, and its height.
    static constexpr float kFillWidth = 232;
    static constexpr float kFillHeight = 35;

    CurrencyType type = CurrencyType::coin;
    Ref<UILabel> valueTmp;
    /// The energy bar of an energy display; optional.
    Ref<UIImage> fillImg;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The wallet's change callback: refreshes when the type is this display's own.
    void OnCurrencyChange(CurrencyType changed, int changeValue);
    /// Rewrites the text from the player record; a non-zero `change` also opens the popup.
    void UpdateInfo(int change);
    /// The tap on the display: opens the shop, then the click sound.
    void OnClick();
    void OnRecharge() {}
    void OnClickCoin() {}
    void OnClickGem() {}
    void OnClickEnergy() {}

    /// Whether the display listens to the wallet now (tests).
    bool IsSubscribed() const { return subscription.IsSet(); }

private:
    Connection subscription;
};

}  // namespace fg
