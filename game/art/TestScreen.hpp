#pragma once
// A fixed frame that exercises everything the renderer draws: units of several levels of both
// kinds and both teams on the board, text with and without outline, buttons, partial fills of
// each kind, a wheel of rotated segments and a burst of particle dots. The desktop build shows
// it with --test-screen; tests and benchmarks draw it.
#include "engine/render/RenderList.hpp"

namespace fg {

/// Fills `list` with the test screen (replacing its contents); registers the generated art
/// first if it is not registered yet. Main thread.
void BuildTestScreen(RenderList& list);

}  // namespace fg
