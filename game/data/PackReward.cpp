/*
 * Converts reward bundles to and from JSON, with the bundle's list going through the converters
 * for a single reward. Enums are stored as their integer values, so renumbering an enumerator
 * changes the meaning of data already written.
 */
#include "game/data/PackReward.hpp"

#include <nlohmann/json.hpp>

namespace fg {

void to_json(nlohmann::json& j, const PackReward::Reward& r) {
    j = {{"type", static_cast<int>(r.type)},
         {"amount", r.amount},
         {"id", r.id},
         {"typeAttack", static_cast<int>(r.typeAttack)}};
}

void from_json(const nlohmann::json& j, PackReward::Reward& r) {
    // Reading as int first mirrors the cast in to_json.
    r.type = static_cast<PackReward::RewardType>(j.at("type").get<int>());
    j.at("amount").get_to(r.amount);
    j.at("id").get_to(r.id);
    r.typeAttack = static_cast<TypeAttack>(j.at("typeAttack").get<int>());
}

void to_json(nlohmann::json& j, const PackReward& p) { j = {{"rewards", p.rewards}}; }

void from_json(const nlohmann::json& j, PackReward& p) { j.at("rewards").get_to(p.rewards); }

}  // namespace fg
