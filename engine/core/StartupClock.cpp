#include "engine/core/StartupClock.hpp"

#include <time.h>

#include "engine/core/Log.hpp"

namespace fg {
namespace {

bool firstFrameSeen = false;

double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The kernel keeps only the fork's start (/proc/self/stat), which exec leaves alone: a shell
// script that ends in `exec game` would count its own run too. The first code of the game
// itself runs right after exec, once the dynamic loader has mapped and linked the libraries, so
// its moment is the start. The loader's few milliseconds before it (about 5 ms here) are not
// counted; the fork's start, read in the kernel's 10 ms ticks, was no closer.
double execSeconds = -1;
__attribute__((constructor(101))) void NoteExec() { execSeconds = BootSeconds(); }

}  // namespace

double StartupClock::SinceProcessStartMs() {
    if (execSeconds < 0) execSeconds = BootSeconds();  // not run as a program: counts from first use
    return (BootSeconds() - execSeconds) * 1000.0;
}

void StartupClock::FirstFramePresented(const char* where) {
    if (firstFrameSeen) return;
    firstFrameSeen = true;
    Log::Infof("{}: first frame presented {:.0f} ms after the process started", where, SinceProcessStartMs());
}

bool StartupClock::FirstFrameSeen() { return firstFrameSeen; }

}  // namespace fg
