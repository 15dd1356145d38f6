#include "engine/core/SceneManager.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Check.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"engine"};
}  // namespace

SceneManagerState::SceneManagerState()
    : active(std::make_unique<Scene>("Untitled")), persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManagerState::~SceneManagerState() = default;

void SceneManagerState::DestroyAll() {
    if (active) active->DestroyAllNow();
    if (persistent) persistent->DestroyAllNow();
}

void SceneManagerState::Activate(const std::string& key) {
    auto it = std::find_if(builders.begin(), builders.end(), [&](auto& b) { return b.first == key; });
    // Single mode: the old scene goes first, so its objects' OnDestroy cannot undo what the new
    // scene's objects set up in Awake.
    active->DestroyAllNow();
    active = std::make_unique<Scene>(key);
    building = active.get();
    try {
        if (it != builders.end()) it->second();
    } catch (const std::exception& e) {
        FG_LOG_ERROR("scene {}: building failed: {}", key, e.what());
    }
    building = nullptr;
}

void SceneManagerState::Update() {
    // Only the loads that existed when the pass began: one started by an activation (from an
    // Awake) begins on the next frame, so the scene that asked for it is not replaced within the
    // very step that built it.
    for (size_t i = 0, n = loads.size(); i < n; ++i) {
        auto op = loads[i];
        if (op->done || op->failed) continue;
        if (op->framesLoaded < loadFrames) {
            ++op->framesLoaded;
            // Exactly 0.9 once loaded: 0.9f * n / n rounds below it and would never read as loaded.
            op->prog = op->framesLoaded >= loadFrames
                           ? 0.9f
                           : 0.9f * static_cast<float>(op->framesLoaded) / static_cast<float>(loadFrames);
            continue;
        }
        op->prog = 0.9f;
        if (!op->allowSceneActivation) continue;
        Activate(op->sceneKey);
        op->prog = 1.0f;
        op->done = true;
    }
    loads.erase(std::remove_if(loads.begin(), loads.end(), [](auto& op) { return op->done || op->failed; }),
                loads.end());
}

void SceneManager::Register(const std::string& key, Builder builder) {
    auto& b = Engine::Current().scenes().builders;
    auto it = std::find_if(b.begin(), b.end(), [&](auto& e) { return e.first == key; });
    if (it != b.end())
        it->second = std::move(builder);
    else
        b.emplace_back(key, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& key) {
    auto& b = Engine::Current().scenes().builders;
    return std::any_of(b.begin(), b.end(), [&](auto& e) { return e.first == key; });
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& key,
                                                                 bool allowSceneActivation) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneKey = key;
    op->allowSceneActivation = allowSceneActivation;
    if (!IsRegistered(key)) {
        FG_LOG_ERROR("scene {} is not registered; the load never completes", key);
        op->failed = true;
        return op;
    }
    auto& state = Engine::Current().scenes();
    if (state.loadFrames == 0) op->prog = 0.9f;  // nothing to load: ready for activation at once
    state.loads.push_back(op);
    return op;
}

bool SceneManager::LoadScene(const std::string& key) {
    FG_FAIL_IF_RETURN(!IsRegistered(key), false, "scene {} is not registered", key);
    auto& state = Engine::Current().scenes();
    if (state.building || Engine::Current().InFrame()) {
        // Replacing the scene now would free the object whose callback is asking for it.
        FG_LOG_WARNING("scene {}: LoadScene inside a frame; the scene is replaced at the next frame", key);
        auto op = std::make_shared<SceneLoadOperation>();
        op->sceneKey = key;
        op->framesLoaded = state.loadFrames;
        op->prog = 0.9f;
        state.loads.push_back(op);
        return true;
    }
    state.Activate(key);
    return true;
}

Scene* SceneManager::ActiveScene() { return Engine::Current().scenes().active.get(); }
Scene* SceneManager::PersistentScene() { return Engine::Current().scenes().persistent.get(); }
void SceneManager::SetLoadFrames(int frames) { Engine::Current().scenes().loadFrames = std::max(frames, 0); }

}  // namespace fg
