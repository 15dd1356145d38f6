#pragma once
// A text label in the world (damage numbers, names), drawn through the main camera with the
// sprites, sorted with them by sortingOrder. The text's line is centred vertically on the
// object; `alignment` says whether it starts at, centres on or ends at the object's x.
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/render/WorldDrawList.hpp"
#include "engine/render/RenderList.hpp"

namespace fg {

class WorldText final : public Component {
public:
    WorldText();

    std::string text;
    /// Line height in world units (before the object's scale).
    float size = 0.5f;
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    bool outline = false;
    Color outlineColor = Color::Black();
    int sortingOrder = 0;

    uint64_t sequence() const { return seq; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t seq;
    WorldDrawList::Listing listing{*this, WorldDrawList::Kind::Text, sortingOrder, seq};
};

}  // namespace fg
