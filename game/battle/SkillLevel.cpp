#include "game/battle/SkillLevel.hpp"

#include "engine/core/Log.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {

float SkillLevel::CurrentValue(std::string_view name) {
    int level = 0;
    SaveManager* save = SaveManager::instance.Get();
    const SkillSaveData* saved = save ? save->userData.GetSkillSaveData(name) : nullptr;
    if (saved)
        level = saved->level;
    else
        Log::Warningf("skill: no saved record of \"{}\", counted as level 0", name);
    SheetDataManager* sheets = SheetDataManager::Instance.Get();
    const ConfigSO* config = sheets ? sheets->gameConfig().get() : nullptr;
    const SkillData* design = config ? config->GetSkillData(name) : nullptr;
    if (!design) {
        Log::Warningf("skill: no design record of \"{}\", its value counts as 0", name);
        return 0;
    }
    if (design->value.empty()) {
        Log::Warningf("skill: \"{}\" has no values, its value counts as 0", name);
        return 0;
    }
    if (level >= static_cast<int>(design->value.size()))
        Log::Warningf("skill: \"{}\" saved at level {} past its last value, the last one counts", name, level);
    return design->ValueAt(level);
}

}  // namespace fg
