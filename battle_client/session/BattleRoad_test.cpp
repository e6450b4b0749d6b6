// The road of a chapter battle over loopback: the chapter start, the server's enter-stage notice,
// the level played with a player's taps to its end, the stage end replayed by the stand-in server,
// and the result; a tampered stage end refused; a stage end without an answer re-sent; two battles
// in a row leave nothing behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/BattleScreensWiring.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle/frame/Battle.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/UnitVisualParams.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/GameTimer.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "features/battle/BattleResultUI.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/LevelExtras.h"
#include "protocol/schema/LevelVerify.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame {
namespace {

using net::netMacros;
using Received = StandIn::GameServerStandIn::Received;
using Scripted = StandIn::GameServerStandIn::Scripted;

std::unique_ptr<net::CSPkg> Decode(const Received& r) { return Testing::ClientLoopbackFixture::Unpack(r); }

// The returning role with the two sample heroes on the main screen; the loading screens and result
// windows counted as they show.
class BattleRoadTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& p) {
            if (p.heroes.size() < 2) p.AddHero(1002);
        })) << log().Text();
        RecordTips();
        GameEvent::AddListener(ICommUI_Event::ShowLoadingUI(), EventListener::Callable(&events, [this](std::function<void()>) { ++loadingShown; }));
        GameEvent::AddListener(ICommUI_Event::OnLoadFinish(), EventListener::Callable(&events, [this] { ++loadFinished; }));
        GameEvent::AddListener(IBattleUI_Event::ShowBattleResultUI(),
                               EventListener::Callable(&events, [this](const std::shared_ptr<net::CSNotifyFinChapter>& r) { results.push_back(r); }));
    }
    BattleSys& Session() { return BattleSys::Instance(); }
    bool InBattle() { return Session().CurBattleState() == ClientBattleState::InBattle; }
    uint32_t Uin() const { return ReturningAccount().uin; }
    // Frames with the player's own picks through the battle screens.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 2400) {
        return Until([&done] {
            if (done()) return true;
            BattleScreensWiring::PlayStep();
            return false;
        }, maxFrames);
    }
    // Until the level the server names is loaded and running. The start names the chapter, or one
    // of its levels as the chapter select does.
    void StartChapter(int32_t chapterOrLevel = 101) {
        const int loads = loadingShown;
        BattleNetMgr::Instance().StartChapterReq(chapterOrLevel, 1);
        ASSERT_TRUE(PumpUntil([&] { return loadingShown > loads && Session().IsRunningBattle() && InBattle(); })) << log().Text();
    }
    // Plays until the server's word on the chapter came back.
    bool PlayToResult() {
        return PumpUntil([&] { return !results.empty() || !Session().IsRunningBattle(); }, 12000);
    }
    // The server's word on each stage end it replayed, in order.
    std::vector<std::string> Verdicts() const {
        std::vector<std::string> lines;
        for (const std::string& line : game->LogLines())
            if (line.rfind("stage ", 0) == 0) lines.push_back(line);
        return lines;
    }
    int Warnings(const std::string& part) const { return LogCount(part); }
    std::vector<std::string>& tips = shownTips;
    EventOwner events;
    int loadingShown = 0;
    int loadFinished = 0;
    std::vector<std::shared_ptr<net::CSNotifyFinChapter>> results;
};

TEST_F(BattleRoadTest, AChapterStartReplaysItsFirstLevelToTheSameCheckAndGoesOnToTheNext) {
    StartChapter();
    const std::vector<Received> starts = game->PacketsOf(netMacros::CS_CMD_START_CHAPTER_REQ);
    ASSERT_EQ(starts.size(), 1u);
    std::unique_ptr<net::CSPkg> start = Decode(starts[0]);
    ASSERT_NE(start, nullptr);
    const net::CSLevelInfo& info = start->Body->StartChapterReq()->LevelInfo;
    EXPECT_EQ(info.LevelID, 101);
    EXPECT_EQ(info.Difficult, 1);
    // The design view, 12 wide; the fixed height 7.5 truncated.
    EXPECT_EQ(info.MapWidth, 12);
    EXPECT_EQ(info.MapHeight, 7);
    EXPECT_EQ(Session().DataMgr().LevelId(), 10101u);
    EXPECT_EQ(Session().DataMgr().ChapterType(), 1);
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(loadFinished, 1);
    ASSERT_NE(BattleCoreSys::Instance().CurrentBattle(), nullptr);

    // The sample heroes win the first level: the chapter goes on to its next stage, whose level the
    // server names.
    ASSERT_TRUE(PumpUntil([&] { return Session().DataMgr().LevelId() == 10102u || !results.empty(); }, 12000))
        << "frame " << BattleCoreSys::Instance().GetFrameID();
    ASSERT_TRUE(results.empty());
    ASSERT_EQ(Verdicts().size(), 1u);
    // The server's replay of the record came to the same check data byte for byte (and the same
    // outcome).
    EXPECT_EQ(Verdicts()[0].rfind("stage 10101 won, the replay matched", 0), 0u) << Verdicts()[0];
    EXPECT_TRUE(Session().IsRunningBattle());
}

// The chapter select names one level: the chapter ends with it, its booty granted.
TEST_F(BattleRoadTest, ALevelNamedByTheStartEndsTheChapterWithItsBooty) {
    StartChapter(10101);
    ASSERT_TRUE(PlayToResult()) << "frame " << BattleCoreSys::Instance().GetFrameID();
    ASSERT_EQ(Verdicts().size(), 1u);
    EXPECT_EQ(Verdicts()[0].rfind("stage 10101 won, the replay matched", 0), 0u) << Verdicts()[0];
    const StandIn::PlayerModel* player = Model();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->stages.at(10101).passCount, 1u);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0], nullptr);
    EXPECT_EQ(results[0]->LevelInfo.LevelID, 10101);
    EXPECT_EQ(results[0]->IsFinChapter, 1);
    EXPECT_GE(results[0]->BootyAwardList.AwardItemCnt, 1);
    EXPECT_EQ(Session().CurBattleState(), ClientBattleState::EndBattle);
    EXPECT_EQ(Session().WaitReqPkg(), nullptr);
    // The server finished the battle: the driver steps no more.
    const uint32_t frame = BattleCoreSys::Instance().GetFrameID();
    Frames(300);
    EXPECT_EQ(BattleCoreSys::Instance().GetFrameID(), frame);
}

TEST_F(BattleRoadTest, AStageEndWhoseCheckDataWereChangedIsRefused) {
    // The first report gets no answer; the copy the session re-sends is changed before then.
    game->Script(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ, Scripted::Silence());
    StartChapter();
    ASSERT_TRUE(PumpUntil([&] { return !game->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ).empty(); }, 12000));
    game->ClearScript(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ);
    std::unique_ptr<net::CSPkg> pkg = Decode(game->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ).at(0));
    ASSERT_NE(pkg, nullptr);
    pkg->Body->LevelFinStageReq()->ClientData.PlayerRunCheckData.PlayerRunData[0].TaskEventData.KillEntityNum += 1;
    Session().KeepWaitReqForTests(std::move(pkg));
    ASSERT_TRUE(PlayToResult());
    ASSERT_EQ(Verdicts().size(), 1u);
    EXPECT_EQ(Verdicts()[0].rfind("stage 10101 refused: the check data differ", 0), 0u) << Verdicts()[0];
    // The refusal shows as its tip and the battle is left without a result window.
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Session().IsRunningBattle());
    EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
    EXPECT_FALSE(tips.empty());
    EXPECT_EQ(Model()->stages.count(10101), 0u);
}

// The server takes a stage end only for the stage it started, once: the same record sent again grants
// nothing, a record claiming another difficulty is refused, and a record with bytes flipped is refused
// or grants exactly what the true one does. Each attempt finds the stage unfinished again.
TEST_F(BattleRoadTest, AStageEndIsTakenOnceAndOnlyForTheStageTheServerStarted) {
    game->Script(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ, Scripted::Silence());
    StartChapter(10101);
    ASSERT_TRUE(PumpUntil([&] { return !game->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ).empty(); }, 12000));
    game->ClearScript(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ);
    // The test sends the stage ends itself from here on.
    Session().KeepWaitReqForTests(nullptr);
    const std::vector<uint8_t> valid = game->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ).at(0).package;
    ASSERT_NE(Model()->FindFeature("battle"), nullptr);
    const nlohmann::json unfinished = *Model()->FindFeature("battle");
    auto restart = [&] { ASSERT_TRUE(game->UpdatePlayer(Uin(), [&](StandIn::PlayerModel& p) { p.Feature("battle") = unfinished; })); };
    struct Grant {
        uint32_t gold;
        uint32_t passes;
    };
    auto granted = [&] {
        const StandIn::PlayerModel* p = Model();
        auto it = p->stages.find(10101);
        return Grant{p->gold, it == p->stages.end() ? 0u : it->second.passCount};
    };
    // The server's word on one stage end.
    auto send = [&](std::unique_ptr<net::CSPkg> pkg) -> std::string {
        if (pkg == nullptr) return "does not unpack";
        const size_t verdicts = Verdicts().size();
        GameClient::Instance().SendCSMsg(*pkg);
        if (!PumpUntil([&] { return Verdicts().size() > verdicts; }, 800)) return "no verdict";
        return Verdicts().back();
    };
    auto decode = [&](const std::vector<uint8_t>& bytes) {
        Received r;
        r.package = bytes;
        return Decode(r);
    };

    const Grant before = granted();
    EXPECT_EQ(send(decode(valid)).rfind("stage 10101 won, the replay matched", 0), 0u);
    const Grant once = granted();
    ASSERT_GT(once.passes, before.passes);
    const uint32_t gold = once.gold - before.gold;
    EXPECT_EQ(send(decode(valid)), "stage 10101 refused: it is not the unfinished stage");
    EXPECT_EQ(granted().gold, once.gold);
    EXPECT_EQ(granted().passes, once.passes);

    restart();
    std::unique_ptr<net::CSPkg> forged = decode(valid);
    ASSERT_NE(forged, nullptr);
    forged->Body->LevelFinStageReq()->ClientData.StartParam.LevelInfo.Difficult = 3;
    EXPECT_EQ(send(std::move(forged)).rfind("stage 10101 refused: the stage end names another start (difficulty 3, not 1)", 0), 0u);
    EXPECT_EQ(granted().gold, once.gold);

    // One to three bytes flipped at places spread over the whole record.
    int refused = 0;
    for (size_t k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        std::vector<uint8_t> bytes = valid;
        for (size_t f = 0; f <= k % 3; ++f) bytes[(k * 7919 + f * 131 + 11) % bytes.size()] ^= static_cast<uint8_t>(0x5a + f);
        restart();
        const Grant at = granted();
        const std::string verdict = send(decode(bytes));
        const Grant after = granted();
        if (verdict.find(" won, the replay matched") != std::string::npos) {
            EXPECT_EQ(after.gold - at.gold, gold) << verdict;
            EXPECT_EQ(after.passes, at.passes + 1) << verdict;
        } else {
            ++refused;
            EXPECT_EQ(after.gold, at.gold) << verdict;
            EXPECT_EQ(after.passes, at.passes) << verdict;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(BattleRoadTest, AStageEndWithoutAnAnswerIsResentUntilTheServerAnswers) {
    // Three reports get no answer: the client's own answer time-out (5 s) passes in between.
    Scripted silence = Scripted::Silence();
    silence.times = 3;
    game->Script(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ, silence);
    StartChapter(10101);
    ASSERT_TRUE(PumpUntil([&] {
        return Session().CurBattleState() == ClientBattleState::WaitFinStage && !game->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ).empty();
    }, 12000));
    ASSERT_NE(Session().WaitReqPkg(), nullptr);
    const std::vector<uint8_t> first = game->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ).at(0).package;
    // Re-sent every 3 s of unscaled time, also while the game is paused.
    Engine::Time::SetTimeScale(0);
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }, 4000));
    const std::vector<Received> reports = game->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ);
    ASSERT_EQ(reports.size(), 4u);
    for (const Received& r : reports) EXPECT_EQ(r.package, first) << "the same report each time";
    EXPECT_EQ(Warnings("battle fin req timeout 3"), 3);
    // The lost answers show the network error once, not at every re-send.
    const auto failureTips = std::count_if(tips.begin(), tips.end(), [](const std::string& tip) {
        return tip.find("CSLevelFinStageRes") != std::string::npos;
    });
    EXPECT_EQ(failureTips, 1);
    EXPECT_EQ(Session().WaitReqPkg(), nullptr);
    ASSERT_EQ(Verdicts().size(), 1u);
    EXPECT_NE(Verdicts()[0].find("the replay matched"), std::string::npos) << Verdicts()[0];
}

TEST_F(BattleRoadTest, TwoBattlesInARowLeaveNothingBehind) {
    auto childCount = [] {
        Engine::Transform* root = BattleSys::Instance().TransBattleRoot();
        return root ? root->childCount() : -1;
    };
    const int rootChildren = childCount();
    const size_t timers = GameTimerMgr::Instance().GetLiveTimerCount();
    for (int round = 0; round < 2; ++round) {
        results.clear();
        StartChapter(10101);
        EXPECT_EQ(Session().DataMgr().LevelId(), 10101u) << round;
        ASSERT_TRUE(PlayToResult());
        Session().LeaveBattle(true, false, nullptr, 0);
        // The result window and its timers are the screens', not the battle's; the screens' once
        // timers run out.
        Mgr().CloseWindow<BattleResultUI>();
        Frames(3);
        Until([timers] { return GameTimerMgr::Instance().GetLiveTimerCount() <= timers; }, 600);
        EXPECT_FALSE(Session().IsRunningBattle());
        EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
        EXPECT_EQ(Session().LogicVisual().Owner(), nullptr);
        EXPECT_EQ(childCount(), rootChildren) << round;
        EXPECT_EQ(GameTimerMgr::Instance().GetLiveTimerCount(), timers) << round;
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        ASSERT_EQ(results.size(), 1u) << round;
        EXPECT_EQ(results[0]->LevelInfo.LevelID, 10101) << "the start's own id";
    }
    EXPECT_EQ(Verdicts().size(), 2u);
}

// A prop the level asks the server for goes out as the battle-item request and opens no add-prop
// window; one that does not ask opens the window and sends nothing.
TEST_F(BattleRoadTest, APropThatAsksTheServerIsRequestedInsteadOfShown) {
    StartChapter();
    BattleCore::BattleLevelLogic* logic = Session().LogicVisual().Owner();
    ASSERT_NE(logic, nullptr);
    int shownProps = 0;
    GameEvent::AddListener(IBattleLogicEvent_Event::OnShowAddPropUI(),
                           EventListener::Callable(&events, [&shownProps](const BattleCore::BattleDropItemData*) { ++shownProps; }));
    auto send = [&](BattleCore::PropDisplayParam& param) {
        const int32_t id = static_cast<int32_t>(BattleCore::EntityVisualEvent::LEVEL_PLAYER_ADD_PROP_DISPLAY);
        logic->EventParam().BeginDispatchEvent(id, &param);
        Session().LogicVisual().OnEntityEvent(id);
        logic->EventParam().EndDispatchEvent();
    };
    BattleCore::PropDisplayParam shown;
    shown.data.itemType = 1;
    shown.data.itemId = 41;
    shown.data.itemCnt = 1;
    send(shown);
    EXPECT_EQ(shownProps, 1);
    EXPECT_TRUE(game->PacketsOf(netMacros::CS_CMD_BATTLE_ITEM_REQ).empty());

    BattleCore::PropDisplayParam asked;
    asked.data = shown.data;
    asked.data.itemId = 42;
    asked.data.itemCnt = 3;
    asked.data.isRequest = true;
    asked.data.specialData1 = 7;
    asked.data.specialData2 = -2;
    send(asked);
    ASSERT_TRUE(PumpUntil([&] { return !game->PacketsOf(netMacros::CS_CMD_BATTLE_ITEM_REQ).empty(); }, 60)) << log().Text();
    EXPECT_EQ(shownProps, 1) << "a prop that asks the server shows no window";
    const std::vector<Received> sent = game->PacketsOf(netMacros::CS_CMD_BATTLE_ITEM_REQ);
    ASSERT_EQ(sent.size(), 1u);
    std::unique_ptr<net::CSPkg> pkg = Decode(sent[0]);
    ASSERT_NE(pkg, nullptr);
    const net::CSBattleItemReq& req = *pkg->Body->BattleItemReq();
    EXPECT_EQ(req.ItemType, 1);
    EXPECT_EQ(req.ItemID, 42);
    EXPECT_EQ(req.ItemCnt, 3);
    EXPECT_EQ(req.SpecData1, 7);
    EXPECT_EQ(req.SpecData2, -2);
    if (Session().IsRunningBattle()) Session().LeaveBattle(true, false, nullptr, 0);
}

TEST_F(BattleRoadTest, ARefusedChapterStartShowsItsTipAndStartsNothing) {
    game->Script(netMacros::CS_CMD_START_CHAPTER_REQ, Scripted::Error(21041318));
    const int loads = loadingShown;
    BattleNetMgr::Instance().StartChapterReq(10101, 1);
    ASSERT_TRUE(PumpUntil([&] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21041318)});
    const auto sent = game->PacketsOf(netMacros::CS_CMD_START_CHAPTER_REQ);
    ASSERT_EQ(sent.size(), 1u);
    std::unique_ptr<net::CSPkg> pkg = Decode(sent[0]);
    ASSERT_NE(pkg, nullptr);
    const net::CSLevelInfo& info = pkg->Body->StartChapterReq()->LevelInfo;
    EXPECT_EQ(info.LevelID, 10101);
    EXPECT_EQ(info.Difficult, 1);
    EXPECT_EQ(info.MapWidth, 12);
    EXPECT_EQ(info.MapHeight, 7);
    Frames(20);
    EXPECT_EQ(loadingShown, loads);
    EXPECT_FALSE(Session().IsRunningBattle());
    EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
    EXPECT_EQ(Session().DataMgr().BattleGID, 0u);
}


}  // namespace
}  // namespace KyvGame

namespace KyvGame::BattleTest {
namespace {

using net::netMacros;
using Received = StandIn::GameServerStandIn::Received;

// The session's own table, on the battle client's fixture: in the whole client the rows that log the
// account out leave the battle with it.
class BattleRoomStatusTest : public BattleLoopbackFixture {
protected:
    BattleSys& Session() { return BattleSys::Instance(); }
    bool InBattle() { return Session().CurBattleState() == ClientBattleState::InBattle; }
    static std::unique_ptr<net::CSPkg> Decode(const Received& r) { return Testing::ClientLoopbackFixture::Unpack(r); }
    void StartChapter(int32_t chapterOrLevel = 101) {
        PlayLikeAPlayer();
        const int loads = loadingShown;
        BattleNetMgr::Instance().StartChapterReq(chapterOrLevel, 1);
        ASSERT_TRUE(PumpUntil([&] { return loadingShown > loads && Session().IsRunningBattle() && InBattle(); }));
    }
};

// A replay re-sends nothing, even with a stage report waiting well past its time-out.
TEST_F(BattleRoomStatusTest, AReplayReSendsNothingEvenWithAReportWaitingPastItsTimeOut) {
    ASSERT_TRUE(StartLocalBattle(10101));
    StepFrames(300);
    BattleCoreSys& driver = BattleCoreSys::Instance();
    auto data = std::make_unique<net::CSLevelFinStageClientData>();
    ASSERT_TRUE(driver.FillCSLevelStartParam(data->StartParam, data->InputData, data->PlayerRunCheckData, false));
    data->BattleVersion = driver.GetBattleVersion();
    const std::optional<std::string> path = driver.SaveRecordFile(*data);
    ASSERT_TRUE(path.has_value());
    driver.DestroyBattle();
    ASSERT_TRUE(GameClient::Instance().IsEntered());
    ASSERT_EQ(Session().StartVisitLevel(*path), 0);
    ASSERT_TRUE(PumpUntil([&] { return InBattle(); }));
    ASSERT_TRUE(Session().IsVisitBattle());
    Session().SetCurBattleState(ClientBattleState::WaitFinStage);
    Session().KeepWaitReqForTests(ProtoUtil::BuildCSMsg(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ));
    const size_t before = server->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ).size();
    PumpUntil([] { return false; }, 300);  // ten seconds, past the three-second time-out
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_LEVEL_FIN_STAGE_REQ).size(), before);
    EXPECT_EQ(Warnings("battle fin req timeout"), 0);
    Session().KeepWaitReqForTests(nullptr);
}

// The server's room status against the session's own state, one row per case.
TEST_F(BattleRoomStatusTest, TheRoomStatusCheckFollowsItsTable) {
    struct Row {
        const char* what;
        ClientBattleState state;
        int32_t svrStatus;
        int32_t svrLevel;
        int32_t tip;  // 0: none
        bool queries, forcesSame, forcesZero, keepsCopy, leaves;
    };
    const Row rows[] = {
        {"loading: nothing", ClientBattleState::Loading, 4, 10101, 0, false, false, false, true, false},
        {"ended: nothing", ClientBattleState::EndBattle, 7, 10101, 0, false, false, false, true, false},
        {"free while waiting: ask", ClientBattleState::WaitFinStage, 7, 10101, 21041312, true, false, false, true, false},
        {"free in battle: log out", ClientBattleState::InBattle, 7, 10101, 21041314, false, false, false, true, false},
        {"report arrived", ClientBattleState::WaitFinStage, 5, 10101, 0, false, false, false, false, false},
        {"in battle: force enter", ClientBattleState::InBattle, 4, 10101, 0, false, true, false, false, false},
        {"other state: log out", ClientBattleState::WaitGoNext, 4, 10101, 21041317, false, false, false, true, false},
        {"other level: leave", ClientBattleState::InBattle, 4, 10102, 21041315, false, false, true, false, true},
    };
    for (const Row& row : rows) {
        StartChapter();
        const uint64_t gid = Session().DataMgr().BattleGID;
        Session().SetCurBattleState(row.state);
        // A kept request, as after a stage end.
        Session().KeepWaitReqForTests(std::make_unique<net::CSPkg>());
        tips.clear();
        const size_t queries = server->PacketsOf(netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_REQ).size();
        const size_t forces = server->PacketsOf(netMacros::CS_CMD_FORCE_ENTER_STAGE_REQ).size();
        auto notice = std::make_unique<net::CSPkg>();
        notice->create(netMacros::CS_CMD_NOTIFY_LEVEL_ROOM_STATUS);
        net::CSNotifyLevelRoomStatus& n = *notice->Body->NotifyLevelRoomStatus();
        n.LevelInfo.LevelID = row.svrLevel;
        n.LevelInfo.Difficult = 1;
        n.LevelID = row.svrLevel;
        n.BattleStatus = row.svrStatus;
        server->SendPkg(*notice);
        PumpUntil([] { return false; }, 10);
        EXPECT_EQ(tips, row.tip ? std::vector<std::string>{G::R(row.tip)} : std::vector<std::string>{}) << row.what;
        EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_REQ).size() - queries, row.queries ? 1u : 0u)
            << row.what;
        const std::vector<Received> sent = server->PacketsOf(netMacros::CS_CMD_FORCE_ENTER_STAGE_REQ);
        ASSERT_EQ(sent.size() - forces, row.forcesSame || row.forcesZero ? 1u : 0u) << row.what;
        if (row.forcesSame || row.forcesZero) {
            std::unique_ptr<net::CSPkg> force = Decode(sent.back());
            const net::CSForceEnterStageReq& req = *force->Body->ForceEnterStageReq();
            EXPECT_EQ(req.LevelID, row.forcesSame ? 10101 : 0) << row.what;
            EXPECT_EQ(req.Stage, row.forcesSame ? 1 : 0) << row.what;
            EXPECT_EQ(req.BattleGID, row.forcesSame ? gid : 0u) << row.what;
        }
        EXPECT_EQ(Session().WaitReqPkg() != nullptr, row.keepsCopy) << row.what;
        EXPECT_EQ(!Session().IsRunningBattle(), row.leaves) << row.what;
        EXPECT_EQ(Session().IsResendPaused(), row.queries) << row.what;
        if (Session().IsRunningBattle()) Session().LeaveBattle(true, false, nullptr, 0);
    }
}

// The unfinished-level notice: in a battle the chapter goes on at once; outside one it waits for the
// main screen. A room status outside a battle and a prop request without data send nothing.
TEST_F(BattleRoomStatusTest, AnUnfinishedLevelGoesOnInABattleAndWaitsOutsideOne) {
    int cached = 0;
    GameEvent::AddListener(ICommUI_Event::CacheUnFinishLevelData(),
                           EventListener::Callable(this, [&cached](const std::shared_ptr<net::CSNotifyUnFinishLevelData>&) { ++cached; }));
    auto notice = [this](int32_t cmd) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(cmd);
        server->SendPkg(*pkg);
        PumpUntil([] { return false; }, 10);
    };
    auto statuses = [this] {
        std::vector<int32_t> out;
        for (const Received& r : server->PacketsOf(netMacros::CS_CMD_REPORT_BATTLE_CONTINUE_STATUS))
            out.push_back(Decode(r)->Body->ReportBattleContinueStatus()->IsContinue);
        return out;
    };
    PlayLikeAPlayer();
    notice(netMacros::CS_CMD_NOTIFY_UNFINISH_LEVEL_DATA);
    EXPECT_EQ(statuses(), std::vector<int32_t>{0});
    EXPECT_EQ(cached, 1) << "kept for the main screen";
    EXPECT_TRUE(server->PacketsOf(netMacros::CS_CMD_CONTINUE_CHAPTER_REQ).empty());
    EXPECT_TRUE(tips.empty());

    // Outside a battle a room status is only logged, and a prop request without data is not sent.
    notice(netMacros::CS_CMD_NOTIFY_LEVEL_ROOM_STATUS);
    BattleNetMgr::Instance().BattleGpSkillGetPropReq(nullptr);
    PumpUntil([] { return false; }, 5);
    EXPECT_TRUE(server->PacketsOf(netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_REQ).empty());
    EXPECT_TRUE(server->PacketsOf(netMacros::CS_CMD_FORCE_ENTER_STAGE_REQ).empty());
    EXPECT_TRUE(server->PacketsOf(netMacros::CS_CMD_BATTLE_ITEM_REQ).empty());
    EXPECT_TRUE(tips.empty());

    StartChapter();
    notice(netMacros::CS_CMD_NOTIFY_UNFINISH_LEVEL_DATA);
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21041310)});
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_CONTINUE_CHAPTER_REQ).size(), 1u) << "the chapter goes on without asking";
    EXPECT_EQ(statuses(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(cached, 1);

    // A quit sends the stage end with the quit flag and the win flag as it stands.
    std::unique_ptr<net::CSPkg> quit = BattleNetMgr::Instance().LevelFinStageReq(false);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->Body->LevelFinStageReq()->IsQuit, 1);
    EXPECT_EQ(quit->Body->LevelFinStageReq()->IsFin, BattleCoreSys::Instance().IsWin() ? 1 : 0);
    if (Session().IsRunningBattle()) Session().LeaveBattle(true, false, nullptr, 0);
}

}  // namespace
}  // namespace KyvGame::BattleTest
