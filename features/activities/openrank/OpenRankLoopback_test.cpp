// The server-open ranking event against the stand-in game server: the rankings the cards ask for and
// their leaders, the detail's podium and own award, the re-request of the rankings still empty after
// the detail or the boss window closes, a target award claimed, a claim the server refuses, and the
// task progress sent again when the role's level or boss damage moves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/activities/openrank/OpenRankTestUtil.h"
#include "features/activities/openrank/OpenRankUI.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

using net::netMacros;

constexpr uint32_t kOpenRankLoopNow = 1700000000;
constexpr uint32_t kClaimedTip = 21042659;

// A level-1 role named "Heroic" that played before, created an hour before the stand-in's clock, without
// heroes or items; the first story stage passed, so the chapter ranking has the role as its leader.
class OpenRankLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    // Stages are cleared before one is added, so the role's chapter progress is exactly that one
    // pass. Tips and reward sizes are recorded from here on, because the claim tests look at both.
    void SetUpClient() override {
        game->SetServerTime(kOpenRankLoopNow);
        GameServerStandIn::Role role = ReturningRole(1);
        role.name = "Heroic";
        role.createTime = kOpenRankLoopNow - 3600;
        ASSERT_TRUE(LogInReturningRole(role, [](StandIn::PlayerModel& m) {
            m.heroes.clear();
            m.bag.clear();
            m.stages.clear();
            m.stages[10101].passCount = 1;
        })) << log().Text();
        RecordTips();
        RecordRewardSizes();
        // Login alone is not enough: the ranking configuration, the open activity and the task
        // data must all have arrived, or a test could open the window on half-filled data.
        ASSERT_TRUE(Until([] {
            return WelfareDataMgr::Instance().DictActRankCfg().Count() == 3 && ActivityDataMgr::Instance().IsActivtyOpen(89) &&
                   WelfareDataMgr::Instance().GetOpenRankTaskData(3801) != nullptr;
        }));
    }
    // Compares whole texts, not parts of them: "1/30" does not match a label that has more around
    // it.
    static bool HasText(UIWindowBase* w, const std::string& text) {
        for (const std::string& t : TextsOf(w->gameObject()))
            if (t == text) return true;
        return false;
    }
    // Looks at the owning object and its parents through activeInHierarchy, so a button inside a
    // hidden panel counts as off. A null reference counts as off as well.
    static bool On(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }
    static bool On(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }
    // Decodes the raw bytes the server received, so the tests judge what was really sent and not
    // what the client meant to send. A packet that does not unpack is left out, which shows up as
    // a missing request in the comparisons.
    std::vector<std::unique_ptr<net::CSPkg>> RankPackets() const {
        std::vector<std::unique_ptr<net::CSPkg>> list;
        for (const auto& received : game->PacketsOf(netMacros::CS_CMD_GET_PLAYER_RANK_REQ)) {
            auto pkg = std::make_unique<net::CSPkg>();
            ProtoBase::PbReadBuf reader(received.package.data(), static_cast<int32_t>(received.package.size()));
            ProtoBase::PbStack stack;
            if (pkg->unpack(reader, 0, stack) == 0) list.push_back(std::move(pkg));
        }
        return list;
    }
    // Ranking ids in the server's order of receipt with repeats kept, so comparing the list checks
    // the order and the number of requests at once.
    std::vector<int32_t> RankRequests() const {
        std::vector<int32_t> types;
        for (const auto& pkg : RankPackets()) types.push_back(pkg->Body->GetPlayerRankReq()->RankTypeID);
        return types;
    }
    // The event window with its cards' rankings answered.
    OpenRankActivityUI* OpenEvent() {
        // Waits first for the three requests to reach the server, then for the boss ranking, the
        // last one asked for, to be answered. Neither wait is asserted here; if the window never
        // came the result is null and the caller has to check it.
        UISys::Mgr()->ShowFullWindowAsync<OpenRankActivityUI>();
        Until([this] { return Window<OpenRankActivityUI>() != nullptr && Requests(netMacros::CS_CMD_GET_PLAYER_RANK_REQ) >= 3; });
        Until([] { return PlayerRankDataMgr::Instance().CheckIsHandResByType(net::CSRankIDCommonList::RANKID_SVR_OPEN_WORLD_BOSS); });
        return Window<OpenRankActivityUI>();
    }
    // Goes through the first card, which is the level ranking. Null when the event window or its
    // cards are missing, so callers assert on the result before using it.
    OpenRankDetailUI* OpenLevelDetail() {
        OpenRankActivityUI* event = OpenEvent();
        if (event == nullptr || event->Tabs().empty()) return nullptr;
        event->Tabs()[0]->m_btnMain->onClick.Invoke();
        Until([this] { return Window<OpenRankDetailUI>() != nullptr; });
        return Window<OpenRankDetailUI>();
    }

};

// The role leads the level and chapter rankings, while the boss ranking stays empty. That one gap
// is what the end of the test relies on: only a ranking without a leader is asked for again.
TEST_F(OpenRankLoopbackTest, CardsAskForTheirRankingsAndTheDetailShowsTheOwnPlace) {
    OpenRankActivityUI* event = OpenEvent();
    ASSERT_NE(event, nullptr);
    // One request per card, at each card's own length.
    EXPECT_EQ(RankRequests(), (std::vector<int32_t>{302, 301, 304}));
    for (const auto& pkg : RankPackets()) EXPECT_EQ(pkg->Body->GetPlayerRankReq()->TopCnt, 10);
    // The name reaches the card only once its ranking is answered and drawn, so the first card is
    // waited for before the others are read.
    ASSERT_TRUE(Until([&] { return event->Tabs()[0]->m_textPlayerName->text() == "Heroic"; }));
    EXPECT_EQ(event->Tabs()[1]->m_textPlayerName->text(), "Heroic");
    // Nobody has hit the world boss: that card shows the event's own text.
    EXPECT_EQ(event->Tabs()[2]->m_textPlayerName->text(), "暂无榜首");
    EXPECT_TRUE(HasText(event, "Heroic"));
    EXPECT_TRUE(HasText(event, "暂无榜首"));
    EXPECT_TRUE(On(event->m_textTimeLeft.get()));
    EXPECT_NE(event->m_textTimeLeft->text().find("<color=#80FE8C>"), std::string::npos);

    event->Tabs()[0]->m_btnMain->onClick.Invoke();
    ASSERT_TRUE(Until([this] { return Window<OpenRankDetailUI>() != nullptr; }));
    OpenRankDetailUI* detail = Window<OpenRankDetailUI>();
    EXPECT_EQ(detail->CurRankEntry().ActivityID, 9038);
    // Answered already: the detail does not ask again.
    EXPECT_EQ(RankRequests().size(), 3u);
    EXPECT_EQ(detail->TopPlayers()[0]->m_textPlayerName->text(), "Heroic");
    EXPECT_EQ(detail->TopPlayers()[0]->m_textFightVal->text(), "1级");
    EXPECT_EQ(detail->m_textRank->text(), "1");
    EXPECT_TRUE(On(detail->m_goSelfAward.get()));
    ASSERT_EQ(detail->SelfBooty().size(), 1u);
    ASSERT_EQ(detail->RankAwards().size(), 3u);
    EXPECT_TRUE(HasText(detail, "4-10"));
    EXPECT_TRUE(HasText(detail, "达到1级"));

    // Closing asks again for the ranking still without a leader, and only that one.
    detail->m_btnClose->onClick.Invoke();
    ASSERT_TRUE(Until([this] { return RankRequests().size() == 4; }));
    // The condition is never true, so this only lets the client and server run on for a while; a
    // surplus request would arrive in that time and break the comparison below.
    Until([] { return false; }, 10);
    EXPECT_EQ(RankRequests(), (std::vector<int32_t>{302, 301, 304, 304}));
}

// A level 1 role has already reached the first target, so its award can be claimed at once. The
// next target wants level 30, which the role meets only as 1/30, and so the claim button gives way
// to the go button.
TEST_F(OpenRankLoopbackTest, AReachedTargetsAwardIsClaimedAndTheNextTargetShows) {
    OpenRankDetailUI* detail = OpenLevelDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->TargetTask(), nullptr);
    EXPECT_EQ(detail->TargetTask()->TaskID, 3801);
    EXPECT_TRUE(On(detail->m_btnGetBooty.get()));
    // Read from the server's model before the click, so the check below measures the award itself,
    // whatever the role started with.
    const uint32_t diamonds = Model()->diamond;
    detail->m_btnGetBooty->onClick.Invoke();
    // The reward window and the next target are both waited for, since either could be there
    // before the other.
    ASSERT_TRUE(Until([&] { return !rewards.empty() && detail->TargetTask() && detail->TargetTask()->TaskID == 3802; }));
    auto req = LastRequest(netMacros::CS_CMD_DRAWN_ACT_RANK_TASK_AWARD_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->DrawnActRankTaskAwardReq()->TaskID, 3801u);
    EXPECT_EQ(rewards.back(), 1);
    EXPECT_EQ(Model()->diamond, diamonds + 50);
    EXPECT_EQ(WelfareDataMgr::Instance().GetOpenRankTaskData(3801)->HaveDrawn, 1);
    EXPECT_TRUE(HasText(detail, "达到30级"));
    EXPECT_TRUE(HasText(detail, "1/30"));
    EXPECT_TRUE(On(detail->m_btnGO.get()));
    EXPECT_FALSE(On(detail->m_btnGetBooty.get()));
}

// The client's copy is deliberately stale: it still offers the claim that the server has marked as
// drawn. After the refusal the task, its button and the diamonds must be as before, with the tip
// as the only visible effect.
TEST_F(OpenRankLoopbackTest, AClaimTheServerRefusesShowsItsTipAndChangesNothing) {
    OpenRankDetailUI* detail = OpenLevelDetail();
    ASSERT_NE(detail, nullptr);
    // Claimed on another device: the server knows, the client not yet.
    ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, [](StandIn::PlayerModel& m) { m.Feature("openRank")["3801"] = 1; }));
    const uint32_t diamonds = Model()->diamond;
    // Emptied so that the wait below cannot be satisfied by a tip shown earlier.
    shownTips.clear();
    detail->m_btnGetBooty->onClick.Invoke();
    ASSERT_TRUE(Until([this] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips.back(), TextConfigMgr::Instance().GetText(kClaimedTip));
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(Model()->diamond, diamonds);
    EXPECT_EQ(WelfareDataMgr::Instance().GetOpenRankTaskData(3801)->HaveDrawn, 0);
    EXPECT_EQ(detail->TargetTask()->TaskID, 3801);
    EXPECT_TRUE(On(detail->m_btnGetBooty.get()));
}

// The close event is raised directly, without a boss window. The same event is sent twice: with
// the ranking answered it must stay silent, and once the answers are dropped it must ask for
// exactly one ranking.
TEST_F(OpenRankLoopbackTest, TheBossRankingIsAskedAgainAfterTheBossWindowClosesUnlessAnswered) {
    OpenRankActivityUI* event = OpenEvent();
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->Tabs().size(), 3u);
    event->Tabs()[2]->m_btnMain->onClick.Invoke();
    ASSERT_TRUE(Until([this] { return Window<OpenRankDetailUI>() != nullptr; }));
    EXPECT_EQ(Window<OpenRankDetailUI>()->CurRankEntry().ActivityID, 9045);
    // Answered: closing the boss window asks nothing.
    if (auto* e = GameEvent::Get<IWorldBossUI>()) e->OnCloseWorldBossUI();
    Until([] { return false; }, 10);
    EXPECT_EQ(RankRequests().size(), 3u);
    // Forgets all three answers, yet only the boss ranking is asked for again: the total goes from
    // 3 to 4 and the last id is 304.
    PlayerRankDataMgr::Instance().ClearALLRank();
    if (auto* e = GameEvent::Get<IWorldBossUI>()) e->OnCloseWorldBossUI();
    ASSERT_TRUE(Until([this] { return RankRequests().size() == 4; }));
    EXPECT_EQ(RankRequests().back(), 304);
}

// Counts the client's update events, so a push that merely repeats known progress would be noticed
// as well as one that is missing.
TEST_F(OpenRankLoopbackTest, TaskProgressIsSentAgainWhenTheLevelOrTheBossDamageMoves) {
    int pushes = 0;
    GameEvent::AddListener(IWelfareUI_Event::UpdataOpenRankTaskData(), EventListener::Callable(this, [&pushes] { ++pushes; }));
    struct Case {
        const char* what;
        std::function<void(StandIn::PlayerModel&)> change;
        bool pushed;
        uint32_t task;
        int32_t progress;
    };
    // The cases build on each other and their order matters: "the same level again" is only a
    // repeat because the case before it raised the role to 30. Diamonds move neither value, so
    // task 3802 still stands at 1 there.
    const Case cases[] = {
        {"diamonds only", [](StandIn::PlayerModel& m) { m.diamond += 5; }, false, 3802, 1},
        {"level 30", [](StandIn::PlayerModel& m) { m.level = 30; }, true, 3802, 30},
        {"the same level again", [](StandIn::PlayerModel& m) { m.level = 30; }, false, 3901, 10},
        {"boss damage", [](StandIn::PlayerModel& m) { m.Feature("worldboss")["total"] = 40000; }, true, 4501, 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = pushes;
        ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, c.change, StandIn::ModelPart::kBase));
        if (c.pushed) {
            ASSERT_TRUE(Until([&] { return pushes > before; }));
        } else {
            // The absence of a push cannot be waited for, so the loop runs on for a bounded time
            // before the count is compared.
            Until([] { return false; }, 10);
        }
        EXPECT_EQ(pushes, before + (c.pushed ? 1 : 0));
        const net::CSActRankTaskEntry* entry = WelfareDataMgr::Instance().GetOpenRankTaskData(c.task);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Progress, c.progress);
    }
}

}  // namespace
}  // namespace KyvGame
