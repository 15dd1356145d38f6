/*
 * Passes a notice type to the badges in its list, once at start and later through the static
 * entry, which does nothing while no instance is recorded.
 */
#include "game/ui/NoticeController.hpp"

#include "framework/core/SceneInstance.hpp"
#include "game/ui/NoticeHandler.hpp"

namespace fg {

void NoticeController::Start() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    Check(NoticeType::dailyAndMission);
}

void NoticeController::Check(NoticeType type) {
    for (const Ref<NoticeHandler>& ref : notices)
        if (NoticeHandler* n = ref.Get()) n->Check(type);
}

void NoticeController::CheckAll(NoticeType type) {
    if (NoticeController* c = instance.Get()) c->Check(type);
}

}  // namespace fg
