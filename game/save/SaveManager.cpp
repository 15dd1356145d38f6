#include "game/save/SaveManager.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "framework/core/LocalClock.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/data/GridSize.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"save"};
}  // namespace

namespace {

constexpr std::string_view kUserDataKey = "UserData";
constexpr std::string_view kMergeDataKey = "MergeData";
constexpr std::string_view kStoreRewardsKey = "StoreRewards";

// The first few problems of one record are logged in full, the others only counted: a damaged list
// of a million entries must not stall the start writing a warning for each.
constexpr int kMaxNotes = 5;
// Far more entries than the game ever stores in a list (the board has 15 tiles). Those past it are
// not read, so a load's work stays bounded whatever the file holds; the whole text is kept aside.
constexpr size_t kMaxEntries = 1000;
// A waiting grant is a purchase's or a pack's units; the most any of them holds is a few. One
// that claims more came from a damaged or edited save and would fill the board for nothing.
constexpr int kMaxWaitingUnits = 20;

class LoadNotes {
public:
    explicit LoadNotes(std::string_view key) : key(key) {}
    /// One problem; the text follows the quoted key.
    template <class... A>
    void Add(fmt::format_string<A...> f, A&&... a) {
        if (++count <= kMaxNotes) FG_LOG_WARNING("\"{}\"{}", key, fmt::format(f, std::forward<A>(a)...));
    }
    /// Logs how many were not written; true when there was any problem.
    bool Finish() const {
        if (count > kMaxNotes)
            FG_LOG_WARNING("\"{}\": {} more problems like these were not listed", key, count - kMaxNotes);
        return count > 0;
    }

private:
    std::string_view key;
    int count = 0;
};

// The stored value under `key` when it is JSON of the expected kind; otherwise nothing, with `why`
// saying what it is instead. `text` is the stored text, nothing when the key is missing.
std::optional<nlohmann::json> ParseStored(std::string_view key, nlohmann::json::value_t kind,
                                          std::optional<std::string>& text, std::string& why) {
    text = SaveFile::LoadText(key);
    if (!text) return std::nullopt;
    std::optional<nlohmann::json> value = JsonInput::Parse(*text, &why);
    if (value && value->type() != kind) {
        why = fmt::format("holds a JSON {}, not {}", value->type_name(), nlohmann::json(kind).type_name());
        return std::nullopt;
    }
    return value;
}

// Looks at no more than kMaxEntries entries of `list`; a longer list is noted.
size_t EntriesToRead(const nlohmann::json& list, LoadNotes& notes) {
    if (list.size() <= kMaxEntries) return list.size();
    notes.Add(" has {} entries; only the first {} are read", list.size(), kMaxEntries);
    return kMaxEntries;
}

bool IsIntIn(const nlohmann::json& obj, const char* key, int min, int max) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        uint64_t u = it->get<uint64_t>();
        return (min <= 0 || u >= static_cast<uint64_t>(min)) && u <= static_cast<uint64_t>(max);
    }
    int64_t v = it->get<int64_t>();
    return v >= min && v <= max;
}

}  // namespace

void SaveManager::Start() {
    // Only this component goes: its scene object may carry other services.
    if (!ClaimSceneInstance(instance, this, InstanceClash::DestroyNewcomerComponent)) return;
    if (!isInit) {
        isInit = true;
        userData = LoadUserData();
        AddMissingSkills();
    }
    listMergables = LoadMergeData();
    waitingCoins = 0;
    storeRewards = LoadStoredReward();
    if (waitingCoins > 0) PayWaitingCoins();
}

void SaveManager::PayWaitingCoins() {
    const int coins = static_cast<int>(std::min<int64_t>(waitingCoins, std::numeric_limits<int>::max()));
    waitingCoins = 0;
    FG_LOG_WARNING("the waiting rewards held {} coins; they are paid", coins);
    // The coins and the list without them reach the file together: neither paid twice nor lost.
    StorageBatch batch;
    if (CurrencyManager* wallet = CurrencyManager::Instance.Get()) {
        wallet->ChangeCoinValue(coins, false);
    } else {
        const int64_t sum = static_cast<int64_t>(userData.currency.coin) + coins;
        userData.currency.coin = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
        SaveUserData();
    }
    SaveStoredList();
}

void SaveManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void SaveManager::AddMissingSkills() {
    SheetDataManager* sheets = SheetDataManager::Instance.Get();
    FG_FAIL_IF(!sheets || !sheets->gameConfig(), "no design data yet, skill records are not added");
    // By name, so that a skill added to the design data after the save was written gets its record.
    for (const SkillData& skill : sheets->gameConfig()->skillDatas) {
        if (userData.GetSkillSaveData(skill.name)) continue;
        SkillSaveData save;
        save.name = skill.name;
        userData.skillSaveDatas.push_back(save);
    }
}

bool SaveManager::KeepAside(std::string_view key, const std::string& text, std::string_view why) {
    std::string base = fmt::format("{}.corrupt-{}", key, LocalClock::ToStamp(LocalClock::Now()));
    std::string aside = base;
    for (int n = 2; SaveFile::KeyExists(aside); ++n) aside = fmt::format("{}-{}", base, n);
    FG_FAIL_IF_RETURN(!SaveFile::SaveText(aside, text), false, "\"{}\" {}; it could not be kept aside", key,
                      why);
    FG_LOG_ERROR("\"{}\" {}; the stored value is kept as \"{}\"", key, why, aside);
    return true;
}

UserData SaveManager::LoadUserData() {
    std::optional<std::string> text;
    std::string why;
    std::optional<nlohmann::json> value =
        ParseStored(kUserDataKey, nlohmann::json::value_t::object, text, why);
    if (!text) return UserData();
    if (!value) {
        KeepAside(kUserDataKey, *text,
                  fmt::format("cannot be read (it {}), the game starts with a new player record", why));
        return UserData();
    }
    std::vector<std::string> repairs;
    UserData data = UserData::FromSave(*value, repairs);
    LoadNotes notes(kUserDataKey);
    for (const std::string& r : repairs) {
        if (r.find("; read as ") != std::string::npos)
            notes.Add(": {}", r);
        else
            notes.Add(": {}; the new-player value is used", r);
    }
    if (notes.Finish()) KeepAside(kUserDataKey, *text, "had entries that were repaired");
    return data;
}

std::vector<MergableData> SaveManager::LoadMergeData() {
    std::optional<std::string> text;
    std::string why;
    std::optional<nlohmann::json> value =
        ParseStored(kMergeDataKey, nlohmann::json::value_t::array, text, why);
    if (!text) {
        std::vector<MergableData> board = DefaultBoard();
        SaveFile::Save(kMergeDataKey, board);
        return board;
    }
    if (!value) {
        // The unreadable board is kept aside before the default board takes its key.
        if (KeepAside(kMergeDataKey, *text,
                      fmt::format("cannot be read (it {}), the board starts as on a first launch", why))) {
            SaveFile::Save(kMergeDataKey, DefaultBoard());
        }
        return DefaultBoard();
    }
    std::vector<MergableData> board;
    std::set<std::pair<int, int>> taken;
    LoadNotes notes(kMergeDataKey);
    for (size_t i = 0, n = EntriesToRead(*value, notes); i < n; ++i) {
        const nlohmann::json& e = (*value)[i];
        bool ok = e.is_object() && IsIntIn(e, "row", 0, GridSize::boardRows - 1) &&
                  IsIntIn(e, "col", 0, GridSize::boardCols - 1) && IsIntIn(e, "value", 0, kMaxUnitLevel) &&
                  IsIntIn(e, "type", 0, 1);
        if (!ok) {
            notes.Add("[{}] {} is not a unit on the board; dropped", i, JsonInput::Excerpt(e));
            continue;
        }
        MergableData unit = e.get<MergableData>();
        if (!taken.insert({unit.row, unit.col}).second) {
            notes.Add("[{}] {} stands on a taken tile; dropped", i, JsonInput::Excerpt(e));
            continue;
        }
        board.push_back(unit);
    }
    if (notes.Finish()) KeepAside(kMergeDataKey, *text, "had entries that were dropped");
    return board;
}

PackReward::RewardList SaveManager::LoadStoredReward() {
    std::optional<std::string> text;
    std::string why;
    std::optional<nlohmann::json> value =
        ParseStored(kStoreRewardsKey, nlohmann::json::value_t::array, text, why);
    PackReward::RewardList list;
    if (!text) return list;
    if (!value) {
        KeepAside(kStoreRewardsKey, *text,
                  fmt::format("cannot be read (it {}), no rewards are waiting", why));
        return list;
    }
    LoadNotes notes(kStoreRewardsKey);
    for (size_t i = 0, n = EntriesToRead(*value, notes); i < n; ++i) {
        const nlohmann::json& e = (*value)[i];
        if (e.is_object() && IsIntIn(e, "type", 0, 0) && IsIntIn(e, "amount", 0, std::numeric_limits<int>::max())) {
            // Coins wait for no tile: they are paid when the list is read (see Start).
            waitingCoins += e["amount"].get<int64_t>();
            notes.Add("[{}] {} is coins, not a unit grant; paid as coins", i, JsonInput::Excerpt(e));
            continue;
        }
        bool ok = e.is_object() && IsIntIn(e, "type", 1, 1) && IsIntIn(e, "amount", 0, std::numeric_limits<int>::max()) &&
                  IsIntIn(e, "id", 0, kMaxUnitLevel) && IsIntIn(e, "typeAttack", 0, 1);
        if (!ok) {
            notes.Add("[{}] {} is not a unit grant; dropped", i, JsonInput::Excerpt(e));
            continue;
        }
        auto reward = std::make_shared<PackReward::Reward>(e.get<PackReward::Reward>());
        if (reward->amount > kMaxWaitingUnits) {
            notes.Add("[{}] {} grants more units than the game ever grants at once; {} are kept", i,
                      JsonInput::Excerpt(e), kMaxWaitingUnits);
            reward->amount = kMaxWaitingUnits;
        }
        list.push_back(std::move(reward));
    }
    if (notes.Finish()) KeepAside(kStoreRewardsKey, *text, "had entries that were dropped");
    return list;
}

bool SaveManager::SaveUserData() { return SaveFile::Save(kUserDataKey, userData); }

bool SaveManager::SaveMergeData() { return SaveFile::Save(kMergeDataKey, listMergables); }

bool SaveManager::SaveStoredList() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : storeRewards) {
        if (r) list.push_back(*r);
    }
    return SaveFile::Save(kStoreRewardsKey, list);
}

std::vector<MergableData> SaveManager::DefaultBoard() {
    MergableData melee;
    melee.SetValue(0, 2, 0, TypeAttack::normal);
    MergableData range;
    range.SetValue(0, 4, 0, TypeAttack::range);
    return {melee, range};
}

void SaveManager::AddMergeUnit(const MergableData& data) {
    listMergables.push_back(data);
    SaveMergeData();
}

void SaveManager::RemoveMergeUnit(const MergableData& data) {
    auto it = std::find_if(listMergables.begin(), listMergables.end(),
                           [&](const MergableData& m) { return m.SameCell(data); });
    if (it != listMergables.end()) listMergables.erase(it);
}

void SaveManager::MergeUnit(const MergableData& dragged, const MergableData& target, const MergableData& result) {
    RemoveMergeUnit(dragged);
    RemoveMergeUnit(target);
    AddMergeUnit(result);
}

void SaveManager::SwapMergeUnit(const MergableData& a, const MergableData& b) {
    MergableData* atA = nullptr;
    MergableData* atB = nullptr;
    for (MergableData& m : listMergables) {
        if (!atA && m.SameCell(a)) atA = &m;
        else if (!atB && m.SameCell(b)) atB = &m;
        if (atA && atB) break;
    }
    if (!atA || !atB) {
        // The board only swaps two units it holds; a missing record means the saved board and the
        // shown one differ, and guessing which record to overwrite could lose a unit.
        FG_LOG_WARNING("swap of ({}, {}) and ({}, {}) finds no record at one of the cells; board unchanged",
                       a.row, a.col, b.row, b.col);
        return;
    }
    *atA = b;
    *atB = a;
    SaveMergeData();
}

void SaveManager::ChangeCoordinate(const MergableData& oldData, const MergableData& newData) {
    for (MergableData& m : listMergables) {
        if (m.SameCell(oldData)) m = newData;
    }
    SaveMergeData();
}

void SaveManager::StoreMergableData(const std::shared_ptr<PackReward::Reward>& reward) {
    storeRewards.push_back(reward);
    SaveStoredList();
}

void SaveManager::RemoveMergableData(const std::shared_ptr<PackReward::Reward>& reward) {
    auto it = std::find(storeRewards.begin(), storeRewards.end(), reward);
    if (it != storeRewards.end()) storeRewards.erase(it);
    SaveStoredList();
}

void SaveManager::CheckSummon(int level, TypeAttack kind, const std::function<void()>& callback) {
    int& best = kind == TypeAttack::range ? userData.currentMaxRangeUnit : userData.currentMaxMeleeUnit;
    if (level <= best) return;
    if (callback) callback();
    best = level;
    SaveUserData();
}

void SaveManager::ClaimReward(const PackReward& pack) {
    PackReward::RewardList units;
    bool paidCoins = false;
    // The claim flag the caller has just set, every coin of the pack and every unit of it (as a
    // waiting reward, until it lands on the board) reach the file together: a crash can then
    // neither pay the pack twice nor lose the flag or a unit.
    StorageBatch batch;
    SaveUserData();
    CurrencyManager* wallet = CurrencyManager::Instance.Get();
    for (const PackReward::Reward& r : pack.rewards) {
        if (r.type == PackReward::RewardType::coin) {
            if (!wallet) {
                FG_LOG_ERROR("no wallet, {} coins of a reward are not paid", r.amount);
                continue;
            }
            wallet->ChangeCoinValue(r.amount, true);
            paidCoins = true;
        } else {
            units.push_back(std::make_shared<PackReward::Reward>(r));
        }
    }
    if (paidCoins) StartCoinFly(CurrencyType::coin);
    if (units.empty()) return;
    if (grantUnits.Empty()) {
        FG_LOG_ERROR("no board to place granted units; they wait for a free tile");
        for (const auto& u : units) StoreMergableData(u);
        return;
    }
    // The board saves them as waiting rewards inside this call, then places them.
    grantUnits.Raise(units);
}

}  // namespace fg
