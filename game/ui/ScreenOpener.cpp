/*
 * Waits in a coroutine until the home screen is active and the match controller has ended its
 * set-up, then maps the requested name to a panel instance and calls its SetUp. Open is static and
 * does not wait, so a direct caller gets the panel at once, whatever state the home screen is in.
 */
#include "game/ui/ScreenOpener.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/core/GameController.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/GachaPanel.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/LibraryPanel.hpp"
#include "game/ui/NewUnitPanel.hpp"
#include "game/ui/RatePanel.hpp"
#include "game/ui/SettingPanel.hpp"
#include "game/ui/ShopPanel.hpp"
#include "game/ui/SkillPanel.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

std::vector<std::string> ScreenOpener::Names() {
    // Must hold the same names as kNames and the branches in Open; nothing ties the three
    // together.
    return {"rate", "daily", "missions", "gacha", "shop", "skill", "library", "newunit", "settings"};
}

void ScreenOpener::Start() {
    StartRoutine(OpenWhenHome());
}

Task<void> ScreenOpener::OpenWhenHome() {
    auto home = WaitUntil([] {
        // Both instances are looked up again on each check, since either may not exist yet when
        // Start runs.
        HomePanel* h = HomePanel::instance.Get();
        GameController* gc = GameController::instance.Get();
        return h && gc && h->gameObject().activeInHierarchy() && !gc->IsSettingUp();
    });
    co_await home;
    Open(screen);
}

bool ScreenOpener::Open(const std::string& name) {
    Panel* panel = nullptr;
    if (name == "rate")
        panel = RatePanel::instance.Get();
    else if (name == "daily" || name == "missions")
        panel = DailyRewardPanel::instance.Get();
    else if (name == "gacha")
        panel = GachaPanel::instance.Get();
    else if (name == "shop")
        panel = ShopPanel::instance.Get();
    else if (name == "skill")
        panel = SkillPanel::instance.Get();
    else if (name == "library")
        panel = LibraryPanel::instance.Get();
    else if (name == "newunit")
        panel = NewUnitPanel::instance.Get();
    else if (name == "settings")
        panel = SettingPanel::Instance.Get();
    else {
        FG_LOG_ERROR("no screen named '{}' (use {})", name, kNames);
        return false;
    }
    if (!panel) {
        FG_LOG_ERROR("'{}' is not in this scene", name);
        return false;
    }
    // This SetUp takes a number, so it is called through the panel's own type and not through the
    // Panel pointer.
    if (name == "newunit")
        NewUnitPanel::instance->SetUp(5);
    else
        panel->SetUp();
    // Missions is a tab of the daily reward panel, so it is picked once that panel has been set
    // up.
    if (name == "missions") DailyRewardPanel::instance->Tab(1);
    return true;
}

}  // namespace fg
