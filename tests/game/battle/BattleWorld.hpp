#pragma once
// A headless home scene with the battle's part only: design data given by the test, the match
// controller, the pools, the bar spawner and both teams. Frames are 0.02 s, one fixed step each.
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "framework/pool/UnitAddressable.hpp"
#include "game/battle/BattleSceneSetup.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/core/GameController.hpp"
#include "game/data/GameDataConfigSO.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "tests/game/battle/BattleData.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg::test {

class BattleWorld {
public:
    static constexpr double kFrame = 0.02;

    /// Every unit kind with `hp` hit points and `atk` attack unless the test changes `Stats()`.
    explicit BattleWorld(int hp = 100, int atk = 10, uint64_t seed = 1234) : harness(kFrame, seed) {
        // A win stores the next level; without a save the preference lives on in memory, so
        // every world starts at level 1 again.
        Prefs::DeleteKey("CurrentLevel");
        data = InstallBattleData(hp, atk, 2, 8);
        game = GameObject::Create("GameController")->AddComponent<GameController>();
        auto teams = BattleSceneSetup::Build();
        player = teams.player;
        enemy = teams.enemy;
        harness.Step();  // the pools record themselves when they start
    }

    std::vector<ObjectStat>& Stats() { return data->characterStat->stats; }
    std::vector<LevelData>& Levels() { return data->levelData->levelDatas; }

    /// A creature of `kind` from the pool, registered with its side and set up at `pos`.
    Creature* Spawn(int kind, bool isEnemy, Vec2 pos, float size = 1) {
        Creature* got = nullptr;
        UnitAddressable::instance->Get(kind, [&got](PooledCreature* c) { got = dynamic_cast<Creature*>(c); });
        harness.StepUntil([&] { return got != nullptr; }, 10);
        if (!got) return nullptr;
        TeamController* team = isEnemy ? static_cast<TeamController*>(enemy) : player;
        got->transform().SetLocalScale({1, 1, 0});
        team->Register(got);
        if (size != 1) got->SetSize(size);
        got->SetUp(&team->transform(), {pos.x, pos.y, 0}, isEnemy);
        return got;
    }

    /// The match runs and both sides fight.
    void StartFight() {
        game->isPlaying = true;
        player->Fight();
        enemy->Fight();
    }

    void Step(int n = 1) { harness.Step(n); }

    EngineHarness harness;
    std::shared_ptr<GameDataConfigSO> data;
    GameController* game = nullptr;
    PlayerController* player = nullptr;
    EnemyController* enemy = nullptr;
};

}  // namespace fg::test
