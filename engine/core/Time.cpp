/*
 * Forwards each call to the TimeState of the current engine, so no time value is kept here; the
 * setters bring out-of-range input into range first.
 */
#include "engine/core/Time.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace fg {
namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
double Time::time() { return T().time; }
double Time::unscaledTime() { return T().unscaledTime; }
double Time::realtimeSinceStartup() { return T().realtimeSinceStartup; }
long long Time::frameCount() { return T().frameCount; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(scale, 0.0f); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// The floor keeps the step above zero: 0 or a negative value becomes 0.0001 s.
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
int Time::targetFrameRate() { return T().targetFrameRate; }
// Zero and negative rates are all stored as -1, so setting 0 reads back as -1.
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps <= 0 ? -1 : fps; }
bool Time::inFixedTimeStep() { return T().inFixed; }

}  // namespace fg
