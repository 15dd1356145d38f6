/*
 * Runs the life of objects and components, from creation through activation to deferred
 * destruction. Every object keeps a cached active-in-hierarchy flag; SetActive refreshes it
 * through the subtree first and only then walks the components to run callbacks. Destroy just
 * marks and queues, while the DestroyNow overloads do the teardown. Awake, OnEnable, Start,
 * OnDisable and OnDestroy all run through GuardCallback, and flags on the component keep them
 * paired and unrepeated even when a callback changes the hierarchy.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Engine.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

namespace fg {

const std::string& ComponentOwnerName(const Component& c) { return c.gameObject().name(); }

GameObject::GameObject(std::string name, Scene* scene) : objName(std::move(name)), xf(*this), ownerScene(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto& sm = Engine::Current().scenes();
    // A parent's scene wins, so a subtree never spans two scenes; a root goes to the scene being
    // built if there is one, else to the active scene.
    Scene* scene = parent ? parent->ownerScene : (sm.building ? sm.building : sm.active.get());
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* go = owned.get();
    scene->Own(std::move(owned));
    if (parent) {
        // A new object is active itself, so its flag equals its parent's; the constructor's
        // default of true would be wrong under an inactive parent.
        go->hierarchyActive = parent->hierarchyActive;
        go->xf.parentT = &parent->xf;
        parent->xf.children.push_back(&go->xf);
    } else {
        scene->AddRoot(go);
    }
    return go;
}

void GameObject::RefreshActiveInHierarchy() {
    // The parent's flag must already be right, hence the top-down order: with an inactive parent
    // this gives false even if selfActive is true, and that false carries on down.
    hierarchyActive = selfActive && (!xf.parentT || xf.parentT->gameObject().hierarchyActive);
    for (Transform* child : xf.Children()) child->gameObject().RefreshActiveInHierarchy();
}

void LifecycleAccess::Activate(GameObject& go) {
    // Index loops: a callback may add components or children while we walk.
    for (size_t i = 0; i < go.Components().size(); ++i) {
        Component& c = *go.Components()[i];
        // An earlier callback may have switched this object off; returning also skips its
        // children.
        if (!go.activeInHierarchy()) return;
        AwakeAndEnable(c);
    }
    for (size_t i = 0; i < go.transform().Children().size(); ++i) {
        GameObject& child = go.transform().Children()[i]->gameObject();
        if (child.activeSelf()) Activate(child);
    }
}

void LifecycleAccess::AwakeAndEnable(Component& c) {
    if (c.destroying) return;
    if (!c.awoken) {
        // Set before the call, so an Awake that leads back here does not run a second time.
        c.awoken = true;
        GuardCallback(c, "Awake", [&] { c.Awake(); });
    }
    // Checked after Awake, which may have disabled the component or deactivated its object.
    // enableCalled records that OnEnable is owed an OnDisable.
    if (c.isEnabled && !c.enableCalled && c.gameObject().activeInHierarchy()) {
        c.enableCalled = true;
        Engine::Current().JoinPhases(c);
        GuardCallback(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void LifecycleAccess::Disable(Component& c) {
    if (c.enableCalled) {
        // Cleared first, so a nested deactivation from OnDisable finds nothing left to do.
        c.enableCalled = false;
        Engine::Current().LeavePhases(c);
        GuardCallback(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void LifecycleAccess::Deactivate(GameObject& go) {
    for (size_t i = 0; i < go.Components().size(); ++i) Disable(*go.Components()[i]);
    // As documented: a move back within the same frame does not revive them.
    Engine::Current().StopRoutinesOf(go);
    for (size_t i = 0; i < go.transform().Children().size(); ++i) {
        GameObject& child = go.transform().Children()[i]->gameObject();
        if (child.activeSelf()) Deactivate(child);
    }
}

void GameObject::SetActive(bool value) {
    if (selfActive == value) return;
    bool was = activeInHierarchy();
    selfActive = value;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy();
    // Under an inactive parent only selfActive changes: the flag is false before and after, and no
    // callback runs. The new value counts later, when Activate on the parent checks activeSelf.
    if (was == now) return;
    if (now) {
        LifecycleAccess::Activate(*this);
    } else {
        LifecycleAccess::Deactivate(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t phases) {
    Component* raw = c.get();
    raw->owner = this;
    // The component reads the cached flag through this pointer, so a refresh reaches it without a
    // visit to each component.
    raw->ownerActive = &hierarchyActive;
    raw->phases = phases;
    components.push_back(std::move(c));
    Engine::Current().RegisterComponent(raw);
    // On an active object Awake and OnEnable finish before AddComponent returns; on an inactive
    // one they wait for Activate.
    if (activeInHierarchy()) LifecycleAccess::AwakeAndEnable(*raw);
}

void LifecycleAccess::MarkDestroying(GameObject& go) {
    go.destroying = true;
    for (auto& c : go.components) c->destroying = true;
    for (Transform* t : go.xf.Children()) MarkDestroying(t->gameObject());
}

void GameObject::Destroy(GameObject* go) {
    // A repeated call, or one for a child of an object already marked, queues nothing, so no
    // object is queued twice through here.
    if (!go || go->destroying) return;
    LifecycleAccess::MarkDestroying(*go);
    Engine::Current().QueueDestroy(go);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroying) return;
    component->destroying = true;
    Engine::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    while (go->xf.parentT) go = &go->xf.parentT->gameObject();
    auto& sm = Engine::Current().scenes();
    Scene* target = sm.persistent.get();
    if (go->ownerScene == target) return;
    // By now go is the topmost ancestor, so a call on a child moves the whole tree it belongs to.
    go->ownerScene->RemoveRoot(go);
    Scene::MoveSubtree(*go, *target);
    target->AddRoot(go);
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : AllRoots()) {
        if (root->destroying || !root->activeInHierarchy()) continue;
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->activeInHierarchy() || g->destroying) continue;
            if (g->objName == name) return g;
            // Pushed in reverse so that the first child is popped first: for children A and B, A
            // and everything below it are searched before B.
            for (auto it = g->xf.Children().rbegin(); it != g->xf.Children().rend(); ++it)
                stack.push_back(&(*it)->gameObject());
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::AllRoots() {
    auto& sm = Engine::Current().scenes();
    std::vector<GameObject*> out;
    if (sm.active) out.insert(out.end(), sm.active->Roots().begin(), sm.active->Roots().end());
    if (sm.persistent) out.insert(out.end(), sm.persistent->Roots().begin(), sm.persistent->Roots().end());
    return out;
}

}  // namespace fg

namespace fg {

void LifecycleAccess::Start(Component& c) {
    c.started = true;
    GuardCallback(c, "Start", [&] { c.Start(); });
}
bool LifecycleAccess::IsStarted(const Component& c) { return c.started; }
bool LifecycleAccess::IsAwoken(const Component& c) { return c.awoken; }
size_t& LifecycleAccess::Slot(Component& c) { return c.engineSlot; }
uint64_t& LifecycleAccess::Creation(Component& c) { return c.creation; }
uint8_t LifecycleAccess::Phases(const Component& c) { return c.phases; }

static void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* t : go.transform().Children()) CollectSubtree(t->gameObject(), out);
}

// Works in passes over a list of the subtree taken up front, parents before children: every
// OnDisable runs before the first OnDestroy, and nothing is freed until all callbacks are done, so
// a callback can still reach other objects of the subtree.
void LifecycleAccess::DestroyNow(GameObject& go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    MarkDestroying(go);
    bool wasActive = go.activeInHierarchy();
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->components.size(); ++i) {
            Component& c = *g->components[i];
            if (wasActive) Disable(c);
        }
    }
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->components.size(); ++i) {
            Component& c = *g->components[i];
            // A component that never woke gets no OnDestroy, which keeps it paired with Awake.
            if (c.awoken) GuardCallback(c, "OnDestroy", [&] { c.OnDestroy(); });
            Engine::Current().UnregisterComponent(&c);
        }
        Engine::Current().StopRoutinesOf(*g);
    }
    // Detach the subtree's top from its parent or from the scene's roots, then free children first.
    if (Transform* p = go.xf.parentT) {
        auto& ch = p->children;
        ch.erase(std::remove(ch.begin(), ch.end(), &go.xf), ch.end());
        go.xf.parentT = nullptr;
    } else if (go.ownerScene) {
        go.ownerScene->RemoveRoot(&go);
    }
    // The list has parents first, so walking it backwards frees each child before its parent.
    // Release hands over ownership, and the reset ends the object.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        g->xf.children.clear();
        auto owned = g->ownerScene->Release(g);
        owned.reset();
    }
}

void LifecycleAccess::DestroyNow(Component& c) {
    GameObject& go = c.gameObject();
    Disable(c);
    if (c.awoken) GuardCallback(c, "OnDestroy", [&] { c.OnDestroy(); });
    Engine::Current().UnregisterComponent(&c);
    Engine::Current().StopRoutinesOf(go, &c);
    auto& list = go.components;
    // Erasing the owning pointer frees the component, so c must not be used after this.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

}  // namespace fg
