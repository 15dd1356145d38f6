/*
 * Saves the amounts by having the save manager write the whole player record; without a manager
 * the failure is logged and nothing is written.
 */
#include "game/data/Currency.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "game/save/SaveManager.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"data"};
}  // namespace

void Currency::Save() const {
    SaveManager* save = SaveManager::instance.Get();
    FG_FAIL_IF(!save, "no save manager, the player record is not saved");
    save->SaveUserData();
}

}  // namespace fg
