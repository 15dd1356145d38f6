#pragma once
// The merge tutorial: the board is arranged, the player buys a melee unit with the tutorial's
// own button, merges it and starts the next battle.
#include "game/core/TutSO.hpp"

namespace fg {

class TutZelmoraSO : public TutSO {
public:
    static constexpr const char* kPrefKey = "TutZelmora";
    void NextStep(int i) override;
    bool Check() override { return Start(kPrefKey); }
};

}  // namespace fg
