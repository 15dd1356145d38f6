#include "framework/loader/GameInitilizing.hpp"

#include "engine/core/SceneManager.hpp"
#include "framework/core/GameUtility.hpp"

namespace fg {

void GameInitilizing::Start() {
    // Single mode, activated as soon as it is loaded; the handle is not kept.
    (void)SceneManager::LoadSceneAsync(std::string(GameUtility::LOAD_SCENE), true);
}

}  // namespace fg
