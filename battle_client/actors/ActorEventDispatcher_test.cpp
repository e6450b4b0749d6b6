/*
 * Checks the order in which listeners are called and what happens to the list when it changes
 * during a send. The fixture's listeners write to one shared log, so each expectation compares the
 * whole sequence of calls. Later tests use listeners with one to four object arguments and count
 * the logged type errors for those that are skipped.
 */
#include "battle_client/actors/ActorEventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"

namespace KyvGame {
namespace {

// Listeners that write their name to a shared log.
struct NamedListener {
    std::string name;
    std::vector<std::string>* log = nullptr;
    void OnEvent(int32_t) { log->push_back(name); }
    void OnNoArg() { log->push_back(name); }
};

class ActorEventDispatcherTest : public ::testing::Test {
protected:
    // Without an explicit owner the listener owns itself, so it can be removed by its own address.
    void Add(NamedListener& l, const void* owner = nullptr) {
        l.log = &log;
        dispatcher.AddEventListener(kId, ActorEventCallback::Of(&l, &NamedListener::OnEvent), owner ? owner : &l);
    }
    // Clears the log first, so the result holds the calls of this one send. The event id doubles
    // as the integer argument.
    std::vector<std::string> Send() {
        log.clear();
        dispatcher.SendEvent(kId, kId);
        return log;
    }
    static constexpr int32_t kId = 7;
    ActorEventDispatcher dispatcher;
    std::vector<std::string> log;
    NamedListener a{"A"}, b{"B"}, c{"C"};
};

TEST_F(ActorEventDispatcherTest, AListenerRemovedDuringTheDispatchIsSkippedThenAndGoneAfter) {
    Add(a);
    Add(b);
    // No send is running, so A is erased straight away and not flagged.
    dispatcher.RemoveEventListener(kId, ActorEventCallback::Of(&a, &NamedListener::OnEvent));
    EXPECT_EQ(Send(), (std::vector<std::string>{"B"})) << "outside a dispatch the order of the rest stays";
    NamedListener remover{"R"};
    remover.log = &log;
    // R must be added before C. The list is then B, R, C, and C is flagged before the loop reaches
    // it.
    dispatcher.AddEventListener(kId, ActorEventCallback::IntArg(&remover, "remove-c", [&](int32_t) {
                                    log.push_back("R");
                                    dispatcher.RemoveEventListener(kId, ActorEventCallback::Of(&c, &NamedListener::OnEvent));
                                }),
                                &remover);
    Add(c);
    EXPECT_EQ(Send(), (std::vector<std::string>{"B", "R"}));
    // Listeners also returns flagged entries, so a size of 2 shows that C has really left the list
    // and is not just being skipped.
    EXPECT_EQ(dispatcher.Listeners(kId)->size(), 2u);
}

TEST_F(ActorEventDispatcherTest, AddingBackAListenerRemovedInTheSameDispatchUnmarksItInItsPlace) {
    Add(a);
    NamedListener toggler{"T"};
    // T sits between A and B and writes nothing to the log. Each send calls A, then T flags A and
    // clears the flag again, then B is called.
    dispatcher.AddEventListener(kId, ActorEventCallback::IntArg(&toggler, "toggle", [&](int32_t) {
                                    dispatcher.RemoveEventListener(kId, ActorEventCallback::Of(&a, &NamedListener::OnEvent));
                                    Add(a);
                                }),
                                &toggler);
    Add(b);
    KyvGame::testing::RecordingDLogSink* sink = KyvGame::testing::InstallDLogSink();
    DLogger::SetLevel(31);
    EXPECT_EQ(Send(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Send(), (std::vector<std::string>{"A", "B"})) << "A kept its first place";
    bool warned = false;
    for (const auto& e : sink->events) warned |= e.Message.find("AddEvent hashId deleted, repeat add: 7") != std::string::npos;
    EXPECT_TRUE(warned);
    DLogger::SetLevel(20);
}

TEST_F(ActorEventDispatcherTest, RemovingByOwnerMovesTheLastListenerIntoTheGap) {
    struct Case {
        NamedListener* owner;
        std::vector<std::string> order;
    };
    // Both cases start from A, B, C. Removing B moves C to the second place, giving A, C; removing
    // A moves C to the front, giving C, B.
    for (const Case& cs : {Case{&b, {"A", "C"}}, Case{&a, {"C", "B"}}}) {
        // Starts each case with empty lists; otherwise the listeners left from the case before
        // would be refused as repeats and keep their changed order.
        dispatcher.DestroyAllEventListener();
        Add(a);
        Add(b);
        Add(c);
        dispatcher.RemoveAllListenerByOwner(cs.owner);
        EXPECT_EQ(Send(), cs.order) << cs.owner->name;
    }
}

TEST_F(ActorEventDispatcherTest, ListenersAddedDuringADispatchWaitAndWrongKindsAreSkipped) {
    NamedListener adder{"N"};
    // Runs on each integer send. The first appends B behind N and X; the second finds B already
    // there, and the repeat is logged and refused.
    dispatcher.AddEventListener(kId, ActorEventCallback::IntArg(&adder, "add", [&](int32_t) { Add(b); }), &adder);
    NamedListener noArg{"X"};
    noArg.log = &log;
    dispatcher.AddEventListener(kId, ActorEventCallback::Of(&noArg, &NamedListener::OnNoArg), &noArg);
    // The send fixes its count at two, N and X, before B is appended. X takes no argument, so it
    // is skipped and the log stays empty.
    EXPECT_EQ(Send(), std::vector<std::string>{});
    EXPECT_EQ(Send(), (std::vector<std::string>{"B"}));
    log.clear();
    // N and B take an integer and are skipped here, so N's function does not run and adds nothing.
    dispatcher.SendEvent(kId);
    EXPECT_EQ(log, (std::vector<std::string>{"X"})) << "the no-argument send reaches only no-argument listeners";
}

// Listeners of object-argument events: each records what reached it.
struct Hit {
    int damage = 0;
};
struct Shield {
    int amount = 0;
};
struct TypedListener {
    std::vector<std::string>* log = nullptr;
    void One(Hit* h) { log->push_back("one " + std::to_string(h->damage)); }
    void Two(Hit* h, Shield* s) { log->push_back("two " + std::to_string(h->damage + s->amount)); }
    // The const on the last pointer is part of the shape, so only a send whose third argument is a
    // pointer to const Hit gets here.
    void Three(Hit* h, Shield* s, const Hit* again) { log->push_back("three " + std::to_string(h->damage + s->amount + again->damage)); }
    void Four(Hit* a, Hit* b, Hit* c, Shield* d) { log->push_back("four " + std::to_string(a->damage + b->damage + c->damage + d->amount)); }
};

TEST_F(ActorEventDispatcherTest, ObjectArgumentEventsReachOnlyListenersOfTheirExactShape) {
    TypedListener typed{&log};
    dispatcher.AddEventListener(kId, ActorEventCallback::Of(&typed, &TypedListener::One), &typed);
    dispatcher.AddEventListener(kId, ActorEventCallback::Of(&typed, &TypedListener::Two), &typed);
    dispatcher.AddEventListener(kId, ActorEventCallback::Of(&typed, &TypedListener::Three), &typed);
    dispatcher.AddEventListener(kId, ActorEventCallback::Of(&typed, &TypedListener::Four), &typed);
    KyvGame::testing::RecordingDLogSink* sink = KyvGame::testing::InstallDLogSink();
    DLogger::SetLevel(31);
    // The amounts make each sum distinct: 3 for one, 3 + 4 = 7 for two, 3 + 4 + 10 = 17 for three
    // and 3 + 3 + 3 + 4 = 13 for four.
    Hit hit{3};
    Shield shield{4};
    const Hit more{10};
    struct Case {
        const char* what;
        std::function<void()> send;
        std::vector<std::string> reached;
    };
    const Case cases[] = {
        {"one", [&] { dispatcher.SendEvent(kId, &hit); }, {"one 3"}},
        {"two", [&] { dispatcher.SendEvent(kId, &hit, &shield); }, {"two 7"}},
        {"three", [&] { dispatcher.SendEvent(kId, &hit, &shield, &more); }, {"three 17"}},
        {"four", [&] { dispatcher.SendEvent(kId, &hit, &hit, &hit, &shield); }, {"four 13"}},
        // The same count of other types, and a pointer to const where the listener wants a mutable one.
        {"swapped types", [&] { dispatcher.SendEvent(kId, &shield, &hit); }, {}},
        {"const where mutable", [&] { dispatcher.SendEvent(kId, &more); }, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        // The errors are counted per send, so those of the case before must go.
        sink->events.clear();
        c.send();
        EXPECT_EQ(log, c.reached) << c.what;
        int typeErrors = 0;
        for (const auto& e : sink->events) typeErrors += e.Message.find("Invalid event data type: 7") != std::string::npos;
        // Every listener of another shape is skipped with the type error; the send goes on past it.
        EXPECT_EQ(typeErrors, 4 - static_cast<int>(c.reached.size())) << c.what;
    }
    // In the editor a listener of another shape stops the send.
    DLogger::SetEditorMode(true);
    // The log call itself throws in editor mode, so the exception comes from the first listener
    // that does not match.
    EXPECT_THROW(dispatcher.SendEvent(kId, &shield, &hit), FatalLogError);
    DLogger::SetEditorMode(false);
    DLogger::SetLevel(20);
}

TEST_F(ActorEventDispatcherTest, AnObjectArgumentListenerOfARemovedOwnerGetsNothing) {
    TypedListener first{&log}, second{&log};
    dispatcher.AddEventListener(kId, ActorEventCallback::Of(&first, &TypedListener::One), &first);
    // Registered second, so the first listener has already had this event when its owner is
    // removed. The removal happens inside the send and only flags the entry.
    dispatcher.AddEventListener(kId, ActorEventCallback::ObjArgs<Hit>(&second, "second", [&](Hit* h) {
                                    log.push_back("second " + std::to_string(h->damage));
                                    dispatcher.RemoveAllListenerByOwner(&first);
                                }),
                                &second);
    Hit hit{5};
    dispatcher.SendEvent(kId, &hit);
    EXPECT_EQ(log, (std::vector<std::string>{"one 5", "second 5"}));
    log.clear();
    // The sweep after the first send dropped the flagged entry, so only the second listener is
    // left. Its repeated removal by owner finds nothing.
    dispatcher.SendEvent(kId, &hit);
    EXPECT_EQ(log, (std::vector<std::string>{"second 5"}));
}

}  // namespace
}  // namespace KyvGame
