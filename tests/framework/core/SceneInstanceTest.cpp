/*
 * Checks how ClaimSceneInstance records a component in a static reference, what becomes of a
 * second copy under each clash rule, and when the recorded object moves to the persistent scene.
 * Both tests share Service::instance, so every case starts a new EngineHarness and creates its own
 * objects. The outcome of a clash is read after a Step, through Ref handles that turn false once
 * their target is gone.
 */
#include "framework/core/SceneInstance.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

struct Service : Component {
    // Static, so it outlives each harness: the first claim of a later case has to succeed although
    // an earlier case left its record here.
    static inline Ref<Service> instance;
};

bool Persistent(GameObject& go) { return go.scene() == SceneManager::PersistentScene(); }

struct ClashCase {
    const char* name;
    InstanceClash clash;
    bool newcomerRecorded;
    bool newcomerObjectLives;
    bool newcomerComponentLives;
};

TEST(SceneInstanceTest, ASecondCopyIsMetAsItsRuleSays) {
    const ClashCase cases[] = {
        {"destroy object", InstanceClash::DestroyNewcomerObject, false, false, false},
        {"destroy component", InstanceClash::DestroyNewcomerComponent, false, true, false},
        {"replace", InstanceClash::ReplaceRecorded, true, true, true},
    };
    for (const ClashCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness h;
        Service* first = GameObject::Create("first")->AddComponent<Service>();
        EXPECT_TRUE(ClaimSceneInstance(Service::instance, first, c.clash));
        EXPECT_TRUE(ClaimSceneInstance(Service::instance, first, c.clash))
            << "recording it again changes nothing";
        GameObject* second = GameObject::Create("second");
        Service* copy = second->AddComponent<Service>();
        Ref<GameObject> secondRef(second);
        Ref<Service> copyRef(copy);
        EXPECT_EQ(ClaimSceneInstance(Service::instance, copy, c.clash), c.newcomerRecorded);
        h.Step();
        // The raw pointers are only compared, never followed, because copy may already be
        // destroyed by now.
        EXPECT_EQ(Service::instance.Get(), c.newcomerRecorded ? copy : first);
        EXPECT_EQ(static_cast<bool>(secondRef), c.newcomerObjectLives);
        EXPECT_EQ(static_cast<bool>(copyRef), c.newcomerComponentLives);
    }
}

TEST(SceneInstanceTest, TheRecordedObjectIsKeptAcrossLoadsAsAsked) {
    struct KeepCase {
        KeepAcrossLoads keep;
        bool asChild;
        bool kept;
    };
    const KeepCase cases[] = {
        {KeepAcrossLoads::Never, false, false},  {KeepAcrossLoads::WhenRoot, false, true},
        {KeepAcrossLoads::WhenRoot, true, false}, {KeepAcrossLoads::Always, true, true},
    };
    for (const KeepCase& c : cases) {
        test::EngineHarness h;
        GameObject* root = GameObject::Create("root");
        // WhenRoot depends on this shape: the root itself is kept, a child under it is not, while
        // Always keeps even the child.
        GameObject* go = c.asChild ? GameObject::Create("child", root) : root;
        Service* s = go->AddComponent<Service>();
        ClaimSceneInstance(Service::instance, s, InstanceClash::DestroyNewcomerObject, c.keep);
        EXPECT_EQ(Persistent(*go), c.kept) << static_cast<int>(c.keep) << " child " << c.asChild;
    }
}

}  // namespace
}  // namespace fg
