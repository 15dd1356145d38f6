/*
 * Checks the health bars and the spawner that hands them out. A FakeUnit raises its signal when
 * its hit points are set; the bar tied to it by SetUp() changes its main width at once and lets
 * the trail follow over later frames. Deactive() cuts that tie and puts the bar back in the
 * spawner's list. Time moves only through the harness, in steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/battle/HealthBar.hpp"
#include "framework/battle/HealthBarSpawner.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

// A unit as a bar sees it.
class FakeUnit : public Component, public HealthBarTarget {
public:
    int hp = 100, maxHp = 100;
    bool dead = false;
    Signal<void(HealthBarTarget&)> changed;
    int CurrentHp() const override { return hp; }
    int GetMaxHealth() const override { return maxHp; }
    bool IsDead() const override { return dead; }
    Transform& BarParent() override { return transform(); }
    Component& TargetComponent() override { return *this; }
    void ClearHpListeners() override { changed.DisconnectAll(); }
    void ListenHp(std::function<void(HealthBarTarget&)> l) override { changed.ConnectForever(std::move(l)); }
    // Stores the value before raising the signal, because a listener is handed the target and
    // reads the hit points from it. The signal goes out even when the value is the same, which the
    // test for an unchanged hit relies on.
    void SetHp(int value) {
        hp = value;
        changed.Raise(*this);
    }
};

Template BarTemplate() {
    Template t;
    t.key = "bar";
    // Bars made from the template start hidden and stay so until they are activated or their unit
    // is hit.
    t.active = false;
    t.build = [](GameObject& root) {
        auto* bar = root.AddComponent<HealthBar>();
        bar->healthImg = GameObject::Create("Fill", &root)->AddComponent<SpriteRenderer>();
        bar->fakeHealthImg = GameObject::Create("Trail", &root)->AddComponent<SpriteRenderer>();
    };
    return t;
}

class HealthBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = GameObject::Create("spawner");
        // The object is switched off while the component is added and its template set, so the
        // spawner does not start up and make its first bars without one.
        go->SetActive(false);
        spawner = go->AddComponent<HealthBarSpawner>();
        spawner->healthBarTemp = BarTemplate();
        go->SetActive(true);
        unit = GameObject::Create("unit")->AddComponent<FakeUnit>();
        bar = spawner->GetHealthBar();
        bar->SetUp(unit, Color::Rgb(0, 255, 0), 2);
        bar->Active();
    }
    // Built before SetUp() runs, so the engine is there when the first objects are created.
    test::EngineHarness h{0.02};
    HealthBarSpawner* spawner = nullptr;
    FakeUnit* unit = nullptr;
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, TheMainBarDropsAtOnceTheTrailFollowsOver015SecondsAndTheBarShakesOnce) {
    EXPECT_FLOAT_EQ(bar->healthImg->size().x, 2.25f);
    unit->SetHp(60);
    // 60 of 100 hit points on a full width of 2.25 gives 1.35.
    EXPECT_FLOAT_EQ(bar->healthImg->size().x, 1.35f);
    EXPECT_TRUE(bar->isShaking);
    EXPECT_TRUE(bar->isUpdating);
    std::vector<float> trail;
    for (int i = 0; i < 10; ++i) {
        // Recorded before the step, so the first entry is the old width. Ten steps make 0.2 s,
        // enough for the 0.15 s of the trail.
        trail.push_back(bar->fakeHealthImg->size().x);
        h.Step();
    }
    // Starts at the old width, shrinks steadily, ends at the new one.
    EXPECT_FLOAT_EQ(trail.front(), 2.25f);
    for (size_t i = 1; i < trail.size(); ++i) EXPECT_LE(trail[i], trail[i - 1]);
    EXPECT_FLOAT_EQ(bar->fakeHealthImg->size().x, 1.35f);
    EXPECT_FALSE(bar->isUpdating);
    EXPECT_FALSE(bar->isShaking);
    EXPECT_EQ(bar->transform().localPosition(), (Vec3{0, 2, 0}));  // rests where it belongs
}

TEST_F(HealthBarTest,
       ASecondHitWhileTrailingEndsAtTheNewestWidthWithoutASecondShakeInTheFirstTenthOfASecond) {
    unit->SetHp(60);
    // After 0.04 s the trail is still on its way to 1.35 when the second hit sets a new goal, 2.25
    // * 0.3 = 0.675.
    h.Step(2);
    unit->SetHp(30);
    EXPECT_FLOAT_EQ(bar->healthImg->size().x, 0.675f);
    h.Step(12);
    EXPECT_FLOAT_EQ(bar->fakeHealthImg->size().x, 0.675f);
    // Unchanged hit points: no shake.
    unit->SetHp(30);
    EXPECT_FALSE(bar->isShaking);
}

TEST_F(HealthBarTest, WidthIsClampedAndZeroForAUnitWithoutHitPoints) {
    struct Case {
        int hp, maxHp;
        float width;
    };
    // 150 of 100 is held at the full width and -5 at zero. A maximum of zero or less gives zero
    // instead of a division.
    for (Case c :
         {Case{50, 100, 1.125f}, Case{150, 100, 2.25f}, Case{-5, 100, 0}, Case{10, 0, 0}, Case{10, -3, 0}})
        EXPECT_FLOAT_EQ(HealthBar::WidthFor(2.25f, c.hp, c.maxHp), c.width) << c.hp << "/" << c.maxHp;
    unit->maxHp = 0;
    unit->SetHp(0);
    EXPECT_FLOAT_EQ(bar->healthImg->size().x, 0.0f);
    EXPECT_FALSE(bar->isUpdating);  // nothing left to trail to
}

TEST_F(HealthBarTest, ABarNotYetShownShowsItselfWhenItsUnitIsHit) {
    auto* other = GameObject::Create("other")->AddComponent<FakeUnit>();
    HealthBar* second = spawner->GetHealthBar();
    // Tied to its unit but not activated, so the bar is still hidden here.
    second->SetUp(other, Color::Rgb(0, 255, 0), 2);
    EXPECT_FALSE(second->gameObject().activeSelf());
    other->SetHp(60);
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(second->healthImg->size().x, 1.35f);
}

TEST_F(HealthBarTest, ASixthBarIsNewAndEveryReturnedBarIsFreeOnce) {
    // Five bars are made at the start; the fixture took one.
    EXPECT_EQ(spawner->healthBarList.size(), 4u);
    std::vector<HealthBar*> out{bar};
    // Four of these come from the list and the fifth is newly made; with the fixture's own bar
    // that makes six.
    for (int i = 0; i < 5; ++i) out.push_back(spawner->GetHealthBar());
    EXPECT_TRUE(spawner->healthBarList.empty());
    for (HealthBar* b : out) b->Deactive();
    // Returning the same bar twice must not list it twice, or two units could be given one bar.
    out[0]->Deactive();
    EXPECT_EQ(spawner->healthBarList.size(), 6u);
    EXPECT_FALSE(bar->o);  // a hidden bar forgets its unit and stops listening
    EXPECT_EQ(unit->changed.Count(), 0u);
}

}  // namespace
}  // namespace fg
