/*
 * Builds UI objects in layers: Node makes the object and its layout, Image and Label each put a
 * graphic on a Node, and Button puts a UIButton on the object Image made. Canvas starts a tree
 * with no parent, while Group only adds settings to an object that already exists. Fields are
 * assigned after AddComponent has returned.
 */
#include "engine/ui/UIBuilder.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"

namespace fg {

GameObject* UIBuilder::Canvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    // The fg:: is needed because inside this class plain Canvas names this function, not the
    // component.
    go->AddComponent<fg::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

GameObject* UIBuilder::Node(const std::string& name, GameObject* parent, const UILayout& layout) {
    GameObject* go = GameObject::Create(name, parent);
    UINode* n = go->AddComponent<UINode>();
    n->SetAnchors(layout.anchorMin, layout.anchorMax);
    n->SetPivot(layout.pivot);
    n->SetSizeDelta(layout.size);
    n->SetAnchoredPosition(layout.position);
    return go;
}

UIImage* UIBuilder::Image(const std::string& name, GameObject* parent, const UILayout& layout,
                          const std::string& sprite) {
    UIImage* img = Node(name, parent, layout)->AddComponent<UIImage>();
    // With no name, SetSprite is not called and the image keeps the state it was constructed with.
    if (!sprite.empty()) img->SetSprite(sprite);
    return img;
}

UILabel* UIBuilder::Label(const std::string& name, GameObject* parent, const UILayout& layout, std::string text,
                          float fontSize) {
    UILabel* label = Node(name, parent, layout)->AddComponent<UILabel>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    return label;
}

UIButton* UIBuilder::Button(const std::string& name, GameObject* parent, const UILayout& layout,
                            const std::string& sprite) {
    UIImage* img = Image(name, parent, layout, sprite);
    // The button has to share the image's object, because UIButton looks for its image there.
    return img->gameObject().AddComponent<UIButton>();
}

CanvasGroup* UIBuilder::Group(GameObject* go, float alpha, bool interactable, bool blocksRaycasts) {
    CanvasGroup* g = go->AddComponent<CanvasGroup>();
    g->alpha = alpha;
    g->interactable = interactable;
    g->blocksRaycasts = blocksRaycasts;
    return g;
}

}  // namespace fg
