#pragma once
// Builds each frame's RenderList after LateUpdate (and the systems' late steps that came before
// it): first the world through Camera::main (sprites, world texts and particles, lower
// sortingOrder first, equal orders in creation order; nothing when there is no camera), then
// every active canvas in canvas order with its images and labels in hierarchy order, each
// faded by the CanvasGroups above it. Inactive objects, disabled components, sprite-less
// SpriteRenderers and fully transparent pieces draw nothing. The backend draws List() in
// Platform::Render; the headless backend leaves it for tests to read.
#include "engine/core/Engine.hpp"
#include "engine/render/RenderList.hpp"

namespace fg {

class RenderSystem final : public EngineSystem {
public:
    /// The running engine's render system, or nullptr before anything drawable exists.
    static RenderSystem* current();
    /// The frame built last.
    const RenderList& List() const { return list; }
    /// Builds the frame as it stands now into `out` (cleared first). Main thread.
    static void Build(RenderList& out);

    /// Builds the frame's list; headless, where nothing is presented, the first list with
    /// something in it counts as the first frame shown.
    void LateStep() override;

private:
    RenderList list;
};

}  // namespace fg
