#include "game/save/CurrencyManager.hpp"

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
    save->userData.currency.coin += changeVl;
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
    save->userData.currency.gem += changeVl;
    save->userData.currency.Save();
}

void CurrencyManager::ChangeSoulValue(int changeVl, const std::string& /*productId*/) {
    SaveManager* save = SaveManager::instance.Get();
    FG_FAIL_IF(!save, "no save manager, a soul change of {} is not made", changeVl);
    save->userData.currency.soul += changeVl;
    save->userData.currency.Save();
}

}  // namespace fg
