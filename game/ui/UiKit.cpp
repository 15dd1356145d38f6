#include "game/ui/UiKit.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"

namespace fg::ui {

GameObject* Canvas(const char* name, int order) {
    auto* go = GameObject::Create(name);
    go->AddComponent<fg::Canvas>()->sortingOrder = order;
    return go;
}

GameObject* Node(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* node = go->AddComponent<UINode>();
    node->SetAnchors({0, 0}, {0, 0});
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(pos);
    return go;
}

GameObject* Stretched(const char* name, GameObject* parent) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<UINode>()->Stretch();
    return go;
}

UIImage* Image(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite) {
    auto* img = Node(name, parent, pos, size)->AddComponent<UIImage>();
    if (!sprite.empty()) img->SetSprite(sprite);
    return img;
}

UILabel* Label(const char* name, GameObject* parent, Vec2 pos, Vec2 size, std::string text, float fontSize) {
    auto* label = Node(name, parent, pos, size)->AddComponent<UILabel>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->outline = true;
    return label;
}

UIButton* Button(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite,
                 std::string text, float fontSize) {
    UIImage* img = Image(name, parent, pos, size, sprite);
    GameObject* go = &img->gameObject();
    if (!text.empty()) {
        auto* label = Stretched("Text", go)->AddComponent<UILabel>();
        label->text = std::move(text);
        label->fontSize = fontSize;
        label->outline = true;
    }
    return go->AddComponent<UIButton>();
}

CanvasGroup* Group(GameObject* go, float alpha, bool blocksRaycasts) {
    auto* g = go->AddComponent<CanvasGroup>();
    g->alpha = alpha;
    g->blocksRaycasts = blocksRaycasts;
    return g;
}

}  // namespace fg::ui
