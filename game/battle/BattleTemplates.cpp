/*
 * Describes every pooled battle object as a Template: a key, an inactive start state and a build
 * function that puts components on an empty root and links them by pointer. Kinds 0-9 and 10-19
 * share one numbering, from which the melee or ranged family, the level and the picture names are
 * derived. Figures and action holders are cached per kind and shared by all creatures of it, so a
 * change to one at run time reaches them all.
 */
#include "game/battle/BattleTemplates.hpp"

#include <array>
#include <vector>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "framework/art/ArtFactory.hpp"
#include "framework/battle/Effecter.hpp"
#include "framework/battle/HealText.hpp"
#include "framework/battle/HealthBar.hpp"
#include "framework/core/TypeAttack.hpp"
#include "game/battle/ActionHolderSO.hpp"
#include "game/battle/AnimControl.hpp"
#include "game/battle/MeleeNormalAttack.hpp"
#include "game/battle/MeleeUnit.hpp"
#include "game/battle/Movement.hpp"
#include "game/battle/ProjectileLightning.hpp"
#include "game/battle/ProjectileNormal.hpp"
#include "game/battle/RangeNormalAttack.hpp"
#include "game/battle/RangeUnit.hpp"

namespace fg {
namespace {

constexpr int kFirstRanged = 10;
// Draw order: bars and numbers above the units, flashes above the bars.
constexpr int kUnitOrder = BattleTemplates::kUnitOrder;
constexpr int kShotOrder = 15;
// A health bar takes three steps, 20 for the back, 21 for the trail and 22 for the fill, and so
// stays below the flashes at 25.
constexpr int kBarOrder = 20;
constexpr int kNumberOrder = 30;
constexpr int kFlashOrder = 25;

bool IsRanged(int kind) {
    return kind >= kFirstRanged;
}
// Each family counts its levels from 0: kinds 3 and 13 are both level 3.
int LevelOf(int kind) {
    return kind % kFirstRanged;
}

// The figure of one kind: the shared clip table with that kind's pictures in both skins.
std::shared_ptr<const SkeletonData> FigureOf(int kind) {
    // Filled on first use. A failed load leaves the slot empty, so the next call tries again.
    static std::array<std::shared_ptr<const SkeletonData>, kUnitKindCount> figures;
    if (kind < 0 || kind >= kUnitKindCount) return nullptr;
    if (figures[static_cast<size_t>(kind)]) return figures[static_cast<size_t>(kind)];
    auto base = SkeletonData::Load(IsRanged(kind) ? "range" : "melee");
    if (!base) return nullptr;
    // The loaded data is the same for all kinds of a family. This kind's picture names go into a
    // copy, which leaves the common table as it was.
    auto figure = std::make_shared<SkeletonData>(*base);
    const int level = LevelOf(kind);
    figure->sprite = IsRanged(kind) ? ArtFactory::RobotName(level) : ArtFactory::MonsterName(level);
    for (SkeletonSkin& skin : figure->skins) {
        const bool enemy = skin.name == "enemy";
        skin.sprite =
            IsRanged(kind) ? ArtFactory::RobotName(level, enemy) : ArtFactory::MonsterName(level, enemy);
    }
    figures[static_cast<size_t>(kind)] = figure;
    return figure;
}

// A pixel at least this opaque is part of the figure (a glow's faint edge is not).
constexpr uint8_t kVisibleAlpha = 40;

// One default hit serves the actions of every kind; being const, it cannot be altered for one kind
// through another.
std::shared_ptr<const ComboHit> FullHit() {
    static auto hit = std::make_shared<const ComboHit>();
    return hit;
}

// `speed` and `size` are upper limits: speed 3 gives particles from 1.5 to 3, and size 0.22 gives
// 0.132 to 0.22.
ParticleEmitter* AddBurst(GameObject& go, Color color, int count, float speed, float size) {
    auto* par = go.AddComponent<ParticleEmitter>();
    par->burstCount = count;
    par->duration = 0.3f;
    par->lifetimeMin = 0.2f;
    par->lifetimeMax = 0.35f;
    par->speedMin = speed * 0.5f;
    par->speedMax = speed;
    par->sizeMin = size * 0.6f;
    par->sizeMax = size;
    par->color = color;
    // The same colour at zero alpha, so particles fade out without shifting in hue.
    par->endColor = {color.r, color.g, color.b, 0};
    par->sortingOrder = kFlashOrder;
    return par;
}

}  // namespace

std::string BattleTemplates::CreatureKey(int kind) {
    return "Creature_" + std::to_string(kind);
}
std::string BattleTemplates::ProjectileKey(int projectileId) {
    return "Projectile_" + std::to_string(projectileId);
}
std::shared_ptr<const SkeletonData> BattleTemplates::Figure(int kind) {
    return FigureOf(kind);
}
std::string BattleTemplates::EffectKey(int index) {
    return "BattleEffect_" + std::to_string(index);
}

// Scans from the top row down and stops at the first pixel that is opaque enough. The origin is
// the picture's centre, hence the 0.5: in a picture 100 pixels high whose figure begins at row 10,
// the top is (0.5 - 0.1) * 1.6 = 0.64. A picture with no such pixel gets the fallback height.
float BattleTemplates::FigureTop(int kind) {
    auto figure = FigureOf(kind);
    if (!figure || !SpriteRegistry::Has(figure->sprite)) return kTallestFigureTop;
    auto pixels = SpriteRegistry::Get(figure->sprite)->Pixels();
    if (!pixels || pixels->height <= 0) return kTallestFigureTop;
    for (int y = 0; y < pixels->height; ++y)
        for (int x = 0; x < pixels->width; ++x)
            if (pixels->Pixel(x, y)[3] >= kVisibleAlpha)
                return (0.5f - static_cast<float>(y) / static_cast<float>(pixels->height)) * kFigureSize;
    return kTallestFigureTop;
}

// Gives null outside the known kinds. A holder carries one action with one hit; ranged kinds reach
// 6 units every 1.5 seconds, melee kinds 1.2 units every second.
std::shared_ptr<ActionHolderSO> BattleTemplates::ActionHolder(int kind) {
    static std::array<std::shared_ptr<ActionHolderSO>, kUnitKindCount> holders;
    if (kind < 0 || kind >= kUnitKindCount) return nullptr;
    // A reference to the cache slot, so the assignment below also stores the new holder for later
    // calls.
    auto& holder = holders[static_cast<size_t>(kind)];
    if (holder) return holder;
    holder = std::make_shared<ActionHolderSO>();
    std::shared_ptr<ActionSO> action;
    if (IsRanged(kind)) {
        action = std::make_shared<RangeNormalAttack>();
        action->range = 6.0f;
        action->coolDownTime = 1.5f;
    } else {
        action = std::make_shared<MeleeNormalAttack>();
        action->range = 1.2f;
        action->coolDownTime = 1.0f;
    }
    action->hits.push_back(FullHit());
    holder->actionList.push_back(action);
    return holder;
}

Template BattleTemplates::Creature(int kind) {
    Template t;
    t.key = CreatureKey(kind);
    t.active = false;
    // `kind` is captured by value because the function runs after Creature has returned.
    t.build = [kind](GameObject& root) {
        root.SetTag("Unit");
        // The cast gives both branches one type. `fg::` is needed because inside this class the
        // plain name means the static method, not the component; the same holds for Projectile and
        // HealthBar below.
        fg::Creature* creature = IsRanged(kind) ? static_cast<fg::Creature*>(root.AddComponent<RangeUnit>())
                                                : static_cast<fg::Creature*>(root.AddComponent<MeleeUnit>());
        auto* movement = root.AddComponent<Movement>();
        auto* rb = root.AddComponent<Rigidbody2D>();
        // A kinematic body is moved by its velocity or position and is not pushed about by forces
        // or collisions.
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetGravityScale(0);
        rb->SetFreezeRotation(true);
        root.AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        auto* sprite = root.AddComponent<SpriteRenderer>();
        sprite->SetSize({kFigureSize, kFigureSize});
        sprite->sortingOrder = kUnitOrder;
        auto* skeleton = root.AddComponent<SkeletonAnimation>();
        skeleton->skeletonData = FigureOf(kind);
        auto* anim = root.AddComponent<AnimControl>();
        anim->anim = skeleton;
        auto* attackPoint = GameObject::Create("AttackPoint", &root);
        attackPoint->transform().SetLocalPosition({0.5f, 0.4f, 0});
        // Links the parts once all of them exist. The attack point is a child of the root, so it
        // follows the creature and its scale.
        movement->rb = rb;
        creature->movement = movement;
        creature->anim = anim;
        creature->attackTrans = &attackPoint->transform();
        creature->actionHolder = ActionHolder(kind);
        // Measured from the kind's picture in the creature's own units, so a larger transform
        // scale has to be applied on top.
        creature->headHeight = FigureTop(kind);
    };
    return t;
}

// Ids 2, 5 and 8 become ProjectileLightning, the others ProjectileNormal. The impact effect
// follows from the id: projectile 4 uses effect 1 + 4 = 5.
Template BattleTemplates::Projectile(int projectileId) {
    Template t;
    t.key = ProjectileKey(projectileId);
    t.active = false;
    t.build = [projectileId](GameObject& root) {
        root.SetTag("Projectile");
        // Every third level throws a bolt that faces its flight.
        fg::Projectile* shot = projectileId % 3 == 2
                                   ? static_cast<fg::Projectile*>(root.AddComponent<ProjectileLightning>())
                                   : static_cast<fg::Projectile*>(root.AddComponent<ProjectileNormal>());
        auto* rb = root.AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        // With the mass one fixed step long, the one-step push leaves the shot flying at the
        // configured projectile speed in units per second.
        rb->SetMass(0.02f);
        rb->SetFreezeRotation(true);
        auto* collider = root.AddComponent<CircleCollider2D>();
        collider->SetRadius(0.2f);
        // A trigger reports the contact without a physical response, so a shot does not shove the
        // unit it meets.
        collider->SetIsTrigger(true);
        auto* sprite = root.AddComponent<SpriteRenderer>();
        sprite->SetSprite(ArtFactory::ProjectileName(projectileId));
        sprite->SetSize({0.55f, 0.55f});
        sprite->sortingOrder = kShotOrder;
        shot->rb = rb;
        shot->idImpactFx = kImpactBase + projectileId;
    };
    return t;
}

// Three sprites lie over each other: a back with a frame, a trail and the fill. The back is 2.25 +
// 0.12 = 2.37 wide, which the root's scale of 0.6 brings to about 1.42 world units.
Template BattleTemplates::HealthBar() {
    Template t;
    t.key = "HealthBar";
    t.active = false;
    t.build = [](GameObject& root) {
        auto* bar = root.AddComponent<fg::HealthBar>();
        root.transform().SetLocalScale({kBarScale, kBarScale, 1});
        auto* back = GameObject::Create("Back", &root)->AddComponent<SpriteRenderer>();
        back->SetSprite("health_back");
        back->SetSize({fg::HealthBar::kFullWidth + kBarFrame, fg::HealthBar::kHeight + kBarFrame});
        back->sortingOrder = kBarOrder;
        auto makeFill = [&root](const char* name, Color color, int order) {
            auto* go = GameObject::Create(name, &root);
            // The pivot on the left edge and the shift by half the full width belong together: the
            // sprite starts at -1.125, and a change of its width moves only the right end.
            go->transform().SetLocalPosition({-fg::HealthBar::kFullWidth / 2, 0, 0});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->SetSprite("health_fill");
            sr->pivot = {0, 0.5f};
            sr->color = color;
            sr->SetSize({fg::HealthBar::kFullWidth, fg::HealthBar::kHeight});
            sr->sortingOrder = order;
            return sr;
        };
        // The trail lies one step below the fill, so it shows only where the fill is shorter.
        bar->fakeHealthImg = makeFill("Trail", Color::Rgb(255, 240, 200), kBarOrder + 1);
        bar->healthImg = makeFill("Fill", Color::White(), kBarOrder + 2);
        bar->trans = &root.transform();
    };
    return t;
}

// Picks the contents by index range: 0 is the damage number, 1-10 impacts, 11 and 12 the two skill
// effects, and 13 upwards melee hits.
Template BattleTemplates::Effect(int index) {
    Template t;
    t.key = EffectKey(index);
    t.active = false;
    t.build = [index](GameObject& root) {
        if (index == kDamageNumber) {
            auto* number = root.AddComponent<HealText>();
            auto* text = GameObject::Create("Text", &root)->AddComponent<WorldText>();
            text->size = kNumberSize;
            text->outline = true;
            text->sortingOrder = kNumberOrder;
            number->text = text;
            // The number has no Effecter and no particles, so it must leave before the flash
            // setup.
            return;
        }
        auto* fx = root.AddComponent<Effecter>();
        // The open-ended melee range is tested first; the impact range needs its upper bound so
        // that 11 and 12 reach their own branches.
        if (index >= kMeleeHitBase)
            fx->par = AddBurst(root, Color::Rgb(255, 236, 160), 10, 3.0f, 0.22f);
        else if (index >= kImpactBase && index < kImpactBase + 10)
            fx->par = AddBurst(root, Color::Rgb(140, 220, 255), 8, 2.5f, 0.2f);
        else if (index == kCallDown)
            fx->par = AddBurst(root, Color::Rgb(255, 140, 60), 30, 5.0f, 0.35f);
        else if (index == kFreezingField)
            fx->par = AddBurst(root, Color::Rgb(170, 230, 255), 40, 2.0f, 0.3f);
    };
    return t;
}

}  // namespace fg
