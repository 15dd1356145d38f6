/*
 * Creates the merge scene in code: the camera, the backdrop, the unit pool and the board with its
 * tiles, press area and marker. UnitTemplateKey ties the units together: templates are registered
 * under its strings, and the pool's lists hold the same strings. Build registers the templates
 * first if needed, and returns the board already active.
 */
#include "game/merge/BoardSceneSetup.hpp"

#include "engine/core/Assets.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "framework/core/CameraController.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/pool/MergableAddressable.hpp"
#include "game/merge/Mergable.hpp"
#include "game/merge/MergeController.hpp"
#include "game/merge/TileTick.hpp"

namespace fg {

namespace {

SpriteRenderer* AddSprite(GameObject* go, const char* sprite, Vec2 size, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSize(size);
    sr->sortingOrder = order;
    return sr;
}

Template UnitTemplate(int level, TypeAttack kind) {
    Template t;
    t.key = BoardSceneSetup::UnitTemplateKey(level, kind);
    t.active = false;
    // Level and kind are captured by value because the builder outlives this call.
    t.build = [level, kind](GameObject& root) {
        auto* unit = root.AddComponent<Mergable>();
        unit->value = level;
        unit->type = kind;
        auto* fx = GameObject::Create("MergeEffect", &root);
        const Vec2 side{BoardSceneSetup::kTileSize.x * 0.92f, BoardSceneSetup::kTileSize.y * 0.92f};
        AddSprite(fx, "tile_highlight", side, BoardSceneSetup::kHighlightOrder);
        // The highlight starts hidden; the unit keeps a pointer to it so that it can be shown
        // later.
        fx->SetActive(false);
        unit->mergeEffectObj = fx;
    };
    return t;
}

}  // namespace

// Level 3 gives "BoardUnit/melee/3" for normal and "BoardUnit/range/3" for any other kind.
std::string BoardSceneSetup::UnitTemplateKey(int level, TypeAttack kind) {
    return std::string(kind == TypeAttack::normal ? "BoardUnit/melee/" : "BoardUnit/range/") +
           std::to_string(level);
}

void BoardSceneSetup::RegisterTemplates() {
    for (int level = 0; level <= kMaxUnitLevel; ++level) {
        Assets::RegisterTemplate(UnitTemplate(level, TypeAttack::normal));
        Assets::RegisterTemplate(UnitTemplate(level, TypeAttack::range));
    }
}

MergeController* BoardSceneSetup::Build() {
    // One key stands for the whole set, as RegisterTemplates adds all levels of both kinds
    // together. Registering only some of them elsewhere would mislead this check.
    if (!Assets::IsRegistered(UnitTemplateKey(0, TypeAttack::normal))) RegisterTemplates();

    auto* camObj = GameObject::Create("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = kOrthographicSize;
    camObj->AddComponent<CameraController>()->cam = cam;

    // The backdrop is a world sprite behind everything: it never takes the pointer.
    auto* bg = GameObject::Create("Backdrop");
    // Height is twice the orthographic size and width 9/16 of that, a portrait screen: a size of 8
    // would give 9 x 16.
    AddSprite(bg, "bg_home", {kOrthographicSize * 2 * 9.0f / 16.0f, kOrthographicSize * 2}, kBackdropOrder);

    auto* poolObj = GameObject::Create("MergableAddressable");
    auto* pool = poolObj->AddComponent<MergableAddressable>();
    // Keys are added in rising level order from 0, so an entry's index in either list equals its
    // unit level.
    for (int level = 0; level <= kMaxUnitLevel; ++level) {
        pool->prefabRefs.push_back(UnitTemplateKey(level, TypeAttack::normal));
        pool->prefabRefs1.push_back(UnitTemplateKey(level, TypeAttack::range));
    }

    auto* boardObj = GameObject::Create("MergeController");
    // The board stays inactive until its measures, collider and marker are set, so it does not
    // become active half built.
    boardObj->SetActive(false);
    auto* board = boardObj->AddComponent<MergeController>();
    board->tileSize = kTileSize;
    board->startPosition = kStartPosition;
    const Vec2 boardSize{kTileSize.x * static_cast<float>(board->cols),
                         kTileSize.y * static_cast<float>(board->rows)};
    // startPosition is the outer corner of cell (0, 0), so half the board's size leads to its
    // middle.
    const Vec3 centre = kStartPosition + Vec3{boardSize.x / 2, boardSize.y / 2, 0};
    auto* collider = boardObj->AddComponent<BoxCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetSize(boardSize);
    // The board object is given no position of its own here, so the offset has to carry the
    // collider to the board's centre.
    collider->SetOffset(centre.xy());

    auto* frame = GameObject::Create("BoardFrame", boardObj);
    frame->transform().SetPosition(centre);
    // The extra 0.5 leaves a border of 0.25 units on each side of the cells.
    AddSprite(frame, "board", {boardSize.x + 0.5f, boardSize.y + 0.5f}, kBoardOrder);
    for (int r = 0; r < board->rows; ++r)
        for (int c = 0; c < board->cols; ++c) {
            auto* tile = GameObject::Create("Tile", boardObj);
            // Uses the same formula as the units, so tiles and units line up; tileSize and
            // startPosition must be set before this.
            tile->transform().SetPosition(board->CalculatePosition(r, c));
            // Drawing tiles at 96% of a cell leaves a narrow gap between neighbours.
            AddSprite(tile, "tile", {kTileSize.x * 0.96f, kTileSize.y * 0.96f}, kTileOrder);
        }

    auto* tickObj = GameObject::Create("TileTick", boardObj);
    auto* tick = tickObj->AddComponent<TileTick>();
    tick->sr = AddSprite(tickObj, "tile_marker", {kTileSize.x, kTileSize.y}, kMarkerOrder);
    tickObj->SetActive(false);
    board->tileTick = tick;
    boardObj->SetActive(true);
    return board;
}

}  // namespace fg
