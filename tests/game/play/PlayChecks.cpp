/*
 * Compares several records of the same game state after a frame: the board's units and its grid,
 * the values the save manager and the match controller hold in memory, and what was written to
 * disk. AfterFrame drives the per-frame checks, while the static helpers look at the current state
 * without needing an instance. Coins are checked as a ledger, in which the wallet's announcements
 * and the finish events since the last frame must explain the change in the balance. That step
 * also notes wins and losses, which the later level and rate prompt checks depend on. Broken rules
 * are gathered as text for the caller to report.
 */
#include "tests/game/play/PlayChecks.hpp"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "game/data/PackReward.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/DailyRewardItemUI.hpp"

namespace fg::test {

namespace {

std::string Cell(const MergableData& d) {
    std::ostringstream s;
    s << "(" << d.row << ", " << d.col << ") level " << d.value << (d.type == TypeAttack::range ? " robot" : " monster");
    return s.str();
}

std::string Describe(const std::vector<MergableData>& units) {
    std::string out;
    for (const auto& u : units) out += (out.empty() ? "" : ", ") + Cell(u);
    return "[" + out + "]";
}

// A waiting reward as the save spells it, so that the list held and the list saved compare.
std::vector<std::string> RewardTexts(const PackReward::RewardList& list) {
    // Null entries are left out here, as SaveProblems leaves out saved entries that are not
    // objects, so only real rewards are compared.
    std::vector<std::string> out;
    for (const auto& r : list)
        if (r) out.push_back(nlohmann::json(*r).dump());
    return out;
}

// The amounts a screen may pay or take, from the design data; the result wheel pays a multiple
// of the level's coins, checked apart.
std::set<int> PaidAmounts() {
    // Amounts carry the sign of the wallet's move: a price of 100 goes in as -100, so it does not
    // excuse a gain of 100. Without design data the set is empty, and only wheel payments pass.
    std::set<int> out;
    SheetDataManager* sheets = SheetDataManager::Instance.Get();
    const ConfigSO* config = sheets ? sheets->gameConfig().get() : nullptr;
    if (!config) return out;
    for (int p : config->prices) out.insert(-p);
    for (int c : config->coinShopRewards) out.insert(c);
    for (int c : config->sumRewards) out.insert(c);
    for (const SkillData& s : config->skillDatas)
        for (const auto& cost : s.cost)
            if (cost.type == SkillUpgradeCostType::coin) out.insert(-cost.num);
    for (DailyRewardItemUI* day : InScenes<DailyRewardItemUI>(true))
        for (const auto& r : day->reward.rewards)
            if (r.type == PackReward::RewardType::coin) out.insert(r.amount);
    return out;
}

}  // namespace

// Value and type break ties between units on one cell, so two lists with the same units compare
// equal whatever order they were built in.
std::vector<MergableData> SortedByCell(std::vector<MergableData> v) {
    std::sort(v.begin(), v.end(), [](const MergableData& a, const MergableData& b) {
        return std::tie(a.row, a.col, a.value, a.type) < std::tie(b.row, b.col, b.value, b.type);
    });
    return v;
}

// References whose unit is gone are skipped. A missing board gives an empty list, just as an empty
// board does.
std::vector<MergableData> BoardUnits() {
    std::vector<MergableData> out;
    if (MergeController* board = MergeController::instance.Get())
        for (const auto& ref : board->listMergeAbles)
            if (Mergable* m = ref.Get()) out.push_back(m->GetData());
    return SortedByCell(out);
}

PlayChecks::PlayChecks(GameWorld& world) : w(world) {}

// Reads the stored data, not the save manager, and falls back to a new player's coins when none
// are saved. A unit of level n weighs 2^n, so merging keeps the total: two level-0 units weigh 1 +
// 1, and the level-1 unit they become weighs 2.
PlayChecks::Totals PlayChecks::SavedTotals() {
    Totals t;
    const nlohmann::json user = SaveFile::Load("UserData", nlohmann::json::object());
    t.coins = user.is_object() ? user.value("currency", nlohmann::json::object()).value("coin", UserData().currency.coin)
                               : UserData().currency.coin;
    t.level = Prefs::GetInt("CurrentLevel", 1);
    for (const MergableData& m : SaveFile::Load<std::vector<MergableData>>("MergeData", {})) t.unitWeight += 1 << m.value;
    // A waiting reward is `amount` units of level `id`: 3 units of level 2 weigh 3 << 2 = 12.
    for (const PackReward::Reward& r : SaveFile::Load<std::vector<PackReward::Reward>>("StoreRewards", {}))
        if (r.type == PackReward::RewardType::unit) t.unitWeight += r.amount << r.id;
    return t;
}

void PlayChecks::CheckLaunch() {
    SaveManager* save = SaveManager::instance.Get();
    GameController* gc = w.Game();
    // Until the save is loaded and the board has settled, the expectation stays pending and a
    // later frame tries again.
    if (!launchExpects || !save || !save->IsInit() || !gc || gc->IsSettingUp() || BoardBusy()) return;
    Totals now;
    now.coins = save->userData.currency.coin;
    now.level = gc->currentLevel;
    for (const MergableData& m : BoardUnits()) now.unitWeight += 1 << m.value;
    for (const auto& r : save->storeRewards)
        if (r && r->type == PackReward::RewardType::unit) now.unitWeight += r->amount << r->id;
    if (!(now == *launchExpects))
        Fail("a new launch shows " + std::to_string(now.coins) + " coins, level " + std::to_string(now.level) +
             ", units of weight " + std::to_string(now.unitWeight) + "; the save held " +
             std::to_string(launchExpects->coins) + ", " + std::to_string(launchExpects->level) + ", " +
             std::to_string(launchExpects->unitWeight));
    // Compared once per launch; from here on play may change the totals.
    launchExpects.reset();
}

void PlayChecks::Restart(const Totals& saved) {
    launchExpects = saved;
    // -1 means no baseline yet: the next coin and level checks take over the value they find
    // instead of comparing it with the previous run.
    coins = -1;
    level = -1;
    analyticsSeen = 0;
    announced.clear();
    // Forgetting the old pointer makes Connect subscribe again, even if the new wallet happens to
    // sit at the same address.
    connectedWallet = nullptr;
    walletConnection = {};
}

void PlayChecks::Fail(const std::string& what) {
    // Only the first 40 are kept, so a rule that stays broken frame after frame cannot flood the
    // report.
    if (failures.size() < 40) failures.push_back("frame " + std::to_string(frame) + ": " + what);
}

// No board, or one that is not ready, counts as busy, so callers put off their comparison.
// Otherwise a single reserved tile is enough.
bool PlayChecks::BoardBusy() {
    MergeController* board = MergeController::instance.Get();
    if (!board) return true;
    if (!board->isReady) return true;
    for (int r = 0; r < board->rows; ++r)
        for (int c = 0; c < board->cols; ++c)
            if (board->IsTileReserved(r, c)) return true;
    return false;
}

std::vector<std::string> PlayChecks::BoardProblems() {
    std::vector<std::string> out;
    MergeController* board = MergeController::instance.Get();
    if (!board) return out;
    std::map<std::pair<int, int>, int> onCell;
    for (const auto& ref : board->listMergeAbles) {
        Mergable* m = ref.Get();
        if (!m) continue;
        const MergableData d = m->GetData();
        // Must come before the grid lookup below, which would index outside `tables` for such a
        // unit.
        if (!board->IsInside(d.row, d.col)) {
            out.push_back("a unit off the board: " + Cell(d));
            continue;
        }
        // Testing for exactly 2 reports a crowded tile once per call, even when a third unit
        // stands on it.
        if (++onCell[{d.row, d.col}] == 2) out.push_back("two units on one tile: " + Cell(d));
        if (board->tables[d.row][d.col] != d.value)
            out.push_back("the grid says " + std::to_string(board->tables[d.row][d.col]) + " under " + Cell(d));
    }
    // The reverse direction: a grid value of 0 or more needs a unit on that tile, unless the board
    // counts the tile as taken. Negative values pass as empty.
    for (int r = 0; r < board->rows; ++r)
        for (int c = 0; c < board->cols; ++c)
            if (board->tables[r][c] >= 0 && !onCell.count({r, c}) && !board->IsTileTaken(r, c))
                out.push_back("the grid holds level " + std::to_string(board->tables[r][c]) + " on an empty tile (" +
                              std::to_string(r) + ", " + std::to_string(c) + ")");
    return out;
}

// Compares in two links, board to save manager and save manager to disk, so the message shows
// which one broke. Callers wait until BoardBusy is false, since units in motion may not match yet.
std::vector<std::string> PlayChecks::SaveProblems() {
    std::vector<std::string> out;
    SaveManager* save = SaveManager::instance.Get();
    if (!save) return out;
    const std::vector<MergableData> board = BoardUnits();
    const std::vector<MergableData> held = SortedByCell(save->listMergables);
    const std::vector<MergableData> saved = SortedByCell(SaveFile::Load<std::vector<MergableData>>("MergeData", {}));
    if (board != held) out.push_back("board " + Describe(board) + " but the save manager holds " + Describe(held));
    if (held != saved) out.push_back("the save manager holds " + Describe(held) + " but the save has " + Describe(saved));
    std::vector<std::string> waiting = RewardTexts(save->storeRewards);
    std::vector<std::string> savedWaiting;
    for (const auto& r : SaveFile::Load("StoreRewards", nlohmann::json::array()))
        if (r.is_object()) savedWaiting.push_back(r.dump());
    // The order of waiting rewards does not matter, but duplicates do: two equal rewards held
    // against one saved is a difference.
    std::sort(waiting.begin(), waiting.end());
    std::sort(savedWaiting.begin(), savedWaiting.end());
    if (waiting != savedWaiting)
        out.push_back("waiting rewards held " + std::to_string(waiting.size()) + " differ from the " +
                      std::to_string(savedWaiting.size()) + " saved");
    // A first launch holds the new player's record before its first write.
    const nlohmann::json user = SaveFile::Load("UserData", nlohmann::json());
    // With no saved record the held coins are compared with themselves and pass. A record without
    // a coin entry gives -1 and is reported for any other balance.
    const int savedCoins =
        user.is_object() ? user.value("currency", nlohmann::json::object()).value("coin", -1) : save->userData.currency.coin;
    if (savedCoins != save->userData.currency.coin)
        out.push_back("coins held " + std::to_string(save->userData.currency.coin) + ", saved " + std::to_string(savedCoins));
    return out;
}

bool PlayChecks::ErrorByDesign(const std::string& text) {
    // Ordinary traces that the game writes at error level, as it always has.
    static const std::regex traces(
        "First Open|dead|rate|close rate|rate show ads|Not enough space|value [0-9]+/ (range|normal)|"
        "current day: -?[0-9]+|error_max_sdk_already_started|finish buy monster tut|finish zelmora tut");
    // The whole text must match: "dead" or "value 3/ range" passes, while a longer message that
    // merely contains "dead" is still an error.
    return std::regex_match(text, traces);
}

// Runs every frame because the wallet may appear late or be replaced. The handler captures `this`,
// so this object must stay at its address while connected.
void PlayChecks::Connect() {
    CurrencyManager* wallet = CurrencyManager::Instance.Get();
    if (wallet == connectedWallet) return;
    connectedWallet = wallet;
    walletConnection = {};
    if (wallet)
        walletConnection = wallet->onCurrencyChange.Connect([this](CurrencyType type, int amount) {
            if (type == CurrencyType::coin && amount != 0) announced.push_back(amount);
        });
}

void PlayChecks::CheckCoins() {
    SaveManager* save = SaveManager::instance.Get();
    if (!save || !save->IsInit()) return;
    const int now = save->userData.currency.coin;
    if (now < 0) Fail("coins below zero: " + std::to_string(now));
    // The first reading only sets the baseline; announcements gathered before it are already part
    // of that balance.
    if (coins < 0) {
        coins = now;
        announced.clear();
        return;
    }
    int expected = coins;
    std::set<int> allowed = PaidAmounts();
    GameController* gc = w.Game();
    for (int a : announced) {
        expected += a;
        ++coinChanges;
        // With 50 coins earned, a gain of 150 passes as a wheel payment and 120 does not. The test
        // for coinEarn above zero also keeps the modulo from dividing by zero.
        const bool wheel = gc && gc->coinEarn > 0 && a > 0 && a % gc->coinEarn == 0;
        if (!allowed.count(a) && !wheel) Fail("the wallet moved by " + std::to_string(a) + ", which no screen pays or takes");
    }
    announced.clear();
    // The level's own coins are paid without an announcement, with the finish.
    const auto& events = w.analytics->Events();
    for (size_t i = analyticsSeen; i < events.size(); ++i) {
        if (events[i].name == "level_start") {
            ++levelsStarted;
            lostLast = false;
        }
        if (events[i].name != "level_finish" || !gc) continue;
        expected += gc->coinEarn;
        ++coinChanges;
        for (const auto& p : events[i].parameters) {
            if (p.name != "result") continue;
            const bool won = std::get<std::string>(p.value) == "win";
            (won ? levelsWon : levelsLost) += 1;
            winSinceLevel = winSinceLevel || won;
            // Stays set until the next level start or win, so the rate prompt is watched for that
            // whole time.
            lostLast = !won;
            // A win has already moved on to the next level; a loss keeps it.
            const int full = gc->CoinRewardFor(won ? gc->currentLevel - 1 : gc->currentLevel);
            // A loss pays half, rounded down: a level worth 75 pays 37.
            if (gc->coinEarn != (won ? full : full / 2))
                Fail(std::string(won ? "a win" : "a loss") + " paid " + std::to_string(gc->coinEarn) +
                     " coins of a level worth " + std::to_string(full));
        }
    }
    // For example, 100 coins, an announced -30 and a loss that pays 25 must leave 95.
    if (now != expected)
        Fail("coins went from " + std::to_string(coins) + " to " + std::to_string(now) + ", expected " +
             std::to_string(expected));
    // Taken over even after a mismatch, so one wrong payment is reported once and not again on
    // each later frame.
    coins = now;
}

void PlayChecks::CheckLevel() {
    GameController* gc = w.Game();
    if (!gc) return;
    const int now = gc->currentLevel;
    if (level >= 0 && now != level) {
        if (now != level + 1) Fail("the level moved from " + std::to_string(level) + " to " + std::to_string(now));
        if (!winSinceLevel) Fail("the level moved to " + std::to_string(now) + " without a win");
        // A win is used up by the level change, so a second step needs a win of its own.
        winSinceLevel = false;
    }
    // The held level is the fallback, so a level that was never saved passes.
    if (Prefs::GetInt("CurrentLevel", now) != now)
        Fail("level " + std::to_string(now) + " held, " + std::to_string(Prefs::GetInt("CurrentLevel", 0)) + " saved");
    level = now;
}

void PlayChecks::CheckLog() {
    const std::vector<LogLine> lines = log.Lines();
    for (size_t i = logSeen; i < lines.size(); ++i) {
        const LogLine& l = lines[i];
        // Looked for at every log level and before the list of ordinary traces, so an exception
        // logged as a mere warning still counts.
        if (l.text.find("exception") != std::string::npos || l.text.find("threw") != std::string::npos) {
            ++exceptions;
            Fail("an exception escaped: " + l.text);
        } else if (l.level == LogLevel::Error && !ErrorByDesign(l.text)) {
            Fail("error logged: " + l.text);
        }
    }
    logSeen = lines.size();
}

void PlayChecks::AfterFrame() {
    ++frame;
    ++framesChecked;
    Connect();
    for (const std::string& p : BoardProblems()) Fail(p);
    // The board's own rules hold on every frame, but the save is compared only once the board is
    // at rest.
    if (!BoardBusy()) {
        ++settledChecks;
        for (const std::string& p : SaveProblems()) Fail(p);
    }
    CheckLaunch();
    // Must run before CheckLevel and the rate prompt check: it reads this frame's finish events
    // and sets the win and loss flags they use.
    CheckCoins();
    CheckLevel();
    if (lostLast && Shown(RatePanel::instance.Get())) Fail("the rate prompt opened after a loss");
    if (AtHome()) ++homeChecks;
    for (const std::string& p : HomeProblems()) Fail(p);
    // Moved on only after CheckCoins has read the new events; any earlier and level payments would
    // look like unexplained coins.
    analyticsSeen = w.analytics->Events().size();
    CheckLog();
}

}  // namespace fg::test
