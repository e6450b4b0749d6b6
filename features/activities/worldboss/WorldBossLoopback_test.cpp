// The world boss and the idle tour against the stand-in game server over loopback: a world-boss
// battle started from its window, fought on the world-boss level logic and reported with its damage;
// the idle tour's booty drawn after the server clock moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/session/BattleSys.h"
#include "config/ConfigTextTable.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/Asset.h"
#include "engine/testing/UiFixture.h"
#include "features/activities/idletour/MainTourUI.h"
#include "features/activities/idletour/TourDataMgr.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/battle/BattleResultUI.h"
#include "features/battle/BattleUIController.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/StagesTestHooks.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PlayerLevelData.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/TourHandlers.h"
#include "ui/common/CommonDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame::BattleTest {
namespace {

using net::netMacros;

// A morning of the stand-in's day (the boss's window runs to 05:00 UTC+8 the next day).
constexpr uint32_t kMorning = 1767225600 + 3 * 3600;

struct BossTextPeek : Engine::Testing::UiFixture {
    using UiFixture::VisibleTexts;
};

class WorldBossLoopbackTest : public BattleLoopbackFixture {
protected:
    void SetUp() override {
        BattleLoopbackFixture::SetUp();
        server->SetServerTime(kMorning);
        TimeUtil::SetServerTime(kMorning, 0);
        // The fixture's first login ran on the real clock: the tour starts again on the test's.
        ASSERT_TRUE(server->UpdatePlayer(kUin, [](StandIn::PlayerModel& p) { p.Feature("tour")["start"] = kMorning; }));
        ChallengeNetMgr::Instance().Init();
        WorldBossNetMgr::Instance().Init();
        TourNetMgr::Instance().Init();
        PlayerRankNetMgr::Instance().Init();
        // A role with a record of every level, for the tour's highest cleared level.
        StagesTest::InstallLevelRecordHooks();
        PlayerDataHooks::GetAllLevelCfgs = [] { return LevelCfgMgr::Instance().GetAllLevelCfgs(); };
        auto role = std::make_unique<PlayerData>();
        role->roleid = kRoleId;
        DataCenterSys::Instance().SetCurPlayerData(std::move(role));
        // The modules listen now: the role logs in again and the login's pushes reach them.
        auto login = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
        login->Body->RoleLoginReq()->RoleID = kRoleId;
        GameClient::Instance().SendCSMsg(*login);
        const char* src = std::getenv("GC_SOURCE_DIR");
        const std::filesystem::path dir = std::filesystem::path(src ? src : ".") / "data/ui/UI";
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            Engine::Resources::AddFile("UI/" + entry.path().filename().string(), text.str());
        }
        TextConfigMgr::SetTableReader(ConfigTextTableReader());
        UISys::Instance().ResetForTests();
        ASSERT_TRUE(UISys::Instance().OnInit());
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSBootyAwardList>& list, bool, bool, bool) {
                                   if (list) rewards.push_back(list);
                               }));
        // The second login's pushes, on the test's clock (the first login's may come in between).
        ASSERT_TRUE(PumpUntil([] {
            const auto* time = WorldBossDataMgr::Instance().WorldBossActTime();
            return WorldBossDataMgr::Instance().WorldBossData() != nullptr && time != nullptr && time->OpenTime <= static_cast<int32_t>(kMorning) &&
                   static_cast<int32_t>(kMorning) <= time->EndTime && TourDataMgr::Instance().TourStarTimestamp() == kMorning;
        }, 600, 1.0f / 60.0f));
        // The first login's clock push may arrive last.
        TimeUtil::SetServerTime(kMorning, 0);
    }
    void TearDown() override {
        UISys::Instance().ResetForTests();
        WorldBossDataMgr::Instance().OnRoleLogout();
        TourDataMgr::Instance().OnRoleLogout();
        ChallengeDataMgr::Instance().OnRoleLogout();
        PlayerRankDataMgr::Instance().ClearALLRank();
        RedNoteMgr::Instance().OnRoleLogout();
        PlayerDataHooks::Reset();
        BattleLoopbackFixture::TearDown();
    }
    void Frame(float dt = 1.0f / 30.0f) override {
        BattleLoopbackFixture::Frame(dt);
        UISys::Instance().OnUpdate();
    }
    template <class W>
    W* Open() {
        UISys::Mgr()->ShowWindowAsync<W>(nullptr, false, false);
        PumpUntil([] { return UISys::Mgr()->GetWindow<W>() != nullptr && UISys::Mgr()->GetWindow<W>()->IsCreated(); }, 60);
        W* w = UISys::Mgr()->GetWindow<W>();
        return w && w->IsCreated() ? w : nullptr;
    }
    static std::string AllTexts(UIWindowBase* w) {
        std::string all;
        for (const std::string& line : BossTextPeek::VisibleTexts(w->gameObject())) all += line + "\n";
        return all;
    }
    static bool HasText(UIWindowBase* w, const std::string& part) { return AllTexts(w).find(part) != std::string::npos; }
    int32_t LastStartLevel() const {
        const auto starts = server->PacketsOf(netMacros::CS_CMD_START_CHAPTER_REQ);
        if (starts.empty()) return 0;
        auto pkg = std::make_unique<net::CSPkg>();
        ProtoBase::PbReadBuf buf(starts.back().package.data(), static_cast<int32_t>(starts.back().package.size()));
        ProtoBase::PbStack stack;
        if (pkg->unpack(buf, 0, stack) != 0) return -1;
        return pkg->Body->StartChapterReq()->LevelInfo.LevelID;
    }
    const nlohmann::json* ServerBoss() const { return server->PlayerOf(kUin)->FindFeature("worldboss"); }
    std::vector<std::shared_ptr<net::CSBootyAwardList>> rewards;
};

TEST_F(WorldBossLoopbackTest, ABattleFromTheWindowIsFoughtOnTheBossLevelAndReportsItsDamage) {
    WorldBossDataMgr& boss = WorldBossDataMgr::Instance();
    EXPECT_TRUE(boss.IsActivtyOpen());
    EXPECT_EQ(boss.GetBattleLeftCount(), 2);
    WorldBossUI* window = Open<WorldBossUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasText(window, "剩余次数:2")) << AllTexts(window);
    EXPECT_TRUE(HasText(window, "沉睡千年的巨兽苏醒了")) << AllTexts(window);
    EXPECT_EQ(window->Booties().size(), 2u) << "the progress awards of the boss's progress set";
    ASSERT_TRUE(window->m_btnSweep);
    EXPECT_FALSE(window->m_btnSweep->sceneObject()->activeSelf()) << "no sweep before a first damage";
    ASSERT_TRUE(window->m_btnChallenge);
    // The fixture has no battle screen: its boss bar's settlement ends the battle as the bar does.
    int finishes = 0;
    GameEvent::AddListener(IBattleUI_Event::FinishWorldBoss(), EventListener::Callable(this, [&finishes] {
                               ++finishes;
                               BattleSys::Instance().OnBattleEnd();
                           }));
    PlayLikeAPlayer();
    window->m_btnChallenge->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    EXPECT_EQ(LastStartLevel(), 90101);
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }, 8000, 0.25f));
    EXPECT_EQ(finishes, 1) << "the world-boss level logic ended the fight";
    ASSERT_TRUE(PumpUntil([&] { return boss.GetBattleCount() == 1; }, 600));
    // The replay confirmed the damage; the server counted it and the module shows the server's count.
    const net::CSNotifyFinChapter& fin = *results.back();
    ASSERT_EQ(fin.PlayerCount, 1);
    const int64_t damage = fin.PlayerStatDataList[0].StatData.TotalDamage;
    EXPECT_GT(fin.PlayerStatDataList[0].HeroCount, 0);
    EXPECT_GE(damage, 0);
    EXPECT_EQ(ServerBoss()->value("total", int64_t{0}), damage);
    EXPECT_EQ(boss.GetTotalDamage(), damage);
    EXPECT_EQ(boss.GetHighestDamage(), damage);
    EXPECT_EQ(boss.GetBattleLeftCount(), 1);
    // The damage report: the result window's world-boss page with the battle's total damage.
    BattleUIController::ShowBattleResultUI(results.back());
    ASSERT_TRUE(PumpUntil([] { return UISys::Mgr()->GetWindow<BattleResultUI>() && UISys::Mgr()->GetWindow<BattleResultUI>()->IsCreated(); }, 60));
    BattleResultUI* report = UISys::Mgr()->GetWindow<BattleResultUI>();
    const std::string shown = TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(damage), "{0:0.00}");
    EXPECT_TRUE(HasText(report, "总伤害")) << AllTexts(report);
    EXPECT_TRUE(HasText(report, shown)) << shown << "\n" << AllTexts(report);
    UISys::Mgr()->CloseWindow<BattleResultUI>();
    // Back on the boss window: one battle left, the server's damage shown.
    window = Open<WorldBossUI>();
    ASSERT_NE(window, nullptr);
    PumpUntil([] { return false; }, 30);
    EXPECT_TRUE(HasText(window, "剩余次数:1")) << AllTexts(window);
    EXPECT_TRUE(HasText(window, shown)) << AllTexts(window);
    EXPECT_EQ(window->m_btnSweep->sceneObject()->activeSelf(), damage > 0) << "the sweep follows the highest damage";
}

TEST_F(WorldBossLoopbackTest, BattlesAreBoughtThroughTheDialogUntilTheServerRefuses) {
    WorldBossDataMgr& boss = WorldBossDataMgr::Instance();
    // Both free battles used on the server's side.
    ASSERT_TRUE(server->UpdatePlayer(kUin, [](StandIn::PlayerModel& p) {
        p.Feature("worldboss")["battles"] = 2;
        p.diamond = 1000;
    }));
    auto relogin = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
    relogin->Body->RoleLoginReq()->RoleID = kRoleId;
    GameClient::Instance().SendCSMsg(*relogin);
    ASSERT_TRUE(PumpUntil([&] { return boss.GetBattleLeftCount() == 0; }, 600));
    DataCenterSys::Instance().CurPlayerData()->Diamond = 1000;
    WorldBossUI* window = Open<WorldBossUI>();
    ASSERT_NE(window, nullptr);
    std::vector<std::shared_ptr<CommonButtonTipUIParam>> dialogs;
    GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                           EventListener::Callable(this, [&dialogs](const std::shared_ptr<CommonButtonTipUIParam>& p) { dialogs.push_back(p); }));
    // No battle left: the challenge button offers the purchase; its confirmation buys and starts nothing.
    window->m_btnChallenge->onClick.Invoke();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(dialogs[0]->BtnAction[1]);
    dialogs[0]->BtnAction[1]();
    ASSERT_TRUE(PumpUntil([&] { return boss.GetBuyBattleNum() == 1; }, 600));
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_REQ).size(), 1u);
    EXPECT_EQ(boss.GetBattleLeftCount(), 1);
    EXPECT_TRUE(HasText(window, "剩余次数:1")) << AllTexts(window);
    // The boss's own purchase request past the server's limit: its tip, nothing changed.
    WorldBossNetMgr::Instance().BuyBossBattleCountReq();
    ASSERT_TRUE(PumpUntil([&] { return boss.GetBuyBattleNum() == 2; }, 600));
    const size_t before = tips.size();
    WorldBossNetMgr::Instance().BuyBossBattleCountReq();
    ASSERT_TRUE(PumpUntil([&] { return tips.size() > before; }, 600));
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(21041349));
    EXPECT_EQ(boss.GetBuyBattleNum(), 2);
    // All purchases used: the button tells so without a request.
    window->m_btnChallenge->onClick.Invoke();
    PumpUntil([] { return false; }, 10);
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(WorldBossUI::kTextBuyUsedUp));
}

TEST_F(WorldBossLoopbackTest, TourBootyIsDrawnAfterTheServerClockMoved) {
    TourDataMgr& tour = TourDataMgr::Instance();
    // The first level cleared: its row prices the quick tour.
    ChapterGroupInfo* normal = DataCenterSys::Instance().CurPlayerData()->LevelData().GetChapterGroupInfo(1, 1);
    ASSERT_NE(normal, nullptr);
    normal->UnlockLevelID = 10102;
    MainTourUI* window = Open<MainTourUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Rewards().empty()) << "nothing piled up at the start";
    // Two hours pass on the server; its tick pushes the tour state.
    server->SetServerTime(kMorning + 7200);
    TimeUtil::SetServerTime(kMorning + 7200, 0);
    ASSERT_TRUE(server->RunForRole(kRoleId, [](StandIn::Request& req) { StandIn::PushTourData(req); }));
    ASSERT_TRUE(PumpUntil([&] { return tour.HasHangTourAward(); }, 600));
    ASSERT_EQ(window->Rewards().size(), 3u);
    EXPECT_GE(window->Elapsed(), 7200);
    const uint32_t goldBefore = server->PlayerOf(kUin)->gold;
    window->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return !rewards.empty(); }, 600));
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_DRAW_HANG_TOUR_BOOTY_REQ).size(), 1u);
    EXPECT_EQ(rewards.back()->AwardItem[0].AwardItemCnt, 7200) << "two hours of 3600 gold an hour";
    EXPECT_EQ(server->PlayerOf(kUin)->gold, goldBefore + 7200);
    ASSERT_TRUE(PumpUntil([&] { return !tour.HasHangTourAward(); }, 600));
    EXPECT_EQ(tour.TourStarTimestamp(), kMorning + 7200);
    EXPECT_TRUE(window->m_goNoReward->activeSelf());
    // Nothing left: the button's own tip, no request; the server's refusal of a draw shows its tip.
    window->m_btnReceive->onClick.Invoke();
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(MainTourUI::kTextNothingToDraw));
    const size_t before = tips.size();
    TourNetMgr::Instance().DrawHangTourBootyReq();
    ASSERT_TRUE(PumpUntil([&] { return tips.size() > before; }, 600));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(server->PlayerOf(kUin)->gold, goldBefore + 7200);
}

}  // namespace
}  // namespace KyvGame::BattleTest
