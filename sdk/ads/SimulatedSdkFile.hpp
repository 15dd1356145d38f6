#pragma once
// The desktop stand-ins for the ad SDKs read their settings from one shared asset,
// ads/SimulatedSdk.json, each from its own section.
#include <nlohmann/json.hpp>

namespace fg {

/// The object under `section` in ads/SimulatedSdk.json; an empty object when the file is
/// missing or the section is absent, and (logged) when the file is not a JSON object.
nlohmann::json ReadSimulatedSdkSection(const char* section);

}  // namespace fg
