/*
 * Requests a rewarded ad and pays the coins from its callback, so the press itself credits
 * nothing. The config and wallet are looked up when the callback runs, and it captures nothing, so
 * it does not depend on this button still existing.
 */
#include "game/ui/ShopCoinButton.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

void ShopCoinButton::BuyWithAds() {
    AdsUtility::ShowRewardedAds("Shop", [] {
        const ConfigSO* config = ScreenCommon::Config();
        CurrencyManager* wallet = CurrencyManager::Instance.Get();
        if (!config || config->coinShopRewards.empty() || !wallet) {
            FG_LOG_ERROR("no coin amount or no wallet; the offer pays nothing");
            return;
        }
        wallet->ChangeCoinValue(config->coinShopRewards.front(), true);
        // The coins are already credited here, so a missing save manager skips just this call.
        if (SaveManager* save = SaveManager::instance.Get()) save->StartCoinFly(CurrencyType::coin);
    });
}

}  // namespace fg
