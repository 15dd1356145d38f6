/*
 * Stages a whole battle from the unit pool without a board. Start launches Run as a coroutine,
 * which waits for the pool and both team controllers, requests every creature, waits until all
 * requests are answered, then registers and places the creatures and sets both teams fighting.
 * Answers may come in any order, so each writes to its own numbered place, which Slot later turns
 * into a position.
 */
#include "game/battle/BattleDemo.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/pool/UnitAddressable.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/core/GameController.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

// Columns are centred on x = 0. With the defaults, place 9 is column 1 of row 1: x = -7 + 2 = -5
// and y = 3.5 + 1.5 = 5, negated for the player's side. `columns` must not be 0: it divides here
// and in Run.
Vec2 BattleDemo::Slot(int i, bool enemy) const {
    const int col = i % columns, row = i / columns;
    const float x = -columnStep * static_cast<float>(columns - 1) / 2 + columnStep * static_cast<float>(col);
    const float y = firstRow + rowStep * static_cast<float>(row);
    return {x, enemy ? y : -y};
}

void BattleDemo::Start() {
    StartRoutine(Run());
}

Task<void> BattleDemo::Run() {
    if (addCamera && !Camera::main()) {
        auto* cam = GameObject::Create("DemoCamera")->AddComponent<Camera>();
        // Rounds up so that a part-filled row counts: 17 units in 8 columns give (17 + 7) / 8 = 3
        // rows.
        const float rows = static_cast<float>((perSide + columns - 1) / columns);
        // Compares the first row with the last, because a negative rowStep makes the first one the
        // outermost.
        const float halfHeight = std::max(firstRow, firstRow + rowStep * (rows - 1)) + 3.0f;
        const float halfWidth = columnStep * static_cast<float>(columns) / 2 + 1;
        // The size is half the view's height, and a 9:16 view is narrower than it is high, so the
        // half width is scaled up. With the defaults the rows need 8 and the columns 9 * 16 / 9 =
        // 16, so 16 is used.
        cam->orthographicSize = std::max(halfHeight, halfWidth * 16.0f / 9.0f);
        auto* field = GameObject::Create("DemoField")->AddComponent<SpriteRenderer>();
        field->SetSprite("bg_battle");
        field->SetSize({cam->orthographicSize * 2 * 9.0f / 16.0f, cam->orthographicSize * 2});
        field->sortingOrder = -100;
    }
    auto pools = WaitUntil(
        [] { return UnitAddressable::instance && PlayerController::instance && EnemyController::instance; });
    co_await pools;
    const int total = perSide * 2;
    // The callbacks share ownership of the list and the counter, so an answer that comes after the
    // routine has gone still writes to live memory.
    auto arrived = std::make_shared<std::vector<Creature*>>(static_cast<size_t>(total), nullptr);
    auto count = std::make_shared<int>(0);
    for (int n = 0; n < total; ++n) {
        const int i = n % perSide;
        UnitAddressable::instance->Get(i % 2 == 0 ? meleeKind : rangedKind,
                                       [arrived, count, n](PooledCreature* c) {
                                           (*arrived)[static_cast<size_t>(n)] = dynamic_cast<Creature*>(c);
                                           // Counts a failed cast too; otherwise one wrong
                                           // template would keep the wait below from ending.
                                           ++*count;
                                       });
    }
    auto all = WaitUntil([count, total] { return *count >= total; });
    co_await all;
    PlayerController* player = PlayerController::instance.Get();
    EnemyController* enemy = EnemyController::instance.Get();
    // Registered in place order, player side first, so ties in the target search always go
    // the same way.
    for (int n = 0; n < total; ++n) {
        Creature* c = (*arrived)[static_cast<size_t>(n)];
        if (!c) {
            FG_LOG_ERROR("battle demo: a creature template is not a creature");
            continue;
        }
        const bool isEnemy = n >= perSide;
        TeamController* team = isEnemy ? static_cast<TeamController*>(enemy) : player;
        c->transform().SetLocalScale({1, 1, 0});
        team->Register(c);
        const Vec2 at = Slot(n % perSide, isEnemy);
        c->SetUp(&team->transform(), {at.x, at.y, 0}, isEnemy);
        units.push_back(c);
    }
    if (GameController* gc = GameController::instance.Get()) gc->isPlaying = true;
    player->Fight();
    enemy->Fight();
    running = true;
}

}  // namespace fg
