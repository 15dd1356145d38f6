// The two first-launch tutorials, step by step, on the real home screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/io/Prefs.hpp"
#include "engine/render/Image.hpp"
#include "engine/ui/UIImage.hpp"
#include "framework/art/ArtFactory.hpp"
#include "game/core/TutBuyMonster.hpp"
#include "game/core/TutZelmoraSO.hpp"
#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {
namespace {

// What a step leaves on screen.
struct Screen {
    // The order of these fields is a contract: Look fills them by position and the expected values
    // in the tests are bare brace lists, so swapping two of them still compiles and silently
    // checks the wrong widget.
    bool play, playLive, filter, buyMelee, buyRange, hintBuy, hintDrag, tutButton, board, slot;
    bool operator==(const Screen&) const = default;
};

// GoogleTest picks this up when an EXPECT_EQ on two screens fails, so the message shows each flag
// by label as 0 or 1.
std::ostream& operator<<(std::ostream& os, const Screen& s) {
    return os << "play " << s.play << " live " << s.playLive << " filter " << s.filter << " melee "
              << s.buyMelee << " range " << s.buyRange << " hintBuy " << s.hintBuy << " hintDrag "
              << s.hintDrag << " tutButton " << s.tutButton << " board " << s.board << " slot " << s.slot;
}

// Reads each widget's own active flag, not whether its parents are active too. The last flag tells
// whether a callback is set in actionOnTut, the slot through which the game reports progress to a
// tutorial.
Screen Look(GameWorld& w) {
    HomePanel* h = w.Home();
    return {h->startBtn->activeSelf(),
            h->startBtn->GetComponent<UIButton>()->interactable,
            h->tutFilter->activeSelf(),
            h->buyMeleeBtn->gameObject().activeSelf(),
            h->buyRangeBtn->gameObject().activeSelf(),
            h->tutBuyRange->activeSelf(),
            h->tutDrag->activeSelf(),
            h->buyMeleeTutBtn->activeSelf(),
            w.Board()->enabled(),
            static_cast<bool>(w.Game()->actionOnTut)};
}

struct Step {
    int number;
    Screen after;
};

// The steps run in sequence on one world, so each expected screen also depends on what the earlier
// steps left. A mismatch is reported under its step number and the remaining steps still run.
void RunSteps(GameWorld& w, TutSO& tut, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(s.number);
        tut.NextStep(s.number);
        EXPECT_EQ(Look(w), s.after);
    }
}

TEST(TutorialTest, BuyTutorialSteps) {
    GameWorld w;
    ASSERT_TRUE(w.ReachHome());
    std::shared_ptr<TutSO> tut = w.Home()->RunningTutorial();
    ASSERT_TRUE(tut);
    // Step 0 ran when the set-up finished.
    //                      play  live  filt  melee range hintB hintD tutB  board slot
    EXPECT_EQ(Look(w), (Screen{false, true, true, false, true, true, false, false, false, true}));
    // Step 7 leaves the screen of step 0. Step 1 swaps the buy hint for the drag hint and turns
    // the board on, with Play visible but not interactable; step 2 makes Play live; step 10 brings
    // back both buy buttons and empties the slot.
    RunSteps(w, *tut,
             {
                 {7, {false, true, true, false, true, true, false, false, false, true}},
                 {1, {true, false, false, false, false, false, true, false, true, true}},
                 {2, {true, true, false, false, false, false, false, false, true, true}},
                 {10, {true, true, false, true, true, false, false, false, true, false}},
             });
    EXPECT_TRUE(w.harness->log.Contains("finish buy monster tut"));
}

TEST(TutorialTest, MergeTutorialSteps) {
    GameWorld w;
    // Marks the buy tutorial as done before the home screen is reached, so the merge tutorial is
    // the one that runs there.
    Prefs::SetInt(TutBuyMonster::kPrefKey, 1);
    ASSERT_TRUE(w.ReachHome());
    std::shared_ptr<TutSO> tut = w.Home()->RunningTutorial();
    ASSERT_TRUE(tut);
    EXPECT_EQ(Look(w), (Screen{false, true, true, false, false, false, false, true, false, true}));
    // The first launch's units, arranged for the tutorial.
    EXPECT_NE(w.Board()->GetMergable(2, 2), nullptr);
    EXPECT_NE(w.Board()->GetMergable(0, 0), nullptr);
    RunSteps(w, *tut,
             {
                 {3, {false, true, true, false, false, false, false, true, false, true}},
                 {1, {true, false, false, false, false, false, true, false, true, true}},
                 {2, {true, true, false, false, false, false, false, false, true, true}},
                 {10, {true, true, false, true, true, false, false, false, true, false}},
             });
    EXPECT_TRUE(w.harness->log.Contains("finish zelmora tut"));
}

// Play does nothing between steps 1 and 2, and looks it: the disabled face, not the live blue.
TEST(TutorialTest, PlayLooksDisabledWhileTheTutorialHoldsItBack) {
    // The face is checked by sprite name, so every name needs a registered sprite; a 1 by 1 image
    // is enough because no pixels are compared.
    for (const std::string& name : ArtFactory::SpriteNames()) SpriteRegistry::Register(name, Image(1, 1));
    {
        // The inner block destroys the world before the registry is cleared below.
        GameWorld w;
        Prefs::SetInt(TutBuyMonster::kPrefKey, 1);
        ASSERT_TRUE(w.ReachHome());
        std::shared_ptr<TutSO> tut = w.Home()->RunningTutorial();
        ASSERT_TRUE(tut);
        UIImage* face = w.Home()->startBtn->GetComponent<UIButton>()->image();
        ASSERT_TRUE(face);
        // Without an active sprite this gives an empty string, so the comparison fails instead of
        // dereferencing null.
        auto shown = [&] { return face->activeSprite() ? face->activeSprite()->name : std::string(); };
        tut->NextStep(1);
        w.harness->Step();
        EXPECT_EQ(shown(), "button_disabled");
        tut->NextStep(2);
        w.harness->Step();
        EXPECT_EQ(shown(), "button_blue");
    }
    SpriteRegistry::Clear();
}

TEST(TutorialTest, ATutorialStartsOncePerInstallation) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    EXPECT_FALSE(w.Game()->actionOnTut);
    EXPECT_FALSE(w.Home()->RunningTutorial());
    // A new object, unrelated to the home screen's, also refuses to start.
    TutBuyMonster again;
    EXPECT_FALSE(again.Check());
    EXPECT_TRUE(w.Home()->startBtn->activeSelf());
}

// The board's drop handling raises step 2 for a move or merge, never for a swap.
TEST(TutorialTest, ASwapDoesNotAdvanceAMoveDoes) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    std::vector<int> steps;
    // With the tutorials skipped the slot is free, so the test puts a recorder there.
    w.Game()->actionOnTut = [&steps](int i) { steps.push_back(i); };
    w.DragUnit(0, 2, 0, 4);  // the two first-launch units trade places
    w.harness->Step(10);
    EXPECT_TRUE(steps.empty());
    // After the swap (0, 2) still holds a unit, and dropping it on the free tile (1, 1) is a move.
    w.DragUnit(0, 2, 1, 1);
    w.harness->Step(10);
    // The list covers both drags, so exactly one call with 2 may have arrived.
    EXPECT_EQ(steps, std::vector<int>{2});
}

}  // namespace
}  // namespace fg::test
