#include "sdk/ads/MaxSdkTypes.hpp"

namespace fg {

const char* MaxAdFormatName(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::Interstitial:
            return "interstitial";
        case MaxAdFormat::Rewarded:
            return "rewarded";
        case MaxAdFormat::AppOpen:
            return "app_open";
        case MaxAdFormat::Banner:
            return "banner";
    }
    return "unknown";
}

const char* MaxCmpErrorCodeName(MaxCmpErrorCode code) {
    switch (code) {
        case MaxCmpErrorCode::Unspecified:
            return "Unspecified";
        case MaxCmpErrorCode::IntegrationError:
            return "IntegrationError";
        case MaxCmpErrorCode::FormUnavailable:
            return "FormUnavailable";
        case MaxCmpErrorCode::FormNotRequired:
            return "FormNotRequired";
    }
    return "Unspecified";
}

}  // namespace fg
