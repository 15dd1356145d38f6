/*
 * Keeps the image's own sprite in a slot that takes either a sprite or a name, and sizes the node
 * from whichever sprite is drawn.
 */
#include "engine/ui/UIImage.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/UINode.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"ui"};
}  // namespace

std::shared_ptr<Sprite> UIImage::sprite() const { return slot.Get(); }

void UIImage::SetSprite(std::shared_ptr<Sprite> s) { slot.Set(std::move(s)); }

void UIImage::SetSprite(const std::string& name) { slot.Set(name); }

void UIImage::SetNativeSize() {
    auto s = activeSprite();
    if (!s) return;
    UINode* node = gameObject().GetComponent<UINode>();
    FG_WARN_IF(!node, "{}: SetNativeSize needs a UINode", gameObject().name());
    // A pixelsPerUnit of zero or less counts as 100. At 50, a 64 by 32 sprite gives a size delta
    // of 128 by 64.
    float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.0f;
    node->SetSizeDelta(s->Size() * (100.0f / ppu));
}

}  // namespace fg
