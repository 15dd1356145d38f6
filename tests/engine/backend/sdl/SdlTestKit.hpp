#pragma once
// Shared set-up for the tests that run the engine on an offscreen SDL platform and feed it
// SDL events.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/core/Engine.hpp"

namespace fg::sdltest {

/// A fresh engine on an offscreen platform of `width` x `height` pixels. SDL's queue is emptied
/// afterwards, so a test sees only the events it pushes.
inline void OpenOffscreenEngine(int width, int height, SdlPlatform*& platform, std::unique_ptr<Engine>& engine) {
    SdlPlatformOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    auto p = SdlPlatform::Create(o);
    ASSERT_NE(p, nullptr);
    platform = p.get();
    engine = std::make_unique<Engine>(std::move(p));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

/// Queues a left-button press or release at window pixel (x, y).
inline void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    SDL_PushEvent(&e);
}

}  // namespace fg::sdltest
