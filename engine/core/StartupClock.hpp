#pragma once
// How long the game has run, counted from its own exec (the first code of the program, before
// main() and every static constructor of ours), and the one line that says when the first frame
// was shown. Start-up time is what a player waits through, so it is measured from exec, not from
// main(); and not from the fork, which a launching script's `exec` keeps from its own start.

namespace fg {

class StartupClock {
public:
    /// Milliseconds since the program's exec. Any thread.
    static double SinceProcessStartMs();
    /// Logs "first frame presented N ms after the process started" (info level) the first time
    /// it is called in the process; later calls do nothing. `where` names the backend. Main thread.
    static void FirstFramePresented(const char* where);
    /// Whether FirstFramePresented has logged already.
    static bool FirstFrameSeen();
};

}  // namespace fg
