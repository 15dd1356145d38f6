/*
 * Lends health bars from a free list: Awake fills it, and GetHealthBar takes from its front and
 * builds another through MakeBar when the list yields none. The callback left on each bar appends
 * it to the list again; Recal is the other way back and also moves the bar under the spawner.
 */
#include "framework/battle/HealthBarSpawner.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/battle/HealthBar.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"battle"};

constexpr int kStartBars = 5;

}  // namespace

void HealthBarSpawner::Awake() {
    if (!ClaimSceneInstance(Instance, this)) return;
    for (int i = 0; i < kStartBars; ++i)
        if (HealthBar* bar = MakeBar()) healthBarList.emplace_back(bar);
}

HealthBar* HealthBarSpawner::MakeBar() {
    FG_FAIL_IF_RETURN(!healthBarTemp.build, nullptr, "{}: no health bar template", gameObject().name());
    GameObject* go = Instantiate(healthBarTemp, &gameObject());
    if (HealthBar* bar = go->GetComponent<HealthBar>()) return bar;
    FG_LOG_ERROR("{}: the health bar template '{}' has no HealthBar", gameObject().name(), healthBarTemp.key);
    GameObject::Destroy(go);
    return nullptr;
}

HealthBar* HealthBarSpawner::GetHealthBar() {
    HealthBar* bar = nullptr;
    // An entry whose bar no longer exists gives null here, so it is dropped and the next one is
    // tried.
    while (!bar && !healthBarList.empty()) {
        bar = healthBarList.front().Get();
        healthBarList.erase(healthBarList.begin());
    }
    if (!bar) bar = MakeBar();
    if (!bar) return nullptr;
    // Holds references, since the spawner or the bar may be gone when this runs.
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
