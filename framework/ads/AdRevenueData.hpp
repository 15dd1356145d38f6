#pragma once
// One paid ad impression as the ads layer reports it.
#include <string>

namespace fg {

struct AdRevenueData {
    std::string position;    // the placement name of the request
    std::string ad_unit;     // the ad unit identifier the SDK reported
    std::string ad_network;  // the network that served the impression
    std::string ad_format;   // "rewarded", "interstitial", "app_open" or "banner"
    double revenue = 0;
    std::string currency;  // "usd" from the mediation manager
};

}  // namespace fg
