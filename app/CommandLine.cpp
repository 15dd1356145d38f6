#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

#include "engine/core/Log.hpp"
#include "game/ui/ScreenOpener.hpp"

namespace fg {
namespace {

// Numbers are read as text and checked here: CLI11 wraps "-5" into an unsigned seed without a
// word, and its own messages ("Value abc not in range 0.000000 to 1797...") tell a player nothing.
template <class T>
bool WholeNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// CLI11's message for a flag without its value or with too many starts with the flag's name.
std::string FlagOf(const std::string& message) {
    const size_t colon = message.find(':');
    if (colon == std::string::npos || message.rfind("-", 0) != 0) return {};
    return message.substr(0, colon);
}

// The first argument that CLI11 did not expect, from "The following argument(s) was/were not expected: a b".
std::string FirstExtra(const std::string& message) {
    const size_t colon = message.rfind(": ");
    std::string rest = colon == std::string::npos ? message : message.substr(colon + 2);
    const size_t space = rest.find(' ');
    return space == std::string::npos ? rest : rest.substr(0, space);
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    Result r;
    Options& o = r.options;
    std::string frames, seed;
    CLI::App cli{"Fangs & Gears: merge monsters and robots, then watch them fight."};
    std::vector<CLI::Option*> valued;
    auto option = [&](const std::string& name, std::string& into, const std::string& help) {
        CLI::Option* opt = cli.add_option(name, into, help);
        valued.push_back(opt);
        return opt;
    };
    cli.add_flag("--headless", o.headless, "Run without a window or sound device, on a manual clock");
    option("--frames", frames, "Run this many frames, then exit 0")->type_name("N");
    option("--data-dir", o.dataDir, "Folder for the save, the log and analytics (default: XDG data home)")
        ->type_name("DIR");
    option("--seed", seed, "Seed of the random source (0 to 18446744073709551615)")->type_name("N");
    option("--log-level", o.logLevel, "info, warning, error or off")->type_name("LEVEL");
    option("--sheet-url", o.sheetUrl, "Fetch the design spreadsheet from this https:// or file:// address")
        ->type_name("URL");
    option("--remote-config", o.remoteConfig, "Remote settings server: a JSON file or an address")
        ->type_name("FILE|URL");
    option("--screenshot", o.screenshot, "After the last frame, write it as a PNG to this file")
        ->type_name("FILE");
    cli.add_flag("--test-screen", o.testScreen, "Show the drawing test screen instead of the game");
    option("--pointer-script", o.pointerScript,
                   "Replay pointer events from this file: lines of '<frame> down|move|up <x> <y>' in canvas pixels")
        ->type_name("FILE");
    cli.add_flag("--battle-demo", o.battleDemo, "Start a small battle in the home scene (16 units a side)");
    option("--open-screen", o.openScreen,
                   "Open this screen once the home screen is up (" + std::string(ScreenOpener::kNames) + ")")
        ->type_name("SCREEN");

    auto usage = [&r](std::string message) {
        r.exitCode = kUsageError;
        r.message = std::move(message) + " (--help lists the options)";
        return r;
    };
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success&) {
        r.exitCode = 0;
        r.message = cli.help();
        return r;
    } catch (const CLI::ExtrasError& e) {
        const std::string extra = FirstExtra(e.what());
        if (extra.rfind("-", 0) == 0) return usage(extra + ": not an option of this game");
        return usage("unexpected argument " + Quoted(extra) + ": every value follows its option");
    } catch (const CLI::ArgumentMismatch& e) {
        const std::string flag = FlagOf(e.what());
        if (flag.empty()) return usage(e.what());
        if (cli.get_option(flag)->count() > 1) return usage(flag + ": given more than once; give it once");
        return usage(flag + ": expected a value after it");
    } catch (const CLI::ParseError& e) {
        // What the cases above do not name: a value given to an on/off flag and the like.
        const std::string flag = FlagOf(e.what());
        return usage(flag.empty() ? std::string(e.what()) : flag + ": " + e.what());
    }

    // An empty value is a script's unset variable far more often than a choice: "--data-dir ''"
    // would otherwise play on the player's real save.
    for (const CLI::Option* opt : valued) {
        for (const std::string& value : opt->results())
            if (value.empty()) return usage(opt->get_name() + ": expected a value, got an empty one");
    }
    if (cli.count("--frames") && (!WholeNumber(frames, o.frames) || o.frames < 0))
        return usage("--frames: expected a whole number of frames, got " + Quoted(frames));
    if (cli.count("--seed") && !WholeNumber(seed, o.seed))
        return usage("--seed: expected a whole number from 0 to 18446744073709551615, got " + Quoted(seed));
    LogLevel level;
    if (!Log::ParseLevel(o.logLevel, level))
        return usage("--log-level: expected info, warning, error or off, got " + Quoted(o.logLevel));
    if (cli.count("--open-screen")) {
        const std::vector<std::string> names = ScreenOpener::Names();
        if (std::find(names.begin(), names.end(), o.openScreen) == names.end())
            return usage("--open-screen: expected one of " + std::string(ScreenOpener::kNames) + ", got " +
                         Quoted(o.openScreen));
    }
    return r;
}

}  // namespace fg
