#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/data/SpawnerData.hpp"

namespace fg {

/// A level's enemy layout.
struct LevelData {
    std::vector<SpawnerData> spawnerDatas;

    bool operator==(const LevelData&) const = default;
};

void to_json(nlohmann::json& j, const LevelData& l);
void from_json(const nlohmann::json& j, LevelData& l);

}  // namespace fg
