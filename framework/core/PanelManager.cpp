#include "framework/core/PanelManager.hpp"

#include <exception>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"framework"};
}  // namespace

namespace {

/// Runs the screen's PostInit; a failure is written as the object's name, a space, a line
/// break and the exception's text.
bool RunPostInit(Panel& panel) {
    try {
        panel.PostInit();
        return true;
    } catch (const std::exception& e) {
        Log::Errorf("{} \n{}", panel.gameObject().name(), e.what());
    } catch (...) {
        Log::Errorf("{} \nunknown exception", panel.gameObject().name());
    }
    return false;
}

}  // namespace

void PanelManager::Start() { Init(); }

Panel* PanelManager::OpenPopUp(const Panel* besides) {
    PanelManager* manager = Instance.Get();
    if (!manager) return nullptr;
    for (const Ref<Panel>& ref : manager->panels) {
        Panel* p = ref.Get();
        if (p && p != besides && p->isPopUp && p->gameObject().activeInHierarchy()) return p;
    }
    return nullptr;
}

void PanelManager::Init() {
    ClaimSceneInstance(Instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    // Listed screens: one that fails is kept in the list (it is the designer's) but does not
    // stop the others from being initialised.
    const size_t listed = panels.size();
    for (size_t i = 0; i < listed; ++i) {
        Panel* p = panels[i].Get();
        if (!p) {
            FG_LOG_ERROR("panels entry {} is empty", i);
            continue;
        }
        RunPostInit(*p);
    }
    Transform& root = transform();
    for (int i = 0; i < root.childCount(); ++i) {
        Panel* p = root.GetChild(i)->gameObject().GetComponent<Panel>();
        if (p && RunPostInit(*p)) panels.push_back(Ref<Panel>(p));
    }
}

void PanelManager::OnDestroy() {
    for (size_t i = 0; i < panels.size(); ++i)
        if (Panel* p = panels[i].Get()) p->Clear();
}

}  // namespace fg
