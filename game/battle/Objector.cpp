#include "game/battle/Objector.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/battle/EffectAbstract.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "game/core/MatchTicket.hpp"
#include "game/data/ObjectStat.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"battle"};

constexpr int kDamageNumberEffect = 0;

}  // namespace

void Objector::SetUp() {
    currentHp = stat ? stat->hp : 0;
}

void Objector::SetUp(int /*id*/) {}

void Objector::Hurt(int atk, GameObject* source) {
    if (isDead) return;
    // A negative amount would heal past full; a hit takes nothing then.
    const int64_t taken = std::max(0, atk);
    currentHp = static_cast<int>(std::max<int64_t>(0, static_cast<int64_t>(currentHp) - taken));
    onUpdateHp.Raise(this);
    VisualHit(atk, source ? &source->transform() : nullptr, false);
}

void Objector::VisualHit(int finalDmg, Transform* /*hitTrans*/, bool isCrit) {
    if (currentHp <= 0) Dead();
    ShowDamageNumber(finalDmg, isCrit, 2.5f, nullptr);
}

void Objector::Dead() {
    if (isDead) return;
    FG_LOG_ERROR("dead");
    isDead = true;
    OnDead();
}

void Objector::OnDead() {}

void Objector::Active() {
    gameObject().SetActive(true);
}

void Objector::Deactive() {
    gameObject().SetActive(false);
}

int Objector::GetMaxHealth() const {
    return stat ? stat->hp : 0;
}

Transform& Objector::BarParent() {
    return transform();
}

Component& Objector::TargetComponent() {
    return *this;
}

void Objector::ListenHp(std::function<void(HealthBarTarget&)> listener) {
    onUpdateHp.ConnectForever([listener = std::move(listener)](Objector* o) { listener(*o); });
}

void Objector::ShowDamageNumber(int finalDmg, bool isCrit, float height, const Color* color) {
    EffectAddressable* pool = EffectAddressable::Instance.Get();
    FG_FAIL_IF(!pool, "{}: no effect pool for the damage number", gameObject().name());
    // The colour is the side's at the hit; the place is the unit's when the number arrives.
    const bool colored = color != nullptr;
    const Color c = colored ? *color : Color::White();
    pool->Get(kDamageNumberEffect, [self = Ref<Objector>(this), match = MatchTicket::Now(), finalDmg, isCrit,
                                    height, colored, c](PooledEffect* item) {
        // A number for a unit that left play (its board unit went, or an earlier match) is not
        // shown; a dying unit's is.
        Objector* unit = self.Get();
        if (!unit || !unit->gameObject().activeInHierarchy() || !match.IsCurrent()) return;
        auto* number = dynamic_cast<EffectAbstract*>(item);
        FG_FAIL_IF(!number, "the damage number template is not an effect");
        if (colored) number->SetColor(c);
        number->Active(unit->transform().position() + Vec3{0, height, 0}, finalDmg, isCrit);
    });
}

}  // namespace fg
