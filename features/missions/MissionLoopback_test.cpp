// The mission window over loopback: its controls send the mission requests to the stand-in game server,
// whose answers and pushes land in the mission data and the window's texts. A daily mission is completed
// by a won fight on the server and claimed; a dispatch is sent and collected once the server clock moved.
#include <gtest/gtest.h>
#include "core/text/TextConfigMgr.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/mgr/MissionAchieveConfigMgr.h"
#include "config/schema/Mission.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiFixture.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionNetMgr.h"
#include "features/missions/MissionOfferRewardPage.h"
#include "features/missions/MissionOfferRewardSelectHeroUI.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::MissionTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr uint32_t kMissionT0 = 1750000000;

// The returning role with the sample function table: every mission tab is open at its level.
class MissionLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    void SetUpClient() override { game->SetServerTime(kMissionT0); }
    // The role on the main screen, its missions and dispatch offer in, the reward popups recorded.
    bool Enter() {
        if (!LogInReturningRole()) return false;
        RecordRewardPopups();
        return Until([] { return MissionDataMgr::Instance().OfferRewardData() != nullptr; });
    }
    std::vector<std::string> Texts(UIWindowBase* w) { return TextsOf(w ? w->gameObject() : nullptr); }
    static bool Has(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    MissionPageUIItem* DailyRow(MissionPage* page, uint32_t id) {
        for (MissionPageUIItem* row : page->Rows())
            if (row->MissionID() == id) return row;
        return nullptr;
    }
};

TEST_F(MissionLoopbackTest, DailyMissionWonInAFightIsClaimedAndADispatchIsSentAndCollected) {
    ASSERT_TRUE(Enter()) << log().Text();
    // The login completes the log-in mission; the fight mission waits.
    MissionDataMgr& data = MissionDataMgr::Instance();
    ASSERT_NE(data.GetDailyMissionEntry(3), nullptr);
    EXPECT_NE(data.GetDailyMissionEntry(3)->CompleteTime, 0u);
    EXPECT_EQ(data.GetDailyMissionEntry(1)->CompleteTime, 0u);

    if (auto* e = GameEvent::Get<IMissionUI>()) e->ShowMissionAchieveUI(MissionType::DailyMission);
    ASSERT_TRUE(Until([this] { return Window<MissionAchieveUI>() != nullptr; }));
    MissionAchieveUI* window = Window<MissionAchieveUI>();
    EXPECT_EQ(window->Types().size(), 4u);
    auto* page = window->Switcher()->GetChildPage<MissionPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Has(Texts(window), "赢得1场战斗"));
    EXPECT_TRUE(Has(Texts(window), "0/1"));
    EXPECT_TRUE(Shown(DailyRow(page, 3)->m_btnGet.get()));
    EXPECT_TRUE(Shown(DailyRow(page, 1)->m_btnCantGet.get()));

    // A refused claim shows its tip and changes nothing.
    MissionNetMgr::Instance().RequestDailyMissionAward(2);
    ASSERT_TRUE(Until([this] { return !Tips().empty(); }));
    EXPECT_TRUE(Has(Tips(), "条件未满足"));
    EXPECT_TRUE(rewardCounts.empty());
    EXPECT_EQ(data.GetDailyMissionEntry(2)->HaveDrawn, 0);

    // A won fight on the server completes mission 1; one press claims both claimable missions.
    ASSERT_TRUE(game->RunForRole(Player()->roleid, [](StandIn::Request& req) { req.RaiseEvent(StandIn::kEventStageWon); }));
    ASSERT_TRUE(Until([&] { return data.GetDailyMissionEntry(1)->CompleteTime != 0; }));
    const uint32_t goldBefore = Model()->gold;
    Press(DailyRow(page, 1)->m_btnGet.get());
    ASSERT_TRUE(Until([&] { return data.GetDailyMissionEntry(1)->HaveDrawn == 1 && data.GetDailyMissionEntry(3)->HaveDrawn == 1; }));
    EXPECT_EQ(Requests(netMacros::CS_CMD_DAILYMISSION_ALL_AWARD_REQ), 1u);
    ASSERT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(Model()->gold, goldBefore + 400);  // booty 6001 twice: 200 gold each
    EXPECT_TRUE(Shown(DailyRow(page, 1)->m_imgFinish.get()));
    EXPECT_EQ(data.DailyMissionActiveDegree(), 40u);
    EXPECT_TRUE(Has(Texts(window), "40"));

    // A daily entry the client's table lacks is logged and keeps its row's look.
    ASSERT_TRUE(game->RunForRole(Player()->roleid, [](StandIn::Request& req) {
        req.Push(netMacros::CS_CMD_DAILYMISSION_NOTIFY, [](net::CSPkgBody& body) {
            body.DailyMissionNotify()->FullList = 0;
            body.DailyMissionNotify()->DailyMissionCnt = 1;
            body.DailyMissionNotify()->DailyMissionList[0].MissionID = 99;
        });
    }));
    ASSERT_TRUE(Until([&] { return data.GetDailyMissionEntry(99) != nullptr; }));
    EXPECT_GE(LogCount("daily mission 99"), 1);

    // Dispatch: the tab shows the offer; mission 501 takes one hero of profession 1.
    window->Switcher()->SwichPage(static_cast<int>(MissionType::OfferReward));
    Frames(1);
    auto* offer = window->Switcher()->GetChildPage<MissionOfferRewardPage>();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->Items().size(), 4u);
    EXPECT_TRUE(Has(Texts(window), "巡逻边境"));
    MissionOfferRewardItem* patrol = nullptr;
    for (MissionOfferRewardItem* item : offer->Items())
        if (item->MissionID() == 501) patrol = item;
    ASSERT_NE(patrol, nullptr);
    Press(patrol->m_btnDispatch.get());
    ASSERT_TRUE(Until([this] { return Window<MissionOfferRewardSelectHeroUI>() != nullptr; }));
    MissionOfferRewardSelectHeroUI* select = Window<MissionOfferRewardSelectHeroUI>();
    EXPECT_TRUE(Has(Texts(select), "有人在路上看到了山贼。"));
    ASSERT_FALSE(select->Rows().empty());
    MissionOfferRewardSelectHeroItem* cell = select->Rows()[0]->Cell(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->Entry());
    const uint32_t heroNo = cell->Entry()->HeroNO;
    Press(cell->m_btnClick.get());
    EXPECT_EQ(select->Slots(), std::vector<uint32_t>{heroNo});
    Press(select->m_btnSend.get());
    ASSERT_TRUE(Until([&] { return data.CheckRewardMissionIsGoing(501); }));
    auto start = LastRequest(netMacros::CS_CMD_START_REWARD_MISSION_REQ);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Body->StartRewardMissionReq()->MissionID, 501u);
    ASSERT_EQ(start->Body->StartRewardMissionReq()->HeroNOCount, 1);
    EXPECT_EQ(start->Body->StartRewardMissionReq()->HeroNOList[0], heroNo);
    EXPECT_TRUE(Shown(patrol->m_btnDispatching.get()));
    EXPECT_TRUE(patrol->TimerRunning());
    EXPECT_TRUE(data.CheckHeroHasSend(heroNo));

    // An hour later on both clocks the mission is claimable; the claim carries the one-key flag.
    game->SetServerTime(kMissionT0 + 3600);
    SetServerNow(kMissionT0 + 3600);
    patrol->RefreshData();
    EXPECT_TRUE(Shown(patrol->m_btnGetReward.get()));
    Press(patrol->m_btnGetReward.get());
    ASSERT_TRUE(Until([&] { return data.CheckRewardMissionGotReward(501); }));
    auto fin = LastRequest(netMacros::CS_CMD_FINISH_REWARD_MISSION_REQ);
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
    ASSERT_TRUE(Until([&] { return data.OfferRewardData()->RefreshCnt == 1; }));
    EXPECT_EQ(Requests(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ), 1u);
    EXPECT_TRUE(Has(Texts(window), "剩余次数 4/5"));
    EXPECT_FALSE(data.IsOfferRewardCanFreeRefresh());
    int asked = 0;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) {
                               ++asked;
                               EXPECT_EQ(p->m_content.find("是否花费"), 0u);
                               EXPECT_EQ(p->m_pivotType, WukGame::TextPivotType::Center);
                           }));
    Press(offer->m_btnRefresh.get());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Requests(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ), 1u);
}

TEST_F(MissionLoopbackTest, AClaimOnAnyDispatchCollectsTheFirstClaimableOfTheDesignTable) {
    ASSERT_TRUE(Enter()) << log().Text();
    MissionDataMgr& data = MissionDataMgr::Instance();
    const net::CSRewardMissionNotify* offer = data.OfferRewardData();
    ASSERT_NE(offer, nullptr);
    // The offer's missions in the design table's order.
    std::vector<uint32_t> ordered;
    for (const auto& row : MissionAchieveConfigMgr::Instance().GetMissionOfferRewardCfgList())
        for (int32_t i = 0; row && i < offer->MissionCnt; ++i)
            if (offer->MissionList[static_cast<size_t>(i)].MissionID == row->MissionID) ordered.push_back(row->MissionID);
    ASSERT_GE(ordered.size(), 2u);
    const uint32_t first = ordered[0], second = ordered[1];
    // Both were sent a day ago: both are claimable.
    ASSERT_TRUE(game->RunForRole(Player()->roleid, [&](StandIn::Request& req) {
        req.Push(netMacros::CS_CMD_REWARD_MISSION_NOTIFY, [&](net::CSPkgBody& body) {
            net::CSRewardMissionNotify& n = *body.RewardMissionNotify();
            n.FullList = 0;
            n.MissionCnt = 2;
            for (size_t i = 0; i < 2; ++i) {
                n.MissionList[i].MissionID = i == 0 ? second : first;
                n.MissionList[i].StartTime = kMissionT0 - 86400;
            }
        });
    }));
    ASSERT_TRUE(Until([&] { return data.CheckRewardMissionCanGet(first) && data.CheckRewardMissionCanGet(second); }));
    if (auto* e = GameEvent::Get<IMissionUI>()) e->ShowMissionAchieveUI(MissionType::OfferReward);
    ASSERT_TRUE(Until([this] { return Window<MissionAchieveUI>() != nullptr; }));
    Frames(2);
    auto* page = Window<MissionAchieveUI>()->Switcher()->GetChildPage<MissionOfferRewardPage>();
    ASSERT_NE(page, nullptr);
    MissionOfferRewardItem* later = nullptr;
    for (MissionOfferRewardItem* item : page->Items())
        if (item->MissionID() == second) later = item;
    ASSERT_NE(later, nullptr);
    ASSERT_TRUE(Shown(later->m_btnGetReward.get()));
    Press(later->m_btnGetReward.get());
    ASSERT_TRUE(Until([this] { return LastRequest(netMacros::CS_CMD_FINISH_REWARD_MISSION_REQ) != nullptr; }));
    auto fin = LastRequest(netMacros::CS_CMD_FINISH_REWARD_MISSION_REQ);
    EXPECT_EQ(fin->Body->FinishRewardMissionReq()->MissionID, first);
    EXPECT_EQ(fin->Body->FinishRewardMissionReq()->IsOneKey, 1);
}

// The paid refresh's dialog offers to skip itself: closed with the toggle off it asks again; confirmed
// with the toggle on, later paid refreshes go straight to the currency check and the request, for as
// long as the in-memory skip list holds the dialog's tag.
TEST_F(MissionLoopbackTest, ThePaidRefreshDialogsSkipToggleSendsLaterRefreshesWithoutAsking) {
    struct ForgetSkips {
        ~ForgetSkips() { ButtonConfirmUIMgr::Instance().DeInit(); }
    } forget;
    ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& p) { p.diamond = 1000; })) << log().Text();
    MissionDataMgr& data = MissionDataMgr::Instance();
    ASSERT_TRUE(Until([&] { return data.OfferRewardData() != nullptr && data.OfferRewardConfig() != nullptr; }));
    if (auto* e = GameEvent::Get<IMissionUI>()) e->ShowMissionAchieveUI(MissionType::OfferReward);
    ASSERT_TRUE(Until([this] { return Window<MissionAchieveUI>() != nullptr; }));
    Frames(2);
    auto* page = Window<MissionAchieveUI>()->Switcher()->GetChildPage<MissionOfferRewardPage>();
    ASSERT_NE(page, nullptr);
    // The day's free refresh goes without a dialog.
    Press(page->m_btnRefresh.get());
    ASSERT_TRUE(Until([&] { return data.OfferRewardData()->RefreshCnt == 1; }));
    ASSERT_FALSE(data.IsOfferRewardCanFreeRefresh());
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> asked;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&asked](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked.push_back(p); }));
    TextConfigMgr& texts = TextConfigMgr::Instance();
    const std::string tag = texts.GetText(20010029);
    const auto openDialog = [&]() -> ButtonTipTitleConfirmUI* {
        Press(page->m_btnRefresh.get());
        return Until([this] { return Window<ButtonTipTitleConfirmUI>() != nullptr; }) ? Window<ButtonTipTitleConfirmUI>() : nullptr;
    };

    // Closed with the toggle off: nothing is sent and the next paid refresh asks again.
    ButtonTipTitleConfirmUI* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->m_showOnceTag, tag);
    EXPECT_EQ(asked[0]->m_showOnceText, texts.GetText(20010063));
    EXPECT_FALSE(asked[0]->m_defaultIsOn);
    EXPECT_TRUE(asked[0]->m_checkIsSkipOnClose);
    ASSERT_NE(dialog->m_skipToggle, nullptr);
    EXPECT_FALSE(dialog->m_skipToggle->isOn());
    dialog->OnClickCloseBtn();
    ASSERT_TRUE(Until([this] { return Window<ButtonTipTitleConfirmUI>() == nullptr; }));
    EXPECT_FALSE(ButtonConfirmUIMgr::Instance().IsSkipped(tag));
    EXPECT_EQ(Requests(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ), 1u);

    // Confirmed with the toggle on: sent, and the dialog is skipped from now on.
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(asked.size(), 2u);
    dialog->m_skipToggle->SetIsOn(true);
    dialog->ClickButton(1);
    ASSERT_TRUE(Until([&] { return data.OfferRewardData()->RefreshCnt == 2; }));
    EXPECT_TRUE(ButtonConfirmUIMgr::Instance().IsSkipped(tag));
    ASSERT_TRUE(Until([this] { return Window<ButtonTipTitleConfirmUI>() == nullptr; }));
    Press(page->m_btnRefresh.get());
    ASSERT_TRUE(Until([&] { return data.OfferRewardData()->RefreshCnt == 3; }));
    Frames(2);
    EXPECT_EQ(Window<ButtonTipTitleConfirmUI>(), nullptr) << "no dialog once skipped";
    EXPECT_EQ(Requests(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ), 3u);

    // Once the skip list forgets the tag, the dialog asks again.
    ButtonConfirmUIMgr::Instance().RemoveSkip(tag);
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_skipToggle->isOn());
    dialog->OnClickCloseBtn();
    Frames(2);
    EXPECT_EQ(Requests(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ), 3u);
}

}  // namespace
}  // namespace KyvGame::MissionTest
