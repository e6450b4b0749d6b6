// The stage windows over loopback: the stand-in's pushes fill the modules at role login, the tower
// and daily challenge windows show them, their fight buttons start a battle through the chapter start,
// the player plays it to its end, and the stand-in's counts and rewards come back into the modules and
// the windows' texts; a refused request shows its tip and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/BattleScreensWiring.h"
#include "battle_client/session/BattleSys.h"
#include "config/schema/DailyEliteChallenge.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/RectTransform.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ChapterStartUI.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/ClimbTowerFriendLstUI.h"
#include "features/stages/ClimbTowerUI.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "features/stages/DailyChallengeUI.h"
#include "features/stages/EliteChallengeDataMgr.h"
#include "features/stages/EliteChallengeUI.h"
#include "features/stages/ResLevelDataMgr.h"
#include "features/stages/ResLevelUI.h"
#include "features/stages/StagesHooks.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

using net::netMacros;

// The returning role with the two sample heroes and stamina for the fights, once the stage modules
// hold the stand-in's pushes.
class StagesLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& p) {
            if (p.heroes.size() < 2) p.AddHero(1002);
            p.stamina = 50;
        })) << log().Text();
        RecordTips();
        GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                               EventListener::Callable(&events, [this](const std::shared_ptr<CommonButtonTipUIParam>& p) { dialogs.push_back(p); }));
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                               EventListener::Callable(&events, [this](const std::shared_ptr<net::CSBootyAwardList>& list, bool, bool, bool) {
                                   rewards.push_back(list ? list->AwardItemCnt : -1);
                               }));
        GameEvent::AddListener(IBattleUI_Event::ShowBattleResultUI(),
                               EventListener::Callable(&events, [this](const std::shared_ptr<net::CSNotifyFinChapter>& r) { results.push_back(r); }));
        ASSERT_TRUE(Until([] {
            return ClimbTowerDataMgr::Instance().UnlockMaxLevelID != 0 && DailyChallengeDataMgr::Instance().LevelID != 0 &&
                   EliteChallengeDataMgr::Instance().EliteChallengeData != nullptr && !ResLevelDataMgr::Instance().List().empty();
        })) << log().Text();
    }
    // The player's own picks through the battle screens, until the server's word on the chapter.
    bool PlayToResult() {
        const size_t seen = results.size();
        return Until([this, seen] {
            if (results.size() > seen) return true;
            BattleScreensWiring::PlayStep();
            return false;
        }, 12000);
    }
    uint32_t Uin() const { return ReturningAccount().uin; }
    int32_t LastStartLevel() const {
        auto start = LastRequest(netMacros::CS_CMD_START_CHAPTER_REQ);
        return start ? start->Body->StartChapterReq()->LevelInfo.LevelID : 0;
    }
    // The server's record of a level changes and its push reaches the role's records.
    void ServerRecord(int32_t levelId, const std::function<void(StandIn::StageRecord&)>& change,
                      const std::function<bool(const ChapterInfo&)>& arrived) {
        ASSERT_TRUE(game->UpdatePlayer(Uin(), [&](StandIn::PlayerModel& p) { change(p.stages[levelId]); }, StandIn::ModelPart::kStages));
        ASSERT_TRUE(Until([&] {
            PlayerData* me = DataCenterSys::Instance().CurPlayerData();
            const ChapterInfo* info = me ? me->LevelData().GetChapterInfo(1, levelId) : nullptr;
            return info != nullptr && arrived(*info);
        })) << log().Text();
    }
    // The window made afresh, as a later opening finds it.
    template <class W>
    W* Reopen() {
        Mgr().CloseWindow<W>();
        Until([] { return Window<W>() == nullptr; }, 60);
        return Open<W>();
    }
    std::vector<std::string>& tips = shownTips;
    EventOwner events;
    std::vector<std::shared_ptr<CommonButtonTipUIParam>> dialogs;
    std::vector<int32_t> rewards;
    std::vector<std::shared_ptr<net::CSNotifyFinChapter>> results;
};

TEST_F(StagesLoopbackTest, ATowerFloorStartedFromTheTowerWindowIsFoughtAndCounted) {
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    EXPECT_EQ(tower.UnlockMaxLevelID, 40101);
    EXPECT_EQ(tower.DailyFreeChallengeNum, 3);
    ASSERT_NE(ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(103), nullptr);
    ClimbTowerUI* window = Open<ClimbTowerUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasText(window, "镇妖塔")) << AllTexts(window);
    EXPECT_TRUE(HasText(window, "剩余次数:3")) << AllTexts(window);
    ASSERT_FALSE(window->Floors().empty());
    ASSERT_TRUE(window->m_itemTower) << "no row template";
    ASSERT_NE(window->Floors()[0], nullptr) << window->Floors().size() << " rows " << window->MaxTowerNum();
    EXPECT_EQ(window->Floors()[0]->LevelNumber(), 1);
    EXPECT_TRUE(window->Floors()[0]->IsCurrent());
    // The newest open floors are harder: the dialog names the stronger enemy, its second button fights.
    ASSERT_TRUE(window->m_btnChallengeNor);
    window->m_btnChallengeNor->onClick.Invoke();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(dialogs[0]->BtnAction[1]);
    dialogs[0]->BtnAction[1]();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    EXPECT_EQ(LastStartLevel(), 40101);
    ASSERT_TRUE(PlayToResult());
    ASSERT_TRUE(Until([&] { return tower.BattleCount == 1; }, 600));
    // The battle's player plays the sample floor to its end and wins it: the attempt is used, the
    // floor is passed.
    EXPECT_EQ(tower.PassMaxLevelID, 40101);
    EXPECT_EQ(Model()->FindFeature("stages")->value("towerBattles", 0), 1);
    // The battle took the screen; back from it the tower window opens again and shows the count.
    window = Open<ClimbTowerUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasText(window, "剩余次数:2")) << AllTexts(window);
}

using Engine::Testing::Overlap;
using Engine::Testing::WorldRectOf;

// The column rises floor by floor from the bottom, each configured floor with its number beside its
// boss or finished mark, and the first-pass rewards stand side by side.
TEST_F(StagesLoopbackTest, TheTowerColumnShowsFloorNumbersAndTheRewardsStandApart) {
    ClimbTowerUI* window = Open<ClimbTowerUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_GE(window->Floors().size(), 2u);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(window->m_tfTower.get()));
    float below = -1e9f;
    for (ClimbTowerItem* floor : window->Floors()) {
        ASSERT_NE(floor, nullptr);
        const Engine::Rect row = WorldRectOf(floor->transform());
        EXPECT_GT(row.yMin(), below) << "floor " << floor->LevelNumber() << " stands above the one before";
        below = row.yMax() - 0.01f;
        if (!floor->m_goTitle->activeInHierarchy()) continue;
        Engine::Text* title = floor->IsCurrent() ? floor->m_textCurTitle.get() : floor->m_textTitle.get();
        EXPECT_EQ(title->text(), "第" + std::to_string(floor->LevelNumber()) + "层");
        for (Engine::SceneObject* mark : {floor->m_goMonster.get(), floor->m_goFinish.get()}) {
            if (mark->activeInHierarchy()) {
                EXPECT_FALSE(Overlap(WorldRectOf(title->transform()), WorldRectOf(mark->transform())));
            }
        }
    }
    ASSERT_GE(window->Rewards().size(), 2u);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(window->m_tfRewardCenter.get()));
    for (size_t i = 1; i < window->Rewards().size(); ++i) {
        EXPECT_FALSE(Overlap(WorldRectOf(window->Rewards()[i - 1]->m_imgQuality->transform()), WorldRectOf(window->Rewards()[i]->m_imgQuality->transform())));
        EXPECT_FALSE(Overlap(WorldRectOf(window->Rewards()[i - 1]->m_textName->transform()), WorldRectOf(window->Rewards()[i]->m_textName->transform())));
    }
}

TEST_F(StagesLoopbackTest, FriendsStandOnTheirBestTowerFloorAndATapListsThem) {
    // Five friends whose best floor is the second, one on the third; a reward icon stands in for a head.
    StagesHooks::ClimbTowerFriends = [] {
        auto one = [](uint64_t id, const char* name, int32_t best) {
            ClimbTowerFriend f;
            f.roleId = id;
            f.roleName = name;
            f.bestLevelId = best;
            f.head = static_cast<uint32_t>(id);
            return f;
        };
        return std::vector<ClimbTowerFriend>{one(1, "Ann", 40201), one(2, "Bo", 40301), one(3, "Cy", 40201), one(4, "Di", 40201),
                                             one(5, "Ed", 40201), one(6, "Fay", 40201)};
    };
    struct Made {
        Engine::Transform* parent;
        uint32_t look;
        std::function<void()> tap;
    };
    std::vector<Made> made;
    StagesHooks::AddFriendHead = [&made](UIWindowBase& owner, Engine::Transform* parent, const ClimbTowerFriend& f,
                                         std::function<void()> onClick) -> UIWindowWidget* {
        made.push_back({parent, f.head, std::move(onClick)});
        return owner.CreateWidgetByType<RewardItem>(parent);
    };
    auto looksUnder = [&made](Engine::Transform* parent) {
        std::vector<uint32_t> out;
        for (const Made& m : made)
            if (m.parent == parent) out.push_back(m.look);
        return out;
    };
    ClimbTowerUI* window = Open<ClimbTowerUI>();
    ASSERT_NE(window, nullptr);
    ClimbTowerItem* second = nullptr;
    ClimbTowerItem* current = nullptr;
    for (ClimbTowerItem* floor : window->Floors()) {
        if (floor && floor->LevelNumber() == 2) second = floor;
        if (floor && floor->LevelNumber() == 1) current = floor;
    }
    ASSERT_NE(second, nullptr);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(WidgetUtil::Shown(second->m_goReachFriend.get()));
    EXPECT_FALSE(WidgetUtil::Shown(second->m_goMonster.get()));
    ASSERT_NE(second->m_tfFriendHead, nullptr);
    // Four heads at most, one per friend in list order, each right under the heads' node at 0.67.
    EXPECT_EQ(looksUnder(second->m_tfFriendHead.get()), (std::vector<uint32_t>{1, 3, 4, 5}));
    ASSERT_EQ(second->Heads().size(), 4u);
    EXPECT_EQ(second->m_tfFriendHead->childCount(), 4);
    for (UIWindowWidget* head : second->Heads()) {
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->transform()->parent(), second->m_tfFriendHead.get());
        EXPECT_FLOAT_EQ(head->transform()->localScale().x, ClimbTowerItem::kFriendHeadScale);
    }
    // A redraw makes the heads anew rather than adding to them.
    if (auto* ev = GameEvent::Get<IClimbTowerUI>()) ev->RefreshClimbTowerUI();
    EXPECT_EQ(second->Heads().size(), 4u);
    EXPECT_TRUE(Until([second] { return second->m_tfFriendHead->childCount() == 4; }, 10)) << second->m_tfFriendHead->childCount();
    // The current floor is fought, not stood on.
    EXPECT_FALSE(WidgetUtil::Shown(current->m_goReachFriend.get()));

    std::function<void()> tap;
    for (const Made& m : made)
        if (m.parent == second->m_tfFriendHead.get()) tap = m.tap;
    ASSERT_TRUE(tap);
    tap();
    ASSERT_TRUE(Until([] {
        auto* w = UISys::Mgr()->GetWindow<ClimbTowerFriendLstUI>();
        return w != nullptr && w->IsCreated() && !w->Friends().empty();
    }, 200));
    ClimbTowerFriendLstUI* list = UISys::Mgr()->GetWindow<ClimbTowerFriendLstUI>();
    ASSERT_EQ(list->Friends().size(), 5u);
    EXPECT_EQ(list->Friends()[0].roleName, "Ann");
    EXPECT_EQ(list->Friends()[1].roleName, "Cy");
    StagesHooks::ClimbTowerFriends = nullptr;
    StagesHooks::AddFriendHead = nullptr;
}

TEST_F(StagesLoopbackTest, TheDailyChallengeIsFoughtItsBoxTakenAndARefusalChangesNothing) {
    DailyChallengeUI* window = Open<DailyChallengeUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasText(window, "普通")) << AllTexts(window);
    EXPECT_EQ(window->Boxes().size(), 4u);
    EXPECT_EQ(window->Buffs().size(), 2u);
    ASSERT_TRUE(window->m_btnChallenge);
    window->m_btnChallenge->onClick.Invoke();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    EXPECT_EQ(LastStartLevel(), 60101);
    ASSERT_TRUE(PlayToResult());
    const DailyChallengeDataMgr& daily = DailyChallengeDataMgr::Instance();
    ASSERT_TRUE(Until([&] { return daily.BattleCount == 1; }, 600));
    EXPECT_EQ(daily.BattlePoint, 100);
    window = Open<DailyChallengeUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_textScore->text(), "100");
    EXPECT_TRUE(HasText(window, "最高积分:100")) << AllTexts(window);
    // The first box (100) is reached: its click collects it.
    DailyChallengeBoxItem* box = window->Boxes()[0];
    EXPECT_TRUE(box->EffectsShown());
    box->m_btnBox->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return daily.HaveGetBooty(100); }, 600));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(box->IsGray());
    // Nothing more to take: the server refuses, the tip shows, nothing changes.
    tips.clear();
    DailyChallengeNetMgr::Instance().GetDailyChallengeAwardReq();
    ASSERT_TRUE(Until([&] { return !tips.empty(); }, 600));
    EXPECT_EQ(tips.back(), "暂无可领取的奖励");
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(daily.GetAwardList(), std::vector<int32_t>{100});
}

// The daily challenge's level sweeps only once the day's battle scored; a sweep scores the best battle
// again, pays the level's sweep rewards and uses one of the day's sweeps.
TEST_F(StagesLoopbackTest, TheDailyChallengeSweepsOnceItScored) {
    const DailyChallengeDataMgr& daily = DailyChallengeDataMgr::Instance();
    // The sweep is the privilege's: the server grants it to a role that holds it.
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) {
        p.Feature("profile")["privileges"] = nlohmann::json::array({{{"type", 24u}, {"val", 1}}});
    }));
    ASSERT_TRUE(Until([&] { return daily.ChallengeID == 60101; }, 600));
    EXPECT_EQ(daily.SaoDangCount, 2);
    tips.clear();
    ResLevelNetMgr::Instance().ChapterSaoDangReq(60101);
    ASSERT_TRUE(Until([&] { return !tips.empty(); }, 600));
    EXPECT_EQ(tips.back(), "暂无可领取的奖励");
    EXPECT_EQ(daily.SaoDangCount, 2);
    DailyChallengeUI* window = Open<DailyChallengeUI>();
    ASSERT_NE(window, nullptr);
    window->m_btnChallenge->onClick.Invoke();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    ASSERT_TRUE(PlayToResult());
    ASSERT_TRUE(Until([&] { return daily.BattlePoint == 100; }, 600));
    const size_t shown = rewards.size();
    ResLevelNetMgr::Instance().ChapterSaoDangReq(60101);
    ASSERT_TRUE(Until([&] { return daily.SaoDangCount == 1; }, 600));
    EXPECT_EQ(daily.BattlePoint, 200);
    EXPECT_EQ(rewards.size(), shown + 1);
}

// The elite overview lists 501 and 502 (503 waits for chapter 901); 501 is fought through its chapter
// window and start window, the attempt is counted, one is bought, and a reached star reward is taken.
TEST_F(StagesLoopbackTest, AnEliteChapterIsFoughtItsAttemptsBoughtAndAStarRewardTaken) {
    EliteChallengeDataMgr& elite = EliteChallengeDataMgr::Instance();
    ASSERT_NE(elite.EliteChallengeData, nullptr);
    EXPECT_EQ(elite.GetCurCanChallengeNum(), 3);
    EliteChallengeUI* overview = Open<EliteChallengeUI>();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(HasText(overview, "剩余次数:3")) << AllTexts(overview);
    ASSERT_EQ(overview->Rows().size(), 1u);
    EliteChallengeChapterRowItem* row = overview->Rows()[0];
    EXPECT_TRUE(HasText(overview, "1.精英一")) << AllTexts(overview);
    EXPECT_TRUE(HasText(overview, "2.精英二")) << AllTexts(overview);
    ASSERT_TRUE(row->m_leftItem->CanChallenge());
    EXPECT_FALSE(row->m_rightItem->CanChallenge()) << "502 needs chapter 101 passed";
    tips.clear();
    row->m_rightItem->m_btnClick->onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{"需通关第1章解锁"});
    row->m_leftItem->m_btnClick->onClick.Invoke();
    ASSERT_TRUE(Until([] { return UISys::Mgr()->GetWindow<EliteChallengeChapterUI>() != nullptr; }, 60));
    EliteChallengeChapterUI* chapter = UISys::Mgr()->GetWindow<EliteChallengeChapterUI>();
    EXPECT_FALSE(chapter->IsTweenPopping()) << "the chapter window opens full";
    EXPECT_EQ(chapter->Goals().size(), 3u);
    EXPECT_TRUE(HasText(chapter, "通关关卡")) << AllTexts(chapter);
    chapter->m_btnChallenge->onClick.Invoke();
    ASSERT_TRUE(Until([] { return UISys::Mgr()->GetWindow<EliteChapterStartUI>() != nullptr; }, 60));
    UISys::Mgr()->GetWindow<EliteChapterStartUI>()->m_btnStart->onClick.Invoke();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    EXPECT_EQ(LastStartLevel(), 501);
    ASSERT_TRUE(PlayToResult());
    ASSERT_TRUE(Until([&] { return elite.GetEliteChallengeBattleCount() == 1; }, 600));
    EXPECT_EQ(elite.GetCurCanChallengeNum(), 2);
    // One attempt bought through the overview's dialog; the server takes each buy's price.
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) { p.diamond = 1000; }));
    overview = Open<EliteChallengeUI>();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(HasText(overview, "剩余次数:2")) << AllTexts(overview);
    dialogs.clear();
    overview->m_btnAddChallengeCount->onClick.Invoke();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(dialogs[0]->BtnAction[1]);
    dialogs[0]->BtnAction[1]();
    ASSERT_TRUE(Until([&] { return elite.GetEliteChallengeBuyCount() == 1; }, 600));
    EXPECT_TRUE(HasText(overview, "剩余次数:3")) << AllTexts(overview);
    // The second and last buy, then the limit: a tip and no dialog.
    overview->m_btnAddChallengeCount->onClick.Invoke();
    ASSERT_EQ(dialogs.size(), 2u);
    dialogs[1]->BtnAction[1]();
    ASSERT_TRUE(Until([&] { return elite.GetEliteChallengeBuyCount() == 2; }, 600));
    tips.clear();
    overview->m_btnAddChallengeCount->onClick.Invoke();
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(tips, std::vector<std::string>{"购买次数已用完"});
    // A threshold not reached is refused and changes nothing.
    tips.clear();
    EliteChallengeNetMgr::Instance().AwardECCumuStarReq(6);
    ASSERT_TRUE(Until([&] { return !tips.empty(); }, 600));
    EXPECT_EQ(tips.back(), "暂无可领取的奖励");
    EXPECT_EQ(elite.EliteChallengeData->AwardCumuStarCount, 0);
    // The server records one star of 501: the total counts it and the first reward can be taken.
    ASSERT_NO_FATAL_FAILURE(ServerRecord(501, [](StandIn::StageRecord& r) { r.stars = 1; }, [](const ChapterInfo& i) { return i.BattleStar == 1; }));
    elite.CheckTotalStarCount();
    overview = Reopen<EliteChallengeUI>();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->TotalStarShown(), 1);
    ASSERT_EQ(overview->Booties().size(), 3u);
    EliteChallengeBootyItem* first = overview->Booties()[0];
    EXPECT_EQ(first->Config()->CumuStar, 1);
    // The reward icon is a whole icon from the strip item's template.
    ASSERT_NE(first->RewardIcon(), nullptr);
    EXPECT_NE(first->RewardIcon()->m_imgQuality, nullptr);
    EXPECT_NE(first->RewardIcon()->m_imgIcon, nullptr);
    ASSERT_TRUE(first->CanGet());
    EXPECT_FALSE(overview->Booties()[1]->CanGet());
    // Only a reward that can be taken catches the touch.
    auto catchesTouch = [](const EliteChallengeBootyItem* item) {
        const Engine::Graphic* g = item->m_btnGet ? item->m_btnGet->targetGraphic() : nullptr;
        if (g == nullptr && item->m_btnGet) g = item->m_btnGet->sceneObject()->GetComponent<Engine::Graphic>();
        return g != nullptr && g->raycastTarget();
    };
    EXPECT_TRUE(catchesTouch(first));
    EXPECT_FALSE(catchesTouch(overview->Booties()[1]));
    const size_t shown = rewards.size();
    first->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return elite.EliteChallengeData->AwardCumuStarCount == 1; }, 600));
    EXPECT_EQ(rewards.size(), shown + 1);
    EXPECT_FALSE(first->CanGet()) << "the server's notification marks it taken";
    EXPECT_FALSE(elite.CheckEliteChallengeRedPoint());
    // Opened again, the strip starts at the first threshold not taken; with 501 three-starred the
    // filter pairs 502 with the locked 503, whose half stays hidden.
    DataCenterSys::Instance().CurPlayerData()->LevelData().GetChapterInfo(1, 501)->BattleStar = 7;
    overview = Reopen<EliteChallengeUI>();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->FirstBooty(), 1);
    overview->m_toggleFilterThreeStar->SetIsOn(true);
    ASSERT_EQ(overview->RowConfigs().size(), 2u);
    EXPECT_EQ(overview->RowConfigs()[0]->ChapterID, 502);
    ASSERT_EQ(overview->Rows().size(), 1u);
    EXPECT_FALSE(overview->Rows()[0]->m_rightItem->gameObject()->activeSelf());
    // A rise to stars 0 and 2 of 501: the counter shows the old total until the star from star object
    // 1 lands, then the new one, and the marker is cleared.
    DataCenterSys::Instance().CurPlayerData()->LevelData().GetChapterInfo(1, 501)->BattleStar = 5;
    elite.UpStarChapterID = 501;
    elite.OldTotalStarCnt = 1;
    elite.TotalStarCnt = 2;
    std::vector<Engine::Vector3> flights;
    GameEvent::AddListener(IEliteChallengeUI_Event::ShowUpStarEffect(),
                           EventListener::Callable(&events, [&flights](const Engine::Vector3& from, float) { flights.push_back(from); }));
    overview = Reopen<EliteChallengeUI>();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->TotalStarShown(), 1);
    EXPECT_TRUE(overview->UpStarEffectPlaying()) << "the new stars are still to show";
    // The window's delayed calls run on the game timers of the frames.
    for (int i = 0; i < 240 && elite.UpStarChapterID != 0; ++i) Frames(1);
    ASSERT_EQ(elite.UpStarChapterID, 0);
    EXPECT_FALSE(overview->UpStarEffectPlaying()) << "the star has landed";
    EliteChallengeChapterItem* risen = overview->Rows()[0]->m_leftItem;
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].x, risen->Stars()[1]->transform()->position().x);
    EXPECT_TRUE(risen->Stars()[0]->activeSelf());
    EXPECT_FALSE(risen->Stars()[1]->activeSelf());
    EXPECT_TRUE(risen->Stars()[2]->activeSelf());
    EXPECT_EQ(overview->TotalStarShown(), 2);
}

// Challenge 31's first chapter is fought from the resource-level window (below the recommended fight
// value, after the dialog), then, passed on the server, swept, its box taken and the rest swept in one go.
TEST_F(StagesLoopbackTest, AResourceLevelIsFoughtSweptAndItsBoxTaken) {
    ResLevelDataMgr& res = ResLevelDataMgr::Instance();
    ASSERT_NE(res.GetResLevelDataByChallengeID(31), nullptr);
    ResLevelUI* window = Open<ResLevelUI>();
    ASSERT_NE(window, nullptr);
    window->InitUI(0);
    ASSERT_EQ(window->Tabs().size(), 2u);
    ASSERT_EQ(window->Items().size(), 2u);
    EXPECT_TRUE(HasText(window, "剩余扫荡次数:2")) << AllTexts(window);
    EXPECT_TRUE(HasText(window, "推荐战力")) << AllTexts(window);
    ResLevelItem* item = window->Items()[0];
    EXPECT_TRUE(item->IsUnlock);
    // The first-pass rewards are whole icons made from the chapter row's template.
    ASSERT_FALSE(item->Rewards().empty());
    for (RewardItemEx* reward : item->Rewards()) {
        ASSERT_NE(reward, nullptr);
        EXPECT_NE(reward->m_imgQuality, nullptr);
        EXPECT_NE(reward->m_imgFirstFlag, nullptr);
    }
    EXPECT_FALSE(window->Items()[1]->IsUnlock) << "30201 waits for 30101";
    dialogs.clear();
    item->m_btnChallenge->onClick.Invoke();
    ASSERT_EQ(dialogs.size(), 1u) << "the fight value is below the recommended one";
    dialogs[0]->BtnAction[1]();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    EXPECT_EQ(LastStartLevel(), 30101);
    ASSERT_TRUE(PlayToResult());
    ASSERT_TRUE(Until([&] { return res.GetResLevelDataByChallengeID(31)->BattleCount == 1; }, 600));
    // Refused: 30101 is not passed yet; the tip shows and the counts stay.
    tips.clear();
    ResLevelNetMgr::Instance().ChapterSaoDangReq(30101);
    ASSERT_TRUE(Until([&] { return !tips.empty(); }, 600));
    EXPECT_EQ(tips.back(), "请先通关一个关卡");
    EXPECT_EQ(res.GetResLevelDataByChallengeID(31)->SaoDangCount, 0);
    // Passed on the server, and in the role's records as its role data brings them.
    ASSERT_NO_FATAL_FAILURE(ServerRecord(30101, [](StandIn::StageRecord& r) { r.passCount = 1; }, [](const ChapterInfo& i) { return i.PassCount == 1; }));
    window = Open<ResLevelUI>();
    ASSERT_NE(window, nullptr);
    window->InitUI(0);
    item = window->Items()[0];
    ASSERT_TRUE(item->m_btnSweep && item->m_btnSweep->sceneObject()->activeSelf());
    const size_t shown = rewards.size();
    item->m_btnSweep->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return res.GetResLevelDataByChallengeID(31)->SaoDangCount == 1; }, 600));
    EXPECT_EQ(rewards.size(), shown + 1);
    EXPECT_TRUE(HasText(window, "剩余扫荡次数:1")) << AllTexts(window);
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_CHAPTER_SAO_DANG_REQ).size(), 2u);
    // The box of 30101 first, then it sorts after the unclaimed 30201.
    window->m_btnGainPrize->onClick.Invoke();
    ASSERT_TRUE(Until([] { return UISys::Mgr()->GetWindow<ResLevelGainPrizeUI>() != nullptr; }, 60));
    ResLevelGainPrizeUI* prizes = UISys::Mgr()->GetWindow<ResLevelGainPrizeUI>();
    ASSERT_EQ(prizes->Items().size(), 2u);
    EXPECT_EQ(prizes->Items()[0]->LevelId(), 30101u);
    prizes->Items()[0]->m_btnGain->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return res.IsGainPrizeByChallengeId(31, 30101); }, 600));
    EXPECT_EQ(prizes->Items()[0]->LevelId(), 30201u);
    EXPECT_EQ(prizes->Items()[1]->LevelId(), 30101u);
    // One-key sweep: the confirmation names the sweep left and the buys; without the tick it only sweeps.
    prizes->m_btnClose->onClick.Invoke();
    window->m_btnOneKeySweep->onClick.Invoke();
    ASSERT_TRUE(Until([] { return UISys::Mgr()->GetWindow<ResLevelTipUI>() != nullptr; }, 60));
    ResLevelTipUI* tip = UISys::Mgr()->GetWindow<ResLevelTipUI>();
    EXPECT_TRUE(tip->IsBuy());
    EXPECT_TRUE(HasText(tip, "金币副本：扫荡1次，并购买3次")) << AllTexts(tip);
    tip->m_toggleBtn->SetIsOn(false);
    EXPECT_TRUE(HasText(tip, "金币副本：扫荡1次")) << AllTexts(tip);
    tip->m_btnConfirm->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return res.GetResLevelDataByChallengeID(31)->SaoDangCount == 2; }, 600));
    const auto oneKey = game->PacketsOf(netMacros::CS_CMD_CHAPTER_ONE_KEY_SAO_DANG_REQ);
    ASSERT_EQ(oneKey.size(), 1u);
    EXPECT_EQ(res.GetResLevelDataByChallengeID(31)->BuyBattleNum, 0);
    // Free sweeps used, none bought, limit 3: the buys left show, the sweep button its next price, and
    // a click offers the purchase instead of sweeping.
    EXPECT_TRUE(HasText(window, "可购买次数:3")) << AllTexts(window);
    item = window->Items()[0];
    EXPECT_TRUE(item->m_goSweepCost->activeSelf());
    EXPECT_EQ(item->m_textSweepCost->text(), "20");
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> offers;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(&events, [&offers](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { offers.push_back(p); }));
    const size_t sweeps = game->PacketsOf(netMacros::CS_CMD_CHAPTER_SAO_DANG_REQ).size();
    item->m_btnSweep->onClick.Invoke();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->m_showOnceTag, "ResLevelBuyTime");
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_CHAPTER_SAO_DANG_REQ).size(), sweeps);
    // The second tab shows its own chapter and is remembered for the way back from a battle; its prize
    // dot is a new icon, bound to that challenge's prize node.
    const RedNoteIcon* prizeBefore = window->RedPrizeIcon();
    window->Tabs()[1]->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(window->Page(), 1);
    ASSERT_NE(window->RedPrizeIcon(), nullptr);
    EXPECT_NE(window->RedPrizeIcon(), prizeBefore);
    EXPECT_EQ(window->RedPrizeIcon()->transform()->parent(), window->m_goCanGainPrizeRed.get());
    {
        auto root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedResLevel);
        ASSERT_NE(root, nullptr);
        const auto* page = window->Tabs()[1]->m_cfg.get();
        ASSERT_NE(page, nullptr);
        auto challenge = root->GetDynamicChild(static_cast<uint64_t>(page->ChallengeID), "RedNoteDynamicItem");
        EXPECT_EQ(window->RedPrizeIcon()->BoundItem(), challenge->GetDynamicChild(ResLevelDataMgr::kNodePrize, "RedNoteDynamicItem").get());
    }
    EXPECT_EQ(res.EnterResLevelPage, 1);
    ASSERT_EQ(window->Items().size(), 2u);
    EXPECT_TRUE(window->Items()[0]->IsUnlock) << "31101 has no condition";
    EXPECT_TRUE(window->Items()[1]->IsUnlock) << "31201 has none either";
}

}  // namespace
}  // namespace KyvGame
