/*
 * Checks how skeleton clips play on tracks, which notices they raise and in what order, and how
 * the JSON table of skeletons is parsed. The fixture builds a unit from hand-made data; a test
 * starts a clip with SetAnimation, connects handlers to the returned entry and steps frames. The
 * handlers append to one shared list of strings, so comparing that list checks order, count and
 * absence together. Connecting after the call works only because SetAnimation itself raises
 * nothing. The table tests need no engine and read log messages through a LogCapture instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonGraphic.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/engine/render/GfxFixture.hpp"

using namespace fg;

namespace {

// Builds new data on each call, so no two units share it. Each event gives its name, its integer
// and its time in the clip. With 1/8 s of clip per frame, Attack raises its event on the first
// frame and ends on the second.
std::shared_ptr<SkeletonData> TestSkeleton() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "test";
    // Lengths are in 1/8 s so the frames below (1/32 s at time scale 4) land exactly.
    d->clips.push_back({"Attack", 0.25f, false, SkeletonMotion::Lunge, {{"attack_event", 1, 0.125f}}});
    d->clips.push_back({"Loop", 0.25f, true, SkeletonMotion::Bob, {{"tick", 7, 0.125f}}});
    d->clips.push_back({"Idle", 1.0f, true, SkeletonMotion::Bob, {}});
    d->skins.push_back({"ally", "", Color::White()});
    d->skins.push_back({"enemy", "", Color{1, 0.5f, 0.5f, 1}});
    return d;
}

class SkeletonTest : public test::GfxTest {
protected:
    SkeletonTest() : GfxTest(1.0 / 32.0) {}
    void SetUp() override {
        GfxTest::SetUp();
        unit = GameObject::Create("unit");
        sprite = unit->AddComponent<SpriteRenderer>();
        skel = unit->AddComponent<SkeletonAnimation>();
        skel->skeletonData = TestSkeleton();
        // Runs after the data is assigned. The skin tests below likewise call it again after
        // SetSkin, before they look at the result.
        skel->Initialize(true);
        skel->timeScale = 4;  // 1/8 s of clip per frame
    }
    // Records every notice of `e` as "tag:what".
    void Record(const std::shared_ptr<TrackEntry>& e, const std::string& tag) {
        // The tag is captured by value because the handler outlives this call; `this` is enough
        // for the list, which lives as long as the fixture.
        e->Event.ConnectForever([this, tag](TrackEntry&, const SkeletonEvent& ev) {
            notices.push_back(tag + ":" + ev.name + ":" + std::to_string(ev.intValue));
        });
        e->Complete.ConnectForever([this, tag](TrackEntry&) { notices.push_back(tag + ":complete"); });
        e->End.ConnectForever([this, tag](TrackEntry&) { notices.push_back(tag + ":end"); });
    }
    GameObject* unit = nullptr;
    SpriteRenderer* sprite = nullptr;
    SkeletonAnimation* skel = nullptr;
    std::vector<std::string> notices;
};

TEST_F(SkeletonTest, EventComesBeforeCompleteAndNothingIsRaisedInsideSetAnimation) {
    h.Step();
    // The returned entry is held in a shared pointer, so the test can still query it after another
    // clip has taken the track.
    auto attack = skel->state().SetAnimation(0, "Attack", false);
    Record(attack, "a");
    EXPECT_FLOAT_EQ(attack->Animation().Duration(), 0.25f);
    EXPECT_TRUE(notices.empty());
    h.Step();  // 0.125 s: the hit
    EXPECT_EQ(notices, (std::vector<std::string>{"a:attack_event:1"}));
    h.Step();  // 0.25 s: the end
    // Three more frames past the end show that a clip that does not loop completes once, and that
    // finishing alone does not raise End.
    h.Step(3);
    EXPECT_EQ(notices, (std::vector<std::string>{"a:attack_event:1", "a:complete"}));

    notices.clear();
    skel->timeScale = 8;  // one update crosses both the event and the end
    auto again = skel->state().SetAnimation(0, "Attack", false);
    Record(again, "b");
    // The finished "a" entry was still on the track, so replacing it owes an End. That notice
    // waits for the next update, where it comes before anything the new entry raises.
    EXPECT_EQ(notices, (std::vector<std::string>{})) << "replacing raised nothing inside the call";
    h.Step(2);
    EXPECT_EQ(notices, (std::vector<std::string>{"a:end", "b:attack_event:1", "b:complete"}));
}

TEST_F(SkeletonTest, ReplacedEntryEndsOnceAndSaysNothingMore) {
    h.Step();
    auto loop = skel->state().SetAnimation(0, "Loop", true);
    Record(loop, "loop");
    h.Step(4);  // 0.5 s: two loops
    // Ticks fall at 0.125 s and 0.375 s, completes at 0.25 s and 0.5 s: a looping clip repeats
    // both its events and its Complete on each pass.
    EXPECT_EQ(notices, (std::vector<std::string>{"loop:tick:7", "loop:complete", "loop:tick:7", "loop:complete"}));

    notices.clear();
    auto idle = skel->state().SetAnimation(0, "Idle", true);
    Record(idle, "idle");
    // 12 frames are 1.5 s of clip, which crosses the end of the 1 s Idle once, hence a single
    // complete.
    h.Step(12);
    EXPECT_EQ(notices, (std::vector<std::string>{"loop:end", "idle:complete"}));
    EXPECT_TRUE(loop->IsEnded());
    EXPECT_EQ(loop->End.Count(), 0u) << "handlers are dropped after End";
}

TEST_F(SkeletonTest, HandlerThatReplacesTheClipCutsOffTheRestOfItsUpdate) {
    // 0.25 s of clip per update, so the event and the end of Attack fall in the same update and
    // the handler runs between them.
    skel->timeScale = 8;
    h.Step();
    auto attack = skel->state().SetAnimation(0, "Attack", false);
    Record(attack, "a");
    // Connected after Record's handler, so the event is already in the list when the replacement
    // happens. Idle then runs at most 0.5 s of its 1 s, too short to add a complete of its own.
    attack->Event.ConnectForever([this](TrackEntry&, const SkeletonEvent&) {
        Record(skel->state().SetAnimation(0, "Idle", true), "idle");
    });
    h.Step(2);
    EXPECT_EQ(notices, (std::vector<std::string>{"a:attack_event:1", "a:end"})) << "no Complete after the replacement";
}

TEST_F(SkeletonTest, HandlerMayDeactivateItsOwnObject) {
    h.Step();
    auto die = skel->state().SetAnimation(0, "Attack", false);
    Record(die, "die");
    die->Complete.ConnectForever([this](TrackEntry&) { unit->SetActive(false); });
    // A second track's notice in the same update must not reach a hidden unit.
    Record(skel->state().SetAnimation(1, "Loop", true), "other");
    h.Step(3);
    EXPECT_EQ(notices, (std::vector<std::string>{"die:attack_event:1", "other:tick:7", "die:complete"}));
    EXPECT_FALSE(unit->activeSelf());

    // Replaced while hidden (a team's Victory on its dead), then set up again from the pool:
    // re-initialising drops the old entries without a word.
    skel->state().SetAnimation(0, "Idle", true);
    // Cleared after the hidden replacement, so any End still owed to an old entry would show up in
    // the checks below.
    notices.clear();
    skel->SetSkin("enemy");
    skel->Initialize(true);
    unit->SetActive(true);
    h.Step(3);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(skel->skin(), "enemy");
    // Initialize also empties the track: even the Idle set while hidden is gone.
    EXPECT_EQ(skel->state().GetCurrent(0), nullptr);
}

// An attack waits its clip's duration in game time; the clip's hit and end must come first,
// however the attacking component and the skeleton are ordered.
struct Attacker : Component {
    SkeletonAnimation* skel = nullptr;
    std::vector<std::string>* log = nullptr;
    bool go = false;
    // `go` works as a one-time request: the test sets it between frames and the next Update
    // consumes it, so exactly one attack starts, from inside the component's own update.
    void Update() override {
        if (!go) return;
        go = false;
        auto e = skel->state().SetAnimation(0, "Attack", false);
        e->Event.ConnectForever([this](TrackEntry&, const SkeletonEvent&) { log->push_back("hit"); });
        e->Complete.ConnectForever([this](TrackEntry&) { log->push_back("complete"); });
        StartRoutine(Wait(e->Animation().Duration(), log));
    }
    // Takes the log pointer and not the component, so the routine touches nothing but the list
    // when it resumes.
    static Task<void> Wait(float seconds, std::vector<std::string>* log) {
        co_await Delay(seconds);
        log->push_back("waited");
    }
};

TEST_F(SkeletonTest, ClipAndGameTimeWaitOfItsDurationEndOnTheSameFrame) {
    // The attacker is added before the skeleton in one round and after it in the other, which
    // changes their order on the object. The expected list is the same for both.
    for (bool attackerFirst : {true, false}) {
        notices.clear();
        GameObject* u = GameObject::Create("u");
        Attacker* attacker = attackerFirst ? u->AddComponent<Attacker>() : nullptr;
        u->AddComponent<SpriteRenderer>();
        auto* s = u->AddComponent<SkeletonAnimation>();
        s->skeletonData = TestSkeleton();
        if (!attacker) attacker = u->AddComponent<Attacker>();
        attacker->skel = s;
        attacker->log = &notices;
        h.Step();
        // Set only after a first Step, so the skeleton has been through one frame before the
        // attacker asks it for its state.
        attacker->go = true;
        std::vector<std::string> seen;  // each notice with the frame it came in
        for (int i = 0; i < 12; ++i) {
            size_t before = notices.size();
            h.Step();
            for (size_t k = before; k < notices.size(); ++k) seen.push_back(notices[k] + "@" + std::to_string(i));
        }
        // The attack starts during step 0 and its time counts from step 1. At 1/32 s per frame,
        // 0.125 s is reached at step 4 and 0.25 s at step 8. There "complete" must come before
        // "waited", so code resuming from the wait finds the clip finished.
        EXPECT_EQ(seen, (std::vector<std::string>{"hit@4", "complete@8", "waited@8"})) << attackerFirst;
        GameObject::Destroy(u);
        h.Step();
    }
}

TEST_F(SkeletonTest, SkinTintsTheFigureAndPoseFollowsTheClip) {
    skel->SetSkin("enemy");
    skel->Initialize(true);
    EXPECT_FLOAT_EQ(sprite->pose.tint.g, 0.5f);
    h.Step();
    skel->state().SetAnimation(0, "Attack", false);
    h.Step();  // at the hit: the lunge is at its furthest
    // One frame is 0.125 s, the middle of the 0.25 s clip.
    EXPECT_GT(sprite->pose.offset.x, 0.2f);
    h.Step(3);  // the clip is over: back in place
    EXPECT_NEAR(sprite->pose.offset.x, 0, 1e-4);

    skel->SetSkin("purple");
    skel->Initialize(true);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no skin 'purple'"), 1);
    // An unknown skin is not kept as the current name; the skeleton falls back to having none.
    EXPECT_EQ(skel->skin(), "");
}

TEST_F(SkeletonTest, UnknownClipIsLoggedAndCompletesAtOnce) {
    h.Step();
    auto e = skel->state().SetAnimation(0, "Fly", false);
    // An unknown clip still gives a real entry, with a zero duration. Code that waits for Complete
    // is therefore released on a later update instead of hanging or having to test for null.
    ASSERT_NE(e, nullptr);
    Record(e, "fly");
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no animation 'Fly'"), 1);
    EXPECT_FLOAT_EQ(e->Animation().Duration(), 0.0f);
    h.Step(2);
    EXPECT_EQ(notices, (std::vector<std::string>{"fly:complete"}));
}

TEST_F(SkeletonTest, UISkeletonSwapsDataAndDances) {
    GameObject* canvas = MakeCanvas();
    GameObject* fig = MakeNode("figure", canvas, {540, 960}, {300, 300});
    auto* graphic = fig->AddComponent<SkeletonGraphic>();
    // Copies the loaded data, so changing its sprite name below leaves the loaded object as it
    // was.
    auto data = std::make_shared<SkeletonData>(*SkeletonData::Load("melee"));
    data->sprite = "unit_5";
    // Registers an image under the new name before Initialize, which has to find the sprite by
    // that name.
    SpriteRegistry::Register("unit_5", Image(8, 8));
    graphic->skeletonData = data;
    graphic->SetSkin("ally");
    graphic->Initialize(true);
    EXPECT_EQ(fig->GetComponent<UIImage>()->sprite()->name, "unit_5");
    auto e = graphic->state().SetAnimation(0, "Dance_02", true);
    EXPECT_TRUE(e->Loop());
    h.Step(10);
    EXPECT_NE(fig->GetComponent<UIImage>()->pose, FigurePose{}) << "the figure moves";
}

// The shipped table carries every clip the battle and the screens ask for.
TEST(SkeletonTableTest, ShippedSkeletonsHaveTheContractClips) {
    // Installed before parsing, so messages from the parser itself are counted.
    LogCapture cap;
    auto table = Assets::ReadText("anim/skeletons.json");
    ASSERT_TRUE(table.has_value());
    auto skeletons = SkeletonData::ParseTable(*table);
    ASSERT_EQ(skeletons.size(), 2u);
    EXPECT_EQ(cap.Count(LogLevel::Error, ""), 0);
    EXPECT_EQ(cap.Count(LogLevel::Warning, ""), 0);
    for (const auto& s : skeletons) {
        EXPECT_NE(s->FindSkin("ally"), nullptr) << s->name;
        EXPECT_NE(s->FindSkin("enemy"), nullptr) << s->name;
        for (const char* name : {"Idle", "Move", "Victory", "Dance_01", "Dance_02"}) {
            const SkeletonClip* c = s->FindClip(name);
            ASSERT_NE(c, nullptr) << s->name << " " << name;
            EXPECT_TRUE(c->loop) << s->name << " " << name;
        }
        ASSERT_NE(s->FindClip("Die"), nullptr) << s->name;
        EXPECT_FALSE(s->FindClip("Die")->loop);
        for (const char* name : {"Attack_01", "Attack_02"}) {
            const SkeletonClip* c = s->FindClip(name);
            ASSERT_NE(c, nullptr) << s->name << " " << name;
            ASSERT_FALSE(c->events.empty()) << s->name << " " << name;
            for (const SkeletonEvent& e : c->events) {
                EXPECT_EQ(e.name, "attack_event");
                EXPECT_GE(e.intValue, 1) << "hit indexes are 1-based";
                EXPECT_GT(e.time, 0.0f);
                // An event at or beyond the duration would let Complete arrive with or before the
                // hit.
                EXPECT_LT(e.time, c->duration) << "the hit lands before the attack ends";
            }
        }
    }
}

TEST(SkeletonTableTest, BadEntriesAreLoggedAndSkipped) {
    LogCapture cap;
    // Each bad entry is dropped at its own level: "Bad" loses only that clip, the event without a
    // name only that event, "noclips" the whole skeleton. An unknown motion costs just a warning
    // and the clip stays. The event at 2 s is pulled back to the clip's 0.5 s.
    auto skeletons = SkeletonData::ParseTable(R"({
        "ok": { "clips": { "Idle": { "duration": 1, "loop": true, "motion": "bob" },
                           "Bad": { "duration": -1 },
                           "Odd": { "duration": 0.5, "motion": "moonwalk",
                                    "events": [ { "name": "attack_event", "time": 2, "int": 1 }, { "time": 0.1 } ] } } },
        "noclips": { "skins": {} }
    })");
    ASSERT_EQ(skeletons.size(), 1u);
    EXPECT_NE(skeletons[0]->FindClip("Idle"), nullptr);
    EXPECT_EQ(skeletons[0]->FindClip("Bad"), nullptr);
    const SkeletonClip* odd = skeletons[0]->FindClip("Odd");
    ASSERT_NE(odd, nullptr);
    ASSERT_EQ(odd->events.size(), 1u);
    EXPECT_FLOAT_EQ(odd->events[0].time, 0.5f) << "moved inside the clip";
    EXPECT_EQ(cap.Count(LogLevel::Error, "duration -1"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "no \"clips\""), 1);
    EXPECT_EQ(cap.Count(LogLevel::Warning, "moonwalk"), 1);
    EXPECT_TRUE(SkeletonData::ParseTable("not json").empty());
    EXPECT_EQ(cap.Count(LogLevel::Error, "not a JSON object"), 1);
}

}  // namespace
