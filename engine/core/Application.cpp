/*
 * Keeps reachability, the URL opener and the quit flag in one state built on first use, which the
 * setters write and the getters read without locking; a quit request only raises the flag, which
 * stays up until ResetQuit lowers it.
 */
#include "engine/core/Application.hpp"

#include "engine/core/Log.hpp"

namespace fg {
namespace {
struct AppState {
    NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Empty until SetUrlOpener runs; OpenURL then logs the address and does nothing else.
    std::function<void(const std::string&)> opener;
    bool quit = false;
};
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

void Application::OpenURL(const std::string& url) {
    Log::Infof("open URL {}", url);
    if (S().opener) S().opener(url);
}
std::string Application::identifier() { return "com.fangsgears.game"; }
std::string Application::version() { return "0.1.0"; }
NetworkReachability Application::internetReachability() { return S().reach; }
void Application::SetInternetReachability(NetworkReachability r) { S().reach = r; }
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { S().opener = std::move(opener); }
void Application::Quit() { S().quit = true; }
bool Application::quitRequested() { return S().quit; }
void Application::ResetQuit() { S().quit = false; }

}  // namespace fg
