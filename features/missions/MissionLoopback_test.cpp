// The mission window over loopback: its controls send the mission requests to the stand-in game server,
// whose answers and pushes land in the mission data and the window's texts. A daily mission is completed
// by a won fight on the server and claimed; a dispatch is sent and collected once the server clock moved.
#include <gtest/gtest.h>
#include "core/text/TextConfigMgr.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiFixture.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionNetMgr.h"
#include "features/missions/MissionOfferRewardPage.h"
#include "features/missions/MissionOfferRewardSelectHeroUI.h"
#include "features/missions/MissionTestUtil.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ClientEntry.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ServerHandlers.h"
#include "ui/common/ButtonConfirmUIMgr.h"

namespace KyvGame::MissionTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr const char* kMissionLoopKey = "mission-loopback-key";
constexpr uint32_t kMissionLoopUin = 20074;
constexpr uint32_t kMissionT0 = 1750000000;

class MissionLoopbackTest : public MissionFixture {
protected:
    void Configure(Engine::EngineConfig& config) override { config.webTransport.reset(); }
    void SetUp() override {
        MissionFixture::SetUp();
        server = StandIn::StartWithRole(kMissionLoopKey, kMissionLoopUin, Player().roleid, 1600000000);
        server->SetServerTime(kMissionT0);
        SetServerNow(kMissionT0);
        if (!StandIn::InstallClientFactory()) GTEST_SKIP() << "the client was first used before this test: run it alone";
        MissionNetMgr::Instance().RegCmdHandle();
        controller.RegUIMessage();
        std::string failed;
        ASSERT_TRUE(StandIn::EnterRole(*server, kMissionLoopKey, kMissionLoopUin, Player().roleid,
                                       [this](const std::function<bool()>& done) { return Pump(done); }, this, failed))
            << failed;
        // The role login's pushes: the missions and the dispatch offer.
        ASSERT_TRUE(Pump([] { return MissionDataMgr::Instance().OfferRewardData() != nullptr; }));
        // The client's roster, as the hero push would give it.
        auto heroes = std::make_unique<net::CSHeroData>();
        heroes->IsAll = 1;
        heroes->BagSize = 100;
        for (const auto& h : Model().heroes) {
            net::CSHeroEntry& e = heroes->HeroList[heroes->HeroNum++];
            e.HeroNO = h.heroNo;
            e.HeroID = h.heroId;
            e.Level = h.level;
            e.Star = h.star;
        }
        roster.UpdateHeroData(heroes.get(), true);
        MissionDataMgr::s_rosterForTests = &roster;
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        server.reset();
        StandIn::RemoveClientFactory();
        MissionFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) {
        return StandIn::PumpFrames(*server, [this] { Frame(); }, done, frames);
    }
    const StandIn::PlayerModel& Model() const { return *server->PlayerOf(kMissionLoopUin); }
    std::unique_ptr<net::CSPkg> Last(uint16_t cmd) const {
        const auto packets = server->PacketsOf(cmd);
        if (packets.empty()) return nullptr;
        auto pkg = std::make_unique<net::CSPkg>();
        ProtoBase::PbReadBuf reader(packets.back().package.data(), static_cast<int32_t>(packets.back().package.size()));
        ProtoBase::PbStack stack;
        EXPECT_EQ(pkg->unpack(reader, 0, stack), 0);
        return pkg;
    }
    std::vector<std::string> Texts(UIWindowBase* w) { return Engine::Testing::UiFixture::VisibleTexts(w ? w->gameObject() : nullptr); }
    static bool Has(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    MissionPageUIItem* DailyRow(MissionPage* page, uint32_t id) {
        for (MissionPageUIItem* row : page->Rows())
            if (row->MissionID() == id) return row;
        return nullptr;
    }

    std::unique_ptr<GameServerStandIn> server;
    MissionUIController controller;
    HeroDataMgr roster;
};

TEST_F(MissionLoopbackTest, DailyMissionWonInAFightIsClaimedAndADispatchIsSentAndCollected) {
    // The login completes the log-in mission; the fight mission waits.
    MissionDataMgr& data = MissionDataMgr::Instance();
    ASSERT_NE(data.GetDailyMissionEntry(3), nullptr);
    EXPECT_NE(data.GetDailyMissionEntry(3)->CompleteTime, 0u);
    EXPECT_EQ(data.GetDailyMissionEntry(1)->CompleteTime, 0u);

    if (auto* e = GameEvent::Get<IMissionUI>()) e->ShowMissionAchieveUI(MissionType::DailyMission);
    ASSERT_TRUE(Pump([this] { return Window<MissionAchieveUI>() != nullptr; }));
    MissionAchieveUI* window = Window<MissionAchieveUI>();
    EXPECT_EQ(window->Types().size(), 4u);
    auto* page = window->Switcher()->GetChildPage<MissionPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Has(Texts(window), "Win 1 fight"));
    EXPECT_TRUE(Has(Texts(window), "0/1"));
    EXPECT_TRUE(Shown(DailyRow(page, 3)->m_btnGet.get()));
    EXPECT_TRUE(Shown(DailyRow(page, 1)->m_btnCantGet.get()));

    // A refused claim shows its tip and changes nothing.
    MissionNetMgr::Instance().RequestDailyMissionAward(2);
    ASSERT_TRUE(Pump([this] { return !Tips().empty(); }));
    EXPECT_TRUE(Has(Tips(), "条件未满足"));
    EXPECT_TRUE(rewardCounts.empty());
    EXPECT_EQ(data.GetDailyMissionEntry(2)->HaveDrawn, 0);

    // A won fight on the server completes mission 1; one press claims both claimable missions.
    ASSERT_TRUE(server->RunForRole(Player().roleid, [](StandIn::Request& req) { req.RaiseEvent(StandIn::kEventStageWon); }));
    ASSERT_TRUE(Pump([&] { return data.GetDailyMissionEntry(1)->CompleteTime != 0; }));
    const uint32_t goldBefore = Model().gold;
    Press(DailyRow(page, 1)->m_btnGet.get());
    ASSERT_TRUE(Pump([&] { return data.GetDailyMissionEntry(1)->HaveDrawn == 1 && data.GetDailyMissionEntry(3)->HaveDrawn == 1; }));
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_DAILYMISSION_ALL_AWARD_REQ).size(), 1u);
    ASSERT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(Model().gold, goldBefore + 400);  // booty 6001 twice: 200 gold each
    EXPECT_TRUE(Shown(DailyRow(page, 1)->m_imgFinish.get()));
    EXPECT_EQ(data.DailyMissionActiveDegree(), 40u);
    EXPECT_TRUE(Has(Texts(window), "40"));

    // A daily entry the client's table lacks is logged and keeps its row's look.
    ASSERT_TRUE(server->RunForRole(Player().roleid, [](StandIn::Request& req) {
        req.Push(netMacros::CS_CMD_DAILYMISSION_NOTIFY, [](net::CSPkgBody& body) {
            body.DailyMissionNotify()->FullList = 0;
            body.DailyMissionNotify()->DailyMissionCnt = 1;
            body.DailyMissionNotify()->DailyMissionList[0].MissionID = 99;
        });
    }));
    ASSERT_TRUE(Pump([&] { return data.GetDailyMissionEntry(99) != nullptr; }));
    EXPECT_GE(LogCount("daily mission 99"), 1);

    // Dispatch: the tab shows the offer; mission 501 takes one hero of profession 1.
    window->Switcher()->SwichPage(static_cast<int>(MissionType::OfferReward));
    Frame();
    auto* offer = window->Switcher()->GetChildPage<MissionOfferRewardPage>();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->Items().size(), 4u);
    EXPECT_TRUE(Has(Texts(window), "Patrol the border"));
    MissionOfferRewardItem* patrol = nullptr;
    for (MissionOfferRewardItem* item : offer->Items())
        if (item->MissionID() == 501) patrol = item;
    ASSERT_NE(patrol, nullptr);
    Press(patrol->m_btnDispatch.get());
    ASSERT_TRUE(Pump([this] { return Window<MissionOfferRewardSelectHeroUI>() != nullptr; }));
    MissionOfferRewardSelectHeroUI* select = Window<MissionOfferRewardSelectHeroUI>();
    EXPECT_TRUE(Has(Texts(select), "Bandits were seen on the road."));
    ASSERT_FALSE(select->Rows().empty());
    MissionOfferRewardSelectHeroItem* cell = select->Rows()[0]->Cell(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->Entry());
    const uint32_t heroNo = cell->Entry()->HeroNO;
    Press(cell->m_btnClick.get());
    EXPECT_EQ(select->Slots(), std::vector<uint32_t>{heroNo});
    Press(select->m_btnSend.get());
    ASSERT_TRUE(Pump([&] { return data.CheckRewardMissionIsGoing(501); }));
    auto start = Last(netMacros::CS_CMD_START_REWARD_MISSION_REQ);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Body->StartRewardMissionReq()->MissionID, 501u);
    ASSERT_EQ(start->Body->StartRewardMissionReq()->HeroNOCount, 1);
    EXPECT_EQ(start->Body->StartRewardMissionReq()->HeroNOList[0], heroNo);
    EXPECT_TRUE(Shown(patrol->m_btnDispatching.get()));
    EXPECT_TRUE(patrol->TimerRunning());
    EXPECT_TRUE(data.CheckHeroHasSend(heroNo));

    // An hour later on both clocks the mission is claimable; the claim carries the one-key flag.
    server->SetServerTime(kMissionT0 + 3600);
    SetServerNow(kMissionT0 + 3600);
    patrol->RefreshData();
    EXPECT_TRUE(Shown(patrol->m_btnGetReward.get()));
    Press(patrol->m_btnGetReward.get());
    ASSERT_TRUE(Pump([&] { return data.CheckRewardMissionGotReward(501); }));
    auto fin = Last(netMacros::CS_CMD_FINISH_REWARD_MISSION_REQ);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->Body->FinishRewardMissionReq()->MissionID, 501u);
    EXPECT_EQ(fin->Body->FinishRewardMissionReq()->IsOneKey, 1);
    EXPECT_EQ(rewardCounts.size(), 2u);
    EXPECT_TRUE(Shown(patrol->m_btnGotReward.get()));
    EXPECT_FALSE(data.CheckHeroHasSend(heroNo));

    // The day's first refresh is free and replaces the idle and claimed missions; the next one asks
    // before it spends diamonds.
    EXPECT_TRUE(Has(Texts(window), "免费"));
    EXPECT_TRUE(Has(Texts(window), "剩余次数 5/5"));
    Press(offer->m_btnRefresh.get());
    ASSERT_TRUE(Pump([&] { return data.OfferRewardData()->RefreshCnt == 1; }));
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ).size(), 1u);
    EXPECT_TRUE(Has(Texts(window), "剩余次数 4/5"));
    EXPECT_FALSE(data.IsOfferRewardCanFreeRefresh());
    int asked = 0;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) {
                               ++asked;
                               EXPECT_EQ(p->m_content.find("是否花费"), 0u);
                           }));
    Press(offer->m_btnRefresh.get());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ).size(), 1u);
}

}  // namespace
}  // namespace KyvGame::MissionTest
