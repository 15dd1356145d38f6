#pragma once
// The one keeper of health bars: five made at start, more only when all are handed out; a
// returned bar joins the free list once (a second return changes nothing). Kept across scenes.
#include <string>
#include <vector>

#include "engine/core/Assets.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace fg {

class HealthBar;

class HealthBarSpawner : public Component {
public:
    static inline Ref<HealthBarSpawner> Instance;

    /// The bar template (designer-set, before the spawner wakes); its root carries a HealthBar.
    Template healthBarTemp;
    std::vector<Ref<HealthBar>> healthBarList;

    /// A free bar, or a new one when none is free.
    HealthBar* GetHealthBar();
    void Recal(HealthBar* hb);

    void Awake() override;

private:
    HealthBar* MakeBar();
};

}  // namespace fg
