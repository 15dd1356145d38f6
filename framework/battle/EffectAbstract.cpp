#include "framework/battle/EffectAbstract.hpp"

#include "engine/core/GameObject.hpp"

namespace fg {

EffectAbstract* EffectAbstract::SetParent(Transform* parentTransform) {
    Init();
    followedTarget = parentTransform ? &parentTransform->gameObject() : nullptr;
    return this;
}

void EffectAbstract::Deactive() {
    gameObject().SetActive(false);
    isUsing = false;
}

void EffectAbstract::SetActive() {
    gameObject().SetActive(true);
}

void EffectAbstract::Init() {
    if (!initialised) {
        initialised = true;
        t = &transform();
        parent = transform().parent();
        defaultScale = transform().localScale();
    }
    followedTarget.Reset();
    ClearParent();
}

void EffectAbstract::ClearParent() {
    if (!parent) return;
    followedTarget.Reset();
    transform().SetLocalScale(defaultScale);
}

void EffectAbstract::Update() {
    if (GameObject* target = followedTarget.Get()) transform().SetPosition(target->transform().position());
}

void EffectAbstract::OnDisable() {
    isUsing = false;
    // The delayed clear changes something only for an effect that follows or was rescaled;
    // sparing the others a routine keeps a battle's many numbers and flashes cheap.
    if (!initialised || !parent) return;
    if (!followedTarget && transform().localScale() == defaultScale) return;
    Forget(ClearParentLater(Ref<EffectAbstract>(this)));
}

Task<void> EffectAbstract::ClearParentLater(Ref<EffectAbstract> self) {
    co_await Delay(0.1);
    if (EffectAbstract* e = self.Get()) e->ClearParent();
}

}  // namespace fg
