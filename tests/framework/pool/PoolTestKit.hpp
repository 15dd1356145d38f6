#pragma once
// Pooled stand-ins and template registration shared by the pool tests.
#include <string>
#include <vector>

#include "engine/core/Assets.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/pool/PooledCreature.hpp"
#include "framework/pool/PooledEffect.hpp"
#include "framework/pool/PooledMergable.hpp"
#include "framework/pool/PooledProjectile.hpp"
#include "framework/pool/ProjectileAddressable.hpp"

namespace fg::test {

struct TestMergable : PooledMergable {};
struct TestCreature : PooledCreature {};

/// Goes back the way a real projectile does: to the pool first, then hidden.
struct TestProjectile : PooledProjectile {
    int deactiveCalls = 0;
    void Deactive() override {
        ++deactiveCalls;
        if (auto* pool = ProjectileAddressable::instance.Get()) pool->Recal(this);
        gameObject().SetActive(false);
    }
};

/// Busy while its object is shown, or always when it loops.
struct TestEffect : PooledEffect {
    bool looping = false;
    bool IsUsing() override { return looping || gameObject().activeSelf(); }
};

/// Registers a template whose root carries `C`; `active` is the copy's start state.
template <class C>
void RegisterPooled(const std::string& key, bool active = true, std::vector<std::string> labels = {}) {
    Template t;
    t.key = key;
    t.active = active;
    t.build = [](GameObject& root) { root.AddComponent<C>(); };
    Assets::RegisterTemplate(std::move(t), std::move(labels));
}

/// Keys "<prefix>0" .. "<prefix>n-1", each a template carrying `C`.
template <class C>
std::vector<std::string> RegisterPooledSet(const std::string& prefix, int n, bool active = true) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) {
        keys.push_back(prefix + std::to_string(i));
        RegisterPooled<C>(keys.back(), active);
    }
    return keys;
}

}  // namespace fg::test
