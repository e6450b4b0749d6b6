// The world boss and the idle tour against the stand-in game server over loopback: a world-boss
// battle started from its window, fought on the world-boss level logic and reported with its damage;
// the idle tour's booty drawn after the server clock moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/BattleScreensWiring.h"
#include "battle_client/session/BattleSys.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/media/Input.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/idletour/MainTourUI.h"
#include "features/activities/idletour/TourDataMgr.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "features/activities/worldboss/WorldBossHeroSettingUI.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/battle/BattleResultUI.h"
#include "features/battle/BattleUIController.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "core/util/RedNoteMgr.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/TourHandlers.h"
#include "testing/gameserver/WorldBossHandlers.h"
#include "ui/common/CommonDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

using net::netMacros;

// A morning of the stand-in's day (the boss's window runs to 05:00 UTC+8 the next day).
constexpr uint32_t kMorning = 1767225600 + 3 * 3600;

// The returning role with a second hero for the line-up, on the stand-in's clock of the morning.
class WorldBossLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        game->SetServerTime(kMorning);
        ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& p) {
            p.Feature("tour")["start"] = kMorning;
            if (p.heroes.size() < 2) p.AddHero(1002);
        })) << log().Text();
        SetServerNow(kMorning);
        RecordTips();
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                               EventListener::Callable(&events, [this](const std::shared_ptr<net::CSBootyAwardList>& list, bool, bool, bool) {
                                   if (list) rewards.push_back(list);
                               }));
        GameEvent::AddListener(IBattleUI_Event::ShowBattleResultUI(),
                               EventListener::Callable(&events, [this](const std::shared_ptr<net::CSNotifyFinChapter>& r) { results.push_back(r); }));
        // The login's pushes, on the test's clock.
        ASSERT_TRUE(Until([] {
            const auto* time = WorldBossDataMgr::Instance().WorldBossActTime();
            return WorldBossDataMgr::Instance().WorldBossData() != nullptr && time != nullptr && time->OpenTime <= static_cast<int32_t>(kMorning) &&
                   static_cast<int32_t>(kMorning) <= time->EndTime && TourDataMgr::Instance().TourStarTimestamp() == kMorning;
        })) << log().Text();
    }
    uint32_t Uin() const { return ReturningAccount().uin; }
    uint64_t RoleId() const { return Model()->roleId; }
    const nlohmann::json* ServerBoss() const { return Model()->FindFeature("worldboss"); }
    int32_t LastStartLevel() const {
        auto start = LastRequest(netMacros::CS_CMD_START_CHAPTER_REQ);
        return start ? start->Body->StartChapterReq()->LevelInfo.LevelID : 0;
    }
    // The player's own picks through the battle screens, until the server's word on the chapter.
    bool PlayToResult() {
        return Until([this] {
            if (!results.empty()) return true;
            BattleScreensWiring::PlayStep();
            return false;
        }, 12000);
    }
    const std::vector<std::string>& tips = shownTips;
    EventOwner events;
    std::vector<std::shared_ptr<net::CSBootyAwardList>> rewards;
    std::vector<std::shared_ptr<net::CSNotifyFinChapter>> results;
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
    // The boss bar's settlement ends the battle.
    int finishes = 0;
    GameEvent::AddListener(IBattleUI_Event::FinishWorldBoss(), EventListener::Callable(&events, [&finishes] { ++finishes; }));
    window->m_btnChallenge->onClick.Invoke();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    EXPECT_EQ(LastStartLevel(), 90101);
    ASSERT_TRUE(PlayToResult()) << log().Text();
    EXPECT_EQ(finishes, 1) << "the world-boss level logic ended the fight";
    ASSERT_TRUE(Until([&] { return boss.GetBattleCount() == 1; }, 600));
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
    ASSERT_TRUE(Until([] { return UISys::Mgr()->GetWindow<BattleResultUI>() && UISys::Mgr()->GetWindow<BattleResultUI>()->IsCreated(); }, 60));
    BattleResultUI* report = UISys::Mgr()->GetWindow<BattleResultUI>();
    const std::string shown = TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(damage), "{0:0.00}");
    EXPECT_TRUE(HasText(report, "总伤害")) << AllTexts(report);
    EXPECT_TRUE(HasText(report, shown)) << shown << "\n" << AllTexts(report);
    UISys::Mgr()->CloseWindow<BattleResultUI>();
    // Back on the boss window: one battle left, the server's damage shown.
    window = Open<WorldBossUI>();
    ASSERT_NE(window, nullptr);
    Until([] { return false; }, 30);
    EXPECT_TRUE(HasText(window, "剩余次数:1")) << AllTexts(window);
    EXPECT_TRUE(HasText(window, shown)) << AllTexts(window);
    EXPECT_EQ(window->m_btnSweep->sceneObject()->activeSelf(), damage > 0) << "the sweep follows the highest damage";
}

TEST_F(WorldBossLoopbackTest, BattlesAreBoughtThroughTheDialogUntilTheServerRefuses) {
    WorldBossDataMgr& boss = WorldBossDataMgr::Instance();
    // Both free battles used on the server's side.
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) {
        p.Feature("worldboss")["battles"] = 2;
        p.diamond = 1000;
    }));
    ASSERT_TRUE(game->RunForRole(RoleId(), [](StandIn::Request& req) { StandIn::PushWorldBossData(req); }));
    ASSERT_TRUE(Until([&] { return boss.GetBattleLeftCount() == 0; }, 600));
    DataCenterSys::Instance().CurPlayerData()->Diamond = 1000;
    WorldBossUI* window = Open<WorldBossUI>();
    ASSERT_NE(window, nullptr);
    std::vector<std::shared_ptr<CommonButtonTipUIParam>> dialogs;
    GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                           EventListener::Callable(&events, [&dialogs](const std::shared_ptr<CommonButtonTipUIParam>& p) { dialogs.push_back(p); }));
    // No battle left: the challenge button offers the purchase; its confirmation buys and starts nothing.
    window->m_btnChallenge->onClick.Invoke();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(dialogs[0]->BtnAction[1]);
    dialogs[0]->BtnAction[1]();
    ASSERT_TRUE(Until([&] { return boss.GetBuyBattleNum() == 1; }, 600));
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_REQ).size(), 1u);
    EXPECT_EQ(boss.GetBattleLeftCount(), 1);
    EXPECT_TRUE(HasText(window, "剩余次数:1")) << AllTexts(window);
    // The boss's own purchase request past the server's limit: its tip, nothing changed.
    WorldBossNetMgr::Instance().BuyBossBattleCountReq();
    ASSERT_TRUE(Until([&] { return boss.GetBuyBattleNum() == 2; }, 600));
    const size_t before = tips.size();
    WorldBossNetMgr::Instance().BuyBossBattleCountReq();
    ASSERT_TRUE(Until([&] { return tips.size() > before; }, 600));
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(21041349));
    EXPECT_EQ(boss.GetBuyBattleNum(), 2);
    // All purchases used: the button tells so without a request.
    window->m_btnChallenge->onClick.Invoke();
    Until([] { return false; }, 10);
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
    // The draw button's badge follows the tour's node as a plain note.
    ASSERT_NE(window->ReceiveRedNote(), nullptr);
    EXPECT_EQ(window->ReceiveRedNote()->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedYouLi).get());
    EXPECT_EQ(window->ReceiveRedNote()->Type, RedNoteType::Note);
    // Two hours pass on the server; its tick pushes the tour state.
    game->SetServerTime(kMorning + 7200);
    TimeUtil::SetServerTime(kMorning + 7200, 0);
    ASSERT_TRUE(game->RunForRole(RoleId(), [](StandIn::Request& req) { StandIn::PushTourData(req); }));
    ASSERT_TRUE(Until([&] { return tour.HasHangTourAward(); }, 600));
    ASSERT_EQ(window->Rewards().size(), 3u);
    EXPECT_GE(window->Elapsed(), 7200);
    const uint32_t goldBefore = Model()->gold;
    window->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return !rewards.empty(); }, 600));
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_DRAW_HANG_TOUR_BOOTY_REQ).size(), 1u);
    EXPECT_EQ(rewards.back()->AwardItem[0].AwardItemCnt, 7200) << "two hours of 3600 gold an hour";
    EXPECT_EQ(Model()->gold, goldBefore + 7200);
    ASSERT_TRUE(Until([&] { return !tour.HasHangTourAward(); }, 600));
    EXPECT_EQ(tour.TourStarTimestamp(), kMorning + 7200);
    EXPECT_TRUE(window->m_goNoReward->activeSelf());
    // Nothing left: the button's own tip, no request; the server's refusal of a draw shows its tip.
    window->m_btnReceive->onClick.Invoke();
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(MainTourUI::kTextNothingToDraw));
    const size_t before = tips.size();
    TourNetMgr::Instance().DrawHangTourBootyReq();
    ASSERT_TRUE(Until([&] { return tips.size() > before; }, 600));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Model()->gold, goldBefore + 7200);
}

TEST_F(WorldBossLoopbackTest, TheRankingHeadsShowTheServersRolesOnTheHeadWidget) {
    struct Shown {
        Engine::Transform* parent;
        uint32_t head;
    };
    std::vector<Shown> heads;
    std::vector<Engine::Transform*> empty;
    ProfileHooks::showRoleHead = [&heads](UIWindowBase&, Engine::Transform* parent, const net::CSRoleBaseShowData& role) -> UIWindowWidget* {
        heads.push_back({parent, role.Head});
        return nullptr;
    };
    ProfileHooks::showNullHead = [&empty](UIWindowBase&, Engine::Transform* parent) -> UIWindowWidget* {
        empty.push_back(parent);
        return nullptr;
    };
    WorldBossUI* window = Open<WorldBossUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Heads().size(), 3u);
    EXPECT_EQ(empty.size(), 3u) << "the three heads start empty";
    // The window asked for the ranking; the stand-in ranks its one role, who fills the first head only.
    ASSERT_TRUE(Until([&] { return !heads.empty(); }, 600));
    EXPECT_GE(game->PacketsOf(netMacros::CS_CMD_GET_PLAYER_RANK_REQ).size(), 1u);
    EXPECT_EQ(heads.back().parent, window->Heads()[0]->m_tfHead.get());
    EXPECT_EQ(heads.back().head, 1u);
    for (const Shown& h : heads) EXPECT_NE(h.parent, window->Heads()[1]->m_tfHead.get()) << "a list of one leaves the second head as it was";
    EXPECT_TRUE(window->Heads()[0]->m_imgRank->sceneObject()->activeSelf());
    EXPECT_FALSE(window->Heads()[1]->m_imgRank->sceneObject()->activeSelf());
    // The player's own head: its tip, no detail.
    window->Heads()[0]->OnClickHead();
    EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(WorldBossUI::kTextOwnHead));
}

TEST_F(WorldBossLoopbackTest, TheBadgesFollowTheirNodesAndTheAwardPreviewSitsAboveTheTappedAward) {
    WorldBossUI* window = Open<WorldBossUI>();
    ASSERT_NE(window, nullptr);
    // The challenge badge follows node 4, the pass badge the boss pass's child of node 48.
    ASSERT_NE(window->RedChallenge(), nullptr);
    EXPECT_EQ(window->RedChallenge()->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedGameWorldBoss).get());
    EXPECT_EQ(window->RedChallenge()->Type, RedNoteType::All);
    ASSERT_NE(window->RedZhanLing(), nullptr);
    auto pass = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing)->GetDynamicChild(WorldBossUI::kActZhanLing, "RedNoteDynamicItem");
    EXPECT_EQ(window->RedZhanLing()->BoundItem(), pass.get());
    EXPECT_EQ(window->RedZhanLing()->Type, RedNoteType::All);
    EXPECT_EQ(window->RedChallenge()->transform()->parent(), window->m_tfRedNote->transform());
    // A tap on an award opens its preview just above it, the icons at three quarters.
    ASSERT_FALSE(window->Booties().empty());
    WorldBossBootyItem* booty = window->Booties().back();
    ASSERT_TRUE(booty->m_btnBooty);
    EXPECT_FALSE(window->m_goBootyPreview->activeSelf());
    booty->m_btnBooty->onClick.Invoke();
    EXPECT_TRUE(window->m_goBootyPreview->activeSelf());
    EXPECT_TRUE(window->m_btnCloseBootyPreview->sceneObject()->activeSelf());
    const Engine::Vector3 at = booty->transform()->position();
    const Engine::Vector3 preview = window->m_goBootyPreview->transform()->position();
    EXPECT_NEAR(preview.x, at.x, 1e-4f);
    EXPECT_NEAR(preview.y, at.y + 2.5f, 1e-4f);
    EXPECT_NEAR(preview.z, at.z, 1e-4f);
    ASSERT_FALSE(window->BootyPreview().empty()) << "the award's booty rows";
    for (RewardItem* icon : window->BootyPreview()) EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.75f);
    window->m_btnCloseBootyPreview->onClick.Invoke();
    EXPECT_FALSE(window->m_goBootyPreview->activeSelf());
}

// Nothing in the client opens the line-up; the test opens it over the boss window.
TEST_F(WorldBossLoopbackTest, TheLineUpShowsThePlanAndADropBuildsTheNewPlan) {
    ASSERT_TRUE(Until([] {
        const HeroDataMgr* r = HeroRoleData::MainRoster();
        return r != nullptr && r->GetHeroAllCnt() >= 2 && !r->GetFightPlanID().empty();
    }, 600));
    HeroDataMgr& roster = *HeroRoleData::MainRoster();
    WorldBossUI* boss = Open<WorldBossUI>();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->UpdatePlanListByPlan());
    WorldBossHeroSettingUI* ui = Open<WorldBossHeroSettingUI>();
    ASSERT_NE(ui, nullptr);
    // Browsing: the plan in the five slots, the heroes off the plan on the scrolling page.
    const std::vector<WorldBossHeroSettingPageHeroPlanItem*> slots = ui->GetCurPlanItemList();
    ASSERT_EQ(slots.size(), 5u);
    const std::vector<HeroDataEntryPtr>& plan = roster.GetCurFightPlanList();
    for (size_t i = 0; i < plan.size() && i < slots.size(); ++i) {
        ASSERT_NE(slots[i]->Card(), nullptr);
        if (plan[i]) {
            EXPECT_EQ(slots[i]->Card()->Hero(), plan[i]) << "slot " << i;
        }
    }
    ASSERT_EQ(ui->AvailablePage()->Cards().size(), roster.GetNoFightHeroList().size());
    EXPECT_FALSE(ui->IsSettingHeroPlan());
    EXPECT_TRUE(ui->m_scrollOtherInfo->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->DragPage()->gameObject()->activeSelf());
    // Placing a hero: the drag card shows it over the hidden list.
    const HeroDataEntryPtr hero = roster.GetAllHeroList(false).back();
    ASSERT_NE(hero, nullptr);
    GameEvent::Get<IHeroUI>()->ShowWorldBossHeroFight(hero.get());
    EXPECT_TRUE(ui->IsSettingHeroPlan());
    EXPECT_FALSE(ui->m_scrollOtherInfo->sceneObject()->activeSelf());
    EXPECT_TRUE(ui->DragPage()->gameObject()->activeSelf());
    ASSERT_NE(ui->DragPage()->DragItem(), nullptr);
    EXPECT_EQ(ui->DragPage()->DragItem()->Hero(), hero);
    // A drop far outside every slot changes nothing and brings the drag card home.
    Engine::InputSimulator::MouseMove({-5000, -5000});
    Until([] { return false; }, 3);
    Engine::PointerEventData pointer;
    pointer.position = {-5000, -5000};
    ui->DragPage()->OnDragItemBeginDrag(ui->DragPage()->DragItem(), pointer);
    EXPECT_TRUE(ui->DragPage()->Dragging());
    ui->DragPage()->OnDragItemDragEnd(ui->DragPage()->DragItem(), pointer);
    EXPECT_FALSE(ui->DragPage()->Dragging());
    EXPECT_TRUE(ui->DragPage()->ChangedPlan().empty());
    auto* dragRect = dynamic_cast<Engine::RectTransform*>(ui->DragPage()->DragItem()->transform());
    ASSERT_NE(dragRect, nullptr);
    EXPECT_EQ(dragRect->anchoredPosition().x, 0.0f);
    EXPECT_EQ(dragRect->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(ui->IsSettingHeroPlan());
    // Slots past the plan do nothing.
    const std::vector<uint32_t> before = roster.GetFightPlanID();
    GameEvent::Get<IWorldBossUI>()->ChangePlanHeroReq(static_cast<int32_t>(before.size()));
    EXPECT_TRUE(ui->DragPage()->ChangedPlan().empty());
    EXPECT_TRUE(ui->IsSettingHeroPlan());
    // Let go over the first slot: it takes the hero and placing ends.
    const Engine::Vector3 over = UISys::Mgr()->UIPointToScreenPoint(slots[0]->transform()->position());
    Engine::InputSimulator::MouseMove({over.x, over.y});
    Until([] { return false; }, 3);
    pointer.position = {over.x, over.y};
    ui->DragPage()->OnDragItemBeginDrag(ui->DragPage()->DragItem(), pointer);
    ui->DragPage()->OnDragItemDragEnd(ui->DragPage()->DragItem(), pointer);
    std::vector<uint32_t> expected = before;
    expected[0] = hero->HeroNO;
    EXPECT_EQ(ui->DragPage()->ChangedPlan(), expected);
    EXPECT_FALSE(ui->IsSettingHeroPlan());
    EXPECT_TRUE(ui->m_scrollOtherInfo->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->DragPage()->gameObject()->activeSelf());
    // The plan is the server's: nothing changed in the roster.
    EXPECT_EQ(roster.GetFightPlanID(), before);
    // A tap on a card shows the click card; a tap on the background takes it away.
    GameEvent::Get<IWorldBossUI>()->OnClickNoFightItem(slots[0]->Card());
    auto* group = ui->DragPage()->ClickItem()->gameObject()->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(ui->DragPage()->ClickItem()->Hero(), slots[0]->Card()->Hero());
    ui->m_btnBG->onClick.Invoke();
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(WorldBossLoopbackTest, TheTourModelWalksOverAMovingBackgroundUntilTheCap) {
    ChapterGroupInfo* normal = DataCenterSys::Instance().CurPlayerData()->LevelData().GetChapterGroupInfo(1, 1);
    ASSERT_NE(normal, nullptr);
    normal->UnlockLevelID = 10102;
    MainTourUI* window = Open<MainTourUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Model(), nullptr) << "the model widget under its node";
    ASSERT_GT(window->TimeMax(), 7200);
    // The login's tour state: the walk's timer starts with its sound, every later refresh has the other.
    EXPECT_TRUE(window->HasTimer());
    EXPECT_EQ(window->SoundId(), MainTourUI::kSoundWalkStart);
    EXPECT_EQ(window->ModelAnim(), "walk");
    // Pushes of the server's tick.
    auto push = [&](uint32_t at) {
        game->SetServerTime(at);
        TimeUtil::SetServerTime(at, 0);
        ASSERT_TRUE(game->RunForRole(RoleId(), [](StandIn::Request& req) { StandIn::PushTourData(req); }));
        ASSERT_TRUE(Until([&] { return window->Elapsed() >= static_cast<int32_t>(std::min<int64_t>(at - kMorning, window->TimeMax())); }, 600));
    };
    ASSERT_NO_FATAL_FAILURE(push(kMorning + 3600));
    EXPECT_EQ(window->SoundId(), MainTourUI::kSoundRefresh);
    EXPECT_EQ(window->ModelAnim(), "walk");
    // The background passes: the first image slides out left, the second comes in from the right.
    auto* bg1 = dynamic_cast<Engine::RectTransform*>(window->m_imgBg1->transform());
    auto* bg2 = dynamic_cast<Engine::RectTransform*>(window->m_imgBg2->transform());
    ASSERT_NE(bg1, nullptr);
    ASSERT_NE(bg2, nullptr);
    Until([] { return false; }, 30);
    EXPECT_TRUE(window->BackgroundMoving());
    const float w2 = bg2->rect().width;
    EXPECT_LT(bg1->anchoredPosition().x, 0.0f);
    EXPECT_LT(bg2->anchoredPosition().x, w2);
    EXPECT_NEAR(bg2->anchoredPosition().x - bg1->anchoredPosition().x * (w2 / bg1->rect().width), w2, 0.01f);
    ASSERT_NO_FATAL_FAILURE(push(kMorning + 7200));
    EXPECT_EQ(window->SoundId(), MainTourUI::kSoundRefresh);
    EXPECT_EQ(window->ModelAnim(), "walk");
    // Past the cap: the time stops at the cap, the model stands and the background stays.
    ASSERT_NO_FATAL_FAILURE(push(kMorning + static_cast<uint32_t>(window->TimeMax()) + 600));
    EXPECT_EQ(window->Elapsed(), window->TimeMax());
    EXPECT_EQ(window->SoundId(), MainTourUI::kSoundRefresh);
    EXPECT_EQ(window->ModelAnim(), "idle");
    Until([] { return false; }, 3);
    EXPECT_FALSE(window->BackgroundMoving());
    const float still = bg1->anchoredPosition().x;
    Until([] { return false; }, 10);
    EXPECT_EQ(bg1->anchoredPosition().x, still);
}

}  // namespace
}  // namespace KyvGame
