#pragma once
// The reveal after a merge first reaches a unit level of a kind: the unit's attack and hit
// points and its figure dancing. Stays until the player closes it.
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Signal.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class SkeletonData;
class SkeletonGraphic;
class UILabel;

class NewUnitPanel : public Panel {
public:
    static inline Ref<NewUnitPanel> instance;

    Ref<SkeletonGraphic> skeletonGraphic;
    /// Skeleton data by unit kind index.
    std::vector<std::shared_ptr<const SkeletonData>> skeletonDataAssets;
    Ref<UILabel> dmgText;
    Ref<UILabel> hpText;

    /// Records the instance and opens on each new best level the board reports.
    void PostInit() override;
    /// Shows unit kind `index` (level + 10 x kind).
    void SetUp(int index);
    /// Shows the first figure.
    void SetUp() override;
    void OnDisable() override;

private:
    ScopedConnection boardLink;
};

}  // namespace fg
