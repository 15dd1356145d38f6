#include "game/save/CurrencyManager.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/save/SaveManager.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"save"};
}  // namespace

namespace {

// The record the wallet works on; a stand-in when there is no save manager, so a change in that
// state is logged instead of crashing the frame.
Currency& RecordCurrency() {
    if (SaveManager* save = SaveManager::instance.Get()) return save->userData.currency;
    static Currency detached;
    FG_LOG_ERROR("no save manager, the amounts are a stand-in");
    detached = Currency();
    return detached;
}

// An amount after a change, held in 0..the int limit: a balance at the limit must not wrap negative
// on the next win, and no spending goes below nothing.
int Saturated(int amount, int change, std::string_view what) {
    const int64_t sum = static_cast<int64_t>(amount) + change;
    const int64_t held = std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max());
    if (held != sum) FG_LOG_WARNING("{} {} changed by {} is held at {}", what, amount, change, held);
    return static_cast<int>(held);
}

}  // namespace

void CurrencyManager::Awake() { ClaimSceneInstance(Instance, this); }

void CurrencyManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

Currency& CurrencyManager::currency() { return RecordCurrency(); }

void CurrencyManager::SetCurrency(const Currency& value) { RecordCurrency() = value; }

void CurrencyManager::ChangeCoinValue(int changeVl, bool isUpdate) {
    SaveManager* save = SaveManager::instance.Get();
    FG_FAIL_IF(!save, "no save manager, a coin change of {} is not made", changeVl);
    save->userData.currency.coin = Saturated(save->userData.currency.coin, changeVl, "coins");
    updateBuyButton.Raise();
    if (isUpdate) AnnounceChange(CurrencyType::coin, changeVl);
    save->userData.currency.Save();
}

void CurrencyManager::AnnounceChange(CurrencyType type, int changeValue) {
    if (!onCurrencyChange.Empty()) onCurrencyChange.Raise(type, changeValue);
}

void CurrencyManager::ChangeGemValue(int changeVl, const std::string& /*productId*/) {
    SaveManager* save = SaveManager::instance.Get();
    FG_FAIL_IF(!save, "no save manager, a gem change of {} is not made", changeVl);
    save->userData.currency.gem = Saturated(save->userData.currency.gem, changeVl, "gems");
    save->userData.currency.Save();
}

void CurrencyManager::ChangeSoulValue(int changeVl, const std::string& /*productId*/) {
    SaveManager* save = SaveManager::instance.Get();
    FG_FAIL_IF(!save, "no save manager, a soul change of {} is not made", changeVl);
    save->userData.currency.soul = Saturated(save->userData.currency.soul, changeVl, "souls");
    save->userData.currency.Save();
}

}  // namespace fg
