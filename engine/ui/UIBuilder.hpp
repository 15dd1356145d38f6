#pragma once
// The one way to build UI: canvases, nodes, images, labels, buttons and canvas groups, for the
// scenes' screens and the tests alike. Every call makes one object (or adds one component) and
// returns what the caller goes on to set; a node's place is a UILayout.
//
//   GameObject* canvas = UIBuilder::Canvas("HomeCanvas");
//   UIBuilder::Image("Board", canvas, UILayout::FromBottomLeft({540, 760}, {960, 620}), "board");
//   UILabel* level = UIBuilder::Label("Level", canvas, UILayout::FromBottomLeft({540, 1580}, {800, 140}),
//                                     "Level 1", 96);
//
// Components whose Awake reads fields get them through UIBuilder::Add (configured first).
#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class CanvasGroup;
class UIButton;
class UIImage;
class UILabel;
class UINode;

/// Where a node sits in its parent's rectangle (see UINode for what each field means).
struct UILayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};  // the pivot's offset from the anchor point
    Vec2 size{100, 100};

    /// Centred on `position`, measured in canvas pixels from the parent's bottom left corner.
    static UILayout FromBottomLeft(Vec2 position, Vec2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, position, size}; }
    /// Pinned to one anchor point of the parent.
    static UILayout At(Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size) { return {anchor, anchor, pivot, offset, size}; }
    /// Covering the parent's whole rectangle.
    static UILayout Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
};

class UIBuilder {
public:
    /// A root object with a canvas drawn at `sortingOrder`.
    static GameObject* Canvas(const std::string& name, int sortingOrder = 0);
    /// An object under `parent` laid out by `layout`.
    static GameObject* Node(const std::string& name, GameObject* parent, const UILayout& layout);
    /// A node with an image of the sprite `sprite` (none when empty).
    static UIImage* Image(const std::string& name, GameObject* parent, const UILayout& layout,
                          const std::string& sprite = "");
    /// A node with a line of text.
    static UILabel* Label(const std::string& name, GameObject* parent, const UILayout& layout, std::string text,
                          float fontSize);
    /// A node with an image of `sprite` and a button on it.
    static UIButton* Button(const std::string& name, GameObject* parent, const UILayout& layout,
                            const std::string& sprite = "");
    /// A canvas group on `go`, for the alpha, clicks and raycasts of its subtree.
    static CanvasGroup* Group(GameObject* go, float alpha = 1, bool interactable = true, bool blocksRaycasts = true);
    /// Any component, with `configure` run before its Awake.
    template <class T, class Configure>
    static T* Add(GameObject* go, Configure&& configure) {
        return go->AddConfiguredComponent<T>(std::forward<Configure>(configure));
    }
};

}  // namespace fg
