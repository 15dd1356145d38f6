// The rate prompt: what each answer leaves behind and that every answer goes home once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/UIButton.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "game/data/PrefInfo.hpp"
#include "game/ui/RatePanel.hpp"
#include "game/ui/ResultPanel.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

// One answer and what it must leave behind; `logLine` is the text that must be logged exactly once
// for it.
struct RateCase {
    int stars;  // 0: the close button without a choice
    bool rated;
    const char* logLine;
};

// Three and four stars stand on either side of the limit: three goes home without a rating or a
// store page, four sets the rating and opens the page.
TEST(RatePanelTest, EachAnswerGoesHomeOnceAndOnlyFourOrFiveStarsRate) {
    const RateCase cases[] = {
        {0, false, "close rate"}, {3, false, "rate"}, {4, true, "rate"}, {5, true, "rate"}};
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.stars);
        ScreenWorld s;
        std::vector<std::string> opened;
        Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
        RatePanel* rate = RatePanel::instance.Get();
        GameController* gc = s.world->Game();
        rate->SetUp();
        EXPECT_FALSE(gc->coinPanelObj->activeSelf());
        EXPECT_FALSE(rate->rateBtn->interactable);
        // Read after the prompt has opened, so the difference of one found later comes from the
        // answer alone.
        const uint32_t match = gc->matchToken;
        int setUps = 0;
        ScopedConnection counted = gc->setUpFinished.Connect([&setUps] { ++setUps; });
        // Drops what the launch and the opening logged, so the count of one below covers only the
        // answer.
        s.Log().Clear();
        if (c.stars == 0) {
            rate->CloseRate();
        } else {
            rate->SelectStar(c.stars);
            EXPECT_EQ(rate->currentRate, c.stars);
            EXPECT_TRUE(rate->rateBtn->interactable);
            // Stars fill from the left: a choice of 3 lights indices 0 to 2 and leaves 3 and 4
            // dark.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(rate->listActiveStars[i]->activeSelf(), i < c.stars);
            rate->Rate();
        }
        ASSERT_TRUE(s.Until([&] { return setUps > 0 && !rate->gameObject().activeSelf(); }));
        // The wait above ends at the first set-up; these extra frames give a second one time to
        // show in the counts.
        s.Step(30);
        EXPECT_EQ(gc->matchToken, match + 1) << "one clear";
        EXPECT_EQ(setUps, 1) << "one set-up";
        EXPECT_TRUE(gc->coinPanelObj->activeSelf());
        EXPECT_EQ(PrefInfo::IsRated(), c.rated);
        EXPECT_EQ(s.Log().Count(LogLevel::Error, c.logLine), 1);
        if (c.rated) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0],
                      "https://play.google.com/store/apps/details?id=" + Application::identifier());
        } else {
            EXPECT_TRUE(opened.empty());
        }
        // The opener refers to this round's `opened`, so it is taken out before the vector goes.
        Application::SetUrlOpener(nullptr);
    }
}

// The first click starts the close, and `isClosing` must then turn away each further answer,
// whether it comes through the pointer or by a direct call.
TEST(RatePanelTest, TapsDuringTheCloseAnimationAreIgnored) {
    ScreenWorld s;
    std::vector<std::string> opened;
    Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    RatePanel* rate = RatePanel::instance.Get();
    GameController* gc = s.world->Game();
    rate->SetUp();
    rate->SelectStar(5);
    int setUps = 0;
    ScopedConnection counted = gc->setUpFinished.Connect([&setUps] { ++setUps; });
    s.Log().Clear();
    s.world->Click(rate->rateBtn.Get());
    ASSERT_TRUE(rate->isClosing);
    ASSERT_TRUE(rate->gameObject().activeSelf()) << "the close clip is playing";
    // The prompt is fading out, and its buttons still take the pointer: a second tap on rate
    // and one on close land while it closes.
    s.world->Click(rate->rateBtn.Get());
    rate->CloseRate();
    rate->Rate();
    EXPECT_TRUE(rate->gameObject().activeSelf());
    // A scale below 1 shows that the close clip is already moving, and that the extra answers
    // neither restarted nor skipped it.
    EXPECT_LT(rate->transform().localScale().x, 1.0f);
    ASSERT_TRUE(s.Until([&] { return setUps > 0 && !rate->gameObject().activeSelf(); }));
    s.Step(30);
    EXPECT_EQ(setUps, 1) << "home once";
    EXPECT_EQ(opened.size(), 1u) << "the store page once";
    EXPECT_EQ(s.Log().Count(LogLevel::Error, "rate"), 1);
    EXPECT_EQ(s.Log().Count(LogLevel::Error, "close rate"), 0);
    // Shown again, it opens at full size and opacity.
    rate->SetUp();
    s.Step();
    EXPECT_FLOAT_EQ(rate->transform().localScale().x, 1.0f);
    // The flag must be cleared on reopening, or the prompt would ignore its answers from then on.
    EXPECT_FALSE(rate->isClosing);
    Application::SetUrlOpener(nullptr);
}

// The rows change one condition at a time: a win while unrated prompts, the same win once rated
// does not, and neither does a loss.
TEST(RatePanelTest, OnlyAWinAtAListedLevelOpensThePromptOnTheWayHomeUntilRated) {
    struct Case {
        bool win, rated, prompt;
    };
    for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "win " << c.win << ", rated " << c.rated);
        ScreenWorld s;
        if (c.rated) PrefInfo::SetRated();
        // The list names the level just won, which is one below currentLevel after a win: 4 - 1 =
        // 3.
        FirebaseRemoteConfig::showRateLevels = {3};
        GameController* gc = s.world->Game();
        gc->currentLevel = 4;  // level 3 was just won, or level 4 lost after it
        ResultPanel::instance->SetUp(c.win);
        ResultPanel::instance->ToHome();
        s.Step(20);  // the result's close animation, then the prompt
        EXPECT_EQ(RatePanel::instance->gameObject().activeSelf(), c.prompt);
    }
}

TEST(RatePanelTest, RateWithoutAStarDoesNothing) {
    ScreenWorld s;
    RatePanel* rate = RatePanel::instance.Get();
    rate->SetUp();
    // The direct call goes past the disabled button, so Rate itself has to refuse when no star is
    // chosen. The prompt stays open for a real answer.
    rate->Rate();
    s.Step(10);
    EXPECT_TRUE(rate->gameObject().activeSelf());
    EXPECT_FALSE(PrefInfo::IsRated());
}

}  // namespace
}  // namespace fg::test
