/*
 * Checks how a Panel closes, with and without an Animator. Without one, Close runs the action and
 * hides the object before it returns; with one, the object stays active until the close clip ends,
 * so those tests step frames. They follow isClosing, which blocks a second close, and
 * actionOnClose, which holds the action until the panel is deactivated.
 */
#include "framework/core/Panel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

struct TestPanel : Panel {
    void PostInit() override {}
};

class PanelTest : public ::testing::Test {
protected:
    // The animator and its controller are in place before SetUp is called. The 20 steps let the
    // panel settle before a test acts on it.
    TestPanel* MakePanel(bool animated) {
        auto* go = GameObject::Create("panel");
        if (animated) go->AddComponent<Animator>()->SetController(AnimatorController::MakePanel());
        auto* p = go->AddComponent<TestPanel>();
        p->SetUp();
        h.Step(20);
        return p;
    }
    /// Steps until the panel's object is hidden; false if it never is.
    bool StepUntilHidden(Panel* p) {
        // The limit turns a panel that never hides into a failed test, not an endless loop.
        return h.StepUntil([&] { return !p->gameObject().activeSelf(); }, 60);
    }
    test::EngineHarness h;
};

TEST_F(PanelTest, WithoutAnAnimatorCloseRunsTheActionWhileShownThenHidesWithinTheCall) {
    TestPanel* p = MakePanel(false);
    bool ranWhileShown = false;
    int runs = 0;
    p->Close([&] {
        ++runs;
        // Reads the state from inside the action, since by the time Close returns the object is
        // already hidden.
        ranWhileShown = p->gameObject().activeSelf();
    });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ranWhileShown);
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_FALSE(p->isClosing);
    EXPECT_FALSE(p->actionOnClose);
}

TEST_F(PanelTest, WithAnAnimatorThePanelStaysUntilItsCloseClipEndsAndASecondCloseIsIgnored) {
    TestPanel* p = MakePanel(true);
    int first = 0, second = 0;
    p->Close([&] { ++first; });
    EXPECT_TRUE(p->isClosing);
    EXPECT_TRUE(p->gameObject().activeSelf());
    // The trigger is only set at this point; the animator enters its Close state on the next step.
    EXPECT_TRUE(p->ani->IsTriggerSet("Close"));
    p->Close([&] { ++second; });
    h.Step();
    EXPECT_TRUE(p->gameObject().activeSelf()) << "the close clip is playing";
    EXPECT_TRUE(p->ani->IsInState("Close"));
    ASSERT_TRUE(StepUntilHidden(p));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the action of an ignored close is dropped";
    EXPECT_FALSE(p->isClosing);
}

TEST_F(PanelTest, ShowDuringACloseAllowsANewCloseAndKeepsThePendingAction) {
    TestPanel* p = MakePanel(true);
    int runs = 0;
    p->Close([&] { ++runs; });
    h.Step(2);
    p->Show();
    EXPECT_FALSE(p->isClosing);
    EXPECT_TRUE(p->actionOnClose) << "the pending action stays";
    h.Step(20);
    EXPECT_TRUE(p->gameObject().activeSelf()) << "the dropped close clip hides nothing";
    EXPECT_EQ(runs, 0);
    EXPECT_FLOAT_EQ(p->transform().localScale().x, 1.0f);
    // Called without an action, Close leaves the one still held from the first call in place, so
    // that one runs when the panel hides.
    p->Close();
    EXPECT_TRUE(p->isClosing) << "a close is possible again at once";
    ASSERT_TRUE(StepUntilHidden(p));
    EXPECT_EQ(runs, 1);
}

// The held action must be taken out of actionOnClose before it is run. Clearing the field
// afterwards would wipe out the action that the nested Close has just stored. The panel still
// hides this time, and the new action waits for the next deactivation.
TEST_F(PanelTest, AnActionThatClosesThePanelAgainKeepsItsOwnAction) {
    TestPanel* p = MakePanel(true);
    int reclosed = 0;
    p->Close([&] { p->Close([&] { ++reclosed; }); });
    ASSERT_TRUE(StepUntilHidden(p));
    EXPECT_TRUE(p->actionOnClose) << "the new action survives the deactivation that ran the old one";
    EXPECT_EQ(reclosed, 0);
    p->Deactive();  // the next deactivation
    EXPECT_EQ(reclosed, 1);
}

TEST_F(PanelTest, BackClosesUnlessOverridden) {
    for (bool overrideBack : {false, true}) {
        TestPanel* p = MakePanel(false);
        p->overrideBack = overrideBack;
        p->OnBack();
        // Without an animator a close hides the panel within OnBack, so the object stays active
        // exactly when overrideBack is set.
        EXPECT_EQ(p->gameObject().activeSelf(), overrideBack);
    }
}

}  // namespace
}  // namespace fg
