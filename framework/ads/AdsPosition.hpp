#pragma once
// The placement name of the latest request of each ad format, which the ad managers copy into
// their events and revenue records.
#include <string>

#include "engine/core/EngineStatic.hpp"

namespace fg {

class AdsPosition {
public:
    static inline const std::string none = "none";
    // Each run starts with no placement.
    static inline EngineStatic<std::string> positionBanner;
    /// "app_paused" once the application has been paused.
    static inline EngineStatic<std::string> positionAppOpen;
    static inline EngineStatic<std::string> positionInterstitial;
    static inline EngineStatic<std::string> positionRewarded;
};

}  // namespace fg
