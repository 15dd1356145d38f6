/*
 * Decides from the saved record whether the daily reward badge shows, and makes it pulse. Days and
 * mission rows come down to the same search for a 0 in a state array. The overloads without a
 * record fetch the save manager's and answer false when there is no manager.
 */
#include "game/ui/NoticeDailyReward.hpp"

#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "game/data/UserData.hpp"
#include "game/save/SaveManager.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"screen"};

// `last` is inclusive: 2 looks at entries 0, 1 and 2. A larger `last` stops at the end of the
// array, and a negative one looks at nothing and gives false.
template <size_t N>
bool AnyOpenUpTo(const std::array<int, N>& states, int last) {
    for (int i = 0; i <= last && i < static_cast<int>(N); ++i)
        if (states[static_cast<size_t>(i)] == 0) return true;
    return false;
}

}  // namespace

void NoticeDailyReward::Start() {
    trans = &transform();
    one = {1, 1, 1};
}

void NoticeDailyReward::Update() {
    if (!trans) return;
    // The scale swings between 0.9 and 1.1, one full pulse per 2 pi / 10, about 0.63, of the
    // clock.
    const float s = 1.0f + 0.1f * std::sin(10.0f * static_cast<float>(Time::time()));
    trans->SetLocalScale({s, s, s});
}

void NoticeDailyReward::DoCheck() {
    SaveManager* save = SaveManager::instance.Get();
    const bool open = save && (CanClaimReward(save->userData.GetCurrentDay()) || CanClaimMission());
    // The controller calls badges without looking at their active state, so a badge switched off
    // here can be switched on by a later check.
    gameObject().SetActive(open);
}

bool NoticeDailyReward::CanClaimReward(int currentDay) {
    SaveManager* save = SaveManager::instance.Get();
    if (!save) return false;
    return CanClaimReward(save->userData, currentDay);
}

bool NoticeDailyReward::CanClaimMission() {
    SaveManager* save = SaveManager::instance.Get();
    return save && CanClaimMission(save->userData);
}

bool NoticeDailyReward::CanClaimReward(const UserData& user, int currentDay) {
    FG_LOG_ERROR("current day: {}", currentDay);
    if (currentDay < 0) return false;
    return AnyOpenUpTo(user.dailyState, currentDay);
}

bool NoticeDailyReward::CanClaimMission(const UserData& user) {
    return AnyOpenUpTo(user.meleeSumRewardStates, user.currentMaxMeleeUnit) ||
           AnyOpenUpTo(user.rangeSumRewardStates, user.currentMaxRangeUnit);
}

}  // namespace fg
