#include "engine/render/WorldText.hpp"

#include "engine/render/PresentationRegistry.hpp"
#include "engine/render/WorldDrawList.hpp"

namespace fg {

WorldText::WorldText() : seq(PresentationRegistry::NextSequence()) {}

void WorldText::Awake() { PresentationRegistry::Ensure(); }

void WorldText::OnEnable() { listing.Join(); }

void WorldText::OnDisable() { listing.Leave(); }

}  // namespace fg
