/*
 * Drives the event bus from end to end through event interfaces written out in their three blocks.
 * A call on a sender becomes a Send with the event's id and declared parameter types, and
 * listeners append what they hear to a shared log, so the order of the log is the order of the
 * calls. Tests on the EventBusTest fixture each get their own manager. The GameEvent and EventSet
 * tests share the process-wide bus, so they rely on event names used nowhere else or on a reset.
 * Ids come from function-local static tables and last for the whole process in both cases.
 */
#include "core/events/GameEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/LogTestFixture.h"
#include "core/events/EventIdTable.h"
#include "core/events/EventSet.h"
#include "core/events/StringId.h"

namespace KyvGame {
namespace {

// The underlying type is int32_t, yet a listener taking int32_t does not match an event that sends
// AdType: the parameter types must be the same, not merely convertible. The values show up in the
// expected logs, so "a:2" means Banner.
enum class AdType : int32_t { Reward = 1, Banner = 2 };

// ---------------------------------------------------------------------------------------------
// Two event interfaces written out as the generator writes them from the event schema: the
// interface, its id table (_Event) and its sender (_Gen). Both declare AdWatchNotify.

class IDemoAdLogic {
public:
    static constexpr std::string_view kEventInterfaceName = "IDemoAdLogic";
    static constexpr DEventGroup kEventGroup = DEventGroup::GroupLogic;
    virtual ~IDemoAdLogic() = default;
    virtual void OnADDataChange() = 0;
    virtual void AdCfgChg() = 0;
    virtual void AdWatchNotify(AdType adType) = 0;
    virtual void AdPlayFail() = 0;
    virtual void OnLimitTimeDataChange() = 0;
};

// Each index must be the position of the same name in the list given to Table(). Inserting or
// moving a method means changing both together, or an event goes out under another event's id.
struct IDemoAdLogic_Event {
    static int32_t OnADDataChange() { return Table()[0]; }
    static int32_t AdCfgChg() { return Table()[1]; }
    static int32_t AdWatchNotify() { return Table()[2]; }
    static int32_t AdPlayFail() { return Table()[3]; }
    static int32_t OnLimitTimeDataChange() { return Table()[4]; }
    static const EventIdTable& Table() {
        // Built on the first call to any id function and kept for the rest of the process, so an
        // id stays the same from one test to the next even though each fixture has a new manager.
        static const EventIdTable table(
            "IDemoAdLogic", {"OnADDataChange", "AdCfgChg", "AdWatchNotify", "AdPlayFail", "OnLimitTimeDataChange"});
        return table;
    }
};

// Turns each interface call into a Send at once, on the caller's stack. It holds no listeners
// itself; who is called depends only on the dispatcher it was constructed with.
class IDemoAdLogic_Gen final : public IDemoAdLogic {
public:
    explicit IDemoAdLogic_Gen(DEventDispatcher& dispatcher) : m_dispatcher(&dispatcher) {}
    void OnADDataChange() override { m_dispatcher->Send(IDemoAdLogic_Event::OnADDataChange()); }
    void AdCfgChg() override { m_dispatcher->Send(IDemoAdLogic_Event::AdCfgChg()); }
    // The type is spelled out so that the event is sent with the declared parameter type and not
    // with whatever would be deduced from the argument.
    void AdWatchNotify(AdType adType) override { m_dispatcher->Send<AdType>(IDemoAdLogic_Event::AdWatchNotify(), adType); }
    void AdPlayFail() override { m_dispatcher->Send(IDemoAdLogic_Event::AdPlayFail()); }
    void OnLimitTimeDataChange() override { m_dispatcher->Send(IDemoAdLogic_Event::OnLimitTimeDataChange()); }

private:
    // Not owned. The dispatcher has to outlive the sender; here both belong to the same manager.
    DEventDispatcher* m_dispatcher;
};

class IDemoCommUI {
public:
    static constexpr std::string_view kEventInterfaceName = "IDemoCommUI";
    static constexpr DEventGroup kEventGroup = DEventGroup::GroupUI;
    virtual ~IDemoCommUI() = default;
    virtual void ShowReward(std::vector<uint32_t> items, bool showTip, bool isSkip, uint32_t source) = 0;
    virtual void AdWatchNotify(AdType adType) = 0;
    virtual void OnGoldChange(uint32_t oldVal, uint32_t newVal) = 0;
};

// Positions are local to this table: AdWatchNotify is index 1 here and index 2 in the other
// interface, and the two ids differ because the interned name starts with the interface's name.
struct IDemoCommUI_Event {
    static int32_t ShowReward() { return Table()[0]; }
    static int32_t AdWatchNotify() { return Table()[1]; }
    static int32_t OnGoldChange() { return Table()[2]; }
    static const EventIdTable& Table() {
        static const EventIdTable table("IDemoCommUI", {"ShowReward", "AdWatchNotify", "OnGoldChange"});
        return table;
    }
};

class IDemoCommUI_Gen final : public IDemoCommUI {
public:
    explicit IDemoCommUI_Gen(DEventDispatcher& dispatcher) : m_dispatcher(&dispatcher) {}
    void ShowReward(std::vector<uint32_t> items, bool showTip, bool isSkip, uint32_t source) override {
        // The four types repeat the method's signature without references. A listener may still
        // take the vector by const reference, as takesRef does further down.
        m_dispatcher->Send<std::vector<uint32_t>, bool, bool, uint32_t>(IDemoCommUI_Event::ShowReward(), items, showTip,
                                                                         isSkip, source);
    }
    void AdWatchNotify(AdType adType) override { m_dispatcher->Send<AdType>(IDemoCommUI_Event::AdWatchNotify(), adType); }
    void OnGoldChange(uint32_t oldVal, uint32_t newVal) override {
        m_dispatcher->Send<uint32_t, uint32_t>(IDemoCommUI_Event::OnGoldChange(), oldVal, newVal);
    }

private:
    DEventDispatcher* m_dispatcher;
};

// A registration function of one group, as generated.
void RegisterDemoInterfaces(DEventMgr& mgr) {
    // The sender gets the dispatcher of the very manager that takes ownership of it, so calls
    // through GetInterface reach listeners added to that same manager.
    mgr.RegWrapInterface<IDemoAdLogic>(std::make_unique<IDemoAdLogic_Gen>(mgr.GetDispatcher()));
    mgr.RegWrapInterface<IDemoCommUI>(std::make_unique<IDemoCommUI_Gen>(mgr.GetDispatcher()));
}

// ---------------------------------------------------------------------------------------------

// A window-like listener that records what it hears.
struct Recorder : EventOwner {
    // Not owned, and used without a null check. Several recorders usually point at one log, which
    // is what lets a test check the order of calls across listeners.
    std::vector<std::string>* log = nullptr;
    std::string name;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnAd(AdType t) { log->push_back(name + ":" + std::to_string(static_cast<int>(t))); }
    // Has the width of AdType's underlying type but another signature, so an AdType event must
    // pass it by. An entry ending in ":int" would mean that types were matched too loosely.
    void OnAdAsInt(int32_t) { log->push_back(name + ":int"); }
    void OnNothing() { log->push_back(name + ":none"); }
    void OnGold(uint32_t oldVal, uint32_t newVal) {
        log->push_back(name + ":" + std::to_string(oldVal) + "->" + std::to_string(newVal));
    }
};

// Works on its own manager instead of the GameEvent facade. GoogleTest constructs a new fixture
// for each test, so no listener or sender carries over, while the interned ids do.
class EventBusTest : public testing::DLogTest {
protected:
    void SetUp() override {
        DLogTest::SetUp();
        RegisterDemoInterfaces(m_mgr);
    }

    // Goes straight to this fixture's dispatcher. The GameEvent functions would register on the
    // process-wide bus, where the senders returned by Ad() and Comm() never send.
    bool Add(int32_t id, const EventListener& l) { return m_mgr.GetDispatcher().AddListener(id, l); }
    void Remove(int32_t id, const EventListener& l) { m_mgr.GetDispatcher().RemoveListener(id, l); }
    // The pointer is dereferenced unchecked, which holds because SetUp has registered both
    // interfaces before a test body runs.
    IDemoAdLogic& Ad() { return *m_mgr.GetInterface<IDemoAdLogic>(); }
    IDemoCommUI& Comm() { return *m_mgr.GetInterface<IDemoCommUI>(); }
    // Looks for the text anywhere in any message since the sink was last cleared. A test that
    // wants to know about one step only must clear m_sink->events just before it.
    bool Logged(std::string_view text) const {
        for (auto& e : m_sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Outlives the locals of a test body. Listeners that capture such locals by reference may stay
    // registered at the end of a test, since nothing is sent between the end of the body and the
    // destruction of the fixture.
    DEventMgr m_mgr;
    std::vector<std::string> m_log;
};

TEST(StringId, HandsOutIdsInOrderOfFirstRequest) {
    int32_t first = StringId::StringToHash("StringIdTest.First");
    // Other tests may have interned names earlier, so only the lower bound and the distance
    // between ids are checked. If First gets 40, Second must get 41; that needs both names to be
    // new and nothing to be interned between the two requests.
    EXPECT_GE(first, 1);
    EXPECT_EQ(StringId::StringToHash("StringIdTest.First"), first);
    EXPECT_EQ(StringId::StringToHash("StringIdTest.Second"), first + 1);
    EXPECT_EQ(StringId::HashToString(first + 1), "StringIdTest.Second");
    EXPECT_EQ(StringId::HashToString(0), "");
    EXPECT_EQ(StringId::HashToString(-5), "");
    // Far above any id handed out so far. Zero, negative and unassigned ids all give an empty
    // string rather than failing.
    EXPECT_EQ(StringId::HashToString(first + 1000000), "");
}

TEST(EventIdTable, FirstUseOfAnyIdInternsTheWholeTableInOrder) {
    // Reading the third id first still gives the first method the lowest id.
    int32_t watch = IDemoAdLogic_Event::AdWatchNotify();
    // AdWatchNotify is at index 2, so the table starts two ids lower. With watch at 12, the five
    // methods hold 10 to 14. This also holds when an earlier test has already built the table.
    int32_t base = watch - 2;
    EXPECT_EQ(StringId::HashToString(base), "IDemoAdLogic.OnADDataChange");
    EXPECT_EQ(IDemoAdLogic_Event::OnADDataChange(), base);
    EXPECT_EQ(IDemoAdLogic_Event::AdCfgChg(), base + 1);
    EXPECT_EQ(IDemoAdLogic_Event::AdPlayFail(), base + 3);
    EXPECT_EQ(IDemoAdLogic_Event::OnLimitTimeDataChange(), base + 4);
    EXPECT_EQ(StringId::HashToString(base + 4), "IDemoAdLogic.OnLimitTimeDataChange");
}

TEST_F(EventBusTest, SenderReachesOnlyListenersWithTheEventsParameterTypes) {
    Recorder a(&m_log, "a"), b(&m_log, "b"), c(&m_log, "c");
    int32_t id = IDemoAdLogic_Event::AdWatchNotify();
    EXPECT_TRUE(Add(id, EventListener::Method(&a, &Recorder::OnAd)));
    EXPECT_TRUE(Add(id, EventListener::Method(&b, &Recorder::OnAdAsInt)));
    EXPECT_TRUE(Add(id, EventListener::Method(&c, &Recorder::OnNothing)));
    // At the time of adding, the bus accepts any parameter types: all three adds return true and
    // the mismatch is reported only by the first send.
    EXPECT_FALSE(Logged("never called")) << "nothing is said before the event is sent";
    Ad().AdWatchNotify(AdType::Banner);
    EXPECT_EQ(m_log, std::vector<std::string>{"a:2"});
    // The listeners of other parameter types are a fault of their registration: said once, by event.
    EXPECT_TRUE(Logged("ERROR|"));
    EXPECT_TRUE(Logged("event IDemoAdLogic.AdWatchNotify has a listener taking other parameters than the event sends"));
    // Drops the first report, so that the next check can only find one made by the second send.
    m_sink->events.clear();
    Ad().AdWatchNotify(AdType::Banner);
    EXPECT_FALSE(Logged("never called")) << "once per event";
    Ad().AdPlayFail();  // nobody listens
    // Two entries, both "a:2", one from each AdWatchNotify; the AdPlayFail in between added none.
    EXPECT_EQ(m_log.size(), 2u);
    EXPECT_FALSE(Logged("never called")) << "an event without listeners has none of another kind";
}

TEST_F(EventBusTest, SameNamedEventsOfTwoInterfacesStayApart) {
    Recorder logic(&m_log, "logic"), ui(&m_log, "ui");
    EXPECT_NE(IDemoAdLogic_Event::AdWatchNotify(), IDemoCommUI_Event::AdWatchNotify());
    Add(IDemoAdLogic_Event::AdWatchNotify(), EventListener::Method(&logic, &Recorder::OnAd));
    Add(IDemoCommUI_Event::AdWatchNotify(), EventListener::Method(&ui, &Recorder::OnAd));
    // Sent in the opposite order to the registrations, so the expected log shows which event each
    // entry came from.
    Comm().AdWatchNotify(AdType::Reward);
    Ad().AdWatchNotify(AdType::Banner);
    EXPECT_EQ(m_log, (std::vector<std::string>{"ui:1", "logic:2"}));
}

TEST_F(EventBusTest, ArgumentsArriveInOrderAndValuesAreCopiedPerListener) {
    Recorder gold(&m_log, "gold");
    Add(IDemoCommUI_Event::OnGoldChange(), EventListener::Method(&gold, &Recorder::OnGold));
    Comm().OnGoldChange(5, 9);
    EXPECT_EQ(m_log, std::vector<std::string>{"gold:5->9"});

    std::vector<std::vector<uint32_t>> seen;
    auto takesCopy = [&](std::vector<uint32_t> items, bool, bool, uint32_t source) {
        // Changes the listener's own copy. The next listener must still see {1, 2}, so the first
        // records {1, 2, 7} and the second {1, 2}; a vector shared between them would give {1, 2,
        // 7} twice.
        items.push_back(source);
        seen.push_back(items);
    };
    auto takesRef = [&](const std::vector<uint32_t>& items, bool showTip, bool isSkip, uint32_t) {
        EXPECT_TRUE(showTip);
        EXPECT_FALSE(isSkip);
        seen.push_back(items);
    };
    Add(IDemoCommUI_Event::ShowReward(), EventListener::Callable(nullptr, takesCopy));
    Add(IDemoCommUI_Event::ShowReward(), EventListener::Callable(nullptr, takesRef));
    Comm().ShowReward({1, 2}, true, false, 7);
    EXPECT_EQ(seen, (std::vector<std::vector<uint32_t>>{{1, 2, 7}, {1, 2}}));
}

TEST_F(EventBusTest, ASecondEqualListenerIsRefused) {
    Recorder a(&m_log, "a");
    int32_t id = IDemoAdLogic_Event::AdWatchNotify();
    EXPECT_TRUE(Add(id, EventListener::Method(&a, &Recorder::OnAd)));
    // Made afresh from the same object and method: the same listener.
    EXPECT_FALSE(Add(id, EventListener::Method(&a, &Recorder::OnAd)));
    EXPECT_TRUE(Logged("repeate add handler"));
    Ad().AdWatchNotify(AdType::Reward);
    EXPECT_EQ(m_log.size(), 1u);
    // In the editor the duplicate is a raising fatal.
    DLogger::SetEditorMode(true);
    EXPECT_THROW(Add(id, EventListener::Method(&a, &Recorder::OnAd)), FatalLogError);
    // The mode is static state of the logger and would leak into later tests. EXPECT_THROW does
    // not leave the function when it fails, so this line is still reached then.
    DLogger::SetEditorMode(false);
}

// A lambda has no address to compare like a method has, so equality rests on the owner passed
// along with it: the same lambda with the same owner is refused, with another owner it is
// accepted. Two listeners make calls 2, and after one is removed the next send makes it 3.
TEST_F(EventBusTest, LambdasAreTheSameListenerForTheSameOwner) {
    Recorder owner(&m_log, "o");
    int calls = 0;
    auto onFail = [&] { ++calls; };
    int32_t id = IDemoAdLogic_Event::AdPlayFail();
    EXPECT_TRUE(Add(id, EventListener::Callable(&owner, onFail)));
    EXPECT_FALSE(Add(id, EventListener::Callable(&owner, onFail)));
    Recorder other(&m_log, "p");
    EXPECT_TRUE(Add(id, EventListener::Callable(&other, onFail)));
    Ad().AdPlayFail();
    EXPECT_EQ(calls, 2);
    // The listener is built anew here. Removal works by equality, so the caller need not keep the
    // object it registered.
    Remove(id, EventListener::Callable(&owner, onFail));
    Ad().AdPlayFail();
    EXPECT_EQ(calls, 3);
}

// A plain function pointer cannot capture, so the count has to live outside the test. The test
// sets it to zero first, which keeps a repeated run in the same process correct.
int g_freeCalls = 0;
void FreeListener(AdType) { ++g_freeCalls; }

TEST_F(EventBusTest, FreeFunctionsListenToo) {
    g_freeCalls = 0;
    int32_t id = IDemoAdLogic_Event::AdWatchNotify();
    EXPECT_TRUE(Add(id, EventListener::Function(&FreeListener)));
    EXPECT_FALSE(Add(id, EventListener::Function(&FreeListener)));
    Ad().AdWatchNotify(AdType::Reward);
    Remove(id, EventListener::Function(&FreeListener));
    Ad().AdWatchNotify(AdType::Reward);
    EXPECT_EQ(g_freeCalls, 1);
}

// A send calls the listeners that were registered when it began, while adds and removals change
// the list immediately. Here the first send walks {changer, second} although the list already
// reads {changer, added} after changer returns; the second send walks the new list.
TEST_F(EventBusTest, ChangesDuringADispatchFollowTheSnapshot) {
    int32_t id = IDemoAdLogic_Event::OnADDataChange();
    Recorder second(&m_log, "second"), added(&m_log, "added");
    bool first = true;
    auto changer = [&] {
        m_log.push_back("changer");
        // Limits the changes to the first send. On the second one the add would be refused as a
        // duplicate and the EXPECT_TRUE below would fail.
        if (first) {
            first = false;
            Remove(id, EventListener::Method(&second, &Recorder::OnNothing));
            EXPECT_TRUE(Add(id, EventListener::Method(&added, &Recorder::OnNothing)));
            // The list changed at once: a second add is refused right away.
            EXPECT_FALSE(Add(id, EventListener::Method(&added, &Recorder::OnNothing)));
        }
    };
    Add(id, EventListener::Callable(nullptr, changer));
    Add(id, EventListener::Method(&second, &Recorder::OnNothing));
    Ad().OnADDataChange();
    // The removed listener's turn came later, so it still ran; the added one waits.
    EXPECT_EQ(m_log, (std::vector<std::string>{"changer", "second:none"}));
    m_log.clear();
    Ad().OnADDataChange();
    EXPECT_EQ(m_log, (std::vector<std::string>{"changer", "added:none"}));
}

TEST_F(EventBusTest, ReentrantSendsWalkTheirOwnSnapshot) {
    int32_t id = IDemoAdLogic_Event::AdWatchNotify();
    Recorder tail(&m_log, "tail");
    int depth = 0;
    auto resender = [&](AdType t) {
        m_log.push_back("resend:" + std::to_string(static_cast<int>(t)));
        // True only for the very first call, as depth is never lowered. It stops the resend from
        // recursing without end, and it also keeps the last send of the test to a single
        // "resend:1".
        if (depth++ == 0) {
            Ad().AdWatchNotify(AdType::Banner);
            // Removed after the inner dispatch: the outer one still reaches it.
            Remove(id, EventListener::Method(&tail, &Recorder::OnAd));
        }
    };
    Add(id, EventListener::Callable(nullptr, resender));
    Add(id, EventListener::Method(&tail, &Recorder::OnAd));
    // The outer send calls resender with 1, which sends 2 to both listeners before removing tail.
    // The outer walk then goes on to tail with 1, from the snapshot taken before the removal.
    Ad().AdWatchNotify(AdType::Reward);
    EXPECT_EQ(m_log, (std::vector<std::string>{"resend:1", "resend:2", "tail:2", "tail:1"}));
    // Nothing is left pending: the bus behaves as idle.
    m_log.clear();
    Ad().AdWatchNotify(AdType::Reward);
    EXPECT_EQ(m_log, std::vector<std::string>{"resend:1"});
}

TEST_F(EventBusTest, AThrowingListenerEndsThatDispatchOnly) {
    int32_t id = IDemoAdLogic_Event::AdCfgChg();
    Recorder after(&m_log, "after"), late(&m_log, "late");
    bool fail = true;
    auto thrower = [&] {
        if (fail) throw std::runtime_error("listener failed");
    };
    Add(id, EventListener::Callable(nullptr, thrower));
    Add(id, EventListener::Method(&after, &Recorder::OnNothing));
    // The exception passes through the bus and the sender to the code that raised the event, and
    // the listeners after the thrower are not called in that send.
    EXPECT_THROW(Ad().AdCfgChg(), std::runtime_error);
    EXPECT_TRUE(m_log.empty());
    // No dispatch is left running: an absent removal is reported again, and an add takes effect.
    m_sink->events.clear();
    // Removing an absent listener is reported only while no dispatch is running, so the warning
    // proves that the bus left its dispatching state when the exception passed through.
    Remove(id, EventListener::Method(&late, &Recorder::OnNothing));
    EXPECT_TRUE(Logged("delete handle failed, not exist, EvntId: IDemoAdLogic.AdCfgChg"));
    Add(id, EventListener::Method(&late, &Recorder::OnNothing));
    fail = false;
    Ad().AdCfgChg();
    // "after" was skipped by the failed send but not unregistered, so it is called now, ahead of
    // the one added later.
    EXPECT_EQ(m_log, (std::vector<std::string>{"after:none", "late:none"}));
}

TEST_F(EventBusTest, AListenerWhoseOwnerDiedIsNeverCalled) {
    int32_t id = IDemoAdLogic_Event::OnLimitTimeDataChange();
    auto doomed = std::make_unique<Recorder>(&m_log, "doomed");
    auto killer = [&] {
        m_log.push_back("killer");
        // Destroying the recorder runs ~EventOwner, which clears the flag its listeners share and
        // raises the count of deaths. The dispatch must notice this before it reaches the next
        // entry, or it would call a method on freed memory.
        doomed.reset();  // dies during the dispatch, before its turn
    };
    Add(id, EventListener::Callable(nullptr, killer));
    Add(id, EventListener::Method(doomed.get(), &Recorder::OnNothing));
    Ad().OnLimitTimeDataChange();
    EXPECT_EQ(m_log, std::vector<std::string>{"killer"});
    // Only killer is left. Find gives a list here because listeners were added under this id.
    EXPECT_EQ(m_mgr.GetDispatcher().Find(id)->Count(), 1) << "the dead listener was dropped";

    // An owner that died without removing its listener: skipped too.
    auto forgetful = std::make_unique<Recorder>(&m_log, "forgetful");
    Add(IDemoAdLogic_Event::AdPlayFail(), EventListener::Method(forgetful.get(), &Recorder::OnNothing));
    forgetful.reset();
    m_log.clear();
    Ad().AdPlayFail();
    EXPECT_TRUE(m_log.empty());
}

// Covers an owner dead before the send, one that dies during it, and a live listener of another
// signature between them. The dead must be left out without shifting or losing the live ones
// around them.
TEST_F(EventBusTest, DeathsInAListOfMixedParameterTypesSkipOnlyTheDead) {
    int32_t id = IDemoAdLogic_Event::AdWatchNotify();
    Recorder first(&m_log, "first"), asInt(&m_log, "int"), last(&m_log, "last");
    auto forgetful = std::make_unique<Recorder>(&m_log, "forgetful");
    auto doomed = std::make_unique<Recorder>(&m_log, "doomed");
    auto killer = [&](AdType) {
        m_log.push_back("killer");
        // On the second send doomed is already empty, and resetting an empty unique_ptr does
        // nothing.
        doomed.reset();
    };
    Add(id, EventListener::Method(&first, &Recorder::OnAd));
    Add(id, EventListener::Method(forgetful.get(), &Recorder::OnAd));
    Add(id, EventListener::Method(&asInt, &Recorder::OnAdAsInt));  // another signature: never called
    Add(id, EventListener::Callable(nullptr, killer));
    Add(id, EventListener::Method(doomed.get(), &Recorder::OnAd));
    Add(id, EventListener::Method(&last, &Recorder::OnAd));
    forgetful.reset();  // died before the send, its listener still registered
    Ad().AdWatchNotify(AdType::Reward);
    EXPECT_EQ(m_log, (std::vector<std::string>{"first:1", "killer", "last:1"}));
    // Six were added and two owners died. The int listener is never called but still counts,
    // because its owner is alive: first, int, killer and last make 4.
    EXPECT_EQ(m_mgr.GetDispatcher().Find(id)->Count(), 4) << "both dead listeners were dropped";
    m_log.clear();
    Ad().AdWatchNotify(AdType::Banner);
    EXPECT_EQ(m_log, (std::vector<std::string>{"first:2", "killer", "last:2"}));
}

TEST_F(EventBusTest, ALambdasCapturesAndStateLastAcrossSendsAndChanges) {
    int32_t id = IDemoCommUI_Event::OnGoldChange();
    std::vector<std::string>* log = &m_log;
    int tag = 7;
    // Small captures by value, and a mutable lambda counting its own calls.
    auto byValue = [log, tag](uint32_t, uint32_t newVal) {
        log->push_back(std::to_string(tag) + ":" + std::to_string(newVal));
    };
    // The counter lives inside the lambda that the bus stores. "call 2" after the list was rebuilt
    // shows that the state was carried over; starting again from the original lambda would log
    // "call 1" twice.
    auto counting = [log, calls = 0](uint32_t, uint32_t) mutable { log->push_back("call " + std::to_string(++calls)); };
    Add(id, EventListener::Callable(nullptr, byValue));
    Add(id, EventListener::Callable(nullptr, counting));
    Comm().OnGoldChange(0, 1);
    Recorder gold(&m_log, "gold");
    Add(id, EventListener::Method(&gold, &Recorder::OnGold));  // the list is rebuilt
    Comm().OnGoldChange(1, 2);
    EXPECT_EQ(m_log, (std::vector<std::string>{"7:1", "call 1", "7:2", "call 2", "gold:1->2"}));
}

TEST_F(EventBusTest, RemovingAnAbsentListenerNamesTheEvent) {
    Recorder a(&m_log, "a");
    auto listener = EventListener::Method(&a, &Recorder::OnGold);
    // An event that never had a listener: silent.
    Remove(IDemoCommUI_Event::OnGoldChange(), listener);
    EXPECT_FALSE(Logged("delete handle failed"));
    Add(IDemoCommUI_Event::OnGoldChange(), listener);
    Remove(IDemoCommUI_Event::OnGoldChange(), listener);
    EXPECT_FALSE(Logged("delete handle failed"));
    // Unlike the first removal, this one warns: the event has had a listener before, and its
    // emptied list tells the bus that the removal missed.
    Remove(IDemoCommUI_Event::OnGoldChange(), listener);
    EXPECT_TRUE(Logged("WARNING|"));
    EXPECT_TRUE(Logged("delete handle failed, not exist, EvntId: IDemoCommUI.OnGoldChange"));
    // Emptied, then used again.
    Comm().OnGoldChange(1, 2);
    EXPECT_TRUE(m_log.empty());
    EXPECT_TRUE(Add(IDemoCommUI_Event::OnGoldChange(), listener));
    Comm().OnGoldChange(1, 2);
    EXPECT_EQ(m_log, std::vector<std::string>{"a:1->2"});
}

// A listener may try to remove something that is already gone while its event is being sent, and
// no warning is written. Outside a dispatch the same removal from a list that exists is reported.
TEST_F(EventBusTest, AbsentRemovalDuringADispatchIsSilent) {
    int32_t id = IDemoAdLogic_Event::AdCfgChg();
    Recorder stranger(&m_log, "stranger");
    auto remover = [&] { Remove(id, EventListener::Method(&stranger, &Recorder::OnNothing)); };
    Add(id, EventListener::Callable(nullptr, remover));
    Ad().AdCfgChg();
    EXPECT_FALSE(Logged("delete handle failed"));
}

// Uses the process-wide bus: an interface registered nowhere else.
class IDemoRegistered {
public:
    static constexpr std::string_view kEventInterfaceName = "IDemoRegistered";
    static constexpr DEventGroup kEventGroup = DEventGroup::GroupUI;
    virtual ~IDemoRegistered() = default;
    virtual void Ping(int32_t n) = 0;
};
struct IDemoRegistered_Event {
    static int32_t Ping() { return Table()[0]; }
    static const EventIdTable& Table() {
        static const EventIdTable table("IDemoRegistered", {"Ping"});
        return table;
    }
};
class IDemoRegistered_Gen final : public IDemoRegistered {
public:
    explicit IDemoRegistered_Gen(DEventDispatcher& dispatcher) : m_dispatcher(&dispatcher) {}
    void Ping(int32_t n) override { m_dispatcher->Send<int32_t>(IDemoRegistered_Event::Ping(), n); }

private:
    DEventDispatcher* m_dispatcher;
};

struct Pinged : EventOwner {
    std::vector<int32_t> values;
    void OnPing(int32_t n) { values.push_back(n); }
};

// Adding listeners needs only the id, so it works before a sender is registered, whereas Get
// returns null until then. The first check of Get needs this interface to be absent from the
// process-wide bus.
TEST(GameEvent, GetFindsOnlyRegisteredSenders) {
    Pinged listener;
    // Listeners may come before the sender exists.
    EXPECT_TRUE(GameEvent::AddListener(IDemoRegistered_Event::Ping(), &listener, &Pinged::OnPing));
    EXPECT_EQ(GameEvent::Get<IDemoRegistered>(), nullptr);
    GameEvent::Mgr().RegWrapInterface<IDemoRegistered>(
        std::make_unique<IDemoRegistered_Gen>(GameEvent::Mgr().GetDispatcher()));
    ASSERT_NE(GameEvent::Get<IDemoRegistered>(), nullptr);
    GameEvent::Get<IDemoRegistered>()->Ping(7);
    EXPECT_EQ(listener.values, std::vector<int32_t>{7});
    // A second sender for the same interface is refused by an exception, and the first one stays
    // in use, as the Ping(8) below relies on.
    EXPECT_THROW(GameEvent::Mgr().RegWrapInterface<IDemoRegistered>(
                     std::make_unique<IDemoRegistered_Gen>(GameEvent::Mgr().GetDispatcher())),
                 std::logic_error);
    GameEvent::RemoveListener(IDemoRegistered_Event::Ping(), &listener, &Pinged::OnPing);
    GameEvent::Get<IDemoRegistered>()->Ping(8);
    EXPECT_EQ(listener.values.size(), 1u);
    // The fixture registers this interface only with its own managers, never with the process-wide
    // one.
    EXPECT_EQ(GameEvent::Get<IDemoAdLogic>(), nullptr);
}

// Owner and record in one object: it passes itself as the owner to the AddListener it inherits
// from EventSet.
struct GuideStep : EventSet {
    int pings = 0;
    void OnPing(int32_t) { ++pings; }
};

TEST(EventSet, RecordsItsListenersAndClearsThemAtOnce) {
    auto* sink = testing::InstallDLogSink();
    DLogger::SetLevel(31);
    // Leaves only messages of this test in the sink, so the exact count checked below is
    // meaningful.
    sink->events.clear();
    // Refers into the current process-wide manager, which ResetForTests deletes. It stays valid
    // here because the test makes no reset.
    auto& dispatcher = GameEvent::Mgr().GetDispatcher();
    int32_t id = StringId::StringToHash("EventSetTest.Ping");
    {
        GuideStep step;
        EXPECT_TRUE(step.AddListener(id, &step, &GuideStep::OnPing));
        EXPECT_FALSE(step.AddListener(id, &step, &GuideStep::OnPing));
        // Exactly one message: the set refuses the duplicate from its own record and returns
        // before asking the bus, which would have logged a refusal of its own.
        ASSERT_EQ(sink->events.size(), 1u);
        EXPECT_EQ(sink->events[0].Level, DLogLevel::ERROR);
        EXPECT_NE(sink->events[0].Message.find("重复监听事件"), std::string::npos);
        dispatcher.Send<int32_t>(id, 1);
        EXPECT_EQ(step.pings, 1) << "one registration on the bus";
        step.ClearEvents();
        dispatcher.Send<int32_t>(id, 2);
        EXPECT_EQ(step.pings, 1);
        // Clearing an empty record is harmless. The add that follows succeeds because clearing
        // removed the listener from the record as well as from the bus.
        step.ClearEvents();
        EXPECT_TRUE(step.AddListener(id, &step, &GuideStep::OnPing));
    }
    // Destroyed with a live record: its listener went with it.
    EXPECT_EQ(dispatcher.Find(id)->Count(), 0);
}

TEST(GameEvent, InitRegistersTheGeneratedGroups) {
    // Init throws if an interface already has a sender, so it needs a bus with nothing registered.
    // Any reference obtained earlier from GameEvent::Mgr() is invalid after this call.
    GameEvent::ResetForTests();
    EXPECT_NO_THROW(GameEvent::Init());
    // The process-wide start-up test registers the groups itself.
    GameEvent::ResetForTests();
}

}  // namespace
}  // namespace KyvGame
