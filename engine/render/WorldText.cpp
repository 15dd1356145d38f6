#include "engine/render/WorldText.hpp"

#include "engine/render/GfxRuntime.hpp"

namespace fg {

WorldText::WorldText() : seq(GfxRuntime::NextSequence()) {}
WorldText::~WorldText() { GfxRuntime::Remove(this); }

void WorldText::Awake() {
    GfxRuntime::Add(this);
    GfxRuntime::Ensure();
}

}  // namespace fg
