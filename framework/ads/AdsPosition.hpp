#pragma once
// The placement name of the latest request of each ad format, which the ad managers copy into
// their events and revenue records.
#include <string>

namespace fg {

class AdsPosition {
public:
    static inline const std::string none = "none";
    static inline std::string positionBanner;
    /// "app_paused" once the application has been paused.
    static inline std::string positionAppOpen;
    static inline std::string positionInterstitial;
    static inline std::string positionRewarded;
};

}  // namespace fg
