#pragma once
// The desktop platform on SDL2: a resizable portrait window with an accelerated renderer where
// the machine has a GPU (our own software rasterizer drawing into the window's surface where it
// has none or none starts), the mouse and the first touch as the primary pointer, the frame-rate
// cap, opening addresses in the browser, and screenshots.
//
// With `offscreen` set it draws into a memory surface, as a window without a GPU does, and needs
// no display, which is how the tests and benchmarks run it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderList.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace fg {

class SdlRasterRenderer;
class SdlRenderer;

struct SdlPlatformOptions {
    int width = 540;
    int height = 960;
    std::string title = "Fangs & Gears";
    /// Draw into memory: no window, no video driver.
    bool offscreen = false;
    /// Create the window hidden (it still has a renderer and takes events).
    bool hidden = false;
    /// Skip the accelerated renderer.
    bool software = false;
    /// Where the frame is drawn in software (offscreen, or a window without a GPU): SDL's own
    /// software renderer instead of our rasterizer; the older path, kept to compare against.
    bool sdlSoftwareRenderer = false;
    /// The font to draw text with; empty: FontLookup::Find().
    std::string fontPath;
    /// After each frame is shown, spend a few milliseconds drawing and uploading sprites, then
    /// synthesizing sounds, that nothing has used yet (a window's start-up; tests and benchmarks
    /// want only what they use).
    bool makeAhead = true;
};

class SdlPlatform : public Platform {
public:
    /// Starts SDL and opens the window (or the offscreen target). Returns nullptr, with the
    /// reason logged, when SDL cannot start; the caller may then fall back to headless.
    static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    double Now() override;
    /// Turns window and input events into pointer events; false once the window was closed.
    bool PollEvents() override;
    /// Draws the frame source's list and shows it.
    void Render() override;
    /// Sleeps out the rest of 1 / targetFrameRate seconds; with no cap (<= 0) the display's
    /// vertical sync paces the loop instead, or 60 frames a second where there is none.
    void WaitForNextFrame(double frameStartSeconds, int targetFrameRate) override;
    bool IsHeadless() const override { return false; }
    /// Full screen: the display mode closest to `width` x `height` at `refreshRate` Hz (0: any
    /// rate), at least that large; otherwise a window of that size. The offscreen target takes
    /// the size. A size below 1 or a mode the display cannot give is refused with an error and
    /// changes nothing.
    void SetResolution(int width, int height, bool fullScreen, int refreshRate) override;

    /// Where Render() takes each frame's list from. Unset: the running engine's RenderSystem
    /// (an empty canvas while it has none); a source returning nullptr draws an empty canvas.
    /// Main thread.
    void SetFrameSource(std::function<const RenderList*()> source);
    /// Draws the last frame's list again and writes it as a PNG. False (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    /// The last frame's pixels (RGBA, rows top to bottom).
    bool ReadPixels(Image& out);

    /// Handles one SDL event; PollEvents calls it for each queued event. False for a quit.
    bool HandleEvent(const SDL_Event& event);

    /// The size of the drawing target in pixels.
    int Width() const { return outWidth; }
    int Height() const { return outHeight; }
    /// Offscreen only: a new target of `w` x `h` (tests of the letterbox); a window is resized
    /// by its user.
    void Resize(int w, int h);

    bool IsOffscreen() const { return surface != nullptr; }
    bool VsyncOn() const { return vsync; }
    /// Whether an SDL_Renderer draws the frames (a GPU's, or SDL's software one when asked for);
    /// otherwise our rasterizer does.
    bool HasSdlRenderer() const { return drawer != nullptr; }
    /// The SDL_Renderer's drawer; only when HasSdlRenderer().
    SdlRenderer& Renderer();
    /// The software rasterizer's drawer; only when !HasSdlRenderer().
    SdlRasterRenderer& Raster();

private:
    SdlPlatform() = default;
    bool Open(const SdlPlatformOptions& options);
    void UpdateOutputSize();
    Vec2 ToScreen(float windowX, float windowY) const;
    void PushPointer(PointerEvent::Type type, Vec2 position);
    void SetVsync(bool on);
    const RenderList* FrameList() const;
    /// Draws the frame source's list into the target (not shown yet).
    void DrawFrame();
    /// What the rasterizer draws into: the window's surface or the offscreen one.
    SDL_Surface* RasterTarget();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    std::unique_ptr<SdlRenderer> drawer;
    std::unique_ptr<SdlRasterRenderer> raster;
    std::function<const RenderList*()> source;
    RenderList emptyList;
    std::string fontPath;
    uint32_t sdlFlags = 0;
    int outWidth = 0, outHeight = 0;
    uint64_t startCounter = 0;
    double counterFrequency = 1;
    bool vsync = false;
    bool vsyncWanted = false;
    bool texturesAhead = false;
    bool clipsAhead = false;
    bool pointerHeld = false;
    bool fingerActive = false;
    int64_t fingerId = 0;
    Vec2 lastPointer;
};

}  // namespace fg
