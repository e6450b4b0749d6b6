/*
 * Pins down what callers can observe of the pools, the linked and chained lists, the event
 * parameter cache and the type slots: which object comes back, in what order and with what left in
 * it. The fixtures carry counters or a plain value, so a reused instance shows by its address and
 * its leftover state. Tests that need a pool manager build their own, but the log level, the
 * singleton and the slot numbers are shared by the whole process, which limits what those tests
 * can assume.
 */
#include "battle/fixmath/FMemPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/fixmath/FLinkList.h"
#include "battle/fixmath/FMultiList.h"
#include "battle/fixmath/FTypeSlot.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

// Counts the pool's callbacks. Neither callback touches value, so a leftover value shows that the
// pool resets nothing itself.
struct Pooled : FMemPoolObject {
    int inits = 0, destroys = 0, value = 0;
    void InitFromPool() override { ++inits; }
    void Destroy() override { ++destroys; }
};

// A second pooled type, which gives the manager a second pool. No test allocates one, so its pool
// logs a count of 0.
struct Other : FMemPoolObject {
    void InitFromPool() override {}
    void Destroy() override {}
};

TEST(FMemPool, ReusesLastFreedFirstWithCallbacks) {
    FMemPoolMgr mgr;
    auto& pool = mgr.GetPool<FMemPool<Pooled>>();
    Pooled* a = pool.Alloc();
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->destroys, 0);
    a->value = 42;
    pool.Free(a);
    EXPECT_EQ(a->destroys, 1);
    Pooled* again = pool.Alloc();
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->inits, 2);
    EXPECT_EQ(again->value, 42) << "the pool does not reset what the object keeps";

    // The first object is in use again, so the free list is empty and b is newly made. After
    // freeing a, then b, the list ends with b, which therefore comes back first.
    Pooled* b = pool.Alloc();
    pool.Free(a);
    pool.Free(b);
    EXPECT_EQ(pool.Alloc(), b);
    EXPECT_EQ(pool.Alloc(), a);
    pool.Free(nullptr);
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST(FMemPool, ManagerClearsEveryRegisteredPoolInOrder) {
    auto* sink = KyvGame::testing::InstallBLogSink();
    WukGame::BLogger::SetLevel(31);
    sink->events.clear();  // the level change is logged too
    FMemPoolMgr mgr;
    auto& others = mgr.GetPool<FMemPool<Other>>();
    auto& pooled = mgr.GetPool<FMemPool<Pooled>>();
    auto& lists = mgr.GetPool<FCollectionPool<std::vector<int>>>();
    // Asking again finds the existing pool instead of registering another, so the count below
    // stays at 3.
    EXPECT_EQ(&mgr.GetPool<FMemPool<Other>>(), &others);
    EXPECT_EQ(mgr.PoolCount(), 3u);
    // Both of these lines use the same object, since the first free feeds the second allocation.
    // Only p1 and p2, held at the same time, bring the pool to two objects, hence count[2] below.
    pooled.Free(pooled.Alloc());
    pooled.Free(pooled.Alloc());
    Pooled* p1 = pooled.Alloc();
    Pooled* p2 = pooled.Alloc();
    pooled.Free(p1);
    pooled.Free(p2);
    lists.Free(lists.Alloc());
    mgr.ClearAllPool();
    // Copied before the level is set back, because that change would log an event of its own.
    const auto events = sink->events;
    WukGame::BLogger::SetLevel(0);
    ASSERT_EQ(events.size(), 3u);
    auto message = [&](size_t i) {
        EXPECT_EQ(events[i].Level, WukGame::BLogLevel::INFO);
        const std::string& line = events[i].Message;
        // Cuts off whatever precedes the text. If the text is missing, find gives npos and substr
        // throws, which fails the test.
        return line.substr(line.find("clear memory"));
    };
    EXPECT_EQ(message(0), "clear memory[BattleCore.(anonymous namespace).Other] count[0]");
    EXPECT_EQ(message(1), "clear memory[BattleCore.(anonymous namespace).Pooled] count[2]");
    // Only the start is compared, as the rest of a vector's type name depends on the standard
    // library.
    EXPECT_EQ(message(2).rfind("clear memory[std.vector<int", 0), 0u) << message(2);
    EXPECT_EQ(pooled.FreeCount(), 0u);
    EXPECT_NE(pooled.Alloc(), nullptr);
}

TEST(FMemPool, DataAndCollectionPools) {
    FDataPool<std::string> data;
    std::string* s = data.Alloc();
    *s = "kept";
    data.Free(s);
    EXPECT_EQ(data.Alloc(), s);
    EXPECT_EQ(*s, "kept") << "plain data objects get no reset";

    FMemPoolMgr mgr;
    auto& lists = mgr.GetPool<FCollectionPool<std::vector<int>>>();
    std::vector<int>* v = lists.Alloc();
    v->assign({1, 2, 3});
    lists.Free(v);
    EXPECT_TRUE(v->empty());
    v->push_back(9);  // a stale user writes after the free
    std::vector<int>* w = lists.Alloc();
    EXPECT_EQ(w, v);
    // Free had already emptied the vector before the 9 was written, so it is the second clear, in
    // Alloc, that removes it.
    EXPECT_TRUE(w->empty());
}

// Used by one test only, since the value written there stays for the rest of the process.
struct Singleton {
    int value = 0;
};

TEST(FSingleton, OneInstancePerType) {
    FSingleton<Singleton>::Instance().value = 5;
    EXPECT_EQ(FSingleton<Singleton>::Instance().value, 5);
    EXPECT_EQ(&FSingleton<Singleton>::Instance(), &FSingleton<Singleton>::Instance());
}

// Passing itself to FLinkNode makes m_next and m_prev plain Node pointers, so the list needs no
// casts.
struct Node : FLinkNode<Node> {
    char name;
    explicit Node(char n) : name(n) {}
};

TEST(FLinkList, LinksAndUnlinks) {
    Node a('a'), b('b'), c('c');
    FLinkList<Node> list;
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    EXPECT_EQ(list.Count(), 3);
    list.Remove(&b);
    EXPECT_EQ(a.m_next, &c);
    EXPECT_EQ(c.m_prev, &a);
    EXPECT_EQ(b.m_next, nullptr);
    EXPECT_EQ(b.m_prev, nullptr);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(&a);
    EXPECT_EQ(list.m_head, &c);
    EXPECT_EQ(list.m_tail, &c);
    list.Remove(&c);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.m_tail, nullptr);

    // Node a can be linked again because Remove set both its links to null, and AddTail relies on
    // a null m_next. The counter goes 0, 1, 2, 1 by its own calls and survives Clear.
    list.AddTail(&a);
    list.AddCount();
    list.AddCount();
    list.DecCount(1);
    EXPECT_EQ(list.m_count, 1) << "linking never touches the counter";
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.m_count, 1);
}

TEST(FLinkList, RemovingANodeOfAnotherListOnlyUnlinksIt) {
    Node a('a'), b('b'), c('c'), x('x');
    FLinkList<Node> list, other;
    list.AddTail(&x);
    other.AddTail(&a);
    other.AddTail(&b);
    other.AddTail(&c);
    // Node b sits between two others, so joining its neighbours is enough. Were it the head or
    // tail of other, other would still point to it, since only the list that is called updates its
    // own ends.
    list.Remove(&b);
    EXPECT_EQ(a.m_next, &c);
    EXPECT_EQ(c.m_prev, &a);
    EXPECT_EQ(list.m_head, &x);
    EXPECT_EQ(other.Count(), 2);
}

TEST(FMultiList, ReadsChainedListsAsOne) {
    const std::vector<int> first{1, 2}, empty, third{3, 4, 5};
    FMultiList<int> multi;
    EXPECT_EQ(multi.Count(), 0);
    EXPECT_TRUE(multi.IsEmpty());
    EXPECT_FALSE(multi.MoveNext());
    multi.AddList(&first);
    // The empty list in the middle checks that MoveNext steps over it instead of ending the
    // sequence at 2.
    multi.AddList(&empty);
    multi.AddList(&third);
    EXPECT_EQ(multi.Count(), 5);
    std::vector<int> seen;
    multi.First();
    while (multi.MoveNext()) seen.push_back(multi.Current());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(multi.MoveNext());
    EXPECT_EQ(multi.Current(), 0);
}

TEST(FMultiList, ClearKeepsTheDefaultListChained) {
    const std::vector<int> borrowed{7, 8};
    FMultiList<int> multi;
    multi.AddToDefault(1);
    multi.AddList(&borrowed);
    EXPECT_EQ(multi.Count(), 3);
    multi.First();
    ASSERT_TRUE(multi.MoveNext());
    multi.Clear();
    EXPECT_EQ(multi.Count(), 0);
    EXPECT_EQ(multi.Current(), 0);
    // The default list is still chained after Clear, so this must not chain it a second time;
    // otherwise 6 would be read twice and the last MoveNext would succeed.
    multi.AddToDefault(6);
    multi.First();
    ASSERT_TRUE(multi.MoveNext());
    EXPECT_EQ(multi.Current(), 6);
    EXPECT_FALSE(multi.MoveNext());
    EXPECT_EQ(borrowed.size(), 2u);
}

struct HpParam : EntityVisualParamObject {
    int hp = 0;
};
// A different type to request under an id that already holds HpParam objects.
struct DieParam : EntityVisualParamObject {};

TEST(EntityVisualEventParam, ParametersComeBackPerEventId) {
    EntityVisualEventParamCache cache;
    HpParam* p = cache.CreateEventParam<HpParam>(118);
    p->hp = 30;
    cache.FreeEventParam(118, p);
    HpParam* again = cache.CreateEventParam<HpParam>(118);
    EXPECT_EQ(again, p);
    EXPECT_EQ(again->hp, 30) << "not reset";
    // The one returned parameter is out again, so the next request has to make another.
    EXPECT_NE(cache.CreateEventParam<HpParam>(118), p);

    // Without a list for the id, a given-back parameter is not kept.
    cache.FreeEventParam(999, p);
    EXPECT_NE(cache.CreateEventParam<HpParam>(999), p);

    // With an HpParam waiting under 118, a request for a DieParam throws instead of handing out
    // the wrong type.
    cache.FreeEventParam(118, p);
    EXPECT_THROW(cache.CreateEventParam<DieParam>(118), std::bad_cast);
}

// Tags that only tell the numberings apart; they are never defined.
struct SlotFamilyA;
struct SlotFamilyB;
struct SlotItem {
    virtual ~SlotItem() = default;
    int value = 0;
};
struct SlotItemOne : SlotItem {};
struct SlotItemTwo : SlotItem {};

TEST(FTypeSlot, EachTypeKeepsOneNumberAndFamiliesCountApart) {
    const size_t one = FTypeSlot<SlotFamilyA>::Of<SlotItemOne>();
    const size_t two = FTypeSlot<SlotFamilyA>::Of<SlotItemTwo>();
    // Family A is also used by the table test, so its actual numbers depend on which test runs
    // first, and only their difference is checked.
    EXPECT_NE(one, two);
    EXPECT_EQ(FTypeSlot<SlotFamilyA>::Of<SlotItemOne>(), one);
    // A family of its own numbers from 0.
    EXPECT_EQ(FTypeSlot<SlotFamilyB>::Of<SlotItemTwo>(), 0u);
    // Numbers follow the order of first request: SlotItemTwo was asked for first in this family
    // and took 0.
    EXPECT_EQ(FTypeSlot<SlotFamilyB>::Of<SlotItemOne>(), 1u);
}

TEST(FTypeSlot, TableFindsOnlyWhatWasPutUnderTheType) {
    FTypeSlotTable<SlotFamilyA, SlotItem> table;
    EXPECT_EQ(table.Find<SlotItemTwo>(), nullptr);
    auto item = std::make_unique<SlotItemTwo>();
    item->value = 7;
    SlotItem& put = table.Put<SlotItemTwo>(std::move(item));
    EXPECT_EQ(table.Find<SlotItemTwo>(), &put);
    EXPECT_EQ(table.Find<SlotItemTwo>()->value, 7);
    EXPECT_EQ(table.Find<SlotItemOne>(), nullptr);
}

}  // namespace
}  // namespace BattleCore
