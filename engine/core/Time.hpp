#pragma once
// Frame time as the game sees it. Values are those of the frame being run; inside FixedUpdate,
// deltaTime() is the fixed step. All reads are main-thread only.
namespace fg {

class Time {
public:
    /// Scaled seconds of this frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    /// Unscaled seconds of this frame.
    static float unscaledDeltaTime();
    /// Scaled seconds since start.
    static double time();
    static double unscaledTime();
    /// Seconds of the real clock since the engine started (the manual clock when headless).
    static double realtimeSinceStartup();
    static long long frameCount();
    static float timeScale();
    /// 0 pauses game time: game-time delays and fixed steps stop; real-time waits go on.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Longest frame the game time advances by (a hitch does not make the game jump).
    static float maximumDeltaTime();
    static int targetFrameRate();
    /// Frame cap of the desktop loop; -1 for none (vsync only).
    static void SetTargetFrameRate(int fps);
    /// True while the engine runs fixed steps.
    static bool inFixedTimeStep();
};

}  // namespace fg
