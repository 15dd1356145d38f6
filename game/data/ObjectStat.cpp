/*
 * Converts one kind's numbers to and from a flat JSON object; this reader needs all three keys and
 * throws at the first one absent.
 */
#include "game/data/ObjectStat.hpp"

#include <nlohmann/json.hpp>

namespace fg {

void to_json(nlohmann::json& j, const ObjectStat& s) {
    j = {{"hp", s.hp}, {"atk", s.atk}, {"fireResistance", s.fireResistance}};
}

void from_json(const nlohmann::json& j, ObjectStat& s) {
    j.at("hp").get_to(s.hp);
    j.at("atk").get_to(s.atk);
    j.at("fireResistance").get_to(s.fireResistance);
}

}  // namespace fg
