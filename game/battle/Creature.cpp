/*
 * Carries a unit through a battle on an object that is used again for the next one. SetUp wipes
 * what the last battle left; Update then makes sure there is a target and passes it to
 * ActionToTarget, which either attacks or walks. A hit comes in through VisualHit, which calls
 * Dead at zero hit points; the end of "Die" calls OnDead, and that reports the death before
 * Deactive hands the unit back. The flags isDead, isCC and the action's isActivating each hold
 * Update back.
 */
#include "game/battle/Creature.hpp"

#include <cmath>

#include "engine/animation/TrackEntry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "framework/battle/HealthBar.hpp"
#include "framework/battle/HealthBarSpawner.hpp"
#include "framework/pool/UnitAddressable.hpp"
#include "game/battle/ActionHolderSO.hpp"
#include "game/battle/AnimControl.hpp"
#include "game/battle/BattleLayers.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/Movement.hpp"
#include "game/battle/TeamController.hpp"
#include "game/core/GameController.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/data/ObjectStatSO.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {
namespace {

// Starting value of the nearest search: a foe this far away or farther is not picked, and
// distanceToTarget keeps this value when the search finds nobody.
constexpr float kNoTarget = 100000;
// The bar sits this far (world units) above the head, and a number's lower edge (it is drawn
// centred) this far above the bar.
constexpr float kHeadGap = 0.08f;
constexpr float kNumberGap = 0.04f;
constexpr float kBarHalfHeight =
    (HealthBar::kHeight + BattleTemplates::kBarFrame) * BattleTemplates::kBarScale / 2;

/// The creature's drawn height scale (a boss's size; a facing flip is only on x).
float HeightScale(const Transform& t) {
    // A scale of nearly zero counts as 1, because BarOffset divides by the result.
    const float s = std::abs(t.lossyScale().y);
    return s > 0.0001f ? s : 1.0f;
}

float PlanarDistance(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The unit kind index is also the row index. Null when the stats are not there or `id` is outside
// the rows; SetUp then logs it and GetMaxHealth gives 0.
const ObjectStat* StatsRow(int id) {
    SheetDataManager* sheet = SheetDataManager::Instance.Get();
    auto stats = sheet ? sheet->objectStats() : nullptr;
    if (!stats || id < 0 || static_cast<size_t>(id) >= stats->stats.size()) return nullptr;
    return &stats->stats[static_cast<size_t>(id)];
}

}  // namespace

void Creature::Awake() {
    trans = &transform();
    if (!movement) movement = gameObject().GetComponent<Movement>();
}

Collider2D* Creature::Collider() {
    if (!collider) collider = gameObject().GetComponent<Collider2D>();
    return collider;
}

void Creature::Start() {
    trans = &transform();
}

void Creature::SetUp(Transform* parent, Vec3 localPosition, bool isEnemy) {
    // A creature handed out again comes as the last battle left it: walking, stunned, mid-swing,
    // waiting for its "Die" to end. It starts as a new one.
    isDead = false;
    isCC = false;
    CharacterExtension::GetEffectHandler(*this).Clear();
    target.Reset();
    // A body keeps its velocity while its object is off and goes on with it once shown again.
    // (Its attack routines stopped when it was put away; its action copies are replaced below.)
    if (movement) movement->Stop();
    if (anim) {
        anim->ForgetLoops();
        anim->SetSkin(isEnemy);
        anim->Idle();
    }
    transform().SetParent(parent, true);
    stat = StatsRow(id);
    if (!stat) Log::Errorf("{}: unit kind {} has no stats row; it fights with none", gameObject().name(), id);
    // The new holder is made from the one the unit already has, so from the second battle on it is
    // a copy of a copy.
    if (actionHolder) actionHolder = actionHolder->InitNew(this);
    // A creature set up again without leaving play first gives its old bar back.
    if (HealthBar* old = hb.Get()) old->Deactive();
    hb.Reset();
    if (HealthBarSpawner* spawner = HealthBarSpawner::Instance.Get()) {
        if (HealthBar* bar = spawner->GetHealthBar()) {
            TeamController* team = teamController.Get();
            bar->SetUp(this, team ? team->healBarColor : Color::White(), BarOffset());
            hb = bar;
        }
    }
    currentHp = GetMaxHealth();
    const GameController* gc = GameController::instance.Get();
    if (movement) movement->SetUp(gc && gc->configSO ? gc->configSO->movementSpeed : 10.0f);
    if (Collider2D* own = Collider()) {
        own->SetCollisionFilter(isEnemy ? BattleLayers::enemyUnits : BattleLayers::playerUnits, 0xFFFF);
        // Dead turned the collider off, so a reused unit has to get it back here.
        own->SetEnabled(true);
    }
    // Local to the parent set above, so this has to come after SetParent.
    transform().SetLocalPosition({localPosition.x, localPosition.y, 0});
    // Switched on last, so that a unit from the pool neither shows nor thinks before it is ready.
    Active();
}

void Creature::Update() {
    // A dying unit stays active until "Die" has completed, so isDead has to be tested here.
    if (isDead || isCC || !GameController::IsPlaying()) return;
    // During an action the unit neither changes its target nor takes a step.
    if (actionHolder && actionHolder->isActivating) return;
    Objector* current = target.Get();
    if (!current || current->isDead) {
        GetNearestTarget();
        if (!target) return;
    }
    ActionToTarget();
}

void Creature::GetNearestTarget() {
    // Reset first, so each early return below leaves no target and Update stops there.
    target.Reset();
    TeamController* team = teamController.Get();
    TeamController* foes = team ? team->other.Get() : nullptr;
    if (!foes || foes->IsDeadAll()) return;
    float best = kNoTarget;
    Creature* found = nullptr;
    const Vec3 here = transform().position();
    for (const Ref<Creature>& ref : foes->armyLists) {
        Creature* c = ref.Get();
        // Dead members stay in the list and have to be passed over.
        if (!c || c->isDead) continue;
        float d = PlanarDistance(c->transform().position(), here);
        // Strictly less: with distances 4, 3 and 3 the second foe is taken, and the third does not
        // replace it.
        if (d < best) {
            best = d;
            found = c;
        }
    }
    distanceToTarget = best;
    if (found) target = found;
}

void Creature::ActionToTarget() {
    Objector* foe = target.Get();
    if (!foe) return;
    const Vec3 there = foe->transform().position();
    const Vec3 here = transform().position();
    distanceToTarget = PlanarDistance(there, here);
    if (actionHolder && actionHolder->IsWithinRange(distanceToTarget)) {
        actionHolder->GetListAttackCanUse(distanceToTarget);
        bool can = actionHolder->CanAction(this);
        // Within range the unit stands still even when CanAction refuses; it then idles and asks
        // again in a later frame.
        if (movement) movement->Stop();
        if (can)
            actionHolder->Action(this);
        else if (anim)
            anim->Idle();
        return;
    }
    Vec3 d = there - here;
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Two units on the same spot give a zero direction instead of a division by zero. A foe 3 to
    // the right and 4 up is 5 away, which gives (0.6, 0.8).
    Vec2 dir = len <= 0.00001f ? Vec2{0, 0} : Vec2{d.x / len, d.y / len};
    if (movement) movement->Move(dir);
    if (anim) anim->Running();
}

void Creature::VisualHit(int finalDmg, Transform* /*hitTrans*/, bool isCrit) {
    // Dead comes first, but while "Die" plays the object stays active, so the killing hit still
    // shows its number.
    if (currentHp <= 0) Dead();
    TeamController* team = teamController.Get();
    Color color = team ? team->healTextColor : Color::White();
    ShowDamageNumber(finalDmg, isCrit, NumberHeight(), &color);
}

void Creature::Dead() {
    if (isDead) return;
    if (movement) movement->Stop();
    auto entry = anim ? anim->Anim("Die", false, 0) : nullptr;
    if (Collider2D* own = Collider()) own->SetEnabled(false);
    // OnDead runs when this entry completes, after Dead has returned; until then the unit is dead
    // but still on the field.
    if (entry)
        dieDone = entry->Complete.Connect([this](TrackEntry&) { OnDead(); });
    else
        Log::Errorf("{}: no skeleton to play \"Die\"; the death is reported at once", gameObject().name());
    if (HealthBar* bar = hb.Get()) bar->Deactive();
    onUpdateHp.DisconnectAll();
    hb.Reset();
    // Set before OnDead in both branches, so the listeners of actionOnDead already find this unit
    // dead.
    isDead = true;
    if (!entry) OnDead();
}

void Creature::OnDead() {
    dieDone.Disconnect();
    // The report has to come before Deactive, which disconnects these listeners.
    actionOnDead.Raise(this);
    Deactive();
}

void Creature::Deactive() {
    // This also keeps a unit from going to the pool twice: after SetActive(false) below, a second
    // call ends here.
    if (!gameObject().activeInHierarchy()) return;
    // Nothing of the battle goes on while it waits in the pool.
    if (movement) movement->Stop();
    gameObject().SetActive(false);
    actionOnDead.DisconnectAll();
    if (HealthBar* bar = hb.Get()) bar->Deactive();
    onUpdateHp.DisconnectAll();
    hb.Reset();
    // Handed over last, when the bar and the listeners of this battle are gone.
    if (UnitAddressable* pool = UnitAddressable::instance.Get())
        pool->Recal(this);
    else
        Log::Errorf("{}: no battle-unit pool to go back to", gameObject().name());
}

void Creature::Fight() {
    if (HealthBar* bar = hb.Get()) bar->Active();
}

void Creature::SetSize(float size) {
    transform().SetLocalScale({size, size, size});
}

float Creature::BarOffset() const {
    // The gap and the bar are measured in world units, so they are divided by the scale to get the
    // unit's own. With headHeight 2 and scale 2 the head is at 4 in the world and the bar's centre
    // at 4.08 plus half the bar.
    return headHeight + (kHeadGap + kBarHalfHeight) / HeightScale(transform());
}

float Creature::NumberHeight() const {
    // Back in world units: the bar's centre, then half the bar, the gap and half the number. With
    // headHeight 2 and scale 2 the number's lower edge is at 4.12 plus the bar's full height.
    return BarOffset() * HeightScale(transform()) + kBarHalfHeight + kNumberGap +
           BattleTemplates::kNumberSize / 2;
}

}  // namespace fg
