#pragma once
// A player who presses anything: taps, presses, holds and drags anywhere on the canvas, most
// often on a button that can be pressed or on a board tile, through every screen, with the
// rewarded ads answering at random (watched, closed early, failed to show, never loaded). Every
// frame goes through the real pointer path and is checked by PlayChecks afterwards. Now and then
// it leaves a battle with HOME (and may press Replay at once), and now and then it plays a level
// with a weak board (one level-0 monster, as the save held it) so that it loses.
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "engine/core/Input.hpp"
#include "tests/game/play/PlayChecks.hpp"

namespace fg::test {

class Monkey {
public:
    Monkey(GameWorld& world, uint64_t seed);

    /// Plays `gameSeconds` of game time (frames of 1/60 s), checking every frame.
    void Play(double gameSeconds);
    /// Runs one frame and checks it.
    void Step();

    PlayChecks checks;
    long long gestures = 0;
    long long buttonPresses = 0;
    long long boardDrags = 0;
    long long adsAnswered = 0;
    long long relaunches = 0;
    long long battlesLeft = 0;
    long long replays = 0;
    long long weakBoards = 0;

private:
    void PlanGesture();
    /// One frame that sends one pointer event.
    void Send(PointerEvent::Type type, Vec2 at);
    void TapAt(Vec2 at, int holdFrames);
    void DragBetween(Vec2 from, Vec2 to, int steps);
    void Idle(int frames);
    /// Quits the game at once and starts it again on the same data folder.
    void Relaunch();
    void ScriptAds();
    void SlowTheAds();
    bool PressAButton();
    bool DragOnBoard();
    /// Taps a shown, pressable button of that name.
    bool PressNamed(const std::string& name);
    /// The board becomes one level-0 monster, saved, and the level is set up again on it.
    bool WeakenBoard();
    Vec2 RandomPoint();
    Vec2 TileCanvas(int r, int c) const;

    GameWorld& w;
    std::mt19937_64 rng;
    // The pointer events of the coming frames, one entry a frame (events may be empty); an
    // entry marked `quit` ends the run there instead.
    struct FramePlan {
        std::vector<PointerEvent> events;
        bool quit = false;
        /// Plans a press of Replay from here.
        bool replay = false;
    };
    std::deque<FramePlan> plan;
    int showsScripted = 0;
    int loadsScripted = 0;
};

}  // namespace fg::test
