#pragma once
// How long the process has run, counted from the moment the kernel started it (before the
// shared libraries were loaded), and the one line that says when the first frame was shown.
// Start-up time is what a player waits through, so it is measured from exec, not from main().

namespace fg {

class StartupClock {
public:
    /// Milliseconds since the process started. The kernel keeps the start in clock ticks
    /// (10 ms here), so the figure may be up to one tick long. Any thread.
    static double SinceProcessStartMs();
    /// Logs "first frame presented N ms after the process started" (info level) the first time
    /// it is called in the process; later calls do nothing. `where` names the backend. Main thread.
    static void FirstFramePresented(const char* where);
    /// Whether FirstFramePresented has logged already.
    static bool FirstFrameSeen();
};

}  // namespace fg
