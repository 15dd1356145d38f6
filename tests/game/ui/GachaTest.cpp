// The gacha wheel: which segment an angle selects, and the prize when the board is full.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "game/merge/MergeController.hpp"
#include "game/ui/GachaPanel.hpp"
#include "game/ui/GachaWheel.hpp"
#include "game/ui/GachaWheelItem.hpp"
#include "tests/framework/sound/SoundFixture.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

// Each of the eight segments spans 45 degrees and is centred on a multiple of 45, so the edges lie
// at 22.5, 67.5 and so on. An edge belongs to the higher segment: 67.4 gives 1, 67.5 gives 2.
// Segment 0 straddles the wrap, so 337.5 up to 360 comes back to 0.
TEST(GachaTest, AngleToSegmentTable) {
    const std::pair<float, int> cases[] = {{0, 0},      {22, 0},     {22.4f, 0}, {23, 1},
                                           {45, 1},     {67.4f, 1},  {67.5f, 2}, {180, 4},
                                           {337.4f, 7}, {337.5f, 0}, {350, 0},   {359.9f, 0}};
    for (auto [angle, index] : cases) EXPECT_EQ(GachaWheel::IndexForAngle(angle), index) << angle;
}

// Counts units on the board plus the amounts of waiting rewards, so a grant raises the total by
// its size whether it was placed or stored.
int UnitsOwned(GameWorld& w) {
    int n = static_cast<int>(w.Save()->listMergables.size());
    for (const auto& r : w.Save()->storeRewards) n += r->amount;
    return n;
}

/// Puts level-0 melee units on the board, one at a time, until `free` cells are left.
void FillBoard(ScreenWorld& s, int free = 0) {
    MergeController* board = s.world->Board();
    // The slot count bounds the loop, so an add that places nothing cannot make it run forever.
    for (int i = 0; i < board->GetMaxSlot(); ++i) {
        if (board->GetMaxSlot() - static_cast<int>(board->listMergeAbles.size()) <= free) break;
        Forget(board->AddMergable(TypeAttack::normal, 0));
        s.Step(5);
    }
    s.Step(10);
}

TEST(GachaTest, EveryOpeningReshufflesAndTheWheelTurnsWithTicks) {
    ScreenWorld s;
    GachaPanel::instance->SetUp();
    GachaWheel* wheel = GachaPanel::instance->gachaWheel.Get();
    ASSERT_EQ(wheel->items.size(), 8u);
    std::vector<int> seen;
    // Packs level and kind into one number, so a whole wheel compares as a list of ints; level 3
    // with kind 1 becomes 7.
    for (auto& item : wheel->items) seen.push_back(item->value * 2 + static_cast<int>(item->type));
    EXPECT_TRUE(wheel->isRotating);
    const float start = wheel->wheelTrans->localRotation();
    s.Step(10);
    EXPECT_NE(wheel->wheelTrans->localRotation(), start);
    // The selection dates from before the frame's last turn, so that turn is taken off again.
    // Adding 360 before the fmod keeps the angle from going negative: rotation 3 at speed 5 gives
    // 358, segment 0.
    EXPECT_EQ(wheel->prevIndex, GachaWheel::IndexForAngle(std::fmod(
                                    wheel->wheelTrans->localRotation() - wheel->speed.z + 360, 360)));
    bool changed = false;
    // A shuffle can repeat the same order by chance, so up to five openings are tried and the
    // first difference ends the loop.
    for (int i = 0; i < 5 && !changed; ++i) {
        GachaPanel::instance->Close();
        GachaPanel::instance->SetUp();
        std::vector<int> now;
        for (auto& item : wheel->items) now.push_back(item->value * 2 + static_cast<int>(item->type));
        changed = now != seen;
    }
    EXPECT_TRUE(changed);
}

TEST(GachaTest, AClaimWithOneFreeTilePlacesExactlyOneUnitOfTheSelectedSegment) {
    ScreenWorld s;
    MergeController* board = s.world->Board();
    FillBoard(s, 1);
    ASSERT_TRUE(board->IsAnySlot());
    GachaPanel::instance->SetUp();
    ASSERT_TRUE(s.AdReady());
    const int before = UnitsOwned(*s.world);
    GachaPanel::instance->ClaimReward();
    // The ad runs across frames; the panel hiding itself marks that the claim went through.
    ASSERT_TRUE(s.Until([] { return !GachaPanel::instance->gameObject().activeSelf(); }));
    GachaWheelItem* prize = GachaPanel::instance->gachaWheel->GetCurrentValue();
    s.Step(30);
    EXPECT_EQ(UnitsOwned(*s.world), before + 1);
    // Together with the count above, this shows the unit took the last tile instead of joining the
    // waiting rewards.
    EXPECT_FALSE(board->IsAnySlot());
    // The "/ " after the number ends the match, so value 1 is not found in a line about value 12.
    EXPECT_GE(s.Log().Count(LogLevel::Error, "value " + std::to_string(prize->value) + "/ "), 1);
}

TEST(GachaTest, TheWheelTicksOnEachSegmentStepAfterTheFirst) {
    ScreenWorld s;
    Instantiate(SoundManager::MakeTemplate(SmallLibrary()));
    s.Step();
    auto* device = dynamic_cast<HeadlessAudioDevice*>(&AudioSystem::Get().Device());
    ASSERT_NE(device, nullptr);
    // A voice keeps its id over the frames it plays, so the set counts each tick once.
    std::set<VoiceId> ticks;
    auto listen = [&] {
        for (const auto& v : device->Voices())
            if (v.clip && v.clip->name() == "wheelSfx") ticks.insert(v.id);
    };
    GachaPanel::instance->SetUp();
    GachaWheel* wheel = GachaPanel::instance->gachaWheel.Get();
    s.Step();
    listen();
    int steps = 0, index = wheel->prevIndex;
    EXPECT_TRUE(ticks.empty()) << "the first selection is quiet";
    for (int i = 0; i < 120; ++i) {
        s.Step();
        listen();
        if (wheel->prevIndex != index) ++steps;
        index = wheel->prevIndex;
        // Compared every frame, so a tick that is late, missing or doubled fails at the frame
        // where it happens.
        ASSERT_EQ(static_cast<int>(ticks.size()), steps) << "frame " << i;
    }
    // Without real segment changes the loop above would pass with zero ticks and zero steps.
    EXPECT_GE(steps, 3);
}

TEST(GachaTest, AGrantIsTheUnitOfTheSelectedSegmentItsKindAndItsLevel) {
    ScreenWorld s;
    std::set<TypeAttack> kinds;
    for (int grant = 0; grant < 8 && kinds.size() < 2; ++grant) {
        SCOPED_TRACE(grant);
        ASSERT_TRUE(s.world->Board()->IsAnySlot());
        GachaPanel::instance->SetUp();
        GachaWheel* wheel = GachaPanel::instance->gachaWheel.Get();
        wheel->prevIndex = grant;  // the segment the wheel stopped on
        const GachaWheelItem* prize = wheel->GetCurrentValue();
        const TypeAttack kind = prize->type;
        const int level = prize->value;
        // A copy, because the reference taken after the grant reads the live list.
        const std::vector<MergableData> before = s.world->Save()->listMergables;
        // Called directly, which grants the prize without going through the ad.
        GachaPanel::instance->OnClaimReward();
        s.Step(30);
        const std::vector<MergableData>& after = s.world->Save()->listMergables;
        ASSERT_EQ(after.size(), before.size() + 1);
        for (const MergableData& m : after) {
            // Earlier units stay on their tiles, so the entry whose tile was not in the copy is
            // the new one.
            const bool old = std::any_of(before.begin(), before.end(),
                                         [&m](const MergableData& b) { return b.row == m.row && b.col == m.col; });
            if (old) continue;
            EXPECT_EQ(m.type, kind);
            EXPECT_EQ(m.value, level);
        }
        kinds.insert(kind);
    }
    EXPECT_EQ(kinds.size(), 2u) << "both kinds were granted";
}

TEST(GachaTest, AFullBoardAtThePressShowsNoAd) {
    ScreenWorld s;
    FillBoard(s);
    GachaPanel::instance->SetUp();
    // With an ad ready, the full board is the only thing left to stop the claim.
    ASSERT_TRUE(s.AdReady());
    GachaPanel::instance->ClaimReward();
    s.Step(60);
    EXPECT_EQ(s.Log().Count(LogLevel::Error, "Not enough space"), 1);
    EXPECT_TRUE(GachaPanel::instance->gameObject().activeSelf());
}

TEST(GachaTest, ABoardThatFillsDuringTheAdKeepsThePrizeAmongTheWaitingRewards) {
    ScreenWorld s;
    GachaPanel::instance->SetUp();
    // The press found a free tile; the board fills while the ad plays, then the ad pays.
    ASSERT_TRUE(s.world->Board()->IsAnySlot());
    FillBoard(s);
    const int before = UnitsOwned(*s.world);
    const size_t waiting = s.world->Save()->storeRewards.size();
    GachaPanel::instance->OnClaimReward();
    s.Step(30);
    EXPECT_FALSE(GachaPanel::instance->gameObject().activeSelf());
    EXPECT_EQ(UnitsOwned(*s.world), before + 1);
    // The total alone would not tell where the prize went; one more waiting entry does.
    EXPECT_EQ(s.world->Save()->storeRewards.size(), waiting + 1);
    // Starting again reads the save back, so the waiting prize must have been written, not just
    // held in memory.
    s.Relaunch();
    EXPECT_EQ(UnitsOwned(*s.world), before + 1);
}

}  // namespace
}  // namespace fg::test
