/*
 * Creates the scene objects of a battle: three pools, the health-bar spawner and two team
 * controllers that end up pointing at each other. Templates are registered under string keys, and
 * the pools receive the same keys in number order, so entry k of a list belongs to kind,
 * projectile or effect k. Keep that order when adding entries.
 */
#include "game/battle/BattleSceneSetup.hpp"

#include "engine/core/Assets.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/battle/HealthBarSpawner.hpp"
#include "framework/core/TypeAttack.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "framework/pool/UnitAddressable.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/battle/SkillHolderSO.hpp"

namespace fg {
namespace {

// Impact effects sit at 1 + projectile id, so ids 0-9 fill effects 1-10. An eleventh projectile
// would get 11, which is kCallDown.
constexpr int kProjectileCount = 10;
const char* const kEffectLabel = "BattleEffects";

}  // namespace

BattleSceneSetup::Teams BattleSceneSetup::Build() {
    // Kind 0 stands for the whole set: all templates are registered together, so finding it means
    // an earlier call did the work and only the scene objects are built again.
    if (!Assets::IsRegistered(BattleTemplates::CreatureKey(0))) {
        for (int k = 0; k < kUnitKindCount; ++k) Assets::RegisterTemplate(BattleTemplates::Creature(k));
        for (int p = 0; p < kProjectileCount; ++p) Assets::RegisterTemplate(BattleTemplates::Projectile(p));
        for (int e = 0; e < BattleTemplates::kEffectCount; ++e)
            Assets::RegisterTemplate(BattleTemplates::Effect(e), {kEffectLabel});
    }

    auto* units = GameObject::Create("UnitAddressable")->AddComponent<UnitAddressable>();
    for (int k = 0; k < kUnitKindCount; ++k) units->prefabRefs.push_back(BattleTemplates::CreatureKey(k));

    auto* shots = GameObject::Create("ProjectileAddressable")->AddComponent<ProjectileAddressable>();
    for (int p = 0; p < kProjectileCount; ++p) shots->prefabRefs.push_back(BattleTemplates::ProjectileKey(p));

    // The numbers take the hit position as their local position: the pool stays at the origin.
    auto* effects = GameObject::Create("EffectAddressable")->AddComponent<EffectAddressable>();
    for (int e = 0; e < BattleTemplates::kEffectCount; ++e)
        effects->prefabRefs.push_back(BattleTemplates::EffectKey(e));
    // The label the effect templates were registered with; both uses share one constant so they
    // cannot drift apart.
    effects->label = kEffectLabel;

    GameObject::Create("HealthBarSpawner")->AddConfiguredComponent<HealthBarSpawner>([](HealthBarSpawner& s) {
        s.healthBarTemp = BattleTemplates::HealthBar();
    });

    auto* player = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
    player->healBarColor = Color::Rgb(96, 214, 86);
    player->healTextColor = Color::Rgb(255, 255, 255);
    player->skillHolder = SkillHolderSO::MakeDefault();
    auto* enemy = GameObject::Create("EnemyController")->AddComponent<EnemyController>();
    enemy->healBarColor = Color::Rgb(232, 72, 64);
    enemy->healTextColor = Color::Rgb(255, 214, 80);
    enemy->tileSize = kEnemyTileSize;
    enemy->startPosition = kEnemyStartPosition;
    player->other = enemy;
    enemy->other = player;
    return {player, enemy};
}

}  // namespace fg
