#include "engine/backend/headless/HeadlessPlatform.hpp"

#include "engine/core/StartupClock.hpp"
#include "engine/render/RenderSystem.hpp"

namespace fg {

void HeadlessPlatform::Render() {
    if (StartupClock::FirstFrameSeen()) return;
    const RenderSystem* rs = RenderSystem::current();
    if (rs && !rs->List().Commands().empty()) StartupClock::FirstFramePresented("headless");
}

}  // namespace fg
