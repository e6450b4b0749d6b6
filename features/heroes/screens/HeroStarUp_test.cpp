// The star-up road against the stand-in game server: the page fills its slots, the pick window fills
// the rest, the request carries the slots, and the result window shows the star reached; and the
// page's own checks, in the order a player meets them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "protocol/schema/Result.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTablesTestUtil.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "config/mgr/AttrDataConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/ResCommon.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroPickMaterialUI.h"
#include "features/heroes/screens/HeroStarUpPage.h"
#include "features/heroes/screens/HeroStarUpSucceedUI.h"
#include "protocol/package/CSPkg.h"
#include "session/datacenter/DataCenterSys.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using net::netMacros;

// Hero 1001 from star 2 to 3 asks two copies at star 2 (slot 0), one hero of any kind (slot 1, item
// 3101 may stand in) and one unit of item 3002.
class HeroStarUpLoopTest : public HeroTest::HeroClientFixture {
protected:
    void Prepare(StandIn::PlayerModel& role) override {
        target = role.AddHero(1001, 30, 2);
        for (int i = 0; i < 3; ++i) copies.push_back(role.AddHero(1001, 1, 2));
        other = role.AddHero(1002, 10, 2);
        role.AddItem(3002, 1, 0);
        StandIn::HeroRoleState state;
        state.plan = {target, copies[0], 0, 0, 0};
        state.Write(role);
    }
    HeroStarUpPage* ShowStarUpPage() {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; });
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        if (main == nullptr) return nullptr;
        HeroDataEntryPtr hero = Roster().GetDataEntry(target);
        main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(hero, true), hero);
        PumpUntil([] { return false; }, 2);
        HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
        // The detail tab comes first; the tab under test is pressed.
        if (detail) detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_STARUP));
        return detail && detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroStarUpPage>() : nullptr;
    }
    static bool ShowsText(UIWindowBase* w, const std::string& text) {
        const std::vector<std::string> texts = VisibleTexts(w->gameObject());
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    uint32_t target = 0, other = 0;
    std::vector<uint32_t> copies;
};

TEST_F(HeroStarUpLoopTest, PickMaterialsStarUpAndSeeTheResult) {
    HeroStarUpPage* page = ShowStarUpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Hero());
    EXPECT_EQ(page->Hero()->HeroNO, target);
    EXPECT_FALSE(page->IsShowStage());
    EXPECT_TRUE(IsActive(page->m_goNoMaxStar.get()));
    ASSERT_EQ(page->Grids().size(), 2u);
    ASSERT_EQ(page->Slots().size(), 2u);
    // The copy in the plan is never filled in.
    EXPECT_EQ(page->Grids()[0]->m_selectHeroNoList, (std::vector<uint32_t>{copies[1], copies[2]}));
    EXPECT_EQ(page->Slots()[0]->m_textCostNumInfo->text(), "2/2");
    EXPECT_EQ(page->Slots()[1]->m_textCostNumInfo->text(), "0/1");
    EXPECT_EQ(page->Slots()[1]->m_textCostNumInfo->color(), Engine::Color(1, 0, 0, 1));
    // Any hero but the target and the first slot's picks, the plan's copy included.
    std::vector<uint32_t> offered;
    for (const HeroDataEntryPtr& h : page->Slots()[1]->Candidates()) offered.push_back(h->HeroNO);
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<uint32_t>{copies[0], other}));
    // Each slot keeps its grid's kind, entry and hero list.
    EXPECT_EQ(page->Slots()[0]->CurCostType(), HeroCostMtType::COST_SELF);
    EXPECT_EQ(page->Slots()[0]->CostEntryCfg().CostCnt, 2u);
    EXPECT_EQ(page->Slots()[0]->PickedList(), &page->Grids()[0]->m_selectHeroNoList);
    EXPECT_NE(page->Slots()[0]->StarLvUpCfg(), nullptr);
    EXPECT_EQ(page->Slots()[1]->CurCostType(), HeroCostMtType::COST_NOPROFESSION);
    page->Slots()[0]->ClearTheList();
    EXPECT_EQ(page->Slots()[0]->PickedList(), nullptr);
    EXPECT_TRUE(page->Slots()[0]->Candidates().empty());
    EXPECT_FALSE(page->BaseAttrList().empty());
    ASSERT_EQ(page->AttrRows().size(), 8u);
    EXPECT_TRUE(page->AttrRows()[1]->Visible());
    EXPECT_EQ(page->AttrRows()[1]->m_textAttrDesc->text(), G::R(HeroStarUpPage::kLevelCapText, 60u));

    // The incomplete slot blocks the request.
    page->m_btnStarUp->onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{G::R(HeroStarUpPage::kMaterialShortTip)});

    // The slot's press opens the pick window over its candidates; the plan's copy only explains.
    page->Slots()[1]->m_btnCurItem->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroPickMaterialUI>() != nullptr; }));
    HeroPickMaterialUI* pick = Mgr().GetWindow<HeroPickMaterialUI>();
    PumpUntil([] { return false; }, 2);
    ASSERT_EQ(pick->Candidates().size(), 2u);
    EXPECT_EQ(pick->Candidates()[0]->HeroNO, other);
    EXPECT_EQ(pick->m_textPickNum->text(), "已选择<color=#904444>0</color>/1");
    HeroPickMtItem* planCell = pick->CellAt(1);
    ASSERT_NE(planCell, nullptr);
    EXPECT_EQ(planCell->CurEntry()->HeroNO, copies[0]);
    EXPECT_TRUE(IsActive(planCell->m_btnInFightPlan.get()));
    planCell->m_btnCurItem->onClick.Invoke();
    EXPECT_FALSE(planCell->IsPicked());
    EXPECT_EQ(tips.back(), G::R(HeroPickMtItem::kInFightPlanText));
    pick->CellAt(0)->m_btnCurItem->onClick.Invoke();
    EXPECT_TRUE(pick->CellAt(0)->IsPicked());
    EXPECT_EQ(pick->m_textPickNum->text(), "已选择<color=#904444>1</color>/1");
    pick->m_btnConfirm->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroPickMaterialUI>() == nullptr; }));
    EXPECT_EQ(page->Grids()[1]->m_selectHeroNoList, std::vector<uint32_t>{other});
    EXPECT_EQ(page->Slots()[1]->m_textCostNumInfo->text(), "1/1");

    page->m_btnStarUp->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroStarUpSucceedUI>() != nullptr; }));
    auto req = LastRequest(netMacros::CS_CMD_HERO_STAR_UP_REQ);
    ASSERT_TRUE(req);
    const net::CSHeroStarUpReq& in = *req->Body->HeroStarUpReq();
    EXPECT_EQ(in.HeroNO, target);
    EXPECT_EQ(in.MinStar, 0u);
    ASSERT_EQ(in.CostHeroGroupCnt, 2u);
    EXPECT_EQ(in.CostHeroGroupList[0].CostHeroCnt, 2u);
    EXPECT_EQ(in.CostHeroGroupList[0].CostHeroNoList[1], static_cast<int32_t>(copies[2]));
    EXPECT_EQ(in.CostHeroGroupList[1].CostHeroNoList[0], static_cast<int32_t>(other));
    EXPECT_EQ(in.CostHeroGroupList[1].CostItemCnt, 0);

    HeroStarUpSucceedUI* result = Mgr().GetWindow<HeroStarUpSucceedUI>();
    PumpUntil([] { return false; }, 2);
    // On the top stack, its effect made under the effect node's sorting layer.
    EXPECT_EQ(result->GetWindowType(), UIWindowType::WindowTop);
    ASSERT_NE(result->EffectSortingLayer(), nullptr);
    EXPECT_TRUE(result->SucceedEffect());
    ASSERT_NE(result->CurStars(), nullptr);
    EXPECT_EQ(result->CurStars()->Stars().size(), 2u);
    EXPECT_EQ(result->NextStars()->Stars().size(), 3u);
    EXPECT_TRUE(result->HoldsAwards());
    // Star 3 names no skill type: the area stays hidden, its description written all the same.
    EXPECT_FALSE(IsActive(result->m_goHeroSkill.get()));
    EXPECT_EQ(result->m_textSkillDesc->text(), "攻击提升");
    EXPECT_TRUE(ShowsText(result, result->AttrLines()[0]->m_textNextValue->text()));
    // The server took exactly what was sent.
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(target)->Star == 3; }));
    EXPECT_EQ(Roster().GetDataEntry(copies[1]), nullptr);
    EXPECT_EQ(Roster().GetDataEntry(copies[2]), nullptr);
    EXPECT_EQ(Roster().GetDataEntry(other), nullptr);
    EXPECT_NE(Roster().GetDataEntry(copies[0]), nullptr);
    EXPECT_EQ(ServerRole().CountOf(3002), 0u);
    // The page shows the next star from fresh slots.
    ASSERT_TRUE(PumpUntil([page] { return page->Hero()->Star == 3; }));
    result->m_btnClose->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroStarUpSucceedUI>() == nullptr; }));
}

// The server no longer holds the cost item the client still counts: its refusal shows as a tip, no
// result window opens, the slots keep their picks and the roster is unchanged.
TEST_F(HeroStarUpLoopTest, ARefusedStarUpShowsTheServersTipAndChangesNothing) {
    HeroStarUpPage* page = ShowStarUpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Grids().size(), 2u);
    game->UpdatePlayer(ReturningAccount().uin, [](StandIn::PlayerModel& m) { m.TakeItem(3002, 1); });
    page->Grids()[1]->m_selectHeroNoList = {other};
    page->m_btnStarUp->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{"消耗不足"});
    PumpUntil([] { return false; }, 10);
    EXPECT_EQ(Mgr().GetWindow<HeroStarUpSucceedUI>(), nullptr);
    EXPECT_EQ(page->Grids()[1]->m_selectHeroNoList, std::vector<uint32_t>{other});
    EXPECT_EQ(Roster().GetDataEntry(target)->Star, 2u);
    EXPECT_NE(Roster().GetDataEntry(other), nullptr);
    EXPECT_EQ(ServerRole().HeroByNo(target)->star, 2u);
}

// Star 4 of hero 1001 over edited tables: two slots of one copy each at star 3, a same-profession slot
// of 3 and an any-hero slot of 3 that find no hero but may take item 3101, of which the role owns 5;
// star 3's growth rows are 8 attack and 0 health, star 4's 10 and 60.
class HeroStarUpEditedTablesTest : public HeroStarUpLoopTest {
protected:
    void SetUpTables() override {
        using HeroTest::EditedTable;
        using HeroTest::TableName;
        ReplaceTable(TableName<ResDef::HeroStarGrowUpConfig>(),
                     EditedTable<ResDef::HeroStarGrowUpConfig>(PackageTable(TableName<ResDef::HeroStarGrowUpConfig>()),
                                                               [](std::vector<std::shared_ptr<ResDef::HeroStarGrowUpConfig>>& rows) {
                                                                   for (const auto& row : rows) {
                                                                       if (row->HeroID != 1001 || row->StarLevel != 4 || row->MinStarLevel != 0) continue;
                                                                       SetEntry(row->HeroStarUpCostList[0], 1, 3, 1, 0);
                                                                       SetEntry(row->HeroStarUpCostList[1], 1, 3, 1, 0);
                                                                       SetEntry(row->HeroStarUpCostList[2], 2, 2, 3, 3101);
                                                                       SetEntry(row->HeroStarUpCostList[3], 3, 5, 3, 3101);
                                                                       row->CostItemID = 0;
                                                                       row->CostNum = 0;
                                                                   }
                                                               }));
        ReplaceTable(TableName<ResDef::StarQualityConfig>(),
                     EditedTable<ResDef::StarQualityConfig>(PackageTable(TableName<ResDef::StarQualityConfig>()),
                                                            [](std::vector<std::shared_ptr<ResDef::StarQualityConfig>>& rows) {
                                                                for (const auto& row : rows) {
                                                                    if (row->StarLevel == 3) {
                                                                        row->GrowAttrList[0].Value = 8;
                                                                        row->GrowAttrList[1].Value = 0;
                                                                    } else if (row->StarLevel == 4) {
                                                                        row->GrowAttrList[0].Value = 10;
                                                                        row->GrowAttrList[1].Value = 60;
                                                                    }
                                                                }
                                                            }));
    }
    static void SetEntry(ResDef::HeroStarUpCostEntryCfg& e, uint32_t type, uint32_t star, uint32_t count, uint32_t item) {
        e.Type = type;
        e.Star = star;
        e.Grading = 0;
        e.CostCnt = count;
        e.ReplaceItemIDList = {item, 0};
    }
    void Prepare(StandIn::PlayerModel& role) override {
        target = role.AddHero(1001, 60, 3);
        for (int i = 0; i < 3; ++i) copies.push_back(role.AddHero(1001, 1, 3));
        role.AddItem(3101, 5, 0);
        StandIn::HeroRoleState state;
        state.plan = {target, 0, 0, 0, 0};
        state.Write(role);
    }
    static void MaterialChosen() {
        if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnSelectMaterial();
    }
};

TEST_F(HeroStarUpEditedTablesTest, TwoSameHeroSlotsNeverTakeTheSameCopy) {
    HeroStarUpPage* page = ShowStarUpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Grids().size(), 4u);
    ASSERT_EQ(page->Grids()[0]->m_selectHeroNoList.size(), 1u);
    ASSERT_EQ(page->Grids()[1]->m_selectHeroNoList.size(), 1u);
    const uint32_t first = page->Grids()[0]->m_selectHeroNoList[0];
    const uint32_t second = page->Grids()[1]->m_selectHeroNoList[0];
    EXPECT_NE(first, second);
    for (uint32_t no : {first, second}) EXPECT_NE(std::find(copies.begin(), copies.end(), no), copies.end()) << no;
    // Refreshed, each keeps its own copy.
    MaterialChosen();
    EXPECT_EQ(page->Grids()[0]->m_selectHeroNoList, std::vector<uint32_t>{first});
    EXPECT_EQ(page->Grids()[1]->m_selectHeroNoList, std::vector<uint32_t>{second});
}

TEST_F(HeroStarUpEditedTablesTest, ItemsChosenInOneSlotAreNotCountedForAnother) {
    HeroStarUpPage* page = ShowStarUpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Slots().size(), 4u);
    EXPECT_TRUE(page->Slots()[2]->IsHaveMtToStarUp());
    EXPECT_TRUE(page->Slots()[3]->IsHaveMtToStarUp());
    // Slot 2 takes 3 of the 5 units: slot 3 can count on 2, short of its 3; slot 2 still counts its own.
    page->Grids()[2]->m_selectItemIDList = {3101, 3101, 3101};
    MaterialChosen();
    EXPECT_TRUE(page->Slots()[2]->IsHaveMtToStarUp());
    EXPECT_FALSE(page->Slots()[3]->IsHaveMtToStarUp());
    EXPECT_EQ(page->GetCurTypeNeedFilterItemId(3), (std::map<uint32_t, uint32_t>{{3101, 3}}));
    page->Grids()[2]->m_selectItemIDList = {3101, 3101};
    MaterialChosen();
    EXPECT_TRUE(page->Slots()[3]->IsHaveMtToStarUp());
}

TEST_F(HeroStarUpEditedTablesTest, GrowthRowsShowTheChangeAsAShareOfStarThreesValue) {
    HeroStarUpPage* page = ShowStarUpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->AttrRows().size(), 8u);
    auto name = [](int32_t id) {
        std::string n = AttrDataConfigMgr::Instance().GetAttributeNameByAttrId(id);
        std::erase(n, ' ');
        return n;
    };
    // Attack: (10 - 8) / 8 of star 3; health: 0, star 3 grows none.
    EXPECT_EQ(page->AttrRows()[2]->m_textAttrDesc->text(), G::R(HeroStarUpPage::kGrowAttrText, name(1), 25.0f));
    EXPECT_EQ(page->AttrRows()[3]->m_textAttrDesc->text(), G::R(HeroStarUpPage::kGrowAttrText, name(2), 0.0f));
    EXPECT_TRUE(IsActive(page->AttrRows()[2]->m_goOneAttr.get()));
    EXPECT_TRUE(IsActive(page->AttrRows()[3]->m_goOneAttr.get()));
    EXPECT_FALSE(IsActive(page->AttrRows()[4]->gameObject()));
    EXPECT_EQ(page->AttrRows()[1]->m_textAttrDesc->text(), G::R(HeroStarUpPage::kLevelCapText, 80));
}

// The page's checks without a server: the order in which they refuse.
class HeroStarUpCheckTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
    }
    HeroStarUpPage* ShowFor(uint32_t heroNo) {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        Frame();
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        if (main == nullptr) return nullptr;
        HeroDataEntryPtr hero = Roster().GetDataEntry(heroNo);
        main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(hero, true), hero);
        Frames(2);
        HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
        // The detail tab comes first; the tab under test is pressed.
        if (detail) detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_STARUP));
        return detail && detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroStarUpPage>() : nullptr;
    }
    // Hero 1 (1001 at star 2) with two copies, which fill slot 0, and hero 4 (1002), slot 1's one candidate.
    HeroStarUpPage* ShowWithOneSpareHero() {
        Feed({{.no = 1, .id = 1001, .level = 30, .star = 2}, {.no = 2, .id = 1001, .star = 2}, {.no = 3, .id = 1001, .star = 2},
              {.no = 4, .id = 1002, .star = 2}});
        Plan({1, 0, 0, 0, 0});
        Bag({{3002, 1}});
        return ShowFor(1);
    }
};

TEST_F(HeroStarUpCheckTest, RefusalsComeInTheirOrder) {
    struct Case {
        const char* name;
        uint32_t star;
        uint32_t costItems;
        int32_t tip;
    };
    const Case cases[] = {
        // The bag only grows between cases.
        {"cost item short before the slots", 2, 0, HeroStarUpPage::kCostShortTip},
        {"at the top star", 6, 1, HeroStarUpPage::kMaxStarTip},
        {"slots incomplete", 2, 1, HeroStarUpPage::kMaterialShortTip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tips.clear();
        Feed({{.no = 1, .id = 1001, .level = 30, .star = c.star}, {.no = 2, .id = 1001, .star = 2}, {.no = 3, .id = 1001, .star = 2},
              {.no = 4, .id = 1002, .star = 2}});
        Plan({1, 0, 0, 0, 0});
        Bag(c.costItems ? std::vector<std::pair<uint32_t, uint32_t>>{{3002, c.costItems}} : std::vector<std::pair<uint32_t, uint32_t>>{});
        HeroStarUpPage* page = ShowFor(1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->IsValidBtn(), c.star < 6);
        EXPECT_EQ(IsActive(page->m_goMaxStar.get()), c.star >= 6);
        page->OnClickStarUpBtn();
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips.back(), G::R(c.tip));
        if (HeroMainUI* main = Mgr().GetWindow<HeroMainUI>()) main->Close();
        Frames(2);
    }
}

// A slot redraws only against the player data it was bound with: after another role's login, or with
// none, it keeps what it shows and its candidates.
TEST_F(HeroStarUpCheckTest, ASlotDrawsNothingWithoutThePlayerDataItWasBoundWith) {
    HeroStarUpPage* page = ShowWithOneSpareHero();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Slots().size(), 2u);
    EXPECT_EQ(page->BoundPlayer(), &Player());
    HeroStarLvUpMtItem* slot = page->Slots()[1];
    EXPECT_EQ(slot->BoundPlayer(), &Player());
    const HeroDataEntryPtr hero = page->Hero();
    const HeroStarUpGridPtr grid = page->Grids()[1];
    const ResDef::HeroStarGrowUpConfig* cfg = slot->StarLvUpCfg();
    // The copies fill slot 0; the other hero is slot 1's one candidate.
    ASSERT_EQ(slot->Candidates().size(), 1u);
    EXPECT_EQ(slot->Candidates()[0]->HeroNO, 4u);
    EXPECT_TRUE(slot->IsHaveMtToStarUp());

    // The bound player's redraw writes the count.
    slot->m_textCostNumInfo->SetText("-");
    slot->RefreshItem(hero, grid, cfg);
    EXPECT_EQ(slot->m_textCostNumInfo->text(), "0/1");

    struct Case {
        const char* name;
        bool anotherRole;
    };
    // Another role first: its data is made while the bound one still lives, so the two never share an address.
    for (const Case c : {Case{"another role's player data", true}, Case{"no player data", false}}) {
        SCOPED_TRACE(c.name);
        if (c.anotherRole)
            Login();
        else
            DataCenterSys::Instance().SetCurPlayerData(nullptr);
        slot->m_textCostNumInfo->SetText("-");
        HeroUi::SetActive(slot->m_goAdd.get(), false);
        slot->RefreshItem(hero, grid, cfg);
        EXPECT_EQ(slot->m_textCostNumInfo->text(), "-");
        EXPECT_FALSE(IsActive(slot->m_goAdd.get()));
        ASSERT_EQ(slot->Candidates().size(), 1u);
        EXPECT_EQ(slot->Candidates()[0]->HeroNO, 4u);
        EXPECT_TRUE(slot->IsHaveMtToStarUp());
    }
    Login();
}

// A slot draws only the grid it is bound to: a grid handed in without its pick list changes nothing,
// neither what the slot shows nor the grid a press opens.
TEST_F(HeroStarUpCheckTest, ASlotDrawsNothingForAGridWithoutItsPickList) {
    HeroStarUpPage* page = ShowWithOneSpareHero();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Slots().size(), 2u);
    HeroStarLvUpMtItem* slot = page->Slots()[1];
    const HeroDataEntryPtr hero = page->Hero();
    const HeroStarUpGridPtr grid = page->Grids()[1];
    const ResDef::HeroStarGrowUpConfig* cfg = slot->StarLvUpCfg();
    ASSERT_EQ(slot->CurCostType(), HeroCostMtType::COST_NOPROFESSION);
    ASSERT_EQ(slot->PickedList(), &grid->m_selectHeroNoList);

    // An item grid of its own, one unit owned of two: drawn, it would swap the hero icon for the item's.
    ResDef::HeroStarUpCostEntryCfg itemEntry;
    itemEntry.Type = static_cast<decltype(itemEntry.Type)>(HeroCostMtType::COST_ITEM);
    itemEntry.CostCnt = 2;
    itemEntry.ReplaceItemIDList[0] = 3002;
    HeroStarUpGridInfo loose(1, itemEntry);
    slot->m_textCostNumInfo->SetText("-");
    slot->RefreshItem(hero, loose, cfg);
    EXPECT_EQ(slot->m_textCostNumInfo->text(), "-");
    EXPECT_TRUE(IsActive(slot->m_tfHeroNode.get()));
    EXPECT_FALSE(IsActive(slot->m_goRewardNode.get()));
    EXPECT_EQ(slot->CurCostType(), HeroCostMtType::COST_NOPROFESSION);
    EXPECT_EQ(slot->PickedList(), &grid->m_selectHeroNoList);
    ASSERT_EQ(slot->Candidates().size(), 1u);
    EXPECT_EQ(slot->Candidates()[0]->HeroNO, 4u);

    // The bound grid itself redraws, by either form.
    slot->RefreshItem(hero, *grid, cfg);
    EXPECT_EQ(slot->m_textCostNumInfo->text(), "0/1");
    slot->m_textCostNumInfo->SetText("-");
    slot->RefreshItem(hero, grid, cfg);
    EXPECT_EQ(slot->m_textCostNumInfo->text(), "0/1");
}

// Hero 1011 (grading 4) enters its stages at star 5: the slots give way to the stage hint until all
// four stages are active.
TEST_F(HeroStarUpCheckTest, StageModeStartsAtTheGradingsStar) {
    struct Case {
        uint32_t star;
        std::vector<uint32_t> stages;
        bool stage;
        bool button;
    };
    const Case cases[] = {{4, {}, false, true}, {5, {}, true, false}, {5, {1, 2, 3, 4}, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        Feed({{.no = 1, .id = 1011, .level = 30, .star = c.star, .minStars = c.stages}});
        HeroStarUpPage* page = ShowFor(1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->IsShowStage(), c.stage);
        EXPECT_EQ(IsActive(page->m_goStageHint.get()), c.stage && !c.button);
        EXPECT_EQ(IsActive(page->m_tfMaterial.get()), !c.stage);
        EXPECT_EQ(IsActive(page->m_btnStarUp.get()), c.button);
        if (HeroMainUI* main = Mgr().GetWindow<HeroMainUI>()) main->Close();
        Frames(2);
    }
}

// The awards the result window kept from the answer open the common reward popup (heroes and window on,
// experience off) when it goes; a window that got none raises nothing.
TEST_F(HeroStarUpCheckTest, TheKeptAwardsShowWhenTheResultWindowGoes) {
    Feed({{.no = 1, .id = 1001, .level = 30, .star = 2}});
    std::vector<std::shared_ptr<net::CSBootyAwardList>> shown;
    const EventListener listener = EventListener::Callable(
        this, [&shown](const std::shared_ptr<net::CSBootyAwardList>& list, bool exp, bool heroes, bool window) {
            EXPECT_FALSE(exp);
            EXPECT_TRUE(heroes);
            EXPECT_TRUE(window);
            shown.push_back(list);
        });
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(), listener);
    for (bool withAwards : {false, true}) {
        Mgr().ShowWindowAsync<HeroStarUpSucceedUI>(nullptr, false, false);
        Frame();
        HeroStarUpSucceedUI* w = Mgr().GetWindow<HeroStarUpSucceedUI>();
        ASSERT_NE(w, nullptr);
        w->InitUI(Roster().GetDataEntry(1));
        auto list = std::make_shared<net::CSBootyAwardList>();
        auto* ui = GameEvent::Get<IHeroUI>();
        if (withAwards && ui != nullptr) ui->OnStarSucceedUIClose(list);
        EXPECT_EQ(w->HoldsAwards(), withAwards);
        w->m_btnClose->onClick.Invoke();
        Frames(2);
        EXPECT_EQ(Mgr().GetWindow<HeroStarUpSucceedUI>(), nullptr);
        ASSERT_EQ(shown.size(), withAwards ? 1u : 0u);
        if (withAwards) {
            EXPECT_EQ(shown[0], list);
        }
    }
    GameEvent::RemoveListener(ICommUI_Event::ShowGetRewardUI(), listener);
}

// The other fills of the before-and-after line: titled values, level, level cap and fight value, by index
// (background on odd lines) or with a background sprite (always shown).
TEST_F(HeroStarUpCheckTest, AttributeLineFormsFillTitleValuesAndBackground) {
    UseSprites({"yx_bg_1"});
    Feed({{.no = 1, .id = 1001, .level = 30, .star = 2}});
    Mgr().ShowWindowAsync<HeroStarUpSucceedUI>(nullptr, false, false);
    Frame();
    HeroStarUpSucceedUI* w = Mgr().GetWindow<HeroStarUpSucceedUI>();
    ASSERT_NE(w, nullptr);
    HeroDataEntryPtr hero = Roster().GetDataEntry(1);
    w->InitUI(hero);
    ASSERT_FALSE(w->AttrLines().empty());
    HeroBTAttrsItem* line = w->AttrLines()[0];
    const auto texts = [line] { return std::vector<std::string>{line->m_textType->text(), line->m_textValue->text(), line->m_textNextValue->text()}; };

    line->SetLvData(30, 31, 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{G::R(HeroBTAttrsItem::kTextLevel), "30", "31"}));
    EXPECT_TRUE(IsActive(line->m_imgBg.get()));
    line->SetMaxLvData(60, 70, 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{G::R(HeroBTAttrsItem::kTextMaxLevel), "60", "70"}));
    EXPECT_FALSE(IsActive(line->m_imgBg.get()));
    line->SetFight(99999, 123456, std::string("yx_bg_1"));
    EXPECT_EQ(texts(), (std::vector<std::string>{G::R(HeroBTAttrsItem::kTextFight), "99999", "123456"}));
    EXPECT_TRUE(IsActive(line->m_imgBg.get()));
    EXPECT_EQ(HeroUi::SpriteName(line->m_imgBg.get()), "yx_bg_1");
    line->SetDataCustom("crit", 0.05f, 1.5f, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"crit", "0.05", "1.5"}));
    EXPECT_FALSE(IsActive(line->m_imgBg.get()));

    // The attribute form with a sprite: "{0:0.#}" values, halves away from zero.
    ResDef::ResAttrImpactData attack;
    attack.DataType = 1;
    attack.AddType = 1;
    line->SetDetailValueData(hero, &attack, 12.25f, 10.04f, std::string("yx_bg_1"));
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(line->m_textValue->text(), "10");
    EXPECT_EQ(line->m_textNextValue->text(), "12.3");
    EXPECT_TRUE(IsActive(line->m_imgBg.get()));
    ResDef::ResAttrImpactData none;
    line->SetDetailValueData(hero, &none, 1.0f, 0.0f, std::string("yx_bg_1"));
    EXPECT_FALSE(line->gameObject()->activeSelf());

    // Attack speed shows only when the next level raises it: the sample heroes' does not move.
    line->SetLvData(1, 2, 0);
    line->Show(true);
    ASSERT_FLOAT_EQ(hero->NextLvAttrData().GetValueByAttrID(5), hero->GetCurAttrValue(5));
    line->SetAtkSpeedAttr(hero);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    line->Show(true);
    line->SetAtkSpeedAttr(nullptr);
    EXPECT_FALSE(line->gameObject()->activeSelf());
}

// The pick window over a slot record: what it lists, how it marks and what confirm and cancel leave.
class HeroPickWindowTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        Feed({{.no = 1, .id = 1001, .level = 30, .star = 2}, {.no = 2, .id = 1002, .star = 2}, {.no = 3, .id = 1021, .star = 2}});
        Plan({1, 0, 0, 0, 0});
        Bag({{3101, 3}, {3201, 2}});
    }
    static HeroStarUpGridPtr Grid(uint32_t type, uint32_t cost, std::array<uint32_t, 2> items) {
        ResDef::HeroStarUpCostEntryCfg cfg;
        cfg.Type = type;
        cfg.CostCnt = cost;
        cfg.ReplaceItemIDList = items;
        return std::make_shared<HeroStarUpGridInfo>(0, cfg);
    }
    HeroPickMaterialUI* OpenPick(const HeroStarUpGridPtr& grid, const std::map<uint32_t, uint32_t>& others = {}) {
        Mgr().ShowWindowAsync<HeroPickMaterialUI>(nullptr, false, false);
        Frame();
        HeroPickMaterialUI* w = Mgr().GetWindow<HeroPickMaterialUI>();
        if (w == nullptr) return nullptr;
        candidates = {Roster().GetDataEntry(3), Roster().GetDataEntry(2)};
        w->InitUI(grid, Roster().GetDataEntry(1), &candidates, &grid->m_selectHeroNoList, others);
        Frames(2);
        return w;
    }
    void CloseWindow() {
        if (HeroPickMaterialUI* w = Mgr().GetWindow<HeroPickMaterialUI>()) w->Close();
        Frames(2);
    }
    std::vector<HeroDataEntryPtr> candidates;
};

TEST_F(HeroPickWindowTest, ListsByTheSlotsKind) {
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t cost;
        std::map<uint32_t, uint32_t> others;
        size_t itemCells;
        size_t heroes;
    };
    const Case cases[] = {
        {"an item slot lists items only", 4, 5, {}, 3, 0},
        {"a same-hero slot lists heroes only", 1, 5, {}, 0, 2},
        {"any-hero slot: item units first, then heroes", 3, 5, {}, 5, 2},
        {"no more units than the slot takes", 3, 2, {}, 4, 2},
        {"units another slot holds are not offered", 3, 5, {{3101, 3}}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroStarUpGridPtr grid = Grid(c.type, c.cost, c.type == 4 ? std::array<uint32_t, 2>{3101, 0} : std::array<uint32_t, 2>{3101, 3201});
        HeroPickMaterialUI* w = OpenPick(grid, c.others);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ItemUnits().size(), c.itemCells);
        EXPECT_EQ(w->Candidates().size(), c.heroes);
        if (c.heroes > 0) {
            EXPECT_EQ(w->Candidates()[0]->HeroNO, 2u);  // by hero id
        }
        HeroPickMtItem* first = w->CellAt(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->ShowsHero(), c.itemCells == 0);
        EXPECT_FALSE(IsActive(w->m_goNoHero.get()));
        CloseWindow();
    }
}

TEST_F(HeroPickWindowTest, MarksUpToTheCountAndConfirmWritesThem) {
    HeroStarUpGridPtr grid = Grid(3, 3, {3101, 3201});
    grid->m_selectItemIDList = {3101, 3101, 3201};
    // Reopening marks the first units of each item the record holds.
    HeroPickMaterialUI* w = OpenPick(grid);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ItemUnits().size(), 5u);
    std::vector<bool> marks;
    for (const auto& u : w->ItemUnits()) marks.push_back(u->IsSelected());
    EXPECT_EQ(marks, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_EQ(w->m_textPickNum->text(), "已选择<color=#904444>3</color>/3");
    // At the limit a hero or a unit more is refused; unmarking frees a place.
    HeroPickMtItem* hero = w->CellAt(5);
    ASSERT_NE(hero, nullptr);
    hero->m_btnCurItem->onClick.Invoke();
    EXPECT_FALSE(hero->IsPicked());
    w->CellAt(2)->m_btnCurItem->onClick.Invoke();
    EXPECT_FALSE(w->ItemUnits()[2]->IsSelected());
    EXPECT_EQ(tips, (std::vector<std::string>{G::R(HeroPickMaterialUI::kOverLimitText), G::R(HeroPickMaterialUI::kOverLimitText)}));
    w->CellAt(0)->m_btnCurItem->onClick.Invoke();
    EXPECT_EQ(w->m_textPickNum->text(), "已选择<color=#904444>2</color>/3");
    hero->m_btnCurItem->onClick.Invoke();
    EXPECT_TRUE(hero->IsPicked());
    // Cancel leaves the record; confirm replaces it.
    w->m_btnCancel->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(grid->m_selectItemIDList, (std::vector<uint32_t>{3101, 3101, 3201}));
    EXPECT_TRUE(grid->m_selectHeroNoList.empty());
    w = OpenPick(grid);
    w->CellAt(0)->m_btnCurItem->onClick.Invoke();
    w->CellAt(5)->m_btnCurItem->onClick.Invoke();
    w->m_btnConfirm->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(grid->m_selectItemIDList, (std::vector<uint32_t>{3101, 3201}));
    EXPECT_EQ(grid->m_selectHeroNoList, std::vector<uint32_t>{2});
    // Nothing marked: confirm empties the record.
    w = OpenPick(grid);
    w->CellAt(0)->m_btnCurItem->onClick.Invoke();
    w->CellAt(3)->m_btnCurItem->onClick.Invoke();
    w->CellAt(5)->m_btnCurItem->onClick.Invoke();
    EXPECT_EQ(w->GetNowSelectNum(), 0u);
    w->m_btnConfirm->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(grid->m_selectItemIDList.empty());
    EXPECT_TRUE(grid->m_selectHeroNoList.empty());
}

TEST(HeroStarUpGridTest, AddsWithinTheCount) {
    ResDef::HeroStarUpCostEntryCfg cfg;
    cfg.Type = 2;
    cfg.CostCnt = 2;
    HeroStarUpGridInfo grid(1, cfg);
    EXPECT_TRUE(grid.AddHeroNo(7));
    EXPECT_TRUE(grid.AddItem(3101));
    EXPECT_FALSE(grid.AddItem(3101));
    EXPECT_TRUE(grid.IsEnough());
    EXPECT_EQ(grid.GetSelectItemIdCount(), (std::map<uint32_t, uint32_t>{{3101, 1}}));
    grid.RemoveSelectedHero(7);
    EXPECT_EQ(grid.GetLeftSelectCount(), 1u);
    EXPECT_FALSE(grid.IsHeroSelected(7));
    EXPECT_TRUE(grid.IsItemSelected(3101));
}

}  // namespace
}  // namespace KyvGame
