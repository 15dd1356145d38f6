#include "sdk/ads/SimulatedSdkFile.hpp"

#include <optional>
#include <string>

#include "engine/core/Assets.hpp"
#include "engine/core/Log.hpp"

namespace fg {

nlohmann::json ReadSimulatedSdkSection(const char* section) {
    std::optional<std::string> text = Assets::ReadText("ads/SimulatedSdk.json");
    if (!text) return nlohmann::json::object();
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("ads: ads/SimulatedSdk.json is not a JSON object; the simulated SDK uses its defaults");
        return nlohmann::json::object();
    }
    return j.value(section, nlohmann::json::object());
}

}  // namespace fg
