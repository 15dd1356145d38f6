#pragma once
// The deployment's ad identifiers: the mediation SDK key, the four mediation ad unit identifiers
// and the two ad network banner units, read from assets/ads/AdsSettings.json. They are secrets
// of the studio's accounts, so no log line ever carries one; a bad value is reported by name.
#include <string>

namespace fg {

struct AdsBuildSettings {
    std::string maxSdkKey;
    std::string adIdInterstitial;
    std::string adIdRewarded;
    std::string adIdBanner;
    std::string adIdAppOpen;
    std::string admobAdaptiveBanner;
    std::string admobCollapsibleBanner;

    /// Reads the settings file at `relativePath` inside the assets folder. A missing or broken
    /// file, or a value of the wrong shape, is logged; the values read so far are kept.
    static AdsBuildSettings Load(const std::string& relativePath = "ads/AdsSettings.json");
    /// The same from the file's text (tests).
    static AdsBuildSettings Parse(const std::string& text);

    /// The settings in use: the file's, read on the first request, unless set before. Main thread.
    static const AdsBuildSettings& Current();
    /// Replaces the settings in use (tests, or a platform binding that has its own).
    static void SetCurrent(AdsBuildSettings settings);
};

}  // namespace fg
