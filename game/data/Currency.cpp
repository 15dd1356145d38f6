#include "game/data/Currency.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "game/save/SaveManager.hpp"

namespace fg {

void Currency::Save() const {
    SaveManager* save = SaveManager::instance.Get();
    if (!save) {
        Log::Error("currency: no save manager, the player record is not saved");
        return;
    }
    save->SaveUserData();
}

}  // namespace fg
