/*
 * Pairs a level's enemy list with value comparison and JSON conversion; an empty list is a valid
 * level.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "game/data/SpawnerData.hpp"

namespace fg {

/// A level's enemy layout.
struct LevelData {
    std::vector<SpawnerData> spawnerDatas;

    bool operator==(const LevelData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelData, spawnerDatas)

}  // namespace fg
