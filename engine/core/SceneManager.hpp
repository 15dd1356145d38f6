#pragma once
// Scenes by key. A registered builder creates a scene's objects when the scene activates.
// Single-mode loading replaces the active scene; objects marked DontDestroyOnLoad stay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fg {

class Scene;

/// Progress of a background scene load. `progress` stops at 0.9 while activation is held back;
/// activation completes on a later frame, when `isDone` turns true and progress reaches 1.
class SceneLoadOperation {
public:
    float progress() const { return prog; }
    bool isDone() const { return done; }
    bool allowSceneActivation = true;
    const std::string& key() const { return sceneKey; }

private:
    friend class SceneManager;
    friend class SceneManagerState;
    std::string sceneKey;
    float prog = 0;
    bool done = false;
    int framesLoaded = 0;
    bool failed = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    /// Registers how to build the scene `key`. Main thread, before loading it.
    static void Register(const std::string& key, Builder builder);
    static bool IsRegistered(const std::string& key);
    /// Starts loading `key` in single mode. An unknown key logs an error and returns an
    /// operation that never completes (isDone false), as a missing scene would.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& key,
                                                              bool allowSceneActivation = true);
    /// Replaces the active scene now (tests and the first scene). Called inside a frame, it
    /// replaces it at the start of the next frame instead (and logs a warning).
    static bool LoadScene(const std::string& key);
    static Scene* ActiveScene();
    /// The scene holding objects kept across loads.
    static Scene* PersistentScene();
    /// Frames a background load takes to reach 0.9 (tests may change it).
    static void SetLoadFrames(int frames);
};

class SceneManagerState {
public:
    SceneManagerState();
    ~SceneManagerState();
    void Update();  // advances background loads, once per frame
    void Activate(const std::string& key);
    void DestroyAll();

    std::vector<std::pair<std::string, SceneManager::Builder>> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    Scene* building = nullptr;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads;
    int loadFrames = 6;
};

}  // namespace fg
