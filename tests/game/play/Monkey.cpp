#include "tests/game/play/Monkey.hpp"

#include <vector>

#include "engine/render/Screen.hpp"

namespace fg::test {

namespace {

std::vector<UIButton*> PressableButtons() {
    std::vector<UIButton*> out;
    for (UIButton* b : InScenes<UIButton>())
        if (b->enabled() && b->IsInteractable()) out.push_back(b);
    return out;
}

}  // namespace

Monkey::Monkey(GameWorld& world, uint64_t seed) : checks(world), w(world), rng(seed) { SlowTheAds(); }

void Monkey::SlowTheAds() {
    // Loads take up to four seconds, so that an answer may come after the player moved on.
    if (w.mediation) w.mediation->settings().loadLatencySeconds = static_cast<double>(rng() % 400) / 100.0;
}

Vec2 Monkey::RandomPoint() {
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
    return Screen::CanvasToScreen({x(rng), y(rng)});
}

void Monkey::Send(PointerEvent::Type type, Vec2 at) { plan.push_back(FramePlan{{PointerEvent{type, at}}, false}); }

void Monkey::TapAt(Vec2 p, int holdFrames) {
    Send(PointerEvent::Type::Down, p);
    Idle(holdFrames);
    Send(PointerEvent::Type::Up, p);
}

void Monkey::DragBetween(Vec2 from, Vec2 to, int steps) {
    Send(PointerEvent::Type::Down, from);
    for (int i = 1; i <= steps; ++i)
        Send(PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Send(PointerEvent::Type::Up, to);
}

void Monkey::Idle(int frames) {
    for (int i = 0; i < frames; ++i) plan.push_back(FramePlan{});
}

bool Monkey::PressAButton() {
    std::vector<UIButton*> buttons = PressableButtons();
    if (buttons.empty()) return false;
    UIButton* b = buttons[rng() % buttons.size()];
    TapAt(GameWorld::ScreenOf(b->gameObject()), static_cast<int>(rng() % 3));
    ++buttonPresses;
    return true;
}

bool Monkey::PressNamed(const std::string& name) {
    for (UIButton* b : PressableButtons())
        if (b->gameObject().name() == name) {
            TapAt(GameWorld::ScreenOf(b->gameObject()), static_cast<int>(rng() % 3));
            ++buttonPresses;
            return true;
        }
    return false;
}

bool Monkey::WeakenBoard() {
    GameController* gc = w.Game();
    SaveManager* save = w.Save();
    HomePanel* home = w.Home();
    if (!gc || !save || !home || !AtHome() || gc->IsSettingUp() || PlayChecks::BoardBusy() || !OpenPopUps().empty())
        return false;
    // Within one frame: the save, then the rebuild that reads it, so the board and the save never
    // disagree while the board stands.
    MergableData weak;
    weak.SetValue(0, 0, 0, TypeAttack::normal);
    save->listMergables = {weak};
    if (!save->SaveMergeData()) return false;
    home->ReplayBtn();
    ++weakBoards;
    return true;
}

bool Monkey::DragOnBoard() {
    MergeController* board = w.Board();
    if (!board || !Camera::main()) return false;
    auto tile = [&] {
        return GameWorld::WorldToScreen(board->CalculatePosition(static_cast<int>(rng() % board->rows),
                                                                 static_cast<int>(rng() % board->cols)));
    };
    // Mostly from a unit, so that moves, swaps and merges happen; now and then from an empty tile.
    Vec2 from = tile();
    if (!board->listMergeAbles.empty() && rng() % 4 != 0) {
        if (Mergable* m = board->listMergeAbles[rng() % board->listMergeAbles.size()].Get())
            from = GameWorld::WorldToScreen(board->CalculatePosition(m->row, m->col));
    }
    Vec2 to = rng() % 8 == 0 ? RandomPoint() : tile();
    DragBetween(from, to, 1 + static_cast<int>(rng() % 12));
    ++boardDrags;
    return true;
}

void Monkey::ScriptAds() {
    // One answer always waits ahead of the next show and of the next load.
    SimulatedMediationSdk* ads = w.mediation;
    if (!ads) return;
    while (showsScripted <= ads->showCalls) {
        static constexpr RewardedAdOutcome kOutcomes[] = {RewardedAdOutcome::Watched, RewardedAdOutcome::Watched,
                                                          RewardedAdOutcome::ClosedEarly,
                                                          RewardedAdOutcome::DisplayFailed};
        ads->ScriptShow(kOutcomes[rng() % 4]);
        ++showsScripted;
        ++adsAnswered;
    }
    while (loadsScripted <= ads->LoadRequestCount(MaxAdFormat::Rewarded)) {
        ads->ScriptLoad(MaxAdFormat::Rewarded, rng() % 5 == 0 ? SimulatedMediationSdk::LoadOutcome::NoFill
                                                              : SimulatedMediationSdk::LoadOutcome::Loaded);
        ++loadsScripted;
    }
}

void Monkey::PlanGesture() {
    ++gestures;
    // In a battle the buttons are few and one of them quits it: a player who presses them as
    // often as elsewhere would never see a battle end.
    GameController* gc = w.Game();
    if (gc && (gc->isPlaying || gc->IsStarting()) && rng() % 25 != 0) {
        // Leaving by HOME, at any moment of the battle; now and then Replay right after.
        if (rng() % 12 == 0 && PressNamed("Home")) {
            ++battlesLeft;
            if (rng() % 3 == 0) {
                Idle(20 + static_cast<int>(rng() % 60));
                plan.push_back(FramePlan{{}, false, true});
            }
            return;
        }
        if (rng() % 3 == 0) return TapAt(RandomPoint(), 0);
        return Idle(static_cast<int>(rng() % 120));
    }
    const int pick = static_cast<int>(rng() % 100);
    // A weak board before a level: the next battle is likely lost.
    if (pick < 3 && WeakenBoard()) return Idle(static_cast<int>(rng() % 60));
    if (pick < 40 && PressAButton()) return;
    if (pick < 65 && DragOnBoard()) return;
    if (pick < 75) return TapAt(RandomPoint(), static_cast<int>(rng() % 2));
    if (pick < 83) return DragBetween(RandomPoint(), RandomPoint(), 1 + static_cast<int>(rng() % 20));
    if (pick < 87) return TapAt(RandomPoint(), 20 + static_cast<int>(rng() % 120));
    // The player quits at any moment, or the phone ends the game in the background.
    if (pick < 88) {
        plan.push_back(FramePlan{{}, true});
        return;
    }
    // A pause: battles and waits run on, and a press may land in the middle of anything.
    Idle(static_cast<int>(rng() % 240));
}

void Monkey::Relaunch() {
    ++relaunches;
    w.Relaunch();
    // A new mediation stand-in answers from a new script.
    showsScripted = 0;
    loadsScripted = 0;
    SlowTheAds();
    checks.Restart(PlayChecks::SavedTotals());
}

void Monkey::Step() {
    if (plan.empty()) PlanGesture();
    if (!plan.empty()) {
        const FramePlan next = plan.front();
        plan.pop_front();
        if (next.quit) return Relaunch();
        if (next.replay && PressNamed("Replay")) ++replays;
        for (const PointerEvent& e : next.events) Input::Push(e);
    }
    ScriptAds();
    w.harness->Step();
    checks.AfterFrame();
}

void Monkey::Play(double gameSeconds) {
    // Counted in frames of the manual clock: a paused time scale must not stretch the run.
    const long long frames = static_cast<long long>(gameSeconds * 60.0);
    for (long long i = 0; i < frames; ++i) Step();
}

}  // namespace fg::test
