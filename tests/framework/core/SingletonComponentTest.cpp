/*
 * Checks the life of a SingletonComponent: it is found or created on request, kept across scene
 * loads, guarded against later copies and replaced after destruction. Two questions are put to it
 * throughout: Instance(), which may create the object, and IsInstanceExisting(), which only
 * reports. Several tests build an object inactive, add components and then activate it, because
 * that decides when Awake runs relative to a request.
 */
#include "framework/core/SingletonComponent.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

struct AdService : SingletonComponent<AdService> {};
struct OtherService : SingletonComponent<OtherService> {};

/// Asks for the service while its own object is still waking, before the service's Awake.
struct EarlyCaller : Component {
    AdService* seen = nullptr;
    void Awake() override { seen = AdService::Instance(); }
};

bool Persistent(Component* c) { return c->gameObject().scene() == SceneManager::PersistentScene(); }

class SingletonComponentTest : public ::testing::Test {
protected:
    test::EngineHarness h;
};

enum class Copy { None, Active, Inactive };

TEST(SingletonComponentTable, RequestFindsAnActiveCopyOrMakesOneNamedAfterTheType) {
    for (Copy copy : {Copy::None, Copy::Active, Copy::Inactive}) {
        test::EngineHarness fresh;  // a new engine each case: the old record must read as none
        AdService* placed = nullptr;
        if (copy != Copy::None) {
            auto* go = GameObject::Create("placed");
            // Deactivated before the component is added, so the component's Awake does not run
            // until the object is activated further down.
            if (copy == Copy::Inactive) go->SetActive(false);
            placed = go->AddComponent<AdService>();
        }
        AdService* got = AdService::Instance();
        ASSERT_NE(got, nullptr);
        // An inactive copy is passed over, so got is a new object even though placed is set. With
        // no copy at all, placed is null and got is not, so the two differ there as well.
        EXPECT_EQ(got == placed, copy == Copy::Active) << static_cast<int>(copy);
        if (copy != Copy::Active) {
            EXPECT_EQ(got->gameObject().name(), "AdService");
        }
        EXPECT_TRUE(Persistent(got));
        EXPECT_TRUE(AdService::IsInstanceExisting());
        EXPECT_EQ(AdService::Instance(), got) << "a second request changes nothing";
        EXPECT_FALSE(OtherService::IsInstanceExisting()) << "each type has its own record";

        if (copy == Copy::Inactive) {
            // The reference is taken before activation, since that is what makes the late copy
            // give up its object.
            Ref<GameObject> late(&placed->gameObject());
            placed->gameObject().SetActive(true);  // wakes now, finds the instance taken
            fresh.Step();
            EXPECT_FALSE(late);
            EXPECT_EQ(AdService::Instance(), got);
            EXPECT_TRUE(AdService::IsInstanceExisting());
        }
    }
}

TEST_F(SingletonComponentTest, ACopyInALaterSceneDestroysItsObjectAndKeepsTheInstanceRecorded) {
    AdService* first = AdService::Instance();
    // The child shares the fate of the instance's object, so its survival shows that the object
    // itself came through the load.
    auto* extra = GameObject::Create("extra child", &first->gameObject());
    Ref<GameObject> extraRef(extra);
    Ref<GameObject> copyObject;
    SceneManager::Register("Next", [&] {
        auto* go = GameObject::Create("AdService copy");
        GameObject::Create("its child", go);
        go->AddComponent<AdService>();
        copyObject = go;
    });
    SceneManager::LoadScene("Next");
    h.Step();
    EXPECT_FALSE(copyObject) << "the whole object of the copy goes";
    EXPECT_EQ(GameObject::Find("its child"), nullptr);
    EXPECT_EQ(AdService::Instance(), first);
    EXPECT_TRUE(extraRef) << "the instance survived the scene change";
    EXPECT_TRUE(AdService::IsInstanceExisting()) << "the rejected copy's destruction leaves the record alone";
}

TEST_F(SingletonComponentTest, ADestroyedInstanceIsReplacedOnTheNextRequest) {
    AdService* first = AdService::Instance();
    Ref<AdService> firstRef(first);
    GameObject::Destroy(&first->gameObject());
    // The step carries out the destruction; after it the record has to read as none, or the next
    // request would return the dead object.
    h.Step();
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(AdService::IsInstanceExisting());
    AdService* second = AdService::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(firstRef != second);
    EXPECT_TRUE(AdService::IsInstanceExisting());
}

TEST_F(SingletonComponentTest, ACopyFoundBeforeItWokeIsReturnedButNotMarkedExisting) {
    auto* go = GameObject::Create("services");
    go->SetActive(false);
    // Added ahead of the service so that on activation its Awake runs first and asks for a service
    // that has not woken yet.
    auto* caller = go->AddComponent<EarlyCaller>();
    auto* service = go->AddComponent<AdService>();
    go->SetActive(true);
    EXPECT_EQ(caller->seen, service);
    EXPECT_EQ(AdService::Instance(), service);
    // The request made during waking found the service, yet the flag stays false even after the
    // service's own Awake. A false answer here therefore does not mean that Instance() has nothing
    // to return.
    EXPECT_FALSE(AdService::IsInstanceExisting());
}

TEST_F(SingletonComponentTest, ACopyWithDontDestroyOnLoadClearedStaysInItsScene) {
    auto* go = GameObject::Create("scene copy");
    go->SetActive(false);
    auto* service = go->AddComponent<AdService>();
    // Cleared while the object is inactive, so the value is already in place when activation runs
    // Awake.
    service->dontDestroyOnLoad = false;
    go->SetActive(true);
    EXPECT_EQ(AdService::Instance(), service);
    EXPECT_TRUE(AdService::IsInstanceExisting());
    EXPECT_FALSE(Persistent(service));
}

}  // namespace
}  // namespace fg
