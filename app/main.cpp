/*
 * Hands the arguments to RunApp, whose return value becomes the process's exit code.
 */
#include "app/App.hpp"

int main(int argc, char** argv) { return fg::RunApp(argc, argv); }
