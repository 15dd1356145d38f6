/*
 * Reads the shared JSON asset again on each call and hands back one section of it, with an empty
 * object as the fallback.
 */
#include "sdk/ads/SimulatedSdkFile.hpp"

#include <optional>
#include <string>

#include "engine/core/Assets.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdk"};
}  // namespace

nlohmann::json ReadSimulatedSdkSection(const char* section) {
    std::optional<std::string> text = Assets::ReadText("ads/SimulatedSdk.json");
    if (!text) return nlohmann::json::object();
    // With exceptions off, malformed text gives a discarded value for the next check to catch.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    FG_FAIL_IF_RETURN(j.is_discarded() || !j.is_object(), nlohmann::json::object(),
                      "ads/SimulatedSdk.json is not a JSON object; the simulated SDK uses its defaults");
    return j.value(section, nlohmann::json::object());
}

}  // namespace fg
