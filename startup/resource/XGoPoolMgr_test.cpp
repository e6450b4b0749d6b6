/*
 * Runs the scene object pool together with the real template cache and resource loader. Objects
 * are made through XResource, freed through it or handed to the pool directly, and Tick moves the
 * engine clock on and lets pending destruction happen. The tests cover capacity, the reuse wait,
 * delayed frees, idle freeing and what becomes of objects in use when their path is freed. Most of
 * them hold objects by Ref, which turns false once the object is destroyed.
 */
#include "startup/resource/XGoPoolMgr.h"

#include "engine/Asset.h"
#include "engine/testing/EngineFixture.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"

namespace WukGame {
namespace {

class XGoPoolMgrTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Pool nodes copy their limits from the cache's rules, so rules and nodes of an earlier
        // test must both be gone before new ones are registered.
        XResCacheMgr::ResetForTests();
        XResource::EnableGoPoolRecycle = true;
        Engine::Resources::AddFile("UI/Win.template.json", R"({"format":"template/1","root":{"name":"Win"}})");
        Engine::Resources::AddFile("FX/Hit.template.json", R"({"format":"template/1","root":{"name":"Hit"}})");
        // The third argument is the number kept per path: two for UI/, none for FX/.
        XResCacheMgr::Instance().RegCacheResPath("UI/", 0, 2, 0, 0);
        XResCacheMgr::Instance().RegCacheResPath("FX/", 0, 0, 0, 0);
        pool = XGoPoolMgr::Instance();
        ASSERT_NE(pool, nullptr);
    }
    void TearDown() override {
        XResCacheMgr::ResetForTests();
        // The switch is static and would carry over into other tests.
        XResource::EnableGoPoolRecycle = false;
        EngineFixture::TearDown();
    }
    Engine::SceneObject* Alloc(const std::string& path) { return XResource::AllocOrNewInstanceGo(path, nullptr, true); }
    XGoPoolMgr* pool = nullptr;
};

TEST_F(XGoPoolMgrTest, CapacityLimitsWhatIsKept) {
    Engine::Ref<Engine::SceneObject> a = Alloc("UI/Win"), b = Alloc("UI/Win"), c = Alloc("UI/Win");
    ASSERT_TRUE(a && b && c);
    // Three objects are counted and none is pooled, so the path is in use.
    EXPECT_FALSE(pool->IsNeedAutoFree("UI/Win"));
    for (auto* go : {a.get(), b.get(), c.get()}) XResource::FreeSceneObject(go);
    Tick();
    EXPECT_EQ(pool->TotalPoolObjectCount(), 2);
    EXPECT_FALSE(c);  // the third was destroyed
    // Destroying the third took it off the count, which leaves two pooled of two counted.
    EXPECT_TRUE(pool->IsNeedAutoFree("UI/Win"));
    EXPECT_TRUE(pool->IsNeedAutoFree("UI/Never"));
}

TEST_F(XGoPoolMgrTest, NoCapacityMeansNoRecycling) {
    // The rule matches, but with a maximum of 0 even an empty list counts as full.
    Engine::Ref<Engine::SceneObject> hit = Alloc("FX/Hit");
    XResource::FreeSceneObject(hit.get());
    Tick();
    EXPECT_FALSE(hit);
    EXPECT_EQ(pool->TotalPoolObjectCount(), 0);
}

TEST_F(XGoPoolMgrTest, FreedObjectWaitsBeforeReuse) {
    Engine::SceneObject* first = Alloc("UI/Win");
    // Changed after creation, so this scale must not survive the trip through the pool.
    first->transform()->SetLocalScale({2, 2, 2});
    Tick(0.1f);
    XResource::FreeSceneObject(first);
    Tick(0.1f);
    Engine::SceneObject* second = Alloc("UI/Win");
    EXPECT_NE(second, first);  // too soon: a new instance
    // These two ticks bring the time since the free to 0.4, past the reuse wait.
    Tick(0.15f);
    Tick(0.15f);
    Engine::SceneObject* third = Alloc("UI/Win");
    EXPECT_EQ(third, first);
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(third->transform()->localScale().x, 1.0f);  // the scale it was made with
    EXPECT_EQ(pool->TotalPoolObjectCount(), 0);
}

TEST_F(XGoPoolMgrTest, DelayedFreesDueTogetherEnterInReverseOrder) {
    Engine::SceneObject* a = Alloc("UI/Win");
    Engine::SceneObject* b = Alloc("UI/Win");
    GoProperty pa, pb;
    // Asked here to fetch the property that DelayDestroy needs; it changes nothing for a tracked
    // object of a cached path.
    ASSERT_TRUE(pool->IsNeedRecycle(a, pa, false));
    ASSERT_TRUE(pool->IsNeedRecycle(b, pb, false));
    pool->DelayDestroy(a, pa, 0.5f);
    pool->DelayDestroy(b, pb, 0.5f);
    EXPECT_EQ(pool->DelayDestroyCount(), 2);
    Tick(0.25f);
    // At 0.25 of the 0.5 delay the object is still untouched in the scene.
    EXPECT_TRUE(a->activeSelf());
    for (int i = 0; i < 3; ++i) Tick(0.25f);
    EXPECT_EQ(pool->TotalPoolObjectCount(), 2);
    EXPECT_EQ(pool->DelayDestroyCount(), 0);
    // Both handled entries are kept as spares for later delayed frees.
    EXPECT_EQ(pool->FreedDestroyCount(), 2);
    EXPECT_EQ(Alloc("UI/Win"), b);  // scheduled last, pooled first
}

TEST_F(XGoPoolMgrTest, FreeAllForgetsObjectsInUse) {
    Engine::Ref<Engine::SceneObject> used = Alloc("UI/Win");
    Engine::Ref<Engine::SceneObject> pooled = Alloc("UI/Win");
    XResource::FreeSceneObject(pooled.get());
    pool->FreeAllCacheGo();
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->transform()->parent(), nullptr);  // out of the pool root before its destruction
    Tick();
    EXPECT_FALSE(pooled);
    // The pool has no property for this object any more, so the free destroys it instead of
    // pooling it.
    XResource::FreeSceneObject(used.get());
    Tick();
    EXPECT_FALSE(used);
}

TEST_F(XGoPoolMgrTest, ExpiredTemplateWaitsForItsObjects) {
    Engine::Resources::AddFile("Tmp/Win.template.json", R"({"format":"template/1","root":{"name":"Tmp"}})");
    // The template expires after 2 seconds without use, and up to four objects are pooled.
    XResCacheMgr::Instance().RegCacheResPath("Tmp/", 2, 4, 0, 0);
    Tick();  // the cache's tick starts
    Engine::Ref<Engine::SceneObject> a = Alloc("Tmp/Win");
    // Sixteen ticks make 4 seconds, twice the expiry time; each check finds the object in use and
    // renews the template.
    for (int i = 0; i < 16; ++i) Tick(0.25f);
    EXPECT_TRUE(XResCacheMgr::Instance().IsResourceCached("Tmp/Win"));  // a is still in use
    XResource::FreeSceneObject(a.get());
    // Now the only object lies in the pool, so the expiry removes the template and the pooled
    // object with it.
    for (int i = 0; i < 16; ++i) Tick(0.25f);
    EXPECT_FALSE(XResCacheMgr::Instance().IsResourceCached("Tmp/Win"));
    EXPECT_FALSE(a);
}

// Unloading a path whose objects are partly in use drops the pooled ones only; the node keeps counting
// the live one, which still returns to the pool when freed.
TEST_F(XGoPoolMgrTest, FreeingAPathInUseKeepsItsLiveObjects) {
    Engine::Ref<Engine::SceneObject> used = Alloc("UI/Win");
    Engine::Ref<Engine::SceneObject> pooled = Alloc("UI/Win");
    ASSERT_TRUE(used && pooled);
    XResource::FreeSceneObject(pooled.get());
    ASSERT_EQ(pool->TotalPoolObjectCount(), 1);
    pool->FreeGoByResPath("UI/Win");
    Tick();
    EXPECT_FALSE(pooled);
    ASSERT_TRUE(used);
    EXPECT_EQ(pool->TotalPoolObjectCount(), 0);
    EXPECT_TRUE(pool->IsExistInCache("UI/Win"));
    // None pooled against one counted: the template must stay for the live object.
    EXPECT_FALSE(pool->IsNeedAutoFree("UI/Win"));
    XResource::FreeSceneObject(used.get());
    Tick();
    ASSERT_TRUE(used);
    EXPECT_EQ(pool->TotalPoolObjectCount(), 1);
    EXPECT_TRUE(pool->IsNeedAutoFree("UI/Win"));
    // With nothing in use the path's node goes too.
    pool->FreeGoByResPath("UI/Win");
    Tick();
    EXPECT_FALSE(used);
    EXPECT_FALSE(pool->IsExistInCache("UI/Win"));
}

TEST_F(XGoPoolMgrTest, AnObjectMadeElsewhereEntersWithItsLayerAndScale) {
    Engine::SceneObject* go = Engine::SceneObject::Create("made");
    go->SetLayer(5);
    go->transform()->SetLocalScale({2, 2, 2});
    // The object was never tracked, so this call has to make a property from how it looks now and
    // start counting it.
    ASSERT_TRUE(pool->AddCacheGo("UI/Win", go));
    EXPECT_EQ(pool->TotalPoolObjectCount(), 1);
    EXPECT_FALSE(go->activeSelf());
    Tick(0.3f);  // past the reuse wait
    Engine::SceneObject* again = pool->AllocCacheGo("UI/Win", nullptr, false, {}, Engine::Quaternion::identity(), true);
    ASSERT_EQ(again, go);
    EXPECT_EQ(again->layer(), 5);
    EXPECT_EQ(again->transform()->localScale(), Engine::Vector3(2, 2, 2));
    EXPECT_FALSE(pool->AddCacheGo("UI/Win", nullptr));
}

// Objects of a path left idle for its free time leave the pool root and are destroyed.
TEST_F(XGoPoolMgrTest, AnIdlePathsObjectsAreFreedWhenAllowed) {
    Engine::Resources::AddFile("Idle/Win.template.json", R"({"format":"template/1","root":{"name":"Idle"}})");
    // The fourth argument lets the path's pooled objects go after 1 second idle.
    XResCacheMgr::Instance().RegCacheResPath("Idle/", 0, 4, 1, 0);
    Engine::Ref<Engine::SceneObject> go = Alloc("Idle/Win");
    XResource::FreeSceneObject(go.get());
    // Two seconds pass, more than the free time, so only the switch keeps the object.
    for (int i = 0; i < 8; ++i) Tick(0.25f);
    ASSERT_TRUE(go);  // the switch is off
    EXPECT_EQ(pool->TotalPoolObjectCount(), 1);
    XResource::SetPoolCacheFreeEnable(true);
    pool->CheckPoolCacheFree();
    XResource::SetPoolCacheFreeEnable(false);
    // Already off the pool's count, but the engine destroys it only at the end of the frame.
    ASSERT_TRUE(go);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_EQ(pool->TotalPoolObjectCount(), 0);
    Tick();
    EXPECT_FALSE(go);
}

// A delayed free whose object was destroyed meanwhile stops counting the object when the list is cleared.
TEST_F(XGoPoolMgrTest, ClearingTheDelayedFreesForgetsADestroyedObject) {
    Engine::SceneObject* a = Alloc("UI/Win");
    GoProperty property;
    ASSERT_TRUE(pool->IsNeedRecycle(a, property, false));
    pool->DelayDestroy(a, property, 5.0f);
    EXPECT_FALSE(pool->IsNeedAutoFree("UI/Win"));
    // Takes effect at once, so the waiting entry is left with an empty reference and the saved
    // instance id.
    Engine::DestroyImmediate(a);
    pool->ClearAllDelayDestroy();
    EXPECT_EQ(pool->DelayDestroyCount(), 0);
    EXPECT_TRUE(pool->IsNeedAutoFree("UI/Win"));
    // The node may remain, but a count of 0 is enough for the path not to exist in the cache.
    EXPECT_FALSE(pool->IsExistInCache("UI/Win"));
}

}  // namespace
}  // namespace WukGame
