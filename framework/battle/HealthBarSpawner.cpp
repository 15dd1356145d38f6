#include "framework/battle/HealthBarSpawner.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/battle/HealthBar.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {
namespace {

constexpr int kStartBars = 5;

}  // namespace

void HealthBarSpawner::Awake() {
    if (!ClaimSceneInstance(Instance, this)) return;
    for (int i = 0; i < kStartBars; ++i)
        if (HealthBar* bar = MakeBar()) healthBarList.emplace_back(bar);
}

HealthBar* HealthBarSpawner::MakeBar() {
    if (!healthBarTemp.build) {
        Log::Errorf("{}: no health bar template", gameObject().name());
        return nullptr;
    }
    GameObject* go = Instantiate(healthBarTemp, &gameObject());
    if (HealthBar* bar = go->GetComponent<HealthBar>()) return bar;
    Log::Errorf("{}: the health bar template '{}' has no HealthBar", gameObject().name(), healthBarTemp.key);
    GameObject::Destroy(go);
    return nullptr;
}

HealthBar* HealthBarSpawner::GetHealthBar() {
    HealthBar* bar = nullptr;
    while (!bar && !healthBarList.empty()) {
        bar = healthBarList.front().Get();
        healthBarList.erase(healthBarList.begin());
    }
    if (!bar) bar = MakeBar();
    if (!bar) return nullptr;
    bar->actionOnDeactive = [self = Ref<HealthBarSpawner>(this), ref = Ref<HealthBar>(bar)] {
        if (self && ref) self->healthBarList.push_back(ref);
    };
    return bar;
}

void HealthBarSpawner::Recal(HealthBar* hb) {
    if (!hb) return;
    if (std::find(healthBarList.begin(), healthBarList.end(), Ref<HealthBar>(hb)) != healthBarList.end())
        return;
    hb->transform().SetParent(&transform(), true);
    healthBarList.emplace_back(hb);
}

}  // namespace fg
