#pragma once
// A named node of a scene: tag, active flag, transform and the components it owns.
// Objects are created and destroyed only through the calls below; destruction is deferred to the
// end of the frame, so everything that runs in a frame sees the same set of objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace fg {

class Scene;

class GameObject final : public Object {
public:
    /// Creates an active object under `parent`, or as a root of the active scene (the scene
    /// being built while a scene loads). Main thread, any time.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    /// Marks the object (and its children) for destruction at the end of this frame.
    static void Destroy(GameObject* go);
    /// Marks one component for destruction at the end of this frame.
    static void Destroy(Component* component);
    /// Moves a root object (with its children) to the scene kept across scene loads.
    static void DontDestroyOnLoad(GameObject* go);

    /// First active and enabled component of type T in every loaded scene, in creation order.
    template <class T>
    static T* FindFirstObjectOfType(bool includeInactive = false);
    /// First active object with this name in every loaded scene.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return objName; }
    void SetName(std::string n) { objName = std::move(n); }
    const std::string& tag() const { return objTag; }
    void SetTag(std::string t) { objTag = std::move(t); }
    bool CompareTag(std::string_view t) const { return objTag == t; }

    bool activeSelf() const { return selfActive; }
    /// Kept up to date by SetActive and re-parenting, so asking costs nothing.
    bool activeInHierarchy() const { return hierarchyActive; }
    /// Activates or deactivates; runs Awake/OnEnable or OnDisable through the subtree and stops
    /// the routines bound to objects that stop being active.
    void SetActive(bool value);
    bool IsDestroying() const { return destroying; }

    Transform& transform() { return xf; }
    const Transform& transform() const { return xf; }
    Scene* scene() const { return ownerScene; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->typeKey = Component::TypeKeyOf<T>();
        Attach(std::move(c), UpdatePhasesOf<T>());
        return raw;
    }
    /// As AddComponent, with `configure(component)` run first, before the component's Awake and
    /// OnEnable (which an active object runs inside this call): the way to set the fields that
    /// Awake reads, without switching the object off and on.
    template <class T, class Configure, class... Args>
    T* AddConfiguredComponent(Configure&& configure, Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->typeKey = Component::TypeKeyOf<T>();
        static_cast<Component*>(raw)->owner = this;
        static_cast<Component*>(raw)->ownerActive = &hierarchyActive;
        configure(*raw);
        Attach(std::move(c), UpdatePhasesOf<T>());
        return raw;
    }
    /// Calls `f` with every component of type T (those GetComponents lists) without building a
    /// list; `f` must not add or remove components of this object.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) f(*t);
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) return t;
        return nullptr;
    }
    /// GetComponent for a class added exactly as T (a final class): no cast, for per-frame walks.
    template <class T>
    T* GetExactComponent() const {
        for (auto& c : components)
            if (auto* t = c->template As<T>(); t && !c->destroying) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) out.push_back(t);
        return out;
    }
    /// Self first, then children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : xf.Children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &xf; t; t = t->parent()) {
            const GameObject& g = t->gameObject();
            if (!includeInactive && !g.activeInHierarchy()) continue;
            if (auto* c = g.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Transform;
    friend struct LifecycleAccess;
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> c, uint8_t phases);
    /// Recomputes the kept active-in-hierarchy flag of this object and its subtree.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : xf.Children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    /// Roots of every loaded scene: the active scene first, then the kept-across-loads scene.
    static std::vector<GameObject*> AllRoots();

    std::string objName;
    std::string objTag = "Untagged";
    bool selfActive = true;
    bool hierarchyActive = true;  // selfActive of this object and of every parent
    bool destroying = false;
    Transform xf;
    Scene* ownerScene = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    // The routines bound to this object, so deactivating it stops them without a look at any
    // other object's; finished ones are dropped as new ones start.
    std::vector<std::shared_ptr<RoutineContext>> routines;
};

template <class T>
T* GameObject::FindFirstObjectOfType(bool includeInactive) {
    for (GameObject* root : AllRoots()) {
        if (root->destroying) continue;
        for (T* c : root->GetComponentsInChildren<T>(includeInactive)) {
            if (includeInactive || c->enabled()) return c;
        }
    }
    return nullptr;
}

}  // namespace fg
