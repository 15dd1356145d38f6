/*
 * Takes a creation sequence when constructed, then joins the world draw list while enabled and
 * leaves it when disabled.
 */
#include "engine/render/WorldText.hpp"

#include "engine/render/GfxRuntime.hpp"
#include "engine/render/WorldDrawList.hpp"

namespace fg {

WorldText::WorldText() : seq(GfxRuntime::NextSequence()) {}

void WorldText::Awake() { GfxRuntime::Ensure(); }

void WorldText::OnEnable() { listing.Join(); }

void WorldText::OnDisable() { listing.Leave(); }

}  // namespace fg
