/*
 * Turns the live scene into a flat, ordered list of draw commands in canvas pixels. Build empties
 * the list, sends the world's items through a WorldPass if there is a main camera, then walks the
 * canvases, so the UI is painted over the world. World pieces are placed by the camera, UI pieces
 * by their UIFrame through PlaceInCanvas, which DrawImage and DrawLabel share. The helpers test
 * for invisible input before they call Next, because Next appends a command at once.
 */
#include "engine/render/RenderSystem.hpp"

#include "engine/core/StartupClock.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/render/GfxRuntime.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UITree.hpp"
#include "engine/render/WorldDrawList.hpp"
#include "engine/render/WorldText.hpp"

namespace fg {
namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Counter-clockwise for y-up vectors: (1, 0) turned by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Lives for one Build: it holds references to the camera and list, and reads the pixels per unit
// once, so the camera must not change during the pass.
class WorldPass {
public:
    WorldPass(const Camera& c, RenderList& o) : cam(c), out(o), ppu(c.PixelsPerUnit()) {}

    // The casts are unchecked, so an item's kind must match the real type of its component.
    void Draw(const WorldDrawList::Item& it) {
        switch (it.kind) {
            case WorldDrawList::Kind::Sprite:
                Sprite(*static_cast<SpriteRenderer*>(it.component));
                break;
            case WorldDrawList::Kind::Text:
                Text(*static_cast<WorldText*>(it.component));
                break;
            case WorldDrawList::Kind::Particles:
                Particles(*static_cast<ParticleEmitter*>(it.component));
                break;
        }
    }

private:
    void Sprite(const SpriteRenderer& r) {
        const fg::Sprite* sprite = r.sprite().get();
        if (!sprite) return;
        const FigurePose& pose = r.pose;
        Color color = Mul(r.color, pose.tint);
        if (color.a <= 0) return;
        const Transform& t = r.transform();
        Vec3 ls = t.lossyScale();
        Vec2 size = r.size();
        // Both sizes stay signed here; a negative one means mirrored, which the pivot shift and
        // the flips below rely on.
        float w = size.x * ls.x * pose.scale.x, h = size.y * ls.y * pose.scale.y;
        if (w == 0 || h == 0) return;
        float facing = ls.x < 0 ? -1.0f : 1.0f;
        // Pose offsets are fractions of this height, which leaves out the pose's own scale, so
        // squashing a figure doesn't change how far it moves.
        float height = std::fabs(size.y * ls.y);
        float rot = t.rotation();
        // The pivot moves the sprite's centre away from the object; w and h carry the mirror.
        Vec2 pivotShift{(0.5f - r.pivot.x) * w, (0.5f - r.pivot.y) * h};
        // The command turns about the centre of dest, so the shift from object to centre has to be
        // rotated here. With pivot.x 0 and w 2 the centre lies 1 unit along the object's turned x
        // axis; with w -2 it lies 1 unit the other way.
        Vec2 offset = Rotate(
            {pose.offset.x * facing * height + pivotShift.x, pose.offset.y * height + pivotShift.y}, rot);
        Vec2 c = cam.WorldToCanvas(t.position() + Vec3(offset));
        // The reference points into the list's vector, so it is good only until the next call to
        // Next.
        DrawCommand& cmd = out.Next();
        cmd.kind = DrawCommand::Kind::Sprite;
        float pw = std::fabs(w) * ppu, ph = std::fabs(h) * ppu;
        cmd.dest = {c.x - pw * 0.5f, c.y - ph * 0.5f, pw, ph};
        cmd.rotation = rot + pose.rotation * facing;
        // Two mirrors cancel: a flipped renderer on an object with negative x scale is drawn
        // unflipped.
        cmd.flipX = r.flipX != (w < 0);
        // If w is negative too, the mirrors cancel and only the half turn remains.
        if (h < 0) {  // upside down: half a turn and a mirror
            cmd.rotation += 180;
            cmd.flipX = !cmd.flipX;
        }
        cmd.color = color;
        cmd.spriteId = sprite->id;
    }

    void Text(const WorldText& wt) {
        if (wt.text.empty() || wt.color.a <= 0) return;
        const Transform& t = wt.transform();
        float h = wt.size * std::fabs(t.lossyScale().y) * ppu;
        if (h <= 0) return;
        Vec2 c = cam.WorldToCanvas(t.position());
        DrawCommand& cmd = out.Next();
        cmd.kind = DrawCommand::Kind::Text;
        // With no width and the default pivot, the line turns about the object's own position.
        cmd.dest = {c.x, c.y - h * 0.5f, 0, h};
        cmd.rotation = t.rotation();
        cmd.color = wt.color;
        out.SetText(cmd, wt.text);
        cmd.fontSize = h;
        cmd.align = wt.alignment;
        cmd.outline = wt.outline;
        cmd.outlineColor = wt.outlineColor;
    }

    void Particles(ParticleEmitter& e) {
        if (e.Particles().empty()) return;
        auto dot = e.DotSprite();
        const Transform& t = e.transform();
        // Only the x scale sizes the dots, so they stay square under uneven scaling.
        float scale = std::fabs(t.lossyScale().x);
        for (const auto& p : e.Particles()) {
            Color color = e.ColorOf(p);
            float s = e.SizeOf(p) * scale * ppu;
            if (color.a <= 0 || s <= 0) continue;
            Vec2 c = cam.WorldToCanvas(t.TransformPoint({p.position.x, p.position.y, 0}));
            DrawCommand& cmd = out.Next();
            cmd.kind = DrawCommand::Kind::Sprite;
            cmd.dest = {c.x - s * 0.5f, c.y - s * 0.5f, s, s};
            cmd.color = color;
            cmd.spriteId = dot->id;
        }
    }

    const Camera& cam;
    RenderList& out;
    float ppu;
};

// A node-local rectangle (pivot at the origin, y up) as a command's dest, pivot, rotation and
// mirror, in canvas pixels.
void PlaceInCanvas(const UIFrame& f, Rect local, float extraRotation, DrawCommand& cmd) {
    // The node's pivot on the canvas; the rectangle is laid out around it and later turned about
    // it.
    Vec2 pc = Canvas::UIToCanvas(f.toUI.Apply({0, 0}));
    bool flip = f.scale.x < 0;
    float sx = std::fabs(f.scale.x), sy = std::fabs(f.scale.y);
    // Mirroring about the pivot swaps the edges: x -20 with width 100 spans -20..80 and becomes
    // -80..20, so x0 is -80.
    float x0 = flip ? -(local.x + local.width) : local.x;
    float y0 = f.scale.y < 0 ? -(local.y + local.height) : local.y;
    // Canvas y runs down, so the top edge comes from the local upper edge: pc.y 960, y0 -50,
    // height 100 and scale 1 give a dest.y of 910.
    cmd.dest = {pc.x + x0 * sx, pc.y - (y0 + local.height) * sy, local.width * sx, local.height * sy};
    // The pivot as a fraction of dest, which may lie outside 0..1. With pc.x 540, dest.x 490 and
    // width 200 it is 0.25; an empty side takes 0.5 to avoid dividing by zero.
    cmd.pivot = {cmd.dest.width > 0 ? (pc.x - cmd.dest.x) / cmd.dest.width : 0.5f,
                 cmd.dest.height > 0 ? (pc.y - cmd.dest.y) / cmd.dest.height : 0.5f};
    cmd.rotation = f.rotation + (flip ? -extraRotation : extraRotation);
    cmd.flipX = flip;
}

void DrawImage(const UIFrame& f, const UIImage& img, RenderList& out) {
    Color color = Mul(img.color, img.pose.tint);
    color.a *= f.alpha;
    if (color.a <= 0) return;
    if (img.fillMethod != FillMethod::None && img.fillAmount <= 0) return;
    Rect local = f.LocalRect();
    if (local.width <= 0 || local.height <= 0) return;
    auto sprite = img.activeSprite();
    if (sprite && img.preserveAspect) {
        Vec2 s = sprite->Size();
        if (s.x > 0 && s.y > 0) {
            // The smaller ratio fits the whole sprite inside: a 50 x 50 sprite in a 200 x 100 box
            // gets k 2, so it is 100 x 100 and starts 50 from the left edge.
            float k = std::min(local.width / s.x, local.height / s.y);
            Rect fit{0, 0, s.x * k, s.y * k};
            fit.x = local.x + (local.width - fit.width) * 0.5f;
            fit.y = local.y + (local.height - fit.height) * 0.5f;
            local = fit;
        }
    }
    const FigurePose& pose = img.pose;
    if (!(pose == FigurePose{})) {
        // The figure moves around the node's pivot, by fractions of its height.
        float h = local.height;
        float facing = f.scale.x < 0 ? -1.0f : 1.0f;
        // Sizes are kept positive here; a mirror in the pose's x scale is applied to flipX after
        // PlaceInCanvas, which overwrites that flag.
        float px = std::fabs(pose.scale.x), py = std::fabs(pose.scale.y);
        local = {local.x * px + pose.offset.x * facing * h, local.y * py + pose.offset.y * h, local.width * px,
                 local.height * py};
    }
    DrawCommand& cmd = out.Next();
    // An image without a sprite becomes a plain rectangle in its tinted colour.
    cmd.kind = sprite ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Rect;
    PlaceInCanvas(f, local, pose.rotation, cmd);
    if (pose.scale.x < 0) cmd.flipX = !cmd.flipX;
    cmd.color = color;
    cmd.spriteId = sprite ? sprite->id : 0;
    cmd.fill = img.fillMethod;
    cmd.fillAmount = std::clamp(img.fillAmount, 0.0f, 1.0f);
}

void DrawLabel(const UIFrame& f, const UILabel& label, RenderList& out) {
    Color color = label.color;
    color.a *= f.alpha;
    if (label.text.empty() || color.a <= 0) return;
    DrawCommand& cmd = out.Next();
    cmd.kind = DrawCommand::Kind::Text;
    PlaceInCanvas(f, f.LocalRect(), 0, cmd);
    // A mirrored node still moves its label's box, but the letters stay readable.
    cmd.flipX = false;
    cmd.color = color;
    out.SetText(cmd, label.text);
    cmd.fontSize = label.fontSize * std::fabs(f.scale.y);
    cmd.align = label.alignment;
    cmd.outline = label.outline;
    cmd.outlineColor = label.outlineColor;
    // The outline fades with the text; otherwise it would remain visible around a fading label.
    cmd.outlineColor.a *= f.alpha;
}

}  // namespace

void RenderSystem::LateStep() {
    Build(list);
    if (!StartupClock::FirstFrameSeen() && !list.Commands().empty() && Engine::Current().platform().IsHeadless())
        StartupClock::FirstFramePresented("headless");
}

// HasCurrent is asked first, so a call with no engine running returns nullptr.
RenderSystem* RenderSystem::current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Build(RenderList& out) {
    // Scratch kept between frames by the engine, so a steady frame allocates nothing.
    static const char key = 0;
    // The address of the static is the key to this vector; InDrawOrder fills it and the loop below
    // reads it.
    auto& canvases = Engine::Current().Keyed<std::vector<Canvas*>>(&key);
    out.Clear();
    // Without a camera only the world is skipped; the canvases are still drawn.
    if (Camera* cam = Camera::main()) {
        WorldDrawList& world = WorldDrawList::Current();
        world.Refresh();
        WorldPass pass(*cam, out);
        // Only what is enabled on an active object is listed; one destroyed this frame (its
        // OnDisable still to come) draws no more.
        for (const WorldDrawList::Item& it : world.Items())
            if (it.component && it.component->isActiveAndEnabled()) pass.Draw(it);
    }
    Canvas::InDrawOrder(canvases);
    for (Canvas* c : canvases) {
        UITree::Walk(*c, [&](const UIFrame& f) {
            for (auto& comp : f.go->Components()) {
                if (!comp->isActiveAndEnabled()) continue;
                // Components are handled in their order on the node, so a later one is painted
                // over an earlier one.
                if (auto* img = comp->As<UIImage>())
                    DrawImage(f, *img, out);
                else if (auto* label = comp->As<UILabel>())
                    DrawLabel(f, *label, out);
            }
        });
    }
}

}  // namespace fg
