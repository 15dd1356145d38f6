/*
 * Compares the storage state with the notice object each frame and switches the object only when
 * the two differ.
 */
#include "game/ui/SaveNotice.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/io/Storage.hpp"

namespace fg {

void SaveNotice::Update() {
    GameObject* go = line.Get();
    if (!go) return;
    const bool show = !Storage::Saving();
    if (go->activeSelf() != show) go->SetActive(show);
}

}  // namespace fg
