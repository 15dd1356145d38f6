#pragma once
// Services of the platform the game asks about itself and the device.
#include <functional>
#include <string>

namespace fg {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    /// Opens an address in the system browser (logged; headless runs only log it).
    static void OpenURL(const std::string& url);
    static std::string identifier();
    static std::string version();
    static NetworkReachability internetReachability();
    /// Tests and the desktop settings choose what the game sees.
    static void SetInternetReachability(NetworkReachability r);
    /// What OpenURL does besides logging (the desktop backend sets it).
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    /// Asks the frame loop to end after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
    /// A full collection of unreferenced objects. Our objects are freed deterministically at the
    /// end of each frame, so there is nothing left to collect; kept as an explicit call point.
    static void CollectGarbage() {}
};

}  // namespace fg
