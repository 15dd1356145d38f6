/*
 * Steps an Animator through its clips and checks what they write to a UI panel's CanvasGroup alpha
 * and transform scale. The fixture gives the panel a controller and a "Deactive" handler that
 * hides it; the tests then set triggers or call Play and step the clock. The handler reports back
 * through fixture fields, which the tests read after each step. The last test runs a second
 * animator on a node of its own.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "tests/engine/render/GfxFixture.hpp"

using namespace fg;

namespace {

// 1/32 s frames are exact in binary, so clip times land where the arithmetic says.
class AnimatorTest : public test::GfxTest {
protected:
    AnimatorTest() : GfxTest(1.0 / 32.0) {}
    void SetUp() override {
        GfxTest::SetUp();
        canvas = MakeCanvas();
        panel = GameObject::Create("panel", canvas);
        panel->AddComponent<UINode>()->Stretch();
        group = panel->AddComponent<CanvasGroup>();
        animator = panel->AddComponent<Animator>();
        animator->SetController(AnimatorController::MakePanel());
        // Alpha is read before the panel is hidden, so the recorded value is the one the clip left
        // behind.
        animator->SetEventHandler("Deactive", [this] {
            ++deactivations;
            alphaAtDeactive = group->alpha;
            panel->SetActive(false);
        });
    }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
    int deactivations = 0;
    // Starts outside the 0 to 1 range, so a handler that never ran cannot pass for a finished
    // fade.
    float alphaAtDeactive = -1;
};

TEST_F(AnimatorTest, APanelOpensFullyShownAtOnceAndStaysSo) {
    // No Step has run yet, so the open look must be in place without a frame of animation.
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
    h.Step(10);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
    EXPECT_TRUE(animator->IsInState("Open"));
}

TEST_F(AnimatorTest, CloseTriggerReachesTheDeactiveEventAfterTheClip) {
    h.Step(10);
    animator->SetTrigger("Close");
    h.Step();  // the transition and the clip's first 1/32 s
    EXPECT_TRUE(animator->IsInState("Close"));
    EXPECT_FALSE(animator->IsTriggerSet("Close")) << "the transition used the trigger";
    h.Step(2);  // 3/32 s: about half-way, shrinking and fading
    // 3/32 s of a 0.2 s clip is 0.46875 of the way: alpha is 0.53125, and scale is 0.90625 because
    // it shrinks by only 0.2 in all.
    EXPECT_NEAR(group->alpha, 1 - (3.0f / 32) / 0.2f, 1e-4f);
    EXPECT_NEAR(panel->transform().localScale().x, 1 - 0.2f * (3.0f / 32) / 0.2f, 1e-4f);
    h.Step(3);  // 6/32 = 0.1875 s < 0.2 s
    EXPECT_EQ(deactivations, 0);
    EXPECT_TRUE(panel->activeSelf());
    h.Step();  // 7/32 s: past the end
    EXPECT_EQ(deactivations, 1);
    EXPECT_FLOAT_EQ(alphaAtDeactive, 0.0f) << "the clip's last values are in place when the event runs";
    EXPECT_FALSE(panel->activeSelf());
    h.Step(10);
    EXPECT_EQ(deactivations, 1);

    // Shown again: a fresh Open at full size and opacity, with no trigger left over.
    animator->SetTrigger("Close");
    // The trigger was set while the panel was hidden. If it outlived reactivation, the panel would
    // start to close as soon as it was shown.
    panel->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
    h.Step(20);
    EXPECT_TRUE(animator->IsInState("Open"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingCloseAndUnknownStatesAreLogged) {
    h.Step(10);
    animator->SetTrigger("Close");
    // Both calls fall between two frames, so no update sees the trigger set.
    animator->ResetTrigger("Close");
    h.Step(20);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_EQ(deactivations, 0);

    animator->Play("Missing");
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no state 'Missing'"), 1);
    EXPECT_TRUE(animator->IsInState("Open"));
}

TEST_F(AnimatorTest, CoinDisplayActivePulsesAndReturnsToIdle) {
    GameObject* icon = MakeNode("coin", canvas, {100, 100}, {64, 64});
    auto* anim = icon->AddComponent<Animator>();
    anim->SetController(AnimatorController::MakeCoinDisplay());
    h.Step();
    EXPECT_TRUE(anim->IsInState("Idle"));
    anim->Play("Active");
    h.Step(3);  // 0.09375 s: near the top of the pulse
    EXPECT_TRUE(anim->IsInState("Active"));
    EXPECT_GT(icon->transform().localScale().x, 1.2f);
    h.Step(5);  // past 0.25 s
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
}

}  // namespace
