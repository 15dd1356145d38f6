#pragma once
// The badge on the home screen's daily reward button: shown, and pulsing, while a day cell or a
// mission row can be claimed.
#include "engine/core/Vec.hpp"
#include "game/ui/NoticeHandler.hpp"

namespace fg {

class Transform;
struct UserData;

class NoticeDailyReward : public NoticeHandler {
public:
    Transform* trans = nullptr;
    Vec3 one{1, 1, 1};

    void Start() override;
    void Update() override;
    /// Shows the badge exactly when a day or a mission is open.
    void DoCheck() override;
    /// Whether a day from 0 to `currentDay` is unclaimed (the scan stops at the last day).
    static bool CanClaimReward(int currentDay);
    /// Whether a mission row up to the best level of its kind is unclaimed.
    static bool CanClaimMission();

    /// The two scans on a given record, for the screens and the tests.
    static bool CanClaimReward(const UserData& user, int currentDay);
    static bool CanClaimMission(const UserData& user);
};

}  // namespace fg
