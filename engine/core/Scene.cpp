#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"

namespace fg {

Scene::~Scene() {
    roots.clear();
    objects.clear();
}

void Scene::AddRoot(GameObject* go) { roots.push_back(go); }

void Scene::RemoveRoot(GameObject* go) { roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end()); }

void Scene::Own(std::unique_ptr<GameObject> go) { objects.push_back(std::move(go)); }

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].get() == go) {
            auto out = std::move(objects[i]);
            objects[i] = std::move(objects.back());
            objects.pop_back();
            return out;
        }
    }
    return nullptr;
}

void Scene::MoveSubtree(GameObject& go, Scene& target) {
    if (go.ownerScene != &target) {
        auto owned = go.ownerScene->Release(&go);
        go.ownerScene = &target;
        if (owned) target.Own(std::move(owned));
    }
    for (Transform* t : go.transform().Children()) MoveSubtree(t->gameObject(), target);
}

void Scene::DestroyAllNow() {
    // Until empty, not over a copy: an OnDestroy may create roots in this scene, and they must
    // be destroyed through the lifecycle (unregistered) rather than freed by the clear below.
    while (!roots.empty()) LifecycleAccess::DestroyNow(*roots.front());
    objects.clear();
    roots.clear();
}

}  // namespace fg
