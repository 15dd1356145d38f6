#pragma once
// The home scene's board on a save database in a fresh folder: the data services, the match
// controller and the board's scene part, launched as the game launches them, with helpers to
// drag with the scripted pointer and to compare the board with the save file.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/render/Camera.hpp"
#include "game/battle/BattleSceneSetup.hpp"
#include "game/core/GameController.hpp"
#include "game/merge/BoardSceneSetup.hpp"
#include "game/merge/Mergable.hpp"
#include "game/merge/MergeController.hpp"
#include "tests/game/data/DataWorld.hpp"

namespace fg::test {

inline MergableData Unit(int row, int col, int level, TypeAttack kind) {
    MergableData m;
    m.SetValue(row, col, level, kind);
    return m;
}

inline std::vector<MergableData> Sorted(std::vector<MergableData> v) {
    std::sort(v.begin(), v.end(), [](const MergableData& a, const MergableData& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    return v;
}

/// A unit grant of `amount` units of `level` and `kind`.
inline PackReward::Reward UnitGrant(int amount, int level, TypeAttack kind) {
    PackReward::Reward r;
    r.type = PackReward::RewardType::unit;
    r.amount = amount;
    r.id = level;
    r.typeAttack = kind;
    return r;
}

inline PackReward::RewardList Grants(std::initializer_list<std::pair<int, int>> amountAndLevel,
                                     TypeAttack kind = TypeAttack::normal) {
    PackReward::RewardList list;
    for (auto [amount, level] : amountAndLevel)
        list.push_back(std::make_shared<PackReward::Reward>(UnitGrant(amount, level, kind)));
    return list;
}

class BoardWorld {
public:
    /// A save holding `saved` as its board (nothing written when empty and `writeBoard` is false:
    /// the first-launch board), launched and settled unless `launch` is false.
    explicit BoardWorld(std::vector<MergableData> saved = {}, bool launch = true, bool writeBoard = true,
                        const nlohmann::json& waiting = nullptr)
        : data(false) {
        if (writeBoard) SaveFile::Save("MergeData", saved);
        if (!waiting.is_null()) SaveFile::Save("StoreRewards", waiting);
        if (launch) {
            Launch();
            Settle();
        }
    }

    /// Starts the game; `first` runs on the new engine before the home scene is built (asset
    /// failures and latency are set there).
    void Launch(const std::function<void()>& first = {}) {
        data.Launch();
        if (first) first();
        Build();
    }
    /// Ends this run and starts the game again on the same save.
    void Relaunch(const std::function<void()>& first = {}) {
        data.Relaunch();
        if (first) first();
        Build();
    }
    /// Steps until the board's rebuild has ended.
    bool Settle(int maxFrames = 600) {
        return Harness().StepUntil([this] { return board && board->isReady && board->enabled(); }, maxFrames);
    }

    EngineHarness& Harness() { return *data.harness; }
    /// Lines the board and the save wrote at `level` (other areas, such as sprites missing from
    /// a test without art, do not count).
    int Complaints(LogLevel level) {
        return Harness().log.Count(level, "board:") + Harness().log.Count(level, "save:");
    }
    void Step(int n = 1) { Harness().Step(n); }

    Vec2 ScreenOf(Vec3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
    Vec2 ScreenOf(int r, int c) const { return ScreenOf(board->CalculatePosition(r, c)); }
    /// Press on (r, c), move to (toR, toC) in a few frames, release; then a frame for what follows.
    void Drag(int r, int c, int toR, int toC) { Harness().Drag(ScreenOf(r, c), ScreenOf(toR, toC)); }

    /// The units on the board as saved records, sorted by cell.
    std::vector<MergableData> Units() const {
        std::vector<MergableData> out;
        for (const auto& ref : board->listMergeAbles)
            if (Mergable* m = ref.Get()) out.push_back(m->GetData());
        return Sorted(out);
    }
    /// The board as the save file holds it, sorted by cell.
    static std::vector<MergableData> SavedBoard() {
        return Sorted(SaveFile::Load<std::vector<MergableData>>("MergeData", {}));
    }
    static nlohmann::json SavedWaiting() { return SaveFile::Load("StoreRewards", nlohmann::json::array()); }
    /// Every cell of the grid agrees with the unit list: one unit per cell, its level in the grid.
    bool GridAgrees() const {
        int units = 0;
        for (int r = 0; r < board->rows; ++r)
            for (int c = 0; c < board->cols; ++c) {
                int here = 0;
                for (const auto& ref : board->listMergeAbles)
                    if (Mergable* m = ref.Get(); m && m->row == r && m->col == c) {
                        ++here;
                        if (board->tables[r][c] != m->value) return false;
                    }
                if (here > 1 || (here == 0 && board->tables[r][c] != -1)) return false;
                units += here;
            }
        return units == static_cast<int>(board->listMergeAbles.size());
    }

    DataWorld data;
    GameController* gc = nullptr;
    MergeController* board = nullptr;

private:
    void Build() {
        gc = GameObject::Create("GameController")->AddComponent<GameController>();
        board = BoardSceneSetup::Build();
        gc->mergeController = board;
        BattleSceneSetup::Build();
    }
};

}  // namespace fg::test
