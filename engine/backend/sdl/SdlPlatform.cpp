#include "engine/backend/sdl/SdlPlatform.hpp"

#include <SDL2/SDL.h>

#include <unistd.h>

#include <algorithm>

#include "engine/backend/sdl/FontLookup.hpp"
#include "engine/backend/sdl/SdlRasterRenderer.hpp"
#include "engine/backend/sdl/SdlRenderer.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StartupClock.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdl"};

// Without a GPU, SDL's OpenGL renderer runs on Mesa's software rasteriser: about 120 ms more to
// start, about 60 MiB more memory and several milliseconds of CPU per frame on its own threads,
// all to draw what our own rasterizer draws for less. A machine with a GPU has a DRM
// render node (or the NVIDIA device); one without has neither, so the accelerated renderer is
// asked for only when one exists. SDL_RENDER_DRIVER (or LIBGL_ALWAYS_SOFTWARE) still chooses.
bool GpuLikely() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (const char* driver = SDL_getenv("SDL_RENDER_DRIVER"); driver && *driver)
        return SDL_strcasecmp(driver, "software") != 0;
    if (const char* soft = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && *soft != '0') return false;
    for (const char* node : {"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/dri/card0", "/dev/nvidia0"})
        if (access(node, F_OK) == 0) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    if (!p->Open(options)) return nullptr;
    return p;
}

bool SdlPlatform::Open(const SdlPlatformOptions& options) {
    const int w = std::max(1, options.width), h = std::max(1, options.height);
    sdlFlags = options.offscreen ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_InitSubSystem(sdlFlags) != 0) {
        FG_LOG_ERROR("cannot start SDL ({})", SDL_GetError());
        sdlFlags = 0;
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const char* drawerName = "built-in software";
    if (options.offscreen) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface && options.sdlSoftwareRenderer) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!surface || (options.sdlSoftwareRenderer && !renderer)) {
            FG_LOG_ERROR("cannot create the offscreen target ({})", SDL_GetError());
            return false;
        }
    } else {
        uint32_t windowFlags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  windowFlags);
        FG_FAIL_IF_RETURN(!window, false, "cannot open the window ({})", SDL_GetError());
        const bool software = options.software || !GpuLikely();
        // SDL shows a software renderer's frames through an OpenGL texture when it can, which
        // without a GPU loads the very software GL this choice avoids; X11 shows them directly.
        if (software) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        if (!software) {
            // No cap at start (the engine's default), so the display's sync paces the frames.
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!renderer)
                FG_LOG_WARNING("no accelerated renderer ({}); drawing in software", SDL_GetError());
        }
        if (!renderer && options.sdlSoftwareRenderer) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            FG_FAIL_IF_RETURN(!renderer, false, "cannot create a renderer ({})", SDL_GetError());
        }
        // Our rasterizer draws straight into the window's own surface: no renderer, no texture
        // upload, one copy to the display per frame. A window without one gets SDL's software
        // renderer.
        if (!renderer && !SDL_GetWindowSurface(window)) {
            FG_LOG_WARNING("cannot draw into the window's surface ({}); using SDL's software renderer",
                           SDL_GetError());
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            FG_FAIL_IF_RETURN(!renderer, false, "cannot create a renderer ({})", SDL_GetError());
        }
        SDL_SetWindowMinimumSize(window, 90, 160);
    }
    SDL_RendererInfo info{};
    if (renderer) {
        SDL_GetRendererInfo(renderer, &info);
        drawerName = info.name ? info.name : "unknown";
    }
    // SDL's software renderer takes the vsync flag but never waits for the display.
    const bool softwareRenderer = info.name && SDL_strcmp(info.name, "software") == 0;
    if (window) vsync = vsyncWanted = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !softwareRenderer;
    fontPath = options.fontPath.empty() ? FontLookup::Find(true) : options.fontPath;
    if (renderer)
        drawer = std::make_unique<SdlRenderer>(renderer, fontPath);
    else
        raster = std::make_unique<SdlRasterRenderer>(fontPath);
    texturesAhead = clipsAhead = options.makeAhead && !options.offscreen;
    UpdateOutputSize();
    counterFrequency = static_cast<double>(SDL_GetPerformanceFrequency());
    startCounter = SDL_GetPerformanceCounter();
    if (!options.offscreen) {
        Application::SetUrlOpener([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) FG_LOG_ERROR("cannot open {} ({})", url, SDL_GetError());
        });
    }
    Log::Infof("sdl: {} {} x {} with the {} renderer", options.offscreen ? "offscreen target" : "window",
               outWidth, outHeight, drawerName);
    return true;
}

SdlPlatform::~SdlPlatform() {
    if (window) Application::SetUrlOpener(nullptr);
    drawer.reset();
    raster.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (sdlFlags) SDL_QuitSubSystem(sdlFlags);
}

void SdlPlatform::UpdateOutputSize() {
    int w = 0, h = 0;
    if (!renderer) {
        if (SDL_Surface* target = RasterTarget()) {
            w = target->w;
            h = target->h;
        }
    } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        w = h = 0;
    }
    if (w <= 0 || h <= 0) {
        w = surface ? surface->w : 1;
        h = surface ? surface->h : 1;
    }
    outWidth = w;
    outHeight = h;
    Screen::SetSize(w, h);
}

void SdlPlatform::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    FG_FAIL_IF(width < 1 || height < 1 || refreshRate < 0, "{} x {} at {} Hz is not a screen mode", width,
               height, refreshRate);
    if (IsOffscreen()) {
        Resize(width, height);
        return;
    }
    if (fullScreen) {
        SDL_DisplayMode wanted{};
        wanted.w = width;
        wanted.h = height;
        wanted.refresh_rate = refreshRate;
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window);
        FG_FAIL_IF(display < 0 || !SDL_GetClosestDisplayMode(display, &wanted, &mode),
                   "the display has no mode of at least {} x {} at {} Hz: {}", width, height, refreshRate,
                   SDL_GetError());
        FG_FAIL_IF(SDL_SetWindowDisplayMode(window, &mode) != 0 ||
                       SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0,
                   "full screen at {} x {} failed: {}", mode.w, mode.h, SDL_GetError());
        Log::Infof("screen: full screen at {} x {}, {} Hz", mode.w, mode.h, mode.refresh_rate);
    } else {
        FG_FAIL_IF(SDL_SetWindowFullscreen(window, 0) != 0, "leaving full screen failed: {}", SDL_GetError());
        SDL_SetWindowSize(window, width, height);
        Log::Infof("screen: a window of {} x {}", width, height);
    }
    UpdateOutputSize();
}

void SdlPlatform::Resize(int w, int h) {
    FG_WARN_IF(!surface, "Resize is for the offscreen target; the player resizes the window");
    w = std::max(1, w);
    h = std::max(1, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s && raster) {
        SDL_FreeSurface(surface);
        surface = s;
        UpdateOutputSize();
        return;
    }
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        FG_LOG_ERROR("cannot resize the offscreen target to {} x {} ({})", w, h, SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return;
    }
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    surface = s;
    renderer = r;
    drawer = std::make_unique<SdlRenderer>(renderer, fontPath);
    UpdateOutputSize();
}

double SdlPlatform::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter) / counterFrequency;
}

bool SdlPlatform::PollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!HandleEvent(e)) open = false;
    return open;
}

Vec2 SdlPlatform::ToScreen(float windowX, float windowY) const {
    // Window coordinates may be in points while the target is in pixels (high-DPI screens).
    float sx = 1, sy = 1;
    if (window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(outWidth) / static_cast<float>(ww);
            sy = static_cast<float>(outHeight) / static_cast<float>(wh);
        }
    }
    return {windowX * sx, static_cast<float>(outHeight) - windowY * sy};
}

void SdlPlatform::PushPointer(PointerEvent::Type type, Vec2 position) {
    lastPointer = position;
    if (type == PointerEvent::Type::Down) pointerHeld = true;
    if (type == PointerEvent::Type::Up) pointerHeld = false;
    if (Engine::HasCurrent()) Input::Push({type, position});
}

bool SdlPlatform::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateOutputSize();
            // A drag must not stay held when the window loses the mouse mid-drag.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointerHeld) {
                fingerActive = false;
                PushPointer(PointerEvent::Type::Up, lastPointer);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; their synthetic mouse copies are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            PushPointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                        ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PushPointer(PointerEvent::Type::Move,
                        ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger down drives the pointer, until it lifts.
            const Vec2 at{e.tfinger.x * static_cast<float>(outWidth),
                          (1.0f - e.tfinger.y) * static_cast<float>(outHeight)};
            if (e.type == SDL_FINGERDOWN) {
                if (fingerActive) break;
                fingerActive = true;
                fingerId = e.tfinger.fingerId;
                PushPointer(PointerEvent::Type::Down, at);
            } else if (fingerActive && e.tfinger.fingerId == fingerId) {
                if (e.type == SDL_FINGERUP) fingerActive = false;
                PushPointer(e.type == SDL_FINGERUP ? PointerEvent::Type::Up : PointerEvent::Type::Move, at);
            }
            break;
        }
        case SDL_APP_DIDENTERBACKGROUND:
            if (Engine::HasCurrent()) Engine::Current().SetApplicationPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (Engine::HasCurrent()) Engine::Current().SetApplicationPaused(false);
            break;
        default:
            break;
    }
    return true;
}

void SdlPlatform::SetFrameSource(std::function<const RenderList*()> s) {
    source = std::move(s);
}

const RenderList* SdlPlatform::FrameList() const {
    if (source) return source();
    const RenderSystem* rs = RenderSystem::current();
    return rs ? &rs->List() : nullptr;
}

void SdlPlatform::Render() {
    const RenderList* list = FrameList();
    if (Screen::width() != outWidth || Screen::height() != outHeight) Screen::SetSize(outWidth, outHeight);
    // Until a scene has built something there is nothing to show: the window waits for the first
    // real frame instead of showing empty ones.
    const bool empty = !list || list->Commands().empty();
    if (window && empty && !StartupClock::FirstFrameSeen()) return;
    DrawFrame();
    if (drawer)
        SDL_RenderPresent(renderer);
    else if (window && SDL_UpdateWindowSurface(window) != 0)
        FG_LOG_ERROR("cannot show the frame ({})", SDL_GetError());
    // The frames before the first scene has built anything are the empty canvas; the figure is
    // for the first one a player can read.
    if (!empty) StartupClock::FirstFramePresented(IsOffscreen() ? "sdl offscreen" : "sdl");
    // A quarter of a 60 Hz frame: the loading screen keeps its pace while the art and then the
    // sounds are made. Not before the first real frame, which would only wait longer.
    if (!StartupClock::FirstFrameSeen()) return;
    if (texturesAhead)
        texturesAhead = drawer ? drawer->MakeTexturesAhead(0.004)
                               : raster->MakeImagesAhead(0.004, Screen::CanvasScale());
    else if (clipsAhead)
        clipsAhead = AudioClip::MakeDeferredAhead(0.004);
}

SdlRenderer& SdlPlatform::Renderer() {
    return *drawer;
}

SdlRasterRenderer& SdlPlatform::Raster() {
    return *raster;
}

SDL_Surface* SdlPlatform::RasterTarget() {
    if (surface) return surface;
    // SDL makes the window's surface again after a resize; asking each time gets the current one.
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

void SdlPlatform::DrawFrame() {
    const RenderList* list = FrameList();
    if (drawer)
        drawer->Draw(list ? *list : emptyList, Screen::CanvasScale(), Screen::CanvasOffset());
    else
        raster->Draw(list ? *list : emptyList, RasterTarget(), Screen::CanvasScale(), Screen::CanvasOffset());
}

bool SdlPlatform::ReadPixels(Image& out) {
    return drawer ? drawer->ReadPixels(out) : SdlRasterRenderer::ReadPixels(RasterTarget(), out);
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    // A window's back buffer is undefined after it was shown, so the frame is drawn again.
    DrawFrame();
    Image shot;
    bool ok = ReadPixels(shot) && SdlRenderer::SavePng(shot, path);
    if (drawer)
        SDL_RenderPresent(renderer);
    else if (window)
        SDL_UpdateWindowSurface(window);
    if (ok) Log::Infof("screenshot: saved {} ({} x {})", path, shot.width, shot.height);
    return ok;
}

void SdlPlatform::SetVsync(bool on) {
    // Asked once per change of the cap, not every frame: a renderer that cannot sync keeps
    // refusing.
    if (!window || !renderer || on == vsyncWanted) return;
    vsyncWanted = on;
    if (SDL_RenderSetVSync(renderer, on ? 1 : 0) == 0) vsync = on;
}

void SdlPlatform::WaitForNextFrame(double frameStartSeconds, int targetFrameRate) {
    // Nothing shown yet: the frames before the first scene has drawn anything run unpaced.
    if (window && !StartupClock::FirstFrameSeen()) return;
    SetVsync(targetFrameRate <= 0);
    // Without the display's sync an uncapped loop would spin a core; it runs at 60 instead.
    if (targetFrameRate <= 0 && vsync) return;
    if (targetFrameRate <= 0) targetFrameRate = 60;
    double remaining = 1.0 / targetFrameRate - (Now() - frameStartSeconds);
    if (remaining > 0) SDL_Delay(static_cast<uint32_t>(remaining * 1000.0));
}

}  // namespace fg
