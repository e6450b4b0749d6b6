/*
 * Follows one object through allocation, free and reuse, then fills a type's list past its limit.
 * Ids come from one counter that both Alloc and Free advance, so the exact values expected here
 * depend on each test starting with a fresh pool.
 */
#include "startup/resource/UObjectPool.h"

#include <gtest/gtest.h>

namespace WukGame {
namespace {

class Bullet : public BasePoolObject {
public:
    static constexpr const char* kFullTypeName = "Test.Bullet";
    void Init() override { ++inits; }
    void Destroy() override { ++destroys; }
    std::string FullTypeName() const override { return kFullTypeName; }
    int inits = 0;
    int destroys = 0;
};

class UObjectPoolTest : public ::testing::Test {
protected:
    void TearDown() override { UObjectPool::ResetForTests(); }
};

TEST_F(UObjectPoolTest, FreedObjectsComeBackWithNewIds) {
    UObjectPool& pool = UObjectPool::Instance();
    EXPECT_EQ(pool.PoolTypeCount(), 0);
    auto first = pool.Alloc<Bullet>(true);
    EXPECT_EQ(first->ValidId, 1u);
    EXPECT_EQ(pool.PoolTypeCount(), 1);  // the type's list is made at its first allocation
    // Kept to look into the object while the pool owns it, and to recognise it when it comes back.
    Bullet* raw = first.get();
    std::unique_ptr<BasePoolObject> held = std::move(first);
    pool.Free(held);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(raw->destroys, 1);
    // The allocation took id 1 and the free took 2, so an id remembered from before the free no
    // longer matches.
    EXPECT_EQ(raw->ValidId, 2u);
    EXPECT_EQ(pool.PoolObjectCount(), 1);

    auto again = pool.Alloc<Bullet>(true);
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->ValidId, 3u);
    EXPECT_EQ(again->inits, 2);
    EXPECT_FALSE(again->IsDestroyed);
    EXPECT_EQ(pool.PoolObjectCount(), 0);

    // Without respawn a new object is made and a freed one is not kept.
    std::unique_ptr<BasePoolObject> once = pool.Alloc<Bullet>(false);
    pool.Free(once);
    EXPECT_EQ(pool.PoolObjectCount(), 0);
    pool.Free(once);  // nothing left to free: a warning, nothing changes
    EXPECT_EQ(pool.PoolObjectCount(), 0);
}

TEST_F(UObjectPoolTest, ATypeKeepsAtMost501) {
    UObjectPool& pool = UObjectPool::Instance();
    std::vector<std::unique_ptr<BasePoolObject>> objects;
    // All 502 are allocated before the first free, so none is a reused one. The 501st free finds
    // 500 in the list and still fits; the 502nd finds 501 and is deleted.
    for (int i = 0; i < 502; ++i) objects.push_back(pool.Alloc<Bullet>(true));
    for (auto& obj : objects) pool.Free(obj);
    EXPECT_EQ(pool.PoolObjectCount(), 501);
    EXPECT_EQ(pool.PoolTypeCount(), 1);
    pool.Clear();
    EXPECT_EQ(pool.PoolObjectCount(), 0);
    EXPECT_EQ(pool.PoolTypeCount(), 0);
}

}  // namespace
}  // namespace WukGame
