/*
 * These tests pin down the rules that callers of core's containers, pools and small helpers rely
 * on: element order, growth steps, what a freed slot holds and when a reference goes null. Pools,
 * loggers and configuration flags are shared by the whole process. Tests that read a log sink
 * therefore empty it just before the step under test, the two pool tests use separate element
 * types, and the flag test switches its flags off again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/BetterList.h"
#include "core/app/GameCoreConfig.h"
#include "core/app/LogTestSinks.h"
#include "core/app/MemPool.h"
#include "core/app/PoolObjectRef.h"
#include "core/app/PropertyWrap.h"
#include "core/app/WukDictionary.h"
#include "core/app/WukLinkList.h"

namespace KyvGame {
namespace {

// Counts the pool's calls on each object, so a test can tell a reused object from a new one.
struct Pooled : IMemPoolObject {
    void InitFromPool() override { ++inits; }
    void Destroy() override { ++destroys; }
    int inits = 0;
    int destroys = 0;
};

// The pool hands back the object freed last: a is freed, then b, so the next Alloc returns b. Its
// counters then read two inits (one for each Alloc) and one destroy (from the Free between them).
TEST(GameMemPool, ReusesTheLastFreedObject) {
    auto& pool = GameMemPool<Pooled>::Instance();
    auto a = pool.Alloc();
    EXPECT_EQ(pool.GetPoolCount(), 0) << "a new object is not counted";
    auto b = pool.Alloc();
    // The addresses are taken before the handles are moved into Free, because identity is what the
    // later check compares.
    Pooled* rawA = a.get();
    Pooled* rawB = b.get();
    pool.Free(std::move(a));
    pool.Free(std::move(b));
    // Freeing null adds nothing: the count below is 2, not 3.
    pool.Free(nullptr);
    EXPECT_EQ(pool.GetPoolCount(), 2);
    auto again = pool.Alloc();
    EXPECT_EQ(again.get(), rawB);
    EXPECT_EQ(again->inits, 2);
    EXPECT_EQ(again->destroys, 1);
    EXPECT_EQ(pool.GetPoolCount(), 1);
    (void)rawA;
}

// A separate type gets a separate pool, so objects left behind by the Pooled test cannot change
// the count[1] expected below.
struct Cleared : IMemPoolObject {
    void InitFromPool() override {}
    void Destroy() override {}
};

TEST(GameMemPool, ClearAllPoolEmptiesEveryRegisteredPoolAndLogsIt) {
    auto* sink = testing::InstallBLogSink();
    WukGame::BLogger::SetLevel(31);
    auto& pool = GameMemPool<Cleared>::Instance();
    // One new object goes straight back, which leaves exactly one idle object to be cleared and
    // reported.
    pool.Free(pool.Alloc());
    // Drops whatever the setup logged, so a match below can only come from ClearAllPool.
    sink->events.clear();
    DMemPoolMgr::Instance().ClearAllPool();
    EXPECT_EQ(pool.GetPoolCount(), 0);
    bool logged = false;
    // Scans all events instead of expecting a single one, since other pools in the process may be
    // reported as well.
    for (auto& e : sink->events) {
        logged |= e.Message.find("clear memory[KyvGame.(anonymous namespace).Cleared] count[1]") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST(WukDictionary, KeepsInsertionOrderThroughSetsAndRemovals) {
    WukDictionary<int, std::string> dict;
    dict.Add(3, "c");
    dict.Add(1, "a");
    dict.Add(2, "b");
    // The keys went in as 3, 1, 2, which is neither ascending nor descending, so a container that
    // sorted them would fail here.
    EXPECT_EQ(dict.Keys(), (std::vector<int>{3, 1, 2}));
    dict.Set(1, "A");  // existing key keeps its place
    dict.Set(0, "z");  // a new key is appended
    EXPECT_EQ(dict.Keys(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(dict.GetValue(1), "A");
    // SetValue takes a position, not a key. Position 0 holds key 3, so "c" becomes "C", while the
    // entry whose key is 0 sits at position 3.
    dict.SetValue(0, "C");
    EXPECT_EQ(dict[3], "C");
    EXPECT_FALSE(dict.Remove(7));
    EXPECT_TRUE(dict.Remove(1));
    EXPECT_EQ(dict.Keys(), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(dict.Count(), 3);
    std::string value;
    EXPECT_TRUE(dict.TryGetValue(2, value));
    EXPECT_EQ(value, "b");
    EXPECT_FALSE(dict.TryGetValue(1, value));
    // Reading an absent key throws and does not insert a default as std::map's operator[] would.
    // Three entries remain, so position 3 is the first one past the end.
    EXPECT_THROW(dict[1], std::out_of_range);
    EXPECT_THROW(dict.GetKey(3), std::out_of_range);
    EXPECT_THROW(dict.GetKey(-1), std::out_of_range);
}

// A second Add with the same key keeps the first value and reports one error line; it does not
// throw.
TEST(WukDictionary, AddingAPresentKeyChangesNothing) {
    auto* sink = testing::InstallDLogSink();
    // The logger's level switches start out off, so without this call the expected error would not
    // be written. SetLevel writes a line of its own, which is why the events are cleared after it.
    DLogger::SetLevel(31);
    sink->events.clear();
    WukDictionary<int, std::string> dict;
    dict.Add(5, "first");
    dict.Add(5, "second");
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(dict[5], "first");
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].Level, DLogLevel::ERROR);
}

TEST(WukSortedDictionary, WalksKeysInAscendingOrder) {
    WukSortedDictionary<int, char> dict;
    dict.Add(3, 'c');
    dict.Add(1, 'a');
    dict.Set(2, 'b');  // a new key through the setter is sorted in too
    EXPECT_EQ(dict.Keys(), (std::vector<int>{1, 2, 3}));
    // Positions follow the sorted order: position 2 is key 3 with 'c', not key 2 with 'b'.
    EXPECT_EQ(dict.GetValue(2), 'c');
}

// The first Add allocates 256 slots, and a full buffer doubles: element 257 brings 512 slots and
// element 513 brings 1024. Reading list[512] at the end shows that the elements survive the moves.
TEST(BetterList, GrowsInSteps) {
    BetterList<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    for (int i = 0; i < 256; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 256);
    list.Add(256);
    EXPECT_EQ(list.Capacity(), 512);
    for (int i = 257; i < 513; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 1024);
    EXPECT_EQ(list.Count(), 513);
    EXPECT_EQ(list[512], 512);
}

TEST(BetterList, InsertRemoveAndPop) {
    BetterList<std::string> list;
    list.Add("a");
    list.Add("c");
    list.Insert(1, "b");
    list.Insert(3, "d");   // index == Count appends
    list.Insert(-1, "e");  // negative appends
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(list.IndexOf("c"), 2);
    EXPECT_FALSE(list.Contains("x"));
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_FALSE(list.Remove("b"));
    // An index outside the elements is ignored, so the count stays at 4 after the one successful
    // removal.
    list.RemoveAt(10);
    EXPECT_EQ(list.Count(), 4);
    // The index operator checks against the buffer and not against Count, so slot 4 is readable
    // although the elements now end at slot 3.
    EXPECT_EQ(list[4], "") << "the freed slot is cleared";
    EXPECT_EQ(list.Pop(), "e");
    EXPECT_EQ(list.Count(), 3);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list[0], "a") << "Clear keeps the buffer and its contents";
    // Pop and IndexOf go by Count, so neither sees the "a" that still lies in slot 0.
    EXPECT_EQ(list.Pop(), "");
    EXPECT_EQ(list.IndexOf("a"), -1);
    // The buffer still has 256 slots, which makes 255 the last readable index.
    EXPECT_THROW(list[256], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

// ToArray first trims the 256 slots down to the 3 in use, so the span has no spare slots; equal
// data pointers prove that nothing was copied.
TEST(BetterList, ToArrayTrimsAndSharesTheBuffer) {
    BetterList<int> list;
    list.Add(1);
    list.Add(2);
    list.Add(3);
    std::span<int> array = list.ToArray();
    EXPECT_EQ(array.size(), 3u);
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_EQ(array.data(), list.BufferData());
    // Release frees the buffer that the span above points into, so that span must not be read from
    // here on.
    list.Release();
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_TRUE(list.ToArray().empty());
}

// The tags show how equal keys end up: 2a 1b 2c 1d sorts to 1b 1d 2a 2c, with b still before d and
// a still before c.
TEST(BetterList, SortIsStable) {
    struct Item {
        int key;
        char tag;
        bool operator==(const Item&) const = default;
    };
    BetterList<Item> list;
    for (Item i : {Item{2, 'a'}, Item{1, 'b'}, Item{2, 'c'}, Item{1, 'd'}}) list.Add(i);
    list.Sort([](const Item& a, const Item& b) { return a.key - b.key; });
    std::string tags;
    for (const Item& i : list) tags += i.tag;
    EXPECT_EQ(tags, "bdac");
}

// The links are part of the node itself and the list works on the callers' own objects, so a node
// has to outlive its time in the list.
struct Node : WukLinkNode<Node> {
    int id = 0;
};

// Removes the middle node, then the head, then the sole remaining node, which covers relinking the
// neighbours, moving the head and emptying both ends.
TEST(WukLinkList, UnlinksFromAnyPosition) {
    WukLinkList<Node> list;
    Node a, b, c;
    a.id = 1;
    b.id = 2;
    c.id = 3;
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    list.Remove(&b);
    EXPECT_EQ(a.m_next, &c);
    EXPECT_EQ(c.m_prev, &a);
    EXPECT_EQ(b.m_next, nullptr);
    list.Remove(&a);
    EXPECT_EQ(list.m_head, &c);
    list.Remove(&c);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.m_tail, nullptr);
}

struct PooledObject {
    uint32_t ValidId = 1;
};

// The reference is good only while the object's ValidId equals the one seen when the target was
// set, so changing the id is enough to invalidate it.
TEST(PoolObjectRef, LosesTheTargetOnceItWentBackToItsPool) {
    auto obj = std::make_shared<PooledObject>();
    WukGame::PoolObjectRef<PooledObject> ref(obj);
    EXPECT_EQ(ref.Target(), obj);
    obj->ValidId = 2;  // given back
    EXPECT_EQ(ref.Target(), nullptr);
    // The failed check just above already dropped the target, so restoring the old id does not
    // bring it back.
    obj->ValidId = 1;  // handed out again: still forgotten
    EXPECT_EQ(ref.Target(), nullptr);

    ref.SetTarget(obj);
    // This was the last owner; the null result shows that the reference does not keep its target
    // alive.
    obj.reset();
    EXPECT_EQ(ref.Target(), nullptr) << "never reaches freed memory";
    EXPECT_EQ(WukGame::PoolObjectRef<PooledObject>().Target(), nullptr);
}

// The initial 5 counts as the current value, so setting 5 again calls nothing and 6 calls the
// setter once. Without a setter the value is simply stored.
TEST(PropertyWrap, CallsTheSetterOnlyOnChange) {
    struct Owner {
        int calls = 0;
    } owner;
    PropertyWrap<Owner, int> prop(&owner, 5, [](Owner* o, const int&) { ++o->calls; });
    prop.Set(5);
    EXPECT_EQ(owner.calls, 0);
    prop.Set(6);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(prop.Get(), 6);
    PropertyWrap<Owner, int> noSetter(&owner, 1);
    noSetter.Set(2);
    EXPECT_EQ(noSetter.Get(), 2);
}

TEST(GameCoreConfig, WebGLModeIsEitherFlag) {
    using WukGame::GameCoreConfig;
    EXPECT_EQ(GameCoreConfig::PersistCachePoolCount, 30);
    EXPECT_FALSE(GameCoreConfig::RunWebGLMode());
    GameCoreConfig::SetRunInstant(true);
    EXPECT_TRUE(GameCoreConfig::RunWebGLMode());
    GameCoreConfig::SetRunInstant(false);
    GameCoreConfig::SetRunWebGL(true);
    EXPECT_TRUE(GameCoreConfig::RunWebGLMode());
    // The flags are static and outlive the test, so both are left off for whatever runs next.
    GameCoreConfig::SetRunWebGL(false);
}

}  // namespace
}  // namespace KyvGame
