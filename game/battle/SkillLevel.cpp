/*
 * Joins two sources by the skill's name: the save gives the level, and the design data gives the
 * value for it. A missing manager counts like a missing record, so the result falls back to level
 * 0 or to the value 0.
 */
#include "game/battle/SkillLevel.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

float SkillLevel::CurrentValue(std::string_view name) {
    int level = 0;
    SaveManager* save = SaveManager::instance.Get();
    const SkillSaveData* saved = save ? save->userData.GetSkillSaveData(name) : nullptr;
    if (saved)
        level = saved->level;
    else
        FG_LOG_WARNING("no saved record of \"{}\", counted as level 0", name);
    SheetDataManager* sheets = SheetDataManager::Instance.Get();
    const ConfigSO* config = sheets ? sheets->gameConfig().get() : nullptr;
    const SkillData* design = config ? config->GetSkillData(name) : nullptr;
    if (!design) {
        FG_LOG_WARNING("no design record of \"{}\", its value counts as 0", name);
        return 0;
    }
    // Ensures that ValueAt is reached with at least one entry to choose from.
    if (design->value.empty()) {
        FG_LOG_WARNING("\"{}\" has no values, its value counts as 0", name);
        return 0;
    }
    // With three values, levels 0 to 2 have their own entry; level 3 is the first to be warned
    // about.
    if (level >= static_cast<int>(design->value.size()))
        FG_LOG_WARNING("\"{}\" saved at level {} past its last value, the last one counts", name, level);
    return design->ValueAt(level);
}

}  // namespace fg
