#pragma once
// The buy tutorial: buy a ranged unit, drag a unit, start the first battle.
#include "game/core/TutSO.hpp"

namespace fg {

class TutBuyMonster : public TutSO {
public:
    static constexpr const char* kPrefKey = "TutBuyMonster";
    void NextStep(int i) override;
    bool Check() override { return Start(kPrefKey); }
    bool StepsOnRewardedPurchase() const override { return true; }
};

}  // namespace fg
