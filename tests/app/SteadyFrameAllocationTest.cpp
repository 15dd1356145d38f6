// The game at a window, once it has loaded: a steady frame of the home screen, labels and all,
// drawn by SDL's software renderer, makes no heap allocation of ours (the counting allocator
// sees our operator new; SDL's and the system's own malloc calls are not counted).
#include <gtest/gtest.h>

// GCC inlines the counting replacements into this file's own new and delete and then takes the
// malloc/free pair inside them for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "tests/testkit/CountingAllocator.hpp"
#pragma GCC diagnostic pop

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"
#include "tests/testkit/TempDir.hpp"
#include "tests/testkit/WindowGame.hpp"

namespace fg {
namespace {

size_t TextCommands(const RenderList& list) {
    size_t n = 0;
    for (const DrawCommand& c : list.Commands()) n += c.kind == DrawCommand::Kind::Text;
    return n;
}

TEST(SteadyFrameAllocationTest, HomeScreenAtTheWindowSizeDrawsWithoutHeapAllocation) {
    test::TempDir dir;
    {
        test::WindowGame game(dir.Path());
        ASSERT_TRUE(game.Ready());
        // Every ad fills at the first try, so the ad stand-in has no misses to retry and goes
        // quiet once its formats are loaded.
        auto* ads = dynamic_cast<SimulatedMediationSdk*>(MediationSdk::Current());
        ASSERT_NE(ads, nullptr);
        ads->settings().fillRate = 1;
        ASSERT_TRUE(game.StepToHome()) << "the home scene did not load";
        Engine& engine = game.Get();

        const RenderSystem* rs = RenderSystem::current();
        ASSERT_NE(rs, nullptr);
        EXPECT_GT(TextCommands(rs->List()), 0u) << "the home screen shows labels";

        long probe = test::Allocations();
        ::operator delete(::operator new(16));
        ASSERT_GT(test::Allocations(), probe) << "the counting allocator is not in use";

        // The service stand-ins work now and then (an ad load asked for, answered, retried after
        // a miss): such a frame logs what arrived, asks for a load or changes the routines waiting
        // on the clock, and is not a steady one. Every other frame must not allocate.
        auto loadRequests = [ads] {
            int n = 0;
            for (MaxAdFormat f : {MaxAdFormat::Interstitial, MaxAdFormat::Rewarded, MaxAdFormat::AppOpen,
                                  MaxAdFormat::Banner})
                n += ads->LoadRequestCount(f);
            return n;
        };
        LogCapture log;
        constexpr int kFrames = 300;
        int steadyFrames = 0;
        long allocatedInSteadyFrames = 0;
        std::string eventFrames;
        for (int i = 0; i < kFrames; ++i) {
            const size_t linesBefore = log.Lines().size();
            const size_t waitsBefore = engine.PendingWaitCount();
            const int loadsBefore = loadRequests();
            const long before = test::Allocations();
            engine.Step();
            const long n = test::Allocations() - before;
            if (log.Lines().size() != linesBefore) {
                eventFrames += log.Lines().back().text + "\n";
            } else if (engine.PendingWaitCount() != waitsBefore) {
                eventFrames += "frame " + std::to_string(i) + ": the waits changed\n";
            } else if (loadRequests() != loadsBefore) {
                eventFrames += "frame " + std::to_string(i) + ": an ad load was asked for\n";
            } else {
                ++steadyFrames;
                allocatedInSteadyFrames += n;
                if (n > 0) eventFrames += "frame " + std::to_string(i) + " allocated " + std::to_string(n) + "\n";
            }
        }
        EXPECT_GE(steadyFrames, kFrames * 9 / 10) << "frames with events:\n" << eventFrames;
        EXPECT_EQ(allocatedInSteadyFrames, 0) << "heap allocations in " << steadyFrames << " steady frames:\n"
                                               << eventFrames;
    }
}

}  // namespace
}  // namespace fg
