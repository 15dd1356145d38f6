#include "engine/render/WorldText.hpp"

#include "engine/render/GfxRuntime.hpp"
#include "engine/render/WorldDrawList.hpp"

namespace fg {

WorldText::WorldText() : seq(GfxRuntime::NextSequence()) {}
WorldText::~WorldText() {
    if (drawing && Engine::HasCurrent()) WorldDrawList::Current().Leave(*this, sortingOrder, seq);
}

void WorldText::Awake() { GfxRuntime::Ensure(); }

void WorldText::OnEnable() {
    WorldDrawList::Current().Join(*this, WorldDrawList::Kind::Text, sortingOrder, seq);
    drawing = true;
}

void WorldText::OnDisable() {
    WorldDrawList::Current().Leave(*this, sortingOrder, seq);
    drawing = false;
}

}  // namespace fg
