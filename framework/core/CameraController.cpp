/*
 * Claims the shared instance on start, replacing a recorded one, not kept across loads.
 */
#include "framework/core/CameraController.hpp"

#include "engine/render/Camera.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {

void CameraController::Start() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

}  // namespace fg
