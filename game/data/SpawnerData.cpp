/*
 * Converts one enemy record to and from JSON; reading needs all four keys, since at() throws on a
 * missing one.
 */
#include "game/data/SpawnerData.hpp"

#include <nlohmann/json.hpp>

namespace fg {

void to_json(nlohmann::json& j, const SpawnerData& s) {
    j = {{"id", s.id}, {"xCoord", s.xCoord}, {"yCoord", s.yCoord}, {"size", s.size}};
}

void from_json(const nlohmann::json& j, SpawnerData& s) {
    j.at("id").get_to(s.id);
    j.at("xCoord").get_to(s.xCoord);
    j.at("yCoord").get_to(s.yCoord);
    j.at("size").get_to(s.size);
}

}  // namespace fg
