/*
 * Takes a sequence number when constructed, registers with GfxRuntime in Awake and unregisters
 * when destroyed.
 */
#include "engine/gfx/WorldText.hpp"

#include "engine/gfx/GfxRuntime.hpp"

namespace fg {

WorldText::WorldText() : seq(GfxRuntime::NextSequence()) {}
WorldText::~WorldText() { GfxRuntime::Remove(this); }

void WorldText::Awake() {
    GfxRuntime::Add(this);
    GfxRuntime::Ensure();
}

}  // namespace fg
