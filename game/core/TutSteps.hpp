#pragma once
// What the tutorial steps switch on the home screen and the board, written once for both
// tutorials.
namespace fg {

class GameObject;
template <class T>
class Ref;
class HomePanel;

namespace tut {

void SetShown(const Ref<GameObject>& obj, bool shown);
/// Hides the play button (step 0).
void HidePlay(HomePanel& home);
/// What step 1 of both tutorials does once the purchase is made: the board takes the pointer
/// again, the overlay goes, the drag hint and an inactive play button show, no battle runs.
void Purchased(HomePanel& home);
/// Steps 2 and 10, the same in both tutorials: 2 makes the play button interactable and hides the
/// drag hint; 10 shows both buy buttons, frees the tutorial slot and writes `finishLine`. Other
/// numbers do nothing.
void LaterStep(HomePanel& home, int i, const char* finishLine);
void EnableBoard(bool on);

}  // namespace tut
}  // namespace fg
