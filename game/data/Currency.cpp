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

void to_json(nlohmann::json& j, const Currency& c) {
    j = {{"energy", c.energy}, {"coin", c.coin},           {"gem", c.gem},
         {"limitEnergy", c.limitEnergy}, {"soul", c.soul}, {"rechargeDate", c.rechargeDate},
         {"isRecharging", c.isRecharging}};
}

void from_json(const nlohmann::json& j, Currency& c) {
    j.at("energy").get_to(c.energy);
    j.at("coin").get_to(c.coin);
    j.at("gem").get_to(c.gem);
    j.at("limitEnergy").get_to(c.limitEnergy);
    j.at("soul").get_to(c.soul);
    j.at("rechargeDate").get_to(c.rechargeDate);
    j.at("isRecharging").get_to(c.isRecharging);
}

}  // namespace fg
