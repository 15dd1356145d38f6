#pragma once
// A headless engine for one test: build objects, step frames on the manual clock, script the
// pointer, read the captured log.
#include <memory>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

namespace fg::test {

class EngineHarness {
public:
    explicit EngineHarness(double frameSeconds = 1.0 / 60.0, uint64_t seed = 1234) {
        auto p = std::make_unique<HeadlessPlatform>(frameSeconds);
        platform = p.get();
        Random::InitState(seed);
        engine = std::make_unique<Engine>(std::move(p));
    }
    ~EngineHarness() { engine.reset(); }

    /// Runs `n` frames.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    /// Runs frames until `seconds` of the manual clock have passed (rounded up to whole frames).
    void StepSeconds(double seconds) {
        int n = static_cast<int>(seconds / platform->FrameSeconds() + 0.999999);
        Step(n);
    }
    /// Steps until `cond` holds or `maxFrames` ran; returns whether it held.
    template <class F>
    bool StepUntil(F&& cond, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            engine->Step();
        }
        return cond();
    }

    void PointerDown(Vec2 p) { Input::Push({PointerEvent::Type::Down, p}); }
    void PointerMove(Vec2 p) { Input::Push({PointerEvent::Type::Move, p}); }
    void PointerUp(Vec2 p) { Input::Push({PointerEvent::Type::Up, p}); }
    /// Down at `from`, one frame; moves in `steps` frames to `to`; up, one frame.
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        PointerDown(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        PointerUp(to);
        Step();
    }

    Engine& Get() { return *engine; }
    HeadlessPlatform& Platform() { return *platform; }
    LogCapture log;

private:
    HeadlessPlatform* platform = nullptr;
    std::unique_ptr<Engine> engine;
};

}  // namespace fg::test
