// The resonance, link and Sp upgrade windows against the stand-in game server: their controls send
// the requests, the server's change comes back through the hero record, and the windows show it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/ResBinUtil.h"
#include "config/mgr/MgrTestUtil.h"
#include "config/schema/HeroSkill.writer.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTablesTestUtil.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroGongMingPage.h"
#include "features/heroes/screens/HeroLinkUI.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroPickMaterialUI.h"
#include "features/heroes/screens/HeroRebirthUI.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "features/heroes/screens/HeroSpUpdatePage.h"
#include "features/heroes/screens/HeroStarUpSucceedUI.h"
#include "features/heroes/screens/HeroUpLvUI.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using HeroUi::SpriteName;
using net::netMacros;

// The hero popups that sit on the top stack, with their masks.
TEST(HeroWindowKinds, TopWindowsAndTheirMasks) {
    struct Case {
        std::unique_ptr<UIWindow> window;
        ModalType modal;
    };
    Case cases[] = {{std::make_unique<HeroUpLvUI>(), ModalType::NoneType},
                    {std::make_unique<HeroCallUI>(), ModalType::NormalHaveClose},
                    {std::make_unique<HeroAttrInfoUI>(), ModalType::UndertintHaveClose},
                    {std::make_unique<HeroStarUpSucceedUI>(), ModalType::NormalHaveClose},
                    {std::make_unique<HeroPickMaterialUI>(), ModalType::NormalHaveClose},
                    {std::make_unique<HeroRebirthUI>(), ModalType::NormalHaveClose}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.window->GetWindowType(), UIWindowType::WindowTop);
        EXPECT_EQ(c.window->GetModalType(), c.modal);
        EXPECT_FALSE(c.window->IsFullScreen());
    }
}

// What RegUIMessage added, taken off before the controller goes.
void RemoveControllerListeners(HeroUIControll& controller) {
    GameEvent::RemoveListener(IHeroUI_Event::OnShowHeroLinkResult(), &controller, &HeroUIControll::OnShowHeroLinkResult);
    GameEvent::RemoveListener(IHeroUI_Event::ShowHeroUpLvUI(), &controller, &HeroUIControll::ShowHeroUpLvUI);
    GameEvent::RemoveListener(IHeroUI_Event::ShowHeroCallUI(), &controller, &HeroUIControll::ShowHeroCallUI);
    GameEvent::RemoveListener(IHeroUI_Event::ShowHeroOneKeyStarUpCongratUI(), &controller,
                              &HeroUIControll::ShowHeroOneKeyStarUpCongratUI);
}

class HeroWindowLoopTest : public HeroTest::HeroClientFixture {
protected:
    void SetUpTables() override {
        UseSprites({"yxlj_jm1_tianjing", "yxlj_jm1_tianjing1", "yxlj_jm2_yangchi", "yxlj_jm2_yangchi1", "yxlj_jm3_renmai1",
                    "yxlj_jm4_zuyin1", "yxlj_jm5_dumai1", "yxlj_ljx_01", "yxlj_ljx_02", "yxlj_ljx_03", "yxlj_ljx_04",
                    "yxlj_ljx_05", "yxlj_ljx_06", "yxlj_ljx_07", "yxlj_ljx_08"});
    }
    size_t Sent(uint16_t cmd) const { return Requests(cmd); }
    // Whether a player sees the text in the window.
    static bool Shows(UIWindow* window, const std::string& text) {
        const std::vector<std::string> texts = VisibleTexts(window->gameObject());
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static uint32_t Uin() { return ReturningAccount().uin; }
};

// A press on a place asks the hero function's gate: every function is closed unless the test opens it.
class HeroGongMingLoopTest : public HeroWindowLoopTest {
protected:
    void SetUpClient() override {
        HeroWindowLoopTest::SetUpClient();
        gates.openByDefault = false;
        OverrideGates();
    }
    void Prepare(StandIn::PlayerModel& role) override {
        for (uint32_t level : {80u, 75u, 75u, 70u, 62u}) nos.push_back(role.AddHero(1001, level, 4));
        StandIn::HeroRoleState state;
        state.gongMingLv = 11;  // level 11 needs 65
        state.Write(role);
    }
    std::vector<uint32_t> nos;
};

TEST_F(HeroGongMingLoopTest, TheLowestHeroDecidesAndTheServerRaisesTheLevel) {
    HeroGongMingPage* w = Open<HeroGongMingPage>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Places().size(), 5u);
    EXPECT_EQ(w->GongMingLevel(), 62u);
    EXPECT_EQ(w->NeedHeroLv(), 65u);
    // Each hero keeps its own place once the page is laid out, the lowest at the top.
    Frames(2);
    const std::vector<std::pair<float, float>> places{{150, 15}, {90, -145}, {-90, -145}, {-150, 15}, {0, 140}};
    for (size_t i = 0; i < places.size(); ++i) {
        const Engine::Vector3 at = w->Places()[i]->transform()->localPosition();
        EXPECT_EQ(std::make_pair(at.x, at.y), places[i]) << "place " << i;
    }
    HeroGongMingItem* lowest = w->Places()[4];
    EXPECT_EQ(lowest->m_textLevel->text(), "62级");
    EXPECT_EQ(lowest->m_textLevel->color(), UICommonCfg::ParseColor("8cee8c"));
    EXPECT_NE(w->Places()[0]->m_textLevel->color(), UICommonCfg::ParseColor("8cee8c"));
    EXPECT_EQ(w->m_textNum->text(), "11级");
    EXPECT_EQ(w->m_textActive->text(), G::R(21042628, 65u, 11u));
    // Level 11's bonus: attack 220 and health 2200.
    ASSERT_EQ(w->AttrItems().size(), 2u);
    EXPECT_EQ(w->AttrItems()[0]->m_textValue->text(), "220");
    w->m_btnReceive->onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{"未达到指定共鸣等级"});
    EXPECT_EQ(Sent(netMacros::CS_CMD_HERO_UP_GONGMING_LV_REQ), 0u);

    // The lowest hero reaches 65: the window follows the hero record and the button sends.
    game->UpdatePlayer(Uin(), [this](StandIn::PlayerModel& m) { StandIn::FindHero(m, nos[4])->level = 65; },
                         StandIn::ModelPart::kHeroes);
    ASSERT_TRUE(PumpUntil([w] { return w->GongMingLevel() == 65; }));
    w->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([w] { return w->GongMingAllLevel() == 12; }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_HERO_UP_GONGMING_LV_REQ), 1u);
    EXPECT_EQ(w->m_textNum->text(), "12级");
    EXPECT_TRUE(Shows(w, "12级"));
    // Level 12's bonus list holds an entry of data type 0 before health 2400: only health shows.
    ASSERT_EQ(w->AttrItems().size(), 1u);
    EXPECT_EQ(w->AttrItems()[0]->m_textValue->text(), "2400");

    // At the top level the button does nothing.
    game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& m) {
        StandIn::HeroRoleState s = StandIn::HeroRoleState::Read(m);
        s.gongMingLv = 40;
        s.Write(m);
        for (auto& h : m.heroes) h.level = 300;
    }, StandIn::ModelPart::kHeroes);
    ASSERT_TRUE(PumpUntil([w] { return w->GongMingAllLevel() == 40; }));
    w->m_btnReceive->onClick.Invoke();
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(Sent(netMacros::CS_CMD_HERO_UP_GONGMING_LV_REQ), 1u);

    // With the hero function closed a place's press shows the function's tip and the window stays.
    w->OnClickClickIconBtn(w->Places()[0]);
    EXPECT_EQ(tipAsks, std::vector<int32_t>{2});
    EXPECT_NE(Mgr().GetWindow<HeroGongMingPage>(), nullptr);
    openFuncs = {2};
    w->OnClickClickIconBtn(w->Places()[0]);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroGongMingPage>() == nullptr; }));
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; }));
    HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
    ASSERT_TRUE(PumpUntil([main] { return main->Page() && main->Page()->IsShowDetail(); }));
}

class HeroLinkLoopTest : public HeroWindowLoopTest {
protected:
    void Prepare(StandIn::PlayerModel& role) override {
        sp = role.AddHero(5001, 1, 3);
        for (int i = 0; i < 11; ++i) partners.push_back(role.AddHero(1001, 20 + i, 5));
        low = role.AddHero(1001, 20, 4);
        StandIn::HeroRoleState state;
        state.plan = {sp, 0, 0, 0, 0};
        state.Write(role);
    }
    uint32_t sp = 0, low = 0;
    std::vector<uint32_t> partners;
};

TEST_F(HeroLinkLoopTest, PickConfirmLinkAndCancel) {
    HeroLinkUI* pick = Open<HeroLinkUI>();
    ASSERT_NE(pick, nullptr);
    uint32_t handed = 99;
    pick->Init(Roster().GetDataEntry(sp), [&handed](uint32_t no) { handed = no; });
    EXPECT_EQ(pick->Candidates().size(), 11u);
    PumpUntil([] { return false; }, 3);
    // Eleven candidates in rows of four: the third row shows three and hides one.
    HeroLinkHeroGroup* third = nullptr;
    for (HeroLinkHeroGroup* g : pick->List()->GetItemList())
        if (g->Index() == 2) third = g;
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->GetItem(2)->Visible());
    EXPECT_FALSE(third->GetItem(3)->Visible());
    EXPECT_EQ(pick->List()->LoopRectView()->ShownItemCount(), 3);
    pick->OnPick(partners[3]);
    pick->OnPick(partners[3]);
    EXPECT_EQ(pick->Picked(), partners[3]);
    pick->m_btnConfirm->onClick.Invoke();
    EXPECT_EQ(handed, partners[3]);
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21042862)});
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroLinkUI>() == nullptr; }));

    // Nothing picked hands back 0.
    HeroLinkUI* again = Open<HeroLinkUI>();
    again->Init(Roster().GetDataEntry(sp), [&handed](uint32_t no) { handed = no; });
    again->OnClickConfirm();
    EXPECT_EQ(handed, 0u);
    EXPECT_EQ(tips.back(), G::R(21042863));

    HeroSureLinkUI* sure = Open<HeroSureLinkUI>();
    ASSERT_NE(sure, nullptr);
    sure->Init(Roster().GetDataEntry(sp), Roster().GetDataEntry(partners[3]));
    ASSERT_EQ(sure->Rows().size(), 5u);
    EXPECT_EQ(sure->Rows()[1]->m_textNewValue->text(), "23");
    EXPECT_TRUE(IsActive(sure->Rows()[0]->m_goBg.get()));
    EXPECT_FALSE(IsActive(sure->Rows()[1]->m_goBg.get()));
    EXPECT_TRUE(IsActive(sure->Rows()[4]->m_goBg.get()));
    sure->m_btnConfirm->onClick.Invoke();
    // The result window opens on the success; the confirm window goes.
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroLinkResultUI>() != nullptr; }));
    EXPECT_EQ(Mgr().GetWindow<HeroSureLinkUI>(), nullptr);
    auto req = LastRequest(netMacros::CS_CMD_HERO_LINK_REQ);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Body->HeroLinkReq()->SPHeroNo, sp);
    EXPECT_EQ(req->Body->HeroLinkReq()->HeroNo, partners[3]);
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(sp)->SpLinkHeroNo == partners[3]; }));
    // A linked partner is no candidate any more.
    EXPECT_EQ(Roster().GetAllCanBeLinkHeroList(1).size(), 10u);

    HeroTryCancelLinkUI* cancel = Open<HeroTryCancelLinkUI>();
    cancel->Init(Roster().GetDataEntry(sp));
    EXPECT_EQ(cancel->m_textContent->text(), G::R(21042836, std::string("赵云")));
    cancel->m_btnConfirm->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Roster().GetDataEntry(sp)->SpLinkHeroNo == 0; }));
    PumpUntil([this] { return tips.back() == G::R(21042851); });
    EXPECT_EQ(tips.back(), G::R(21042851));
}

// The server finds the partner fallen below the stars a link needs: its refusal shows as a tip, the
// confirm window stays for another try and neither hero is linked.
TEST_F(HeroLinkLoopTest, ARefusedLinkShowsTheServersTipAndLinksNothing) {
    HeroSureLinkUI* sure = Open<HeroSureLinkUI>();
    ASSERT_NE(sure, nullptr);
    sure->Init(Roster().GetDataEntry(sp), Roster().GetDataEntry(partners[0]));
    game->UpdatePlayer(Uin(), [this](StandIn::PlayerModel& m) { StandIn::FindHero(m, partners[0])->star = 4; });
    sure->m_btnConfirm->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{"条件未满足"});
    PumpUntil([] { return false; }, 10);
    EXPECT_EQ(Mgr().GetWindow<HeroLinkResultUI>(), nullptr);
    EXPECT_EQ(Mgr().GetWindow<HeroSureLinkUI>(), sure);
    EXPECT_EQ(Roster().GetDataEntry(sp)->SpLinkHeroNo, 0u);
    EXPECT_EQ(ServerRole().HeroByNo(sp)->linkHeroNo, 0u);
}

class HeroSpPageLoopTest : public HeroWindowLoopTest {
protected:
    void Prepare(StandIn::PlayerModel& role) override {
        sp = role.AddHero(5001, 1, 3);
        copy = role.AddHero(5001, 1, 3);
        StandIn::FindHero(role, sp)->spJieJi = 1;
        role.AddItem(3301, 5, 0);
    }
    HeroSpUpdatePage* ShowSpPage() {
        HeroMainUI* main = Open<HeroMainUI>();
        if (main == nullptr) return nullptr;
        HeroDataEntryPtr hero = Roster().GetDataEntry(sp);
        main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(hero, true), hero);
        PumpUntil([] { return false; }, 2);
        HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
        // The detail tab comes first; the tab under test is pressed.
        if (detail) detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_SPSKILL));
        return detail && detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroSpUpdatePage>() : nullptr;
    }
    uint32_t sp = 0, copy = 0;
};

TEST_F(HeroSpPageLoopTest, UpgradeSendsTheSlotsAndThePopupShowsTheNewStage) {
    HeroSpUpdatePage* page = ShowSpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Hero());
    EXPECT_EQ(page->Hero()->HeroNO, sp);
    // Stage 1: badge 1 coloured, the others grey; line 0 lit.
    ASSERT_EQ(page->Badges().size(), 5u);
    EXPECT_EQ(SpriteName(page->Badges()[1]->m_imgIcon.get()), "yxlj_jm2_yangchi1");
    EXPECT_EQ(SpriteName(page->Lines()[0]), "yxlj_ljx_01");
    EXPECT_EQ(SpriteName(page->Lines()[1]), "yxlj_ljx_04");
    EXPECT_FLOAT_EQ(page->Badges()[2]->transform()->localScale().x, 1.1f);
    // The stage-1 row asks one copy of the hero and two units of item 3301.
    ASSERT_EQ(page->Grids().size(), 2u);
    EXPECT_FALSE(IsActive(page->m_goMaxLv.get()));
    page->OnClickConfirmBtn();
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(Sent(netMacros::CS_CMD_SP_HERO_UP_JIEJI_REQ), 0u);

    // The page hosts its slots: the other copy, an Sp hero, is a candidate, and a press picks it.
    ASSERT_EQ(page->Slots().size(), 2u);
    ASSERT_EQ(page->Slots()[0]->Candidates().size(), 1u);
    EXPECT_EQ(page->Slots()[0]->Candidates()[0]->HeroNO, copy);
    EXPECT_TRUE(page->Slots()[0]->IsHaveMtToStarUp());
    page->Slots()[0]->m_btnCurItem->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroPickMaterialUI>() != nullptr; }));
    HeroPickMaterialUI* pick = Mgr().GetWindow<HeroPickMaterialUI>();
    PumpUntil([] { return false; }, 2);
    ASSERT_NE(pick->CellAt(0), nullptr);
    pick->CellAt(0)->m_btnCurItem->onClick.Invoke();
    pick->m_btnConfirm->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroPickMaterialUI>() == nullptr; }));
    EXPECT_EQ(page->Grids()[0]->m_selectHeroNoList, std::vector<uint32_t>{copy});
    EXPECT_EQ(page->Slots()[0]->m_textCostNumInfo->text(), "1/1");

    page->Grids()[1]->m_selectItemIDList = {3301, 3301};
    EXPECT_EQ(page->GetCurTypeNeedFilterItemId(0), (std::map<uint32_t, uint32_t>{{3301, 2}}));
    EXPECT_TRUE(page->GetCurTypeNeedFilterItemId(1).empty());
    EXPECT_EQ(page->GetCurTypeNeedFilterHeroMts(1), std::vector<uint32_t>{copy});
    page->m_btnConfirm->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroSpUpdateSucUI>() != nullptr; }));
    auto req = LastRequest(netMacros::CS_CMD_SP_HERO_UP_JIEJI_REQ);
    ASSERT_TRUE(req);
    const net::CSSpHeroUpJieJiReq& in = *req->Body->SpHeroUpJieJiReq();
    EXPECT_EQ(in.HeroNo, sp);
    ASSERT_EQ(in.CostHeroGroupCnt, 2u);
    EXPECT_EQ(in.CostHeroGroupList[0].CostHeroNoList[0], static_cast<int32_t>(copy));
    EXPECT_EQ(in.CostHeroGroupList[1].CostItemCnt, 1);
    EXPECT_EQ(in.CostHeroGroupList[1].CostItemList[0].ItemCnt, 2);
    HeroSpUpdateSucUI* popup = Mgr().GetWindow<HeroSpUpdateSucUI>();
    EXPECT_EQ(SpriteName(popup->m_imgLastSkillIcon.get()), "yxlj_jm1_tianjing");
    EXPECT_EQ(SpriteName(popup->m_imgNowSkillIcon.get()), "yxlj_jm2_yangchi");
    EXPECT_EQ(popup->m_textDesc->text(), "攻击提升两成");
    EXPECT_TRUE(Shows(popup, "攻击提升两成"));
    EXPECT_FALSE(popup->SkillItem()->TipsOn());
    // The page shows stage 2: lines 01 and 03 lit, 06 and 08 not.
    ASSERT_TRUE(PumpUntil([page] { return page->Hero()->HeroSpSkillLv == 2; }));
    EXPECT_EQ(SpriteName(page->Lines()[1]), "yxlj_ljx_03");
    EXPECT_EQ(SpriteName(page->Lines()[2]), "yxlj_ljx_06");
    EXPECT_EQ(SpriteName(page->Lines()[3]), "yxlj_ljx_08");
    EXPECT_EQ(Roster().GetDataEntry(copy), nullptr);
}

// The server no longer holds the items the client still shows: its refusal shows as a tip, no popup
// opens and the hero, its material and the page stay as they were.
TEST_F(HeroSpPageLoopTest, ARefusedUpgradeShowsTheServersTipAndChangesNothing) {
    HeroSpUpdatePage* page = ShowSpPage();
    ASSERT_NE(page, nullptr);
    game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& m) { m.TakeItem(3301, 4); });
    page->Grids()[0]->m_selectHeroNoList = {copy};
    page->Grids()[1]->m_selectItemIDList = {3301, 3301};
    page->m_btnConfirm->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{"消耗不足"});
    EXPECT_EQ(Sent(netMacros::CS_CMD_SP_HERO_UP_JIEJI_REQ), 1u);
    PumpUntil([] { return false; }, 10);
    EXPECT_EQ(Mgr().GetWindow<HeroSpUpdateSucUI>(), nullptr);
    EXPECT_FALSE(page->PopupDue());
    EXPECT_EQ(Roster().GetDataEntry(sp)->HeroSpSkillLv, 1u);
    EXPECT_NE(Roster().GetDataEntry(copy), nullptr);
    EXPECT_EQ(ServerRole().HeroByNo(sp)->spJieJi, 1u);
    EXPECT_EQ(ServerRole().CountOf(3301), 1u);
    EXPECT_EQ(SpriteName(page->Badges()[1]->m_imgIcon.get()), "yxlj_jm2_yangchi1");
}

TEST_F(HeroSpPageLoopTest, TheSuccessBeforeTheRecordWaitsForTheRosterChange) {
    HeroSpUpdatePage* page = ShowSpPage();
    ASSERT_NE(page, nullptr);
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnSpHeroUpdateSkillSuc();
    EXPECT_TRUE(page->PopupDue());
    PumpUntil([] { return false; }, 3);
    EXPECT_EQ(Mgr().GetWindow<HeroSpUpdateSucUI>(), nullptr);
    game->UpdatePlayer(Uin(), [this](StandIn::PlayerModel& m) { StandIn::FindHero(m, sp)->spJieJi = 5; },
                         StandIn::ModelPart::kHeroes);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroSpUpdateSucUI>() != nullptr; }));
    EXPECT_FALSE(page->PopupDue());
    // Stage 5 is the top: the mark shows, the button and slots hide.
    EXPECT_TRUE(IsActive(page->m_goMaxLv.get()));
    EXPECT_FALSE(IsActive(page->m_btnConfirm.get()));
}

// A first stage's result: the previous stage is the grey stage-1 icon, the new one stage 1 in colour.
TEST_F(HeroSpPageLoopTest, AStageOneResultShowsTheGreyStageOneIconBefore) {
    HeroDataEntryPtr hero = Roster().GetDataEntry(sp);
    ASSERT_TRUE(hero);
    ASSERT_EQ(hero->HeroSpSkillLv, 1u);
    Mgr().ShowWindowAsync<HeroSpUpdateSucUI>([hero](HeroSpUpdateSucUI* w) {
        if (w) w->Init(hero);
    }, false, true);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroSpUpdateSucUI>() != nullptr; }));
    PumpUntil([] { return false; }, 2);
    HeroSpUpdateSucUI* popup = Mgr().GetWindow<HeroSpUpdateSucUI>();
    EXPECT_EQ(SpriteName(popup->m_imgLastSkillIcon.get()), "yxlj_jm1_tianjing1");
    EXPECT_EQ(SpriteName(popup->m_imgNowSkillIcon.get()), "yxlj_jm1_tianjing");
    EXPECT_EQ(popup->m_textDesc->text(), "攻击提升一成");
}

// Stage 1's row with its first entry empty (a row the table's load names as faulty): the empty entry
// makes no slot and the item entry keeps its position.
class HeroSpPageEmptyEntryTest : public HeroSpPageLoopTest {
protected:
    void SetUpTables() override {
        HeroSpPageLoopTest::SetUpTables();
        using HeroTest::TableName;
        ReplaceTable(TableName<ResDef::SPHeroConfig>(),
                     HeroTest::EditedTable<ResDef::SPHeroConfig>(PackageTable(TableName<ResDef::SPHeroConfig>()),
                                                                 [](std::vector<std::shared_ptr<ResDef::SPHeroConfig>>& rows) {
                                                                     for (const auto& row : rows) {
                                                                         if (row->HeroID != 5001 || row->HeroJieJi != 1) continue;
                                                                         ResDef::HeroStarUpCostEntryCfg& first = row->CostHero[0];
                                                                         first.Type = 0;
                                                                         first.Star = 0;
                                                                         first.CostCnt = 0;
                                                                     }
                                                                 }));
    }
};

TEST_F(HeroSpPageEmptyEntryTest, AnEmptyCostEntryMakesNoSlot) {
    HeroSpUpdatePage* page = ShowSpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Grids().size(), 1u);
    EXPECT_EQ(page->Grids()[0]->GridIndex(), 1);
    EXPECT_EQ(page->Grids()[0]->CostType(), HeroCostMtType::COST_ITEM);
    EXPECT_EQ(page->Slots().size(), 1u);
}

// A client whose table lacks the row of stage 3 that the server's hero reaches: the hero is at
// stage 2, its copy at stage 3.
class HeroSpPageLackingStageRowTest : public HeroSpPageLoopTest {
protected:
    void SetUpTables() override {
        HeroSpPageLoopTest::SetUpTables();
        const std::string name(ProtoBase::ResTypeName<ResDef::SPHeroConfig>());
        std::optional<std::vector<uint8_t>> bytes = PackageTable(name);
        ASSERT_TRUE(bytes) << name;
        std::optional<ResRowList<ResDef::SPHeroConfig>> rows =
            ResBinUtil::ReadResBinBytes<ResDef::SPHeroConfig>(std::span<const uint8_t>(*bytes), name);
        ASSERT_TRUE(rows) << name;
        std::vector<const ResDef::SPHeroConfig*> kept;
        for (const auto& row : *rows)
            if (row->HeroID != 5001 || row->HeroJieJi != 3) kept.push_back(row.get());
        ASSERT_EQ(kept.size() + 1, rows->size());
        ReplaceTable(name, KyvGame::testing::TableBytes<ResDef::SPHeroConfig>(kept));
    }
    void Prepare(StandIn::PlayerModel& role) override {
        HeroSpPageLoopTest::Prepare(role);
        StandIn::FindHero(role, sp)->spJieJi = 2;
        StandIn::FindHero(role, copy)->spJieJi = 3;
    }
};

// The hero rises to a stage the client has no row of: the page keeps the slots it shows, and the
// confirm button does not send an upgrade without material.
TEST_F(HeroSpPageLackingStageRowTest, AStageWithoutItsRowLeavesThePageAsItWas) {
    HeroSpUpdatePage* page = ShowSpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Grids().size(), 1u);
    ASSERT_EQ(page->Slots().size(), 1u);
    const std::string line1 = SpriteName(page->Lines()[1]);
    game->UpdatePlayer(Uin(), [this](StandIn::PlayerModel& m) { StandIn::FindHero(m, sp)->spJieJi = 3; },
                       StandIn::ModelPart::kHeroes);
    ASSERT_TRUE(PumpUntil([page] { return page->Hero() && page->Hero()->HeroSpSkillLv == 3; }));
    EXPECT_EQ(page->Grids().size(), 1u);
    EXPECT_EQ(page->Slots().size(), 1u);
    EXPECT_EQ(SpriteName(page->Lines()[1]), line1);
    page->m_btnConfirm->onClick.Invoke();
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(Sent(netMacros::CS_CMD_SP_HERO_UP_JIEJI_REQ), 0u);
}

// Another hero chosen whose stage has no row: the page still shows the first hero's slots, fully
// picked, and the confirm button does not send them as the second hero's material.
TEST_F(HeroSpPageLackingStageRowTest, TheSlotsOfAnotherHeroAreNotSent) {
    HeroSpUpdatePage* page = ShowSpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Grids().size(), 1u);
    page->Grids()[0]->m_selectItemIDList = {3301, 3301};
    ASSERT_TRUE(page->IsEnoughUp());
    HeroDataEntryPtr other = Roster().GetDataEntry(copy);
    ASSERT_TRUE(other);
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroPlanPageHeroChange(other.get());
    ASSERT_EQ(page->Hero(), other);
    EXPECT_EQ(page->Grids().size(), 1u);
    page->m_btnConfirm->onClick.Invoke();
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(Sent(netMacros::CS_CMD_SP_HERO_UP_JIEJI_REQ), 0u);
}

// Every window opens in the same call, as the force-loaded windows of the client do.
class SyncLoads : public IUIDepend {
public:
    std::vector<std::string> GetUIDepend(const std::string&) override { return {}; }
    bool IsForceSyncLoad(const std::string&) override { return true; }
};

// A window whose template cannot be made: its opener hears of it without a window and shows nothing.
class HeroUnmadeWindowTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        DUIDepend::RegistImp(&m_sync);
        controller.RegUIMessage();
    }
    void TearDown() override {
        RemoveControllerListeners(controller);
        HeroFixture::TearDown();
    }
    void Unmade(const std::string& window) { Mgr().RegUIResourcePath(window, "UI/NoSuchTemplate"); }

    HeroUIControll controller;

private:
    SyncLoads m_sync;
};

TEST_F(HeroUnmadeWindowTest, LinkResultWithoutItsWindowShowsNothing) {
    Feed({{1, 5001, 1, 5}, {2, 1001, 1, 5}});
    Unmade("HeroLinkResultUI");
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnShowHeroLinkResult(1, 2, false);
    Frame();
    EXPECT_EQ(Mgr().GetWindow<HeroLinkResultUI>(), nullptr);
}

TEST_F(HeroUnmadeWindowTest, ResonancePlaceWithoutTheHeroWindowOnlyCloses) {
    Feed({{1, 1001, 80}, {2, 1001, 75}, {3, 1001, 75}, {4, 1001, 70}, {5, 1001, 62}}, true, 11, {1, 2, 3, 4, 5});
    openFuncs = {2};
    Mgr().ShowWindowAsync<HeroGongMingPage>(nullptr, false, false);
    HeroGongMingPage* page = Mgr().GetWindow<HeroGongMingPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->Places().empty());
    ASSERT_TRUE(page->Places()[0]->HeroData());
    Unmade("HeroMainUI");
    page->OnClickClickIconBtn(page->Places()[0]);
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<HeroGongMingPage>(), nullptr);
    EXPECT_EQ(Mgr().GetWindow<HeroMainUI>(), nullptr);
}

TEST_F(HeroUnmadeWindowTest, SpUpgradeWithoutItsPopupShowsNothing) {
    Feed({{1, 5001, 1, 3, 0, 0, 1}});
    Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
    HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
    ASSERT_NE(main, nullptr);
    HeroDataEntryPtr hero = Roster().GetDataEntry(1);
    main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(hero, true), hero);
    Frames(2);
    HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
    ASSERT_NE(detail, nullptr);
    detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_SPSKILL));
    HeroSpUpdatePage* page = detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroSpUpdatePage>() : nullptr;
    ASSERT_NE(page, nullptr);
    Unmade("HeroSpUpdateSucUI");
    // The success before the record: the popup opens with the roster change that raises the stage.
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnSpHeroUpdateSkillSuc();
    ASSERT_TRUE(page->PopupDue());
    Feed({{1, 5001, 1, 3, 0, 0, 2}});
    Frame();
    EXPECT_FALSE(page->PopupDue());
    EXPECT_EQ(Mgr().GetWindow<HeroSpUpdateSucUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
