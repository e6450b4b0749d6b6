/*
 * Drives a dispatcher with hand-built packages and compares two logs with the expected sequences:
 * handler calls in m_calls and overlay closings in the hooks' waitUi. Recorded results are
 * numeric: 0 is NoError, 1 is NetworkError and 3 is MsgTimeOut. Handlers belong to EventOwner
 * objects kept by the fixture, so a test can end their lives by clearing m_owners. Only the
 * time-out scan test moves the clock itself; the others trigger each outcome by a direct call.
 */
#include "net/game/MsgDispatcher.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameTime.h"
#include "net/NetTestUtil.h"
#include "protocol/package/CSPkg.h"

namespace KyvGame {
namespace {

// The caller must keep the package alive while it is delivered, since handlers get a raw pointer;
// a temporary passed straight to NotifyMsg lives until that call returns.
std::unique_ptr<net::CSPkg> Pkg(int32_t cmd, uint32_t echo) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    pkg->Head.Echo = echo;
    return pkg;
}

class MsgDispatcherTest : public NetTest::NetFixture {
protected:
    // A handler that records its calls as "name:result".
    CSMsgDelegate Recorder(const std::string& name) {
        // Each recorder has an owner of its own, held by unique_ptr so that its address stays the
        // same when the vector grows.
        return CSMsgDelegate::Callable(m_owners.emplace_back(std::make_unique<EventOwner>()).get(),
                                       [this, name](CSMsgResult r, const net::CSPkg*) {
                                           m_calls.push_back(name + ":" + std::to_string(static_cast<int>(r)));
                                       });
    }

    // Declared before the dispatcher, which keeps its address, and therefore destroyed after it.
    NetTest::RecordingHooks m_hooks;
    MsgDispatcher m_dispatcher{&m_hooks};
    std::vector<std::unique_ptr<EventOwner>> m_owners;
    std::vector<std::string> m_calls;
};

TEST_F(MsgDispatcherTest, AnAnswerReachesThePushHandlersFirstThenItsPendingSlotOnce) {
    m_dispatcher.RegCmdHandle(2010, Recorder("push"));
    m_dispatcher.RegSeqHandle(7, 2010, Recorder("answer"));
    auto pkg = Pkg(2010, 7);
    m_dispatcher.NotifyMsg(*pkg);
    m_dispatcher.NotifyMsg(*pkg);  // late: the slot is closed
    // The push handler stays registered and sees both packages, while the answer handler left its
    // slot before its first call.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"push:0", "answer:0", "push:0"}));
    EXPECT_EQ(m_hooks.waitUi, (std::vector<std::pair<std::string, uint32_t>>{{"fin", 7}}));
    EXPECT_FALSE(m_dispatcher.IsSlotFilled(7));
}

TEST_F(MsgDispatcherTest, EchoesThatShareASlotTimeTheOlderRequestOutAtOnce) {
    m_dispatcher.RegSeqHandle(5, 4317, Recorder("first"));
    // 261 mod 256 is 5, so this lands on the slot of echo 5 and gives up the first request inside
    // the call, with no Update.
    m_dispatcher.RegSeqHandle(261, 4317, Recorder("second"));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first:3"}));
    // Only the overlay of the displaced echo closes; that of 261 stays until its answer.
    EXPECT_EQ(m_hooks.waitUi, (std::vector<std::pair<std::string, uint32_t>>{{"fin", 5}}));
    EXPECT_TRUE(m_dispatcher.IsSlotFilled(261));
    m_dispatcher.NotifyMsg(*Pkg(4317, 261));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first:3", "second:0"}));
}

TEST_F(MsgDispatcherTest, AnAnswerWithAnotherCommandLeavesTheSlotToTimeOut) {
    m_dispatcher.RegCmdHandle(4316, Recorder("push"));
    m_dispatcher.RegSeqHandle(9, 4317, Recorder("answer"));
    // Echo 9 finds the slot, but 4316 is not the expected 4317, so only the push handler runs. The
    // test ends with the slot still open and does not play out the time-out.
    m_dispatcher.NotifyMsg(*Pkg(4316, 9));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"push:0"}));
    EXPECT_TRUE(m_dispatcher.IsSlotFilled(9));
}

TEST_F(MsgDispatcherTest, ATimeOutComesAfterTheTimeOutAndWithinAFullScan) {
    m_dispatcher.SetTimeout(5);
    GameTime::unscaledTime = 0;
    m_dispatcher.RegSeqHandle(100, 4317, Recorder("answer"));
    int frame = 0;
    // The frame cap ends the loop if no time-out ever comes, so the test fails at the assertion
    // below instead of hanging.
    while (m_calls.empty() && frame < 1000) {
        ++frame;
        GameTime::unscaledTime = static_cast<float>(frame) / 60.0f;
        m_dispatcher.Update();
        if (m_calls.empty()) continue;
        // Reached only in the frame that timed the request out.
        EXPECT_GT(GameTime::unscaledTime, 5.0f);
    }
    ASSERT_EQ(m_calls, (std::vector<std::string>{"answer:3"}));
    // Frame 300 is exactly 5 seconds, which is not yet past the limit, so 301 is the first frame
    // that can expire the request; a full round of 26 frames from there ends at 326. Here frame
    // 301 starts at slot 185, and the cursor comes to slot 100 in frame 318.
    EXPECT_LE(frame, 300 + 26);
    EXPECT_TRUE(LogHas("msg timeout, resCmdID[4317], reqSeq[100]"));
    EXPECT_EQ(m_hooks.waitUi.back(), (std::pair<std::string, uint32_t>{"fin", 100}));
}

TEST_F(MsgDispatcherTest, HandlersRemovedDuringADeliveryLeaveAfterItAndAreNotCalledAgain) {
    CSMsgDelegate c = Recorder("c");
    // Declared before it is assigned, so that the lambda can capture it by reference and remove
    // the very handler it belongs to.
    CSMsgDelegate a;
    a = CSMsgDelegate::Callable(m_owners.emplace_back(std::make_unique<EventOwner>()).get(),
                                [&](CSMsgResult, const net::CSPkg*) {
                                    m_calls.push_back("a");
                                    m_dispatcher.RmvCmdHandle(2008, a);
                                });
    CSMsgDelegate b = CSMsgDelegate::Callable(m_owners.emplace_back(std::make_unique<EventOwner>()).get(),
                                              [&](CSMsgResult, const net::CSPkg*) {
                                                  m_calls.push_back("b");
                                                  m_dispatcher.RmvCmdHandle(2008, c);
                                              });
    m_dispatcher.RegCmdHandle(2008, a);
    m_dispatcher.RegCmdHandle(2008, b);
    m_dispatcher.RegCmdHandle(2008, c);
    EXPECT_TRUE(m_dispatcher.NotifyCmdHandle(2008, CSMsgResult::NoError, nullptr));
    // Handler c is in the snapshot but was flagged by b before its turn. These two lambdas record
    // bare names, hence no result suffix.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a", "b"}));
    // One line for a, which removed itself, and one for c.
    EXPECT_EQ(LogCount("-------------remove cmd handle on loop:2008-----------"), 2u);
    EXPECT_EQ(m_dispatcher.CmdHandleCount(2008), 1u);
    m_calls.clear();
    m_dispatcher.NotifyCmdHandle(2008, CSMsgResult::NoError, nullptr);
    // In this second delivery b asks again to remove c, which is no longer listed, so that call
    // does nothing.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"b"}));
}

TEST_F(MsgDispatcherTest, AHandlerAddedDuringADeliveryIsCalledFromTheNextPackage) {
    CSMsgDelegate late = Recorder("late");
    bool added = false;
    // A handler with a null owner still counts as alive and is called.
    m_dispatcher.RegCmdHandle(2008, CSMsgDelegate::Callable(nullptr, [&](CSMsgResult, const net::CSPkg*) {
                                  m_calls.push_back("first");
                                  // Registering again in the second delivery would be refused as a
                                  // repeat and logged, so the flag limits it to the first.
                                  if (!added) m_dispatcher.RegCmdHandle(2008, late);
                                  added = true;
                              }));
    m_dispatcher.NotifyCmdHandle(2008, CSMsgResult::NoError, nullptr);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first"}));
    m_dispatcher.NotifyCmdHandle(2008, CSMsgResult::NoError, nullptr);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first", "first", "late:0"}));
}

TEST_F(MsgDispatcherTest, ARepeatedRegistrationIsRefusedAndAGoneOwnerIsNeverCalled) {
    CSMsgDelegate once = Recorder("once");
    m_dispatcher.RegCmdHandle(2008, once);
    m_dispatcher.RegCmdHandle(2008, once);
    EXPECT_TRUE(LogHas("-------------repeat RegCmdHandle:2008-----------"));
    m_dispatcher.NotifyCmdHandle(2008, CSMsgResult::NoError, nullptr);
    // A single call shows that the second registration added no entry.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"once:0"}));

    m_owners.clear();  // the owner goes without removing its handler
    m_calls.clear();
    // The only entry has lost its owner, so nothing is called and the result is false; the sweep
    // at the end of this delivery then drops the entry.
    EXPECT_FALSE(m_dispatcher.NotifyCmdHandle(2008, CSMsgResult::NoError, nullptr));
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(m_dispatcher.CmdHandleCount(2008), 0u);

    // A parked handler whose owner went is not called either; its slot still closes.
    m_dispatcher.RegSeqHandle(3, 2010, Recorder("parked"));
    m_owners.clear();
    m_dispatcher.NotifyMsg(*Pkg(2010, 3));
    EXPECT_TRUE(m_calls.empty());
    EXPECT_FALSE(m_dispatcher.IsSlotFilled(3));
}

TEST_F(MsgDispatcherTest, NothingWaitsForAnUnexpectedPackageAndCleaningKeepsThePendingSlots) {
    EXPECT_FALSE(m_dispatcher.NotifyCmdHandle(2008, CSMsgResult::NoError, nullptr));
    // An empty slot 0 also stores sequence 0, so echo 0 matches it by number; the check of the
    // delegate is what keeps it from being taken for a waiting request.
    m_dispatcher.NotifyMsg(*Pkg(2008, 0));
    EXPECT_TRUE(m_calls.empty());

    m_dispatcher.RegCmdHandle(2010, Recorder("push"));
    m_dispatcher.RegSeqHandle(11, 2010, Recorder("answer"));
    m_dispatcher.CleanAllNetMsg();
    m_dispatcher.NotifyMsg(*Pkg(2010, 11));
    // Cleaning dropped the push handler only, because pending slots are kept apart from the
    // command lists.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"answer:0"}));
}

TEST_F(MsgDispatcherTest, MiniPackagesReachPushHandlersOnlyAndErrorsReachTheirSlot) {
    m_dispatcher.RegCmdHandle(2002, Recorder("push"));
    // Echo 0 and command 2002 are exactly what the widened mini package will show, so the slot
    // would be closed if mini packages were matched against pending requests.
    m_dispatcher.RegSeqHandle(0, 2002, Recorder("answer"));
    // The push handler sees a full package with the mini head and the mini package's own body.
    net::CSMiniPkg mini;
    mini.create(2002);
    mini.Head.PkgLen = 31;
    // The address is kept to prove that handlers see the same body object and not a copy.
    const net::CSPkgBody* body = mini.Body.get();
    std::vector<std::string> heads;
    m_dispatcher.RegCmdHandle(2002, CSMsgDelegate::Callable(m_owners.emplace_back(std::make_unique<EventOwner>()).get(),
                                                            [&](CSMsgResult, const net::CSPkg* pkg) {
                                                                heads.push_back(std::to_string(pkg->Head.Magic) + "/" +
                                                                                std::to_string(pkg->Head.Cmd) + "/" +
                                                                                std::to_string(pkg->Head.PkgLen) + "/" +
                                                                                std::to_string(pkg->Head.Ver) + "/" +
                                                                                std::to_string(pkg->Head.Echo) + "/" +
                                                                                std::to_string(pkg->Head.SvrTime));
                                                                EXPECT_EQ(pkg->Body.get(), body);
                                                            }));
    m_dispatcher.NotifyMiniMsg(mini);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"push:0"}));
    // The length 31 is the one set above, so it is passed on and not worked out again.
    EXPECT_EQ(heads, (std::vector<std::string>{"12868/2002/31/0/0/0"}));
    EXPECT_EQ(mini.Body.get(), body);  // given back after the call
    EXPECT_TRUE(m_dispatcher.IsSlotFilled(0));

    // 256 mod 256 is 0, the same slot, but the stored sequence is 0 and the error is ignored.
    m_dispatcher.NotifySeqError(256, CSMsgResult::NetworkError);  // another echo on the slot: nothing
    EXPECT_TRUE(m_dispatcher.IsSlotFilled(0));
    m_dispatcher.NotifySeqError(0, CSMsgResult::NetworkError);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"push:0", "answer:1"}));
    EXPECT_TRUE(m_hooks.waitUi.empty());  // echo 0 has no overlay

    int sizes = 0;
    m_dispatcher.RegCmdStatHandle([&](int32_t cmd, int32_t size) { sizes += cmd + size; });
    m_dispatcher.DispatchCmdStat(1, 2);
    // Command 1 plus size 2 gives 3, so the handler ran once with both values.
    EXPECT_EQ(sizes, 3);
    // This also pins the heartbeat answer's command number to 2010.
    EXPECT_TRUE(MsgDispatcher::IsCmdFilterNoLog(2010));
    EXPECT_FALSE(MsgDispatcher::IsCmdFilterNoLog(2009));
}

}  // namespace
}  // namespace KyvGame
