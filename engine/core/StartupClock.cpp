#include "engine/core/StartupClock.hpp"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/core/Log.hpp"

namespace fg {
namespace {

bool firstFrameSeen = false;

// Field 22 of /proc/self/stat: the start time in clock ticks after boot. The command name (field
// 2) may hold spaces and parentheses, so fields are counted from its closing parenthesis.
bool ProcessStartTicks(double& ticks) {
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return false;
    char buf[1024];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    const char* p = std::strrchr(buf, ')');
    if (!p) return false;
    int field = 2;
    for (; *p && field < 22; ++p)
        if (*p == ' ') ++field;
    if (field != 22) return false;
    ticks = std::strtod(p, nullptr);
    return true;
}

}  // namespace

double StartupClock::SinceProcessStartMs() {
    static const double startSeconds = [] {
        double ticks = 0;
        const long hz = sysconf(_SC_CLK_TCK);
        return ProcessStartTicks(ticks) && hz > 0 ? ticks / static_cast<double>(hz) : -1.0;
    }();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return startSeconds < 0 ? 0.0 : (nowSeconds - startSeconds) * 1000.0;
}

void StartupClock::FirstFramePresented(const char* where) {
    if (firstFrameSeen) return;
    firstFrameSeen = true;
    Log::Infof("{}: first frame presented {:.0f} ms after the process started", where, SinceProcessStartMs());
}

bool StartupClock::FirstFrameSeen() { return firstFrameSeen; }

}  // namespace fg
