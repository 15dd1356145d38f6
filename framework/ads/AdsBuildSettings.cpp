/*
 * Reads the ad identifiers from a JSON file, checks their shape and keeps one copy for the whole
 * program. Current loads it on first use, and SetCurrent replaces it; called first, it avoids the
 * file read altogether. Problems are reported, and whatever settings could be read are still
 * returned.
 */
#include "framework/ads/AdsBuildSettings.hpp"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Assets.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "sdk/ads/MaxSdkTypes.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"ads"};
}  // namespace
namespace {

void Read(const nlohmann::json& object, const char* section, const char* name, std::string& out,
          bool (*wellFormed)(const std::string&), const char* shape) {
    auto it = object.find(name);
    FG_FAIL_IF(it == object.end() || !it->is_string(), "{}{} is missing or not text", section, name);
    out = it->get<std::string>();
    // A badly shaped value is logged but stays in `out`. Passing no `wellFormed` function skips
    // the shape check.
    if (wellFormed && !wellFormed(out)) FG_LOG_ERROR("{}{} is not {}", section, name, shape);
}

std::optional<AdsBuildSettings>& CurrentSlot() {
    // Created on the first call, so it does not depend on the order in which static objects are
    // built.
    static std::optional<AdsBuildSettings> s;
    return s;
}

}  // namespace

const AdsBuildSettings& AdsBuildSettings::Current() {
    // The empty settings from a failed load fill the slot too, so the file is not tried again on
    // each call.
    if (!CurrentSlot()) CurrentSlot() = Load();
    return *CurrentSlot();
}

void AdsBuildSettings::SetCurrent(AdsBuildSettings settings) {
    CurrentSlot() = std::move(settings);
}

AdsBuildSettings AdsBuildSettings::Load(const std::string& relativePath) {
    std::optional<std::string> text = Assets::ReadText(relativePath);
    FG_FAIL_IF_RETURN(!text, {}, "no settings file; ads will not load");
    return Parse(*text);
}

AdsBuildSettings AdsBuildSettings::Parse(const std::string& text) {
    AdsBuildSettings s;
    // The false turns parse exceptions off; malformed text comes back as a discarded value, tested
    // next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    FG_FAIL_IF_RETURN(j.is_discarded() || !j.is_object(), s,
                      "the settings file is not a JSON object; ads will not load");
    Read(j, "", "maxSdkKey", s.maxSdkKey, IsWellFormedMaxSdkKey, "86 letters, digits or underscores");
    // A missing section becomes an empty object, so each name expected in it is reported
    // separately.
    const nlohmann::json units = j.value("adUnits", nlohmann::json::object());
    const char* hex = "16 lower-case hexadecimal characters";
    Read(units, "adUnits.", "interstitial", s.adIdInterstitial, IsWellFormedMaxAdUnitId, hex);
    Read(units, "adUnits.", "rewarded", s.adIdRewarded, IsWellFormedMaxAdUnitId, hex);
    Read(units, "adUnits.", "banner", s.adIdBanner, IsWellFormedMaxAdUnitId, hex);
    Read(units, "adUnits.", "appOpen", s.adIdAppOpen, IsWellFormedMaxAdUnitId, hex);
    const nlohmann::json admob = j.value("admob", nlohmann::json::object());
    Read(admob, "admob.", "adaptiveBanner", s.admobAdaptiveBanner, nullptr, "");
    Read(admob, "admob.", "collapsibleBanner", s.admobCollapsibleBanner, nullptr, "");
    return s;
}

}  // namespace fg
