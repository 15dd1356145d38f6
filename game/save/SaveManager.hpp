#pragma once
// Owns the player's progress in the save file: the player record ("UserData"), the board
// ("MergeData") and the unit grants waiting for a free tile ("StoreRewards"). Loads all three once
// when it starts, keeps them in memory for the run and writes each back whole right after the
// edits that change it.
//
// Saving what the screens change directly. Fields that screens set on `userData` themselves (the
// price indexes, the daily and mission states, the skill records) are not written by the edit, so
// the screen must save in the same call, in one StorageBatch with the coins it moves:
//   - a coin purchase:  { StorageBatch b; wallet->ChangeCoinValue(-price, true);
//                         ++userData.rangePriceIndex; SaveUserData(); }
//   - a mission claim:  set the state, then ChangeCoinValue (which saves the record with the state);
//   - a daily claim:    set the state, then ClaimReward (which saves the record before it grants).
// The level payment and the level counter go together the same way:
//                       { StorageBatch b; wallet->ChangeCoinValue(coins, false);
//                         Prefs::SetInt("CurrentLevel", level + 1); }
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Signal.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/MergableData.hpp"
#include "game/data/PackReward.hpp"
#include "game/data/UserData.hpp"

namespace fg {

class SaveManager : public Component {
public:
    static inline Ref<SaveManager> instance;

    /// The saved board, one record per unit, in the order the records were added.
    std::vector<MergableData> listMergables;
    /// Unit grants that found no free tile, in arrival order.
    PackReward::RewardList storeRewards;
    UserData userData;
    bool isInit = false;

    /// The board's placement of granted units (its AddMergable for a reward list), connected by the
    /// board while it exists. With no board connected the grants wait in `storeRewards` instead.
    Signal<void(const PackReward::RewardList&)> grantUnits;
    /// The coin display's fly-in of the given currency (CoinFly.SetUp), connected by the display;
    /// raised only by the save manager, through StartCoinFly.
    Signal<void(CurrencyType)> startCoinFly;

    void Start() override;
    void OnDestroy() override;

    /// The record under "UserData", or a new one when there is none. A value that cannot be read
    /// is kept aside under "UserData.corrupt-<time>" and a new record is used.
    UserData LoadUserData();
    /// The board under "MergeData"; on first launch the default board, saved at once.
    std::vector<MergableData> LoadMergeData();
    /// The unit grants under "StoreRewards", or an empty list. A coin entry among them is counted
    /// for Start to pay as coins; a grant of more units than the game ever grants is cut down.
    PackReward::RewardList LoadStoredReward();
    bool IsInit() const { return isInit; }
    /// Flies coins of `type` in to the coin display: a reward paid here or elsewhere (the shop).
    void StartCoinFly(CurrencyType type) { startCoinFly.Raise(type); }

    bool SaveUserData();
    bool SaveMergeData();
    bool SaveStoredList();

    /// Appends the record and saves the board.
    void AddMergeUnit(const MergableData& data);
    /// Removes the first record at that cell (level and kind are not compared). Does not save.
    void RemoveMergeUnit(const MergableData& data);
    /// Removes the records at the dragged and the target cell, then appends the result and saves.
    void MergeUnit(const MergableData& dragged, const MergableData& target, const MergableData& result);
    /// Writes `b` over the first record at `a`'s cell and `a` over the first at `b`'s, then saves.
    /// Both units come with the cells they have after the swap.
    void SwapMergeUnit(const MergableData& a, const MergableData& b);
    /// Replaces every record at the old record's cell by the new record, then saves.
    void ChangeCoordinate(const MergableData& oldData, const MergableData& newData);

    /// Appends that reward object itself to `storeRewards` and saves the list.
    void StoreMergableData(const std::shared_ptr<PackReward::Reward>& reward);
    /// Removes that same reward object from `storeRewards` and saves the list.
    void RemoveMergableData(const std::shared_ptr<PackReward::Reward>& reward);

    /// When `level` is above the best reached for `kind`: runs `callback`, stores the new best and
    /// saves the record. Otherwise nothing happens.
    void CheckSummon(int level, TypeAttack kind, const std::function<void()>& callback);
    /// Grants a pack: coins through the wallet (each with its change event), one coin fly-in when
    /// any were paid, and copies of the unit entries to the board. The pack is not changed.
    void ClaimReward(const PackReward& pack);

    /// The board of a first launch: a level-0 melee unit on (0, 2) and a level-0 ranged one on (0, 4).
    static std::vector<MergableData> DefaultBoard();

private:
    /// Copies an unreadable value aside under "<key>.corrupt-<time>"; false when that failed.
    static bool KeepAside(std::string_view key, const std::string& text, std::string_view why);
    void AddMissingSkills();
    /// Pays the coins that LoadStoredReward found among the waiting rewards.
    void PayWaitingCoins();
    /// Coins found among the waiting rewards by the last LoadStoredReward, not yet paid.
    int64_t waitingCoins = 0;
};

}  // namespace fg
