/*
 * Converts a level to and from an object with the single key "spawnerDatas"; this reader throws
 * when the key is absent.
 */
#include "game/data/LevelData.hpp"

#include <nlohmann/json.hpp>

namespace fg {

void to_json(nlohmann::json& j, const LevelData& l) { j = {{"spawnerDatas", l.spawnerDatas}}; }

void from_json(const nlohmann::json& j, LevelData& l) { j.at("spawnerDatas").get_to(l.spawnerDatas); }

}  // namespace fg
