#pragma once
// The executable's command line: what each flag means, and a plain answer for any usage error.
// A usage error names the flag and says in words what it wants; the caller prints it and exits 2,
// as command-line tools do.
#include <cstdint>
#include <string>

namespace fg {

class CommandLine {
public:
    struct Options {
        bool headless = false;
        long long frames = -1;  // -1: run until the window closes or the run is interrupted
        std::string dataDir;
        std::string logLevel = "info";
        uint64_t seed = 0;
        std::string sheetUrl;
        std::string remoteConfig;
        std::string screenshot;
        bool testScreen = false;
        std::string pointerScript;
        bool battleDemo = false;
        std::string openScreen;
    };

    /// What the run should do: go on with `options`, or exit with `exitCode` after printing
    /// `message` (to standard output for --help, to standard error for a usage error).
    struct Result {
        Options options;
        int exitCode = -1;  // -1: go on
        std::string message;
        bool Exits() const { return exitCode >= 0; }
    };

    /// Exit code of every usage error.
    static constexpr int kUsageError = 2;

    /// Reads argv; never throws and never prints.
    static Result Parse(int argc, const char* const* argv);
};

}  // namespace fg
