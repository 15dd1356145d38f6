#pragma once
// No window, no device: a manual clock that advances by a fixed frame time at every frame, so a
// run of N frames always sees the same game. Tests may also jump the clock to fake a hitch.
#include "engine/core/Engine.hpp"

namespace fg {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(double frameSeconds = 1.0 / 60.0) : frame(frameSeconds) {}

    /// Each call is one frame: the clock moves by the frame time (plus any pending jump).
    double Now() override {
        if (started) clock += frame + pendingJump;
        started = true;
        pendingJump = 0;
        return clock;
    }
    bool IsHeadless() const override { return true; }

    void SetFrameSeconds(double s) { frame = s; }
    double FrameSeconds() const { return frame; }
    /// Adds `seconds` to the next frame's real delta (a long frame).
    void Jump(double seconds) { pendingJump += seconds; }
    double Clock() const { return clock; }

private:
    double frame;
    double clock = 0;
    double pendingJump = 0;
    bool started = false;
};

}  // namespace fg
