#pragma once
// A scene owns its objects. Scenes are registered by key with a builder that creates their
// objects; SceneManager loads them (single mode) and keeps one extra scene for the objects
// marked to survive loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fg {

class GameObject;

class Scene {
public:
    explicit Scene(std::string key) : sceneKey(std::move(key)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& key() const { return sceneKey; }
    /// Root objects in creation order (destroying ones included until they are freed).
    const std::vector<GameObject*>& Roots() const { return roots; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    friend class Transform;
    friend class SceneManagerState;
    friend struct LifecycleAccess;
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void Own(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> Release(GameObject* go);
    void DestroyAllNow();
    static void MoveSubtree(GameObject& go, Scene& target);

    std::string sceneKey;
    std::vector<GameObject*> roots;
    std::vector<std::unique_ptr<GameObject>> objects;  // every object of the scene, any depth
};

}  // namespace fg
