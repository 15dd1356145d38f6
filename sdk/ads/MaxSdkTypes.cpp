/*
 * Maps enum values to fixed names and checks the shape of keys and identifiers, without keeping
 * state.
 */
#include "sdk/ads/MaxSdkTypes.hpp"

#include <algorithm>
#include <cctype>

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
    // Reached only by a value outside the enum, such as one cast from an integer.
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

bool IsWellFormedMaxSdkKey(const std::string& key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               // std::isalnum is undefined for negative values, and a plain char may be signed,
               // hence the cast.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
           });
}

bool IsWellFormedMaxAdUnitId(const std::string& id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               // The ranges are compared directly, so upper-case 'A' to 'F' fail:
               // "0123456789abcdef" passes, "0123456789ABCDEF" does not.
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace fg
