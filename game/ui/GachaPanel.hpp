#pragma once
// The gacha screen: a free unit for a rewarded ad, the segment under the pointer when the ad has
// been watched. The board is checked for a free tile at the press and again when the unit is
// granted; a unit that finds none waits among the stored rewards.
#include "engine/core/Object.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class GachaWheel;

class GachaPanel : public Panel {
public:
    static inline Ref<GachaPanel> instance;

    Ref<GachaWheel> gachaWheel;

    void PostInit() override;
    /// Shown, then the wheel set up (new levels and kinds, a new spin).
    void SetUp() override;
    /// The claim button: the rewarded ad when the board has room.
    void ClaimReward();
    /// The rewarded success: the selected segment's unit goes to the board.
    void OnClaimReward();
    void OnDisable() override;
};

}  // namespace fg
