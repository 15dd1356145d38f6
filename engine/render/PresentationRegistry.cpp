/*
 * Adds the two presentation systems to the current engine on demand and hands out sequence numbers
 * from a counter kept with that engine.
 */
#include "engine/render/PresentationRegistry.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/EventSystem.hpp"

namespace fg {

void PresentationRegistry::Ensure() {
    if (!Engine::HasCurrent()) return;
    Engine& e = Engine::Current();
    if (!e.GetSystem<EventSystem>()) e.AddSystem<EventSystem>();
    if (!e.GetSystem<RenderSystem>()) e.AddSystem<RenderSystem>();
}

uint64_t PresentationRegistry::NextSequence() {
    // Its address, not its value, picks the counter's slot.
    static const char key = 0;
    return ++Engine::Current().Keyed<uint64_t>(&key);
}

}  // namespace fg
