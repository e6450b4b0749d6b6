#include "battle_client/actors/ActorEventDispatcher.h"

#include <gtest/gtest.h>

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
    void Add(NamedListener& l, const void* owner = nullptr) {
        l.log = &log;
        dispatcher.AddEventListener(kId, ActorEventCallback::Of(&l, &NamedListener::OnEvent), owner ? owner : &l);
    }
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
    dispatcher.RemoveEventListener(kId, ActorEventCallback::Of(&a, &NamedListener::OnEvent));
    EXPECT_EQ(Send(), (std::vector<std::string>{"B"})) << "outside a dispatch the order of the rest stays";
    NamedListener remover{"R"};
    remover.log = &log;
    dispatcher.AddEventListener(kId, ActorEventCallback::IntArg(&remover, "remove-c", [&](int32_t) {
                                    log.push_back("R");
                                    dispatcher.RemoveEventListener(kId, ActorEventCallback::Of(&c, &NamedListener::OnEvent));
                                }),
                                &remover);
    Add(c);
    EXPECT_EQ(Send(), (std::vector<std::string>{"B", "R"}));
    EXPECT_EQ(dispatcher.Listeners(kId)->size(), 2u);
}

TEST_F(ActorEventDispatcherTest, AddingBackAListenerRemovedInTheSameDispatchUnmarksItInItsPlace) {
    Add(a);
    NamedListener toggler{"T"};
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
    for (const Case& cs : {Case{&b, {"A", "C"}}, Case{&a, {"C", "B"}}}) {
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
    dispatcher.AddEventListener(kId, ActorEventCallback::IntArg(&adder, "add", [&](int32_t) { Add(b); }), &adder);
    NamedListener noArg{"X"};
    noArg.log = &log;
    dispatcher.AddEventListener(kId, ActorEventCallback::Of(&noArg, &NamedListener::OnNoArg), &noArg);
    EXPECT_EQ(Send(), std::vector<std::string>{});
    EXPECT_EQ(Send(), (std::vector<std::string>{"B"}));
    log.clear();
    dispatcher.SendEvent(kId);
    EXPECT_EQ(log, (std::vector<std::string>{"X"})) << "the no-argument send reaches only no-argument listeners";
}

}  // namespace
}  // namespace KyvGame
