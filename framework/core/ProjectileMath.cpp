/*
 * Solves drag-free shots under constant gravity in a vertical plane, with angles in radians and
 * arcs starting at the origin. The angle, speed and flight-time solvers are closed formulas
 * independent of one another, while the two arc functions each choose a horizontal spacing and
 * hand it to one shared sampler. No state is kept between calls. Unsolvable input comes back as
 * false, zero or an empty list, so callers must check for that.
 */
#include "framework/core/ProjectileMath.hpp"

#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"framework"};
}  // namespace
namespace {

// Points at x = step * i for i = 0..iterations, on the arc of the given speed and angle.
std::vector<Vec2> ArcPoints(const char* caller, int iterations, float speed, float step, float gravity,
                            float angle) {
    std::vector<Vec2> points;
    FG_FAIL_IF_RETURN(iterations < 0, points, "ProjectileMath.{}: iterations {} must not be negative", caller,
                      iterations);
    float vx = speed * std::cos(angle);
    float vy = speed * std::sin(angle);
    FG_FAIL_IF_RETURN(std::fabs(vx) <= 1e-5f, points,
                      "ProjectileMath.{}: a shot with no horizontal speed has no arc", caller);
    points.reserve(static_cast<size_t>(iterations) + 1);
    for (int i = 0; i <= iterations; ++i) {
        // Multiplied out from i rather than summed, so rounding does not build up along the arc.
        float x = step * static_cast<float>(i);
        float t = x / vx;
        points.push_back({x, vy * t - 0.5f * gravity * t * t});
    }
    return points;
}

}  // namespace

bool ProjectileMath::LaunchAngle(float speed, float distance, float yOffset, float gravity, float& angle0,
                                 float& angle1) {
    angle0 = 0;
    angle1 = 0;
    // Written as negated comparisons so that NaN is refused too.
    FG_FAIL_IF_RETURN(!(gravity > 0) || !(distance > 0), false,
                      "ProjectileMath.LaunchAngle: gravity {} and distance {} must be positive", gravity,
                      distance);
    float v2 = speed * speed;
    float v4 = v2 * v2;
    float reach = gravity * (gravity * distance * distance + 2 * yOffset * v2);
    // Beyond this the square root below would be of a negative number: no angle reaches the target
    // at this speed.
    if (reach > v4) return false;
    float root = std::sqrt(v4 - reach);
    // The steeper solution goes to angle0, the flatter to angle1; they coincide when root is 0.
    // Speed 10, distance 5, gravity 10 and yOffset 0 give root 86.6, hence about 75 and 15
    // degrees, in radians.
    angle0 = std::atan((v2 + root) / (gravity * distance));
    angle1 = std::atan((v2 - root) / (gravity * distance));
    return true;
}

float ProjectileMath::LaunchSpeed(float distance, float yOffset, float gravity, float angle) {
    FG_FAIL_IF_RETURN(!(gravity > 0) || !(distance > 0), 0,
                      "ProjectileMath.LaunchSpeed: gravity {} and distance {} must be positive", gravity,
                      distance);
    float c = std::cos(angle);
    float climb = 2 * distance * std::sin(angle) + 2 * yOffset * c;
    // cos <= 0 never moves toward the target; climb <= 0 cannot rise to it at any speed.
    if (!(c > 0) || !(climb > 0)) return 0;
    return std::sqrt(gravity) * distance * std::sqrt(1 / c) / std::sqrt(climb);
}

float ProjectileMath::TimeOfFlight(float speed, float angle, float yOffset, float gravity) {
    FG_FAIL_IF_RETURN(!(gravity > 0), 0, "ProjectileMath.TimeOfFlight: gravity {} must be positive", gravity);
    float vy = speed * std::sin(angle);
    float disc = vy * vy + 2 * gravity * yOffset;
    if (disc < 0) return 0;  // the target height is above the top of the arc
    // The larger root is the later crossing, on the way down; with vy 10, gravity 10 and yOffset 0
    // it gives 2, where the smaller would give the launch instant.
    return (vy + std::sqrt(disc)) / gravity;
}

std::vector<Vec2> ProjectileMath::ProjectileArcPoints(int iterations, float speed, float distance,
                                                      float gravity, float angle) {
    if (iterations == 0) {
        // The spacing is distance / iterations: with no steps there is no arc to space.
        FG_LOG_ERROR(
            "ProjectileMath.ProjectileArcPoints: iterations 0 leaves no steps to spread the distance over");
        return {};
    }
    float step = distance / static_cast<float>(iterations);
    return ArcPoints("ProjectileArcPoints", iterations, speed, step, gravity, angle);
}

std::vector<Vec2> ProjectileMath::NewProjectileArcPoints(int iterations, float speed, float angle,
                                                         float gravity, int power) {
    // Power sets only the spacing, not the curve: 20 gives 0.4, zero or less gives 0.01, and
    // anything above 90 stays at 1.8.
    float step = static_cast<float>(power) * 0.02f;
    if (step < 0.01f) step = 0.01f;
    if (step > 1.8f) step = 1.8f;
    return ArcPoints("NewProjectileArcPoints", iterations, speed, step, gravity, angle);
}

}  // namespace fg
