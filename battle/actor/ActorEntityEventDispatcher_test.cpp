/*
 * Drives one ActorEntityEventDispatcher through named listeners and compares the exact order in
 * which they were called. A listener's callback appends its name and payload to the shared trace,
 * then runs an optional action that may add, remove or send while the dispatch is still going.
 * Most cases go through Send, which clears the trace, fires one event and returns what was
 * recorded. Together they pin down two regimes: a removal outside a dispatch takes effect at once,
 * while one made during a dispatch of the same id only marks the entry, which is swept when the
 * outermost dispatch ends.
 */
#include "battle/actor/ActorEntityEventDispatcher.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorDefine.h"
#include "core/app/LogTestSinks.h"

#include <string>
#include <vector>

namespace BattleCore {
namespace {

// The dispatcher's reports call id 5 ActorHpChanged, which the report test relies on; kOther only
// has to differ from it.
constexpr int32_t kEv = 5;
constexpr int32_t kOther = 6;

// Listeners that write their name into a shared trace and may act on the bus when called.
struct Listener {
    std::string name;
    std::vector<std::string>* trace;
    ActorEntityEventDispatcher* bus;
    // Empty means nothing more to do. It receives its own listener, so a lambda needs no capture
    // to unregister itself.
    std::function<void(Listener&)> action;

    void OnEvent(int32_t v) {
        // Recorded before the action runs, so an entry made by a nested send follows the entry of
        // the listener that sent it.
        trace->push_back(name + ":" + std::to_string(v));
        if (action) action(*this);
    }
    // Takes another payload shape than OnEvent and records the sum, so 1 and 2 show up as 3. It
    // does not run the action.
    void OnPair(int32_t a, int32_t b) { trace->push_back(name + ":" + std::to_string(a + b)); }
    // The listener and the method identify a registration; the owner is only a tag for removal by
    // owner.
    void Add(int32_t id, const void* owner) { bus->AddEventListener(id, this, &Listener::OnEvent, owner); }
    void Remove(int32_t id) { bus->RemoveEventListener(id, this, &Listener::OnEvent); }
};

class DispatcherTest : public ::testing::Test {
protected:
    Listener& Make(const std::string& name) {
        // Held by pointer because registrations and the returned reference keep the listener's
        // address, which must survive growth of the vector.
        listeners.push_back(std::make_unique<Listener>(Listener{name, &trace, &bus, {}}));
        return *listeners.back();
    }
    std::vector<std::string> Send(int32_t v) {
        trace.clear();
        bus.SendEvent(kEv, int32_t{v});
        return trace;
    }

    ActorEntityEventDispatcher bus;
    std::vector<std::string> trace;
    std::vector<std::unique_ptr<Listener>> listeners;
    // Only the addresses matter, as two distinct owner keys; the tests never read the values.
    int ownerA = 0, ownerB = 0;
};

using Trace = std::vector<std::string>;

TEST_F(DispatcherTest, RegistrationOrderAndRemovalOutsideDispatchKeepsOrder) {
    for (const char* n : {"a", "b", "c", "d"}) Make(n).Add(kEv, &ownerA);
    EXPECT_EQ(Send(1), (Trace{"a:1", "b:1", "c:1", "d:1"}));
    listeners[1]->Remove(kEv);
    EXPECT_EQ(Send(2), (Trace{"a:2", "c:2", "d:2"}));
    // Removing an unknown listener or from an unknown id does nothing.
    listeners[1]->Remove(kEv);
    listeners[1]->Remove(99);
    EXPECT_EQ(bus.ListenerCount(kEv), 3u);
}

TEST_F(DispatcherTest, RepeatedRegistrationIsRefused) {
    Listener& a = Make("a");
    a.Add(kEv, &ownerA);
    // Another owner does not make it another registration, so this call is refused too.
    a.Add(kEv, &ownerB);
    EXPECT_EQ(bus.ListenerCount(kEv), 1u);
    EXPECT_EQ(Send(1), (Trace{"a:1"}));
}

TEST_F(DispatcherTest, RegistrationReportsNameTheEventType) {
    auto* sink = KyvGame::testing::InstallBLogSink();
    WukGame::BLogger::SetLevel(31);
    WukGame::BLogger::SetEditorMode(true);
    WukGame::BLogger::SetEditorFatalException(false);
    sink->events.clear();
    Listener& a = Make("a");
    a.Add(kEv, &ownerA);
    a.Add(kEv, &ownerA);  // refused
    bus.AddEventListener(kEv, &a, &Listener::OnPair, &ownerA);
    bus.AddEventListener(kEv, &a, &Listener::OnPair, &ownerA);
    trace.clear();
    // The pair does not fit OnEvent, and the single int sent further down does not fit OnPair.
    // Either misfit gives the invalid type report, which carries the raw id 5 and not its name.
    bus.SendEvent(kEv, int32_t{1}, int32_t{2});
    a.Add(99, &ownerA);
    a.Add(99, &ownerA);  // an id without a name stays a number
    // Removed during a dispatch and added back before the sweep: revived with a warning.
    a.action = [](Listener& self) {
        self.Remove(kEv);
        self.Add(kEv, nullptr);
    };
    bus.SendEvent(kEv, int32_t{3});
    // Copied before the logger settings are put back, so the checks below work on a fixed list.
    const auto events = sink->events;
    WukGame::BLogger::SetEditorFatalException(true);
    WukGame::BLogger::SetEditorMode(false);
    WukGame::BLogger::SetLevel(0);
    auto has = [&](WukGame::BLogLevel level, const std::string& text) {
        for (const auto& e : events) {
            if (e.Level == level && e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(has(WukGame::BLogLevel::FATAL, "AddEvent hashId repeated: ActorHpChanged"));
    EXPECT_TRUE(has(WukGame::BLogLevel::FATAL, "AddEvent hashId repeated: 99"));
    EXPECT_TRUE(has(WukGame::BLogLevel::FATAL, "Invalid event data type: 5"));
    EXPECT_TRUE(has(WukGame::BLogLevel::WARNING, "AddEvent hashId deleted, repeat add: ActorHpChanged"));
    EXPECT_STREQ(ActorEntityEventTypeName(EventId(ActorEntityEventType::ActorBuffStackNumChange)),
                 "ActorBuffStackNumChange");
    // An id without a name gives null, not an empty string.
    EXPECT_EQ(ActorEntityEventTypeName(27), nullptr);
}

// Filling the hole with the last entry does not keep the order, unlike a single removal outside a
// dispatch: [a, b, c, d, e] becomes [e, b, c, d], then [e, b, d].
TEST_F(DispatcherTest, RemovalByOwnerSwapsTheLastIntoTheHole) {
    Make("a").Add(kEv, &ownerA);
    Make("b").Add(kEv, &ownerB);
    Make("c").Add(kEv, &ownerA);
    Make("d").Add(kEv, &ownerB);
    Make("e").Add(kEv, &ownerB);
    bus.RemoveAllListenerByOwner(&ownerA);
    // a's slot takes e; c's slot takes d.
    EXPECT_EQ(Send(1), (Trace{"e:1", "b:1", "d:1"}));
}

// The sweep fills holes the same way as removal by owner: [a, b, c] loses a and becomes [c, b], so
// c runs first in the second send.
TEST_F(DispatcherTest, SelfRemovalDuringDispatchRunsOnceThenSlotIsRefilledByTheLast) {
    Listener& a = Make("a");
    a.action = [](Listener& l) { l.Remove(kEv); };
    a.Add(kEv, &ownerA);
    Make("b").Add(kEv, &ownerA);
    Make("c").Add(kEv, &ownerA);
    EXPECT_EQ(Send(1), (Trace{"a:1", "b:1", "c:1"}));
    EXPECT_TRUE(bus.DelayDeleteEvents().empty());
    EXPECT_EQ(Send(2), (Trace{"c:2", "b:2"}));
}

// A mark does not stop the running dispatch from calling an entry, so a listener has to stay alive
// until that dispatch ends, even after it was removed.
TEST_F(DispatcherTest, RemovedLaterListenerStillRunsInThisDispatch) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    a.action = [&b](Listener&) { b.Remove(kEv); };
    a.Add(kEv, &ownerA);
    b.Add(kEv, &ownerA);
    EXPECT_EQ(Send(1), (Trace{"a:1", "b:1"}));
    a.action = nullptr;
    EXPECT_EQ(Send(2), (Trace{"a:2"}));
}

TEST_F(DispatcherTest, ListenerAddedDuringDispatchRunsFromTheNextOne) {
    Listener& a = Make("a");
    Listener& late = Make("late");
    a.action = [&late](Listener& self) {
        late.Add(kEv, &self);
        self.action = nullptr;
    };
    a.Add(kEv, &ownerA);
    EXPECT_EQ(Send(1), (Trace{"a:1"}));
    EXPECT_EQ(Send(2), (Trace{"a:2", "late:2"}));
}

// Adding back an entry that is marked but not yet swept revives it in its slot, so b runs between
// a and c in both sends.
TEST_F(DispatcherTest, RemovedAndReaddedDuringDispatchKeepsItsPlace) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    a.action = [&b](Listener& self) {
        b.Remove(kEv);
        b.Add(kEv, &self);
    };
    a.Add(kEv, &ownerA);
    b.Add(kEv, &ownerA);
    Make("c").Add(kEv, &ownerA);
    EXPECT_EQ(Send(1), (Trace{"a:1", "b:1", "c:1"}));
    a.action = nullptr;
    EXPECT_EQ(Send(2), (Trace{"a:2", "b:2", "c:2"}));
}

TEST_F(DispatcherTest, NestedDispatchSweepsOnlyAfterTheOutermost) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    int depth = 0;
    a.action = [&](Listener&) {
        // Only the outer call sends again; without this the nested send would recurse without end.
        if (depth++ > 0) return;
        bus.SendEvent(kEv, int32_t{9});
        // The inner dispatch has ended but the outer one still runs: b stays marked.
        EXPECT_EQ(bus.ListenerCount(kEv), 3u);
        EXPECT_EQ(bus.DelayDeleteEvents(), std::vector<int32_t>{kEv});
    };
    b.action = [&](Listener& self) { self.Remove(kEv); };
    a.Add(kEv, &ownerA);
    b.Add(kEv, &ownerA);
    Make("c").Add(kEv, &ownerA);
    // The inner dispatch runs all three, b marks itself; the outer still calls the marked b.
    EXPECT_EQ(Send(1), (Trace{"a:1", "a:9", "b:9", "c:9", "b:1", "c:1"}));
    EXPECT_EQ(bus.ListenerCount(kEv), 2u);
    EXPECT_TRUE(bus.ProcessingEvents().empty());
    EXPECT_TRUE(bus.DelayDeleteEvents().empty());
}

// b belongs to the removed owner but is only marked, so it still runs in the first send and is
// gone in the second.
TEST_F(DispatcherTest, OwnerRemovalDuringDispatchMarksThenSweeps) {
    Listener& a = Make("a");
    a.action = [&](Listener&) { bus.RemoveAllListenerByOwner(&ownerB); };
    a.Add(kEv, &ownerA);
    Make("b").Add(kEv, &ownerB);
    Make("c").Add(kEv, &ownerA);
    Make("d").Add(kOther, &ownerB);  // not being dispatched: removed at once
    EXPECT_EQ(Send(1), (Trace{"a:1", "b:1", "c:1"}));
    EXPECT_EQ(bus.ListenerCount(kOther), 0u);
    a.action = nullptr;
    EXPECT_EQ(Send(2), (Trace{"a:2", "c:2"}));
}

// A listener whose parameters do not fit the payload is passed over without ending the dispatch:
// the single int reaches only a, the pair only the other one.
TEST_F(DispatcherTest, MismatchedPayloadIsSkippedAndOthersRun) {
    Listener& p = Make("pair");
    bus.AddEventListener(kEv, &p, &Listener::OnPair, &ownerA);
    Make("a").Add(kEv, &ownerA);
    EXPECT_EQ(Send(3), (Trace{"a:3"}));
    trace.clear();
    bus.SendEvent(kEv, int32_t{1}, int32_t{2});
    EXPECT_EQ(trace, (Trace{"pair:3"}));
}

// Sending an id nobody registered, with or without a payload, must leave no trace in either list
// and create no listeners.
TEST_F(DispatcherTest, EventWithoutListenersLeavesBookkeepingAlone) {
    bus.SendEvent(42);
    bus.SendEvent(42, int32_t{1});
    EXPECT_TRUE(bus.ProcessingEvents().empty());
    EXPECT_TRUE(bus.DelayDeleteEvents().empty());
    EXPECT_EQ(bus.ListenerCount(42), 0u);
}

// A lambda cannot be compared, so identity comes from the pointer and number given to Bind. Keys 1
// and 2 both run for payload 10, giving 20; after key 1 is removed, payload 1 adds just 1.
TEST_F(DispatcherTest, BoundCallablesUseTheirKeyAsIdentity) {
    int hits = 0;
    auto cb = [&](int32_t v) { hits += v; };
    bus.AddEventListener(kEv, EventCallback::Bind<int32_t>(&ownerA, 1, cb), &ownerA);
    bus.AddEventListener(kEv, EventCallback::Bind<int32_t>(&ownerA, 1, cb), &ownerA);  // same: refused
    bus.AddEventListener(kEv, EventCallback::Bind<int32_t>(&ownerA, 2, cb), &ownerA);
    bus.SendEvent(kEv, int32_t{10});
    EXPECT_EQ(hits, 20);
    // A freshly bound callback with an equal key is enough to remove the earlier one; the original
    // need not be kept.
    bus.RemoveEventListener(kEv, EventCallback::Bind<int32_t>(&ownerA, 1, cb));
    bus.SendEvent(kEv, int32_t{1});
    EXPECT_EQ(hits, 21);
    bus.DestroyAllEventListener();
    bus.SendEvent(kEv, int32_t{1});
    EXPECT_EQ(hits, 21);
}

}  // namespace
}  // namespace BattleCore
