// The guide engine over loopback: what the stand-in game server hears of a guide's start and finish
// (3020 state 0, then 3017 with the waiting overlay and 3020 state 1), and the return-to-main-screen
// trigger, which waits until only the main screen is left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/schema/Guide.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/guide/BeginnerGuide.h"
#include "features/guide/GuideEngine.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"

namespace KyvGame {
namespace {

using net::netMacros;

class GuideEngineLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(12))) << log().Text();
        GameEvent::AddListener(ICommUI_Event::ShowWaitUI(), EventListener::Callable(this, [this](uint32_t) { ++waits; }));
    }
    void TearDownClient() override {
        GuideDataMgr& mgr = GuideDataMgr::Instance();
        if (mgr.Current != nullptr) mgr.Current->Break();
        mgr.Rebuild({});
    }
    // Guide 61 alone, of `nodes` pass-through nodes, unfinished.
    static void OneGuide(uint8_t condition, uint32_t param, uint32_t finishNode, int nodes) {
        auto row = std::make_shared<ResDef::GuideConfig>();
        row->GuideID = 61;
        row->Condition = condition;
        row->Param = param;
        row->FinishNode = finishNode;
        GuideTables t;
        t.guides.emplace_back(61, GuideTables::GuideRows{row});
        for (int n = 1; n <= nodes; ++n) {
            auto node = std::make_shared<ResDef::GuideNodeConfig>();
            node->NodeID = 6100 + static_cast<uint32_t>(n);
            t.nodes.push_back(node);
        }
        GuideDataMgr& mgr = GuideDataMgr::Instance();
        mgr.Rebuild(t);
        const uint16_t unfinished[] = {61};
        mgr.UpdataData(unfinished, 1);
    }
    // The states of the trigger requests beyond the first `seen`.
    std::vector<int> TriggerStates(size_t seen) const {
        std::vector<int> out;
        for (size_t i = seen; i < Requests(netMacros::CS_CMD_GUIDE_TRIGGER_REQ); ++i) {
            auto pkg = Request(netMacros::CS_CMD_GUIDE_TRIGGER_REQ, i);
            if (pkg && pkg->Body->GuideTriggerReq()->GuideID == 61) out.push_back(pkg->Body->GuideTriggerReq()->State);
        }
        return out;
    }

    int waits = 0;
};

TEST_F(GuideEngineLoopbackTest, TheServerHearsTheStartThenTheFinishAtTheFinishNodeOnce) {
    OneGuide(7, 9999, 6102, 3);
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    const size_t triggers = Requests(netMacros::CS_CMD_GUIDE_TRIGGER_REQ);
    const size_t completes = Requests(netMacros::CS_CMD_GUIDE_COMPLETE_REQ);
    ASSERT_TRUE(mgr.TryPerformGuide(61));
    ASSERT_TRUE(Until([&] { return !TriggerStates(triggers).empty(); }));
    EXPECT_EQ(TriggerStates(triggers), (std::vector<int>{0}));
    EXPECT_EQ(Requests(netMacros::CS_CMD_GUIDE_COMPLETE_REQ), completes);
    // The finish node is the second of three: the server is told then, while the third still runs.
    const int waitsBefore = waits;
    bool toldWhileRunning = false;
    ASSERT_TRUE(Until([&] {
        if (mgr.Current != nullptr && mgr.IsGuideFinished(61)) toldWhileRunning = true;
        return mgr.Current == nullptr;
    }));
    EXPECT_TRUE(toldWhileRunning);
    ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_GUIDE_COMPLETE_REQ, completes));
    Frames(5);
    EXPECT_EQ(Requests(netMacros::CS_CMD_GUIDE_COMPLETE_REQ), completes + 1) << "the last node sends nothing more";
    auto complete = LastRequest(netMacros::CS_CMD_GUIDE_COMPLETE_REQ);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->Body->GuideCompleteReq()->GuideID, 61u);
    EXPECT_EQ(TriggerStates(triggers), (std::vector<int>{0, 1}));
    EXPECT_EQ(waits, waitsBefore + 1) << "the finish waits behind the overlay";
}

TEST_F(GuideEngineLoopbackTest, TheReturnTriggerWaitsForOnlyTheMainScreen) {
    // The login's own guide and popups are cleared first.
    if (GuideDataMgr::Instance().Current != nullptr) GuideDataMgr::Instance().Current->Break();
    for (const char* w : {"FirstChargeUI", "GameNotifyUI", "GuideUI"}) Mgr().CloseWindow(std::string(w));
    Frames(2);
    // Function 1, the shop, is open for the role.
    OneGuide(8, 1, 0, 1);
    GuideDataMgr& mgr = GuideDataMgr::Instance();
    auto* guide = GameEvent::Get<IGuideLogic>();
    ASSERT_TRUE(Until([] { return Mgr().IsOnlyHaveGameMainUI(); }, 300)) << [] {
        std::string open;
        for (UIWindow* w : Mgr().GetAllWindowList())
            if (w->IsCreated()) open += w->TypeName() + " ";
        return open;
    }();
    guide->OnCloseWindow("GuideMaskUI");
    guide->OnCloseWindow("UIActorWidget");
    EXPECT_EQ(mgr.Current, nullptr) << "the guide's own windows and the actor widget do not count";
    Mgr().ShowWindowAsync<GuideTaskUI>([](GuideTaskUI* w) {
        if (w != nullptr) w->Init();
    });
    ASSERT_TRUE(Until([] { return Window<GuideTaskUI>() != nullptr; }));
    // Opening the task window reports the day's first look behind the waiting overlay: its answer first.
    ASSERT_TRUE(Until([] {
        const BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
        return !data.IsTodayFirstClick() || data.Clicked();
    }));
    Frames(2);
    guide->OnCloseWindow("BagUI");
    EXPECT_EQ(mgr.Current, nullptr) << "another window is still open";
    Mgr().CloseWindow(Window<GuideTaskUI>());
    EXPECT_EQ(mgr.Current, mgr.Find(61));
}

}  // namespace
}  // namespace KyvGame
