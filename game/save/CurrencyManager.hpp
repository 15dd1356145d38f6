#pragma once
// The coin wallet: every change of the coin amount goes through ChangeCoinValue, which updates the
// player record, refreshes the home screen's buy buttons, tells the coin display when asked and
// saves the record. The amounts live in the save manager's player record.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Signal.hpp"
#include "game/data/Currency.hpp"
#include "game/data/CurrencyType.hpp"

namespace fg {

class CurrencyManager : public Component {
public:
    using OnCurrencyChange = Signal<void(CurrencyType currencyType, int changeValue)>;

    static inline Ref<CurrencyManager> Instance;

    /// Raised with (coin, signed change) by ChangeCoinValue when asked, and with (type, 0) through
    /// AnnounceChange when a flying coin arrives. Anyone may connect; only the wallet raises it.
    OnCurrencyChange onCurrencyChange;
    /// The home screen's UpdateBuyButton, connected by the home screen while it exists; its handler
    /// refreshes only while the screen's object is active in the scene.
    Signal<void()> updateBuyButton;

    void Awake() override;
    void OnDestroy() override;

    /// The player record's amounts (the wallet keeps none of its own).
    Currency& currency();
    void SetCurrency(const Currency& value);

    /// Adds `changeVl`, the sum held in 0..the int limit (logged when it is), refreshes the buy buttons, raises
    /// onCurrencyChange when `isUpdate` is set, then saves the player record.
    void ChangeCoinValue(int changeVl, bool isUpdate);
    /// Tells the displays that `type` changed by `changeValue` (when anyone listens), without
    /// changing an amount: the coin fly-in's arrivals.
    void AnnounceChange(CurrencyType type, int changeValue);
    /// Adds to the gems and saves; no refresh and no event. `productId` is not used.
    void ChangeGemValue(int changeVl, const std::string& productId);
    void ChangeSoulValue(int changeVl, const std::string& productId);
    /// The wallet schedules no calls of its own, so these have nothing to cancel.
    void Init() {}
    void ClearInvoke() {}
};

}  // namespace fg
