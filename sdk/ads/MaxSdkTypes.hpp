#pragma once
// The records the ad mediation SDK hands to its callbacks, shaped like the vendor's: ad
// information with the serving network and the revenue, error information, the reward, the
// configuration reported at start and the consent service's error.
#include <string>

namespace fg {

enum class MaxAdFormat { Interstitial, Rewarded, AppOpen, Banner };

/// "interstitial", "rewarded", "app_open", "banner".
const char* MaxAdFormatName(MaxAdFormat format);

/// True for 86 letters, digits and underscores: the shape of a mediation SDK key.
bool IsWellFormedMaxSdkKey(const std::string& key);
/// True for 16 lower-case hexadecimal characters: the shape of a mediation ad unit identifier.
bool IsWellFormedMaxAdUnitId(const std::string& id);

struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
};

enum class MaxErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    SdkNotInitialized = -5601,
    InvalidConfiguration = -5603,
};

struct MaxErrorInfo {
    MaxErrorCode code = MaxErrorCode::Unspecified;
    std::string message;
};

struct MaxReward {
    std::string label;
    int amount = 0;
};

enum class ConsentFlowUserGeography { Unknown, Gdpr, Other };

struct MaxSdkConfiguration {
    ConsentFlowUserGeography consentFlowUserGeography = ConsentFlowUserGeography::Unknown;
};

enum class MaxCmpErrorCode { Unspecified, IntegrationError, FormUnavailable, FormNotRequired };

/// The code's name as the vendor spells it ("FormUnavailable", ...).
const char* MaxCmpErrorCodeName(MaxCmpErrorCode code);

struct MaxCmpError {
    MaxCmpErrorCode code = MaxCmpErrorCode::Unspecified;
    std::string message;
};

}  // namespace fg
