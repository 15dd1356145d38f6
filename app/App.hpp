#pragma once

namespace fg {
/// Parses the command line, picks the backend, registers the scenes and runs the loop.
int RunApp(int argc, char** argv);
}
