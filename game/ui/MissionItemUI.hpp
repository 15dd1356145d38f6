#pragma once
// One mission row: "Summon Monster N" or "Summon Robot N", paying a fixed number of coins once
// the best unit level of its kind has reached the row's requirement; claimed for good.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/TypeAttack.hpp"

namespace fg {

class GameObject;
class UIImage;
class UILabel;

class MissionItemUI : public Component {
public:
    /// Index into the kind's row states and into the config's `sumRewards`.
    int id = 0;
    /// The unit level needed.
    int require = 0;
    bool canClaim = false;
    TypeAttack type = TypeAttack::normal;
    Ref<UIImage> bg;
    Ref<UIImage> progressImg;
    Ref<UILabel> valueText;
    Ref<UILabel> claimedValueText;
    Ref<UILabel> cantClaimValueText;
    Ref<UILabel> detailText;
    Ref<GameObject> tickObj;
    Ref<GameObject> canClaimObj;
    Ref<GameObject> cantClaimObj;
    Ref<GameObject> claimedObj;
    Ref<GameObject> progressObj;

    /// Texts, then the look for the kind's states and best level.
    void SetUp();
    /// The look for `states` and the best level `maxSum`.
    void SetUp(const std::array<int, 8>& states, int maxSum);
    /// The row's button (no sound).
    void OnClick();
};

}  // namespace fg
