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
/// Shows the play button with its button not interactable (step 1).
void ShowPlayInactive(HomePanel& home);
/// Makes the play button interactable and hides the drag hint (step 2).
void ActivatePlay(HomePanel& home);
/// Shows both buy buttons and frees the tutorial slot (step 10).
void Finish(HomePanel& home);
void EnableBoard(bool on);

}  // namespace tut
}  // namespace fg
