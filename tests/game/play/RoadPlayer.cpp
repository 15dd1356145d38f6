/*
 * Plays the game by reading its screens and queueing pointer events. PlayLevels repeats Turn until
 * the level target or the frame budget is reached, and Turn closes a screen, buys, merges or
 * presses Play, in that order of preference. Each choice then spends frames in Frames so that the
 * game can react. The player's own input goes through Push, which records it under the current
 * frame count, and Replay feeds such a recording back by the same count.
 */
#include "tests/game/play/RoadPlayer.hpp"

#include <algorithm>

#include "framework/core/Panel.hpp"
#include "tests/game/play/PlayChecks.hpp"

namespace fg::test {

// The count goes up before `afterFrame` runs, so the callback sees a number that includes the
// frame just stepped.
void RoadPlayer::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        w.harness->Step();
        ++frames;
        if (afterFrame) afterFrame();
    }
}

// The stamp is the number of frames already run: an event stamped 12 is queued before the 13th
// step, and Replay has to queue it at that same point.
void RoadPlayer::Push(PointerEvent::Type type, Vec2 at) {
    const PointerEvent e{type, at};
    script.emplace_back(frames, e);
    Input::Push(e);
}

void RoadPlayer::Replay(const std::vector<std::pair<long long, PointerEvent>>& recorded, long long n) {
    size_t next = 0;
    for (long long i = 0; i < n; ++i) {
        // Several events can share a stamp and go in together, in order. The loop stops at the
        // first later stamp, so the recording must be sorted, and stamps are compared with this
        // player's own count, which is why a replay starts on a fresh player. Events bypass Push
        // and leave `script` as it was.
        for (; next < recorded.size() && recorded[next].first <= frames; ++next) Input::Push(recorded[next].second);
        Frames(1);
    }
}

void RoadPlayer::Click(const GameObject* go) {
    if (!go) return Frames(1);
    const Vec2 p = GameWorld::ScreenOf(*go);
    // The point is taken once, before the first frame, so press and release land on the same spot
    // even if the object moves in between.
    Push(PointerEvent::Type::Down, p);
    Frames(1);
    Push(PointerEvent::Type::Up, p);
    Frames(1);
}

bool RoadPlayer::HomeReady() const {
    GameController* gc = w.Game();
    HomePanel* home = w.Home();
    MergeController* board = w.Board();
    return gc && home && board && home->gameObject().activeInHierarchy() && !home->isClosing && !gc->IsSettingUp() &&
           !gc->IsStarting() && !gc->isPlaying && board->isReady && gc->loading &&
           !gc->loading->activeSelf();
}

// Clicks one button and returns, so stacked screens take one turn each. The result screen is left
// only by "Home", the others by "Ok" or "Close"; a screen without such a button ready to press is
// passed over.
bool RoadPlayer::CloseAnOpenScreen() {
    for (Panel* p : InScenes<Panel>()) {
        if (p == w.Home() || p == PlayPanel::instance.Get() || p->isClosing) continue;
        const bool result = p == ResultPanel::instance.Get();
        for (UIButton* b : p->gameObject().GetComponentsInChildren<UIButton>()) {
            const std::string& name = b->gameObject().name();
            if (b->IsInteractable() && (result ? name == "Home" : name == "Ok" || name == "Close")) {
                Click(&b->gameObject());
                return true;
            }
        }
    }
    return false;
}

bool RoadPlayer::BuyOne() {
    HomePanel* home = w.Home();
    // The tutorials show one button each; the free tutorial unit first.
    if (home->buyMeleeTutBtn && home->buyMeleeTutBtn->activeInHierarchy()) {
        Click(home->buyMeleeTutBtn.Get());
        return true;
    }
    const bool robot = rng() % 2 == 0;
    for (int k = 0; k < 2; ++k) {
        // The coin toss picks which kind is tried first, and the second pass tries the other. With
        // `robot` true the order is range, then melee; with false it is melee, then range.
        const bool range = (k == 0) == robot;
        GameObject* coinLook = (range ? home->coinRangePrice : home->coinMeleePrice).Get();
        UIButton* button = (range ? home->buyRangeBtn : home->buyMeleeBtn).Get();
        if (!coinLook || !coinLook->activeInHierarchy() || !button || !button->gameObject().activeInHierarchy() ||
            !button->IsInteractable())
            continue;
        Click(&button->gameObject());
        ++purchases;
        return true;
    }
    return false;
}

bool RoadPlayer::MergeOnePair() {
    MergeController* board = w.Board();
    std::vector<MergableData> units = BoardUnits();
    // A tutorial skips this filter, because it may wait for a merge even when the board has room.
    if (mergeToMakeRoom && !w.Game()->actionOnTut) {
        HomePanel* home = w.Home();
        const bool coinsPay = (home->coinMeleePrice && home->coinMeleePrice->activeInHierarchy()) ||
                              (home->coinRangePrice && home->coinRangePrice->activeInHierarchy());
        if (board->IsAnySlot() || !coinsPay) return false;
        // The stable sort keeps units of equal value in cell order, so the pair chosen depends on
        // the board alone and a run can be repeated.
        std::stable_sort(units.begin(), units.end(),
                         [](const MergableData& a, const MergableData& b) { return a.value < b.value; });
    }
    for (size_t i = 0; i < units.size(); ++i)
        for (size_t j = i + 1; j < units.size(); ++j) {
            const MergableData& a = units[i];
            const MergableData& b = units[j];
            // Units of value 9 are left alone, as there is no level 10 to merge them into.
            if (a.value != b.value || a.type != b.type || a.value >= 9) continue;
            const Vec2 from = GameWorld::WorldToScreen(board->CalculatePosition(a.row, a.col));
            const Vec2 to = GameWorld::WorldToScreen(board->CalculatePosition(b.row, b.col));
            Push(PointerEvent::Type::Down, from);
            Frames(1);
            // The drag takes five moves, one frame each: the second lies 40 percent of the way and
            // the fifth exactly on the target tile, where the release follows.
            for (int s = 1; s <= 5; ++s) {
                Push(PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(s) / 5.0f));
                Frames(1);
            }
            Push(PointerEvent::Type::Up, to);
            Frames(1);
            ++merges;
            return true;
        }
    return false;
}

// Every path runs at least one frame, which is what lets the loop in PlayLevels end even when
// there is nothing to press.
void RoadPlayer::Turn() {
    if (CloseAnOpenScreen()) return Frames(20);
    if (!HomeReady()) return Frames(10);
    if (PlayChecks::BoardBusy()) return Frames(5);
    // Buy while the coins pay (some of the time: levels come sooner), merge, then play.
    if ((buyWhilePaid || rng() % 3 != 0) && BuyOne()) return Frames(30);
    // A tutorial may hold the board still until its purchase, and its Play waits for its merge.
    if (w.Board()->enabled() && (merging || w.Game()->actionOnTut) && MergeOnePair()) return Frames(30);
    UIButton* play = w.Home()->startBtn ? w.Home()->startBtn->GetComponent<UIButton>() : nullptr;
    if (play && play->gameObject().activeInHierarchy() && play->IsInteractable()) {
        Click(&play->gameObject());
        ++plays;
        return Frames(60);
    }
    // Nothing to press (a tutorial waiting for its buy): try a purchase whatever the odds.
    if (BuyOne()) return Frames(30);
    Frames(30);
}

bool RoadPlayer::PlayLevels(int levels, long long maxFrames) {
    const long long end = frames + maxFrames;
    int start = -1;
    while (frames < end) {
        if (GameController* gc = w.Game()) {
            // The starting level is taken once, when a controller first exists. Starting at 1 with
            // `levels` 1, the run is done when the level reads 2.
            if (start < 0) start = gc->currentLevel;
            if (gc->currentLevel >= start + levels) return true;
        }
        Turn();
    }
    return false;
}

}  // namespace fg::test
