#include "engine/render/WorldText.hpp"

#include "engine/render/PresentationRegistry.hpp"

namespace fg {

WorldText::WorldText() : seq(PresentationRegistry::NextSequence()) {}
WorldText::~WorldText() {
    PresentationRegistry::Remove(this);
}

void WorldText::Awake() {
    PresentationRegistry::Add(this);
    PresentationRegistry::Ensure();
}

}  // namespace fg
