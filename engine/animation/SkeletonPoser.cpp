/*
 * Computes a figure's pose from a clip's motion and a time, keeping no state between calls. Time
 * becomes a fraction p from 0 to 1, and each motion shapes offset, scale, rotation or tint from p.
 */
#include "engine/animation/SkeletonPoser.hpp"

#include <algorithm>
#include <cmath>

namespace fg {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kPi = 3.14159265f;

// Eases from 0 at `a` to 1 at `b`: Smooth(0.3, 0.5, 0.4) is 0.5. An empty range becomes a hard
// step instead of a division by zero.
float Smooth(float a, float b, float x) {
    if (b <= a) return x >= b ? 1.0f : 0.0f;
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

FigurePose SkeletonPoser::Evaluate(const SkeletonClip& clip, float time) {
    FigurePose pose;
    // A clip without length counts as finished.
    float p = clip.duration > 0 ? std::clamp(time / clip.duration, 0.0f, 1.0f) : 1.0f;
    // Back at about zero when p reaches 1, so motions built on it loop without a jump.
    float wave = std::sin(kTau * p);
    switch (clip.motion) {
        case SkeletonMotion::None:
            break;
        case SkeletonMotion::Bob:
            pose.offset.y = 0.02f * wave;
            pose.scale = {1 - 0.015f * wave, 1 + 0.03f * wave};
            break;
        case SkeletonMotion::Walk: {
            float step = std::fabs(wave);  // two steps per loop
            pose.offset.y = 0.08f * step;
            pose.rotation = 5.0f * wave;
            pose.scale = {1 + 0.03f * (1 - step), 1 - 0.05f * (1 - step)};
            break;
        }
        case SkeletonMotion::Lunge: {
            // Wind up, strike at the first event (the hit), recover by the end.
            float hit = clip.events.empty() || clip.duration <= 0 ? 0.5f : clip.events.front().time / clip.duration;
            // Keeps `windEnd` above zero for the division below and leaves time to recover after
            // the hit. With the event at 0.3 s of 0.6 s, `hit` is 0.5 and `windEnd` 0.3: x is
            // -0.08 at p = 0.15 and peaks at 0.3 at p = 0.5.
            hit = std::clamp(hit, 0.05f, 0.95f);
            float windEnd = hit * 0.6f;
            float back = p < windEnd ? std::sin(kPi * p / windEnd) : 0.0f;
            float forward = p < hit ? Smooth(windEnd, hit, p) : 1.0f - Smooth(hit, 1.0f, p);
            pose.offset.x = 0.3f * forward - 0.08f * back;
            pose.rotation = -12.0f * forward + 6.0f * back;
            pose.scale = {1 + 0.1f * forward, 1 - 0.06f * forward};
            break;
        }
        case SkeletonMotion::Fall: {
            // Toppling fills the first half and fading the second, so a finished clip holds at
            // alpha 0.
            float down = Smooth(0.0f, 0.5f, p);
            pose.rotation = 80.0f * down;
            pose.offset = {-0.2f * down, -0.3f * down};
            pose.tint.a = 1.0f - Smooth(0.5f, 1.0f, p);
            break;
        }
        case SkeletonMotion::Cheer: {
            float jump = std::fabs(wave);  // two jumps per loop
            // The fourth power limits the squash to moments near the ground: at half height it is
            // only 0.0625.
            float land = std::pow(1 - jump, 4.0f);
            pose.offset.y = 0.25f * jump;
            pose.scale = {1 + 0.08f * land, 1 - 0.12f * land};
            pose.rotation = 6.0f * std::sin(kTau * 2 * p);
            break;
        }
        case SkeletonMotion::Dance:
            pose.rotation = 12.0f * wave;
            pose.offset = {0.08f * wave, 0.06f * std::fabs(std::sin(2 * kTau * p))};
            break;
        case SkeletonMotion::DanceSpin:
            // The cosine turns negative in mid-loop, reaching -1 at p = 0.5, which mirrors the
            // figure and reads as a turn.
            pose.scale = {std::cos(kTau * p), 1 - 0.05f * std::fabs(std::sin(2 * kTau * p))};
            pose.offset.y = 0.12f * std::fabs(std::sin(2 * kTau * p));
            break;
    }
    return pose;
}

}  // namespace fg
