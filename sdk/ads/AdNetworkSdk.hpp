#pragma once
// The ad network service, behind a small interface so a phone build can bind the vendor's SDK.
// The game only starts it. The vendor answers the start on a thread of its own, which is why
// the game hands the answer to MobileAdsEventExecutor before touching its state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fg {

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct InitializationStatus {
    std::vector<AdapterStatus> adapters;
};

class AdNetworkSdk {
public:
    virtual ~AdNetworkSdk() = default;
    /// Starts the SDK; `onComplete` runs once when it has started (in the simulation: on the
    /// main thread, on a later frame).
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;

    /// The service the game installed at start (app/GameStart.cpp chooses every service once).
    /// With none installed: an error naming the missing service, and null. Main thread.
    static AdNetworkSdk* Current();
    static void Install(std::unique_ptr<AdNetworkSdk> sdk);
};

}  // namespace fg
