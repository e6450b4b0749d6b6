// The line-up rewards window over loopback: progress by the picture book's stars, the claim request,
// and the window following the claim record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/TextConfigMgr.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTablesTestUtil.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroZhenRongUI.h"
#include "engine/ui/RectTransform.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "config/schema/HeroSkill.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;
using net::netMacros;

// Set 7001 asks hero 1001 at star 2 and hero 1011 at star 3 (the core hero is 1001).
class HeroZhenRongLoopTest : public HeroTest::HeroClientFixture {
protected:
    void Prepare(StandIn::PlayerModel& role) override {
        lead = role.AddHero(1001, 10, 2);
        role.AddHero(1011, 10, 3);
        StandIn::HeroRoleState state;
        state.plan = {lead, 0, 0, 0, 0};
        state.Write(role);
    }
    HeroZhenRongUI* OpenFromPlanPage() {
        Mgr().ShowWindowAsync<HeroMainUI>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() != nullptr; });
        HeroMainUI* main = Mgr().GetWindow<HeroMainUI>();
        HeroPlanPage* plan = main && main->Page() ? main->Page()->PlanPage() : nullptr;
        if (plan == nullptr || !plan->m_btnZhenRong) return nullptr;
        plan->m_btnZhenRong->onClick.Invoke();
        PumpUntil([this] { return Mgr().GetWindow<HeroZhenRongUI>() != nullptr; });
        return Mgr().GetWindow<HeroZhenRongUI>();
    }
    uint32_t lead = 0;
};

TEST_F(HeroZhenRongLoopTest, AnIncompleteSetRefusesAndACompleteOneClaimsOnce) {
    uint32_t bookStar = 2;
    HeroHooks::TuJianMaxStar = [&bookStar](uint32_t) { return bookStar; };
    HeroZhenRongUI* w = OpenFromPlanPage();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), 1u);
    HeroZhenRongItem* set = w->Items()[0];
    EXPECT_EQ(set->GetNowActiveNum(), 1);
    EXPECT_EQ(set->GetMaxNum(), 2);
    EXPECT_EQ(set->m_textFinishProfess->text(), G::R(HeroZhenRongItem::kProgressText, 1, 2));
    ASSERT_EQ(set->Heroes().size(), 2u);
    EXPECT_TRUE(IsActive(set->Heroes()[0]->m_goMain.get()));
    EXPECT_TRUE(IsActive(set->m_goCannotGainBg.get()));
    set->m_btnGainPrize->onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{G::R(HeroZhenRongItem::kIncompleteTip)});
    // The detail folds out with the core heroes' names.
    set->m_btnDetail->onClick.Invoke();
    EXPECT_TRUE(IsActive(set->m_goDetailArea.get()));
    EXPECT_EQ(set->m_textMain->text(), G::R(HeroZhenRongItem::kMainText, set->GetHeXinHeroName()));
    EXPECT_FLOAT_EQ(set->m_rectArrow->localScale().y, -1.0f);
    EXPECT_EQ(set->m_textDesc->text(), G::R(HeroZhenRongItem::kDescText, "冲锋陷阵"));
    EXPECT_NE(set->m_textDesc->text().find("冲锋陷阵"), std::string::npos) << "the recommendation is shown";

    bookStar = 3;
    w->RefreshUI();
    EXPECT_EQ(set->GetNowActiveNum(), 2);
    EXPECT_TRUE(IsActive(set->m_goCanGainBg.get()));
    set->m_btnGainPrize->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Roster().IsGainZhenRongPrize(7001); }));
    auto req = LastRequest(netMacros::CS_CMD_HERO_ZHENRONG_BOOTY_REQ);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Body->HeroZhenRongBootyReq()->ZhenRongID, 7001u);
    // The record refreshed the window: a second press only tells it is claimed.
    PumpUntil([] { return false; }, 3);
    EXPECT_FALSE(IsActive(set->m_goEffect.get()));
    set->m_btnGainPrize->onClick.Invoke();
    EXPECT_EQ(tips.back(), G::R(HeroZhenRongItem::kClaimedTip));
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_HERO_ZHENRONG_BOOTY_REQ).size(), 1u);
}

// A hero of a set leads to the hero window's picture book, and only while the hero window is open.
TEST_F(HeroZhenRongLoopTest, PressingAHeroLeadsToTheHeroWindowsBookOnlyWhileItIsOpen) {
    HeroZhenRongUI* w = OpenFromPlanPage();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), 1u);
    ASSERT_EQ(w->Items()[0]->Heroes().size(), 2u);
    w->Items()[0]->Heroes()[1]->m_btnCurItem->onClick.Invoke();
    PumpUntil([this] { return Mgr().GetWindow<HeroZhenRongUI>() == nullptr; });
    EXPECT_EQ(Mgr().GetWindow<HeroZhenRongUI>(), nullptr);
    ASSERT_NE(Mgr().GetWindow<HeroMainUI>(), nullptr);
    // Without the hero window the press does nothing.
    Mgr().GetWindow<HeroMainUI>()->Close();
    PumpUntil([this] { return Mgr().GetWindow<HeroMainUI>() == nullptr; });
    Mgr().ShowWindowAsync<HeroZhenRongUI>(nullptr, false, false);
    ASSERT_TRUE(PumpUntil([this] { auto* z = Mgr().GetWindow<HeroZhenRongUI>(); return z && !z->Items().empty(); }));
    HeroZhenRongUI* alone = Mgr().GetWindow<HeroZhenRongUI>();
    alone->Items()[0]->Heroes()[1]->m_btnCurItem->onClick.Invoke();
    PumpUntil([] { return false; }, 3);
    EXPECT_EQ(Mgr().GetWindow<HeroZhenRongUI>(), alone);
}

// Unfolding asks the window to correct the scroll with the item's corners; folding does not.
TEST_F(HeroZhenRongLoopTest, UnfoldingHandsTheItemsCornersToTheScrollCorrection) {
    HeroZhenRongUI* w = OpenFromPlanPage();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), 1u);
    HeroZhenRongItem* set = w->Items()[0];
    std::vector<HeroZhenRongItem::Corners> asked;
    set->SetCfg(set->Cfg(), [&asked](const HeroZhenRongItem::Corners& c) { asked.push_back(c); });
    set->m_btnDetail->onClick.Invoke();
    ASSERT_EQ(asked.size(), 1u);
    HeroZhenRongItem::Corners own{};
    Engine::RectTransform::Of(set->transform())->GetWorldCorners(own.data());
    EXPECT_FLOAT_EQ(asked[0][0].y, own[0].y);
    EXPECT_FLOAT_EQ(asked[0][1].y, own[1].y);
    set->m_btnDetail->onClick.Invoke();
    EXPECT_FALSE(set->IsShowDetail());
    EXPECT_EQ(asked.size(), 1u);
}

// The content moves by the overhang of the edge that left the view, times 50: an item hanging below
// the view scrolls the content up, one above it scrolls it down, one inside leaves it.
TEST_F(HeroZhenRongLoopTest, ScrollCorrectionMovesTheContentByTheOverhang) {
    HeroZhenRongUI* w = OpenFromPlanPage();
    ASSERT_NE(w, nullptr);
    const HeroZhenRongItem::Corners& view = w->ScrollRectPos();
    const float bottom = view[0].y, top = view[1].y;
    ASSERT_LT(bottom, top);
    EXPECT_FALSE(w->IsPosInRectView({0, bottom, 0})) << "the edge itself is outside";
    EXPECT_FALSE(w->IsPosInRectView({0, top, 0}));
    EXPECT_TRUE(w->IsPosInRectView({0, (bottom + top) / 2, 0}));
    Engine::RectTransform* content = Engine::RectTransform::Of(w->m_tfItemContent.get());
    ASSERT_NE(content, nullptr);
    const auto item = [](float lo, float hi) {
        return HeroZhenRongItem::Corners{Engine::Vector3{0, lo, 0}, Engine::Vector3{0, hi, 0}, Engine::Vector3{1, hi, 0}, Engine::Vector3{1, lo, 0}};
    };
    struct Case {
        float lo, hi;
        float moved;
    };
    const float span = top - bottom;
    const Case cases[] = {
        {bottom + span / 4, top - span / 4, 0.0f},    // inside
        {bottom - 2.0f, bottom + span / 2, 100.0f},   // the bottom hangs out by 2
        {bottom + span / 2, top + 3.0f, -150.0f},     // the top hangs out by 3
        {bottom - 1.0f, top + 1.0f, 50.0f},           // both out: the bottom decides
    };
    for (const Case& c : cases) {
        const float before = content->anchoredPosition().y;
        w->AfterChangeDetail(item(c.lo, c.hi));
        EXPECT_NEAR(content->anchoredPosition().y - before, c.moved, 0.01f) << c.lo << ".." << c.hi;
    }
}

// Four sets beside 7001: 7002 asks five heroes the role has, 7003 the same with 2001 at a star it
// lacks, 7004 is 7002 again, already claimed.
class HeroZhenRongOrderTest : public HeroZhenRongLoopTest {
protected:
    void SetUpTables() override {
        using HeroTest::EditedTable;
        using HeroTest::TableName;
        using Row = ResDef::HeroZhenRongConfig;
        ReplaceTable(TableName<Row>(), EditedTable<Row>(PackageTable(TableName<Row>()), [](std::vector<std::shared_ptr<Row>>& rows) {
            for (uint32_t id : {7002u, 7003u, 7004u}) {
                auto row = std::make_shared<Row>();
                row->ZhenRongID = id;
                row->ZhenRongName = "set " + std::to_string(id);
                const uint32_t heroes[5][2] = {{1001, 2}, {1011, 3}, {1002, 2}, {1012, 3}, {2001, id == 7003 ? 4u : 1u}};
                for (size_t i = 0; i < 5; ++i) {
                    row->HeroList[i].HeroID = heroes[i][0];
                    row->HeroList[i].Star = heroes[i][1];
                }
                row->AddMoneyType = 3;
                row->AddMoneyCnt = 10;
                rows.push_back(row);
            }
        }));
    }
    void Prepare(StandIn::PlayerModel& role) override {
        lead = role.AddHero(1001, 10, 2);
        role.AddHero(1011, 10, 3);
        role.AddHero(1002, 10, 2);
        role.AddHero(1012, 10, 3);
        role.AddHero(2001, 10, 1);
        StandIn::HeroRoleState state;
        state.plan = {lead, 0, 0, 0, 0};
        state.zhenRongClaimed = {7004};
        state.Write(role);
    }
};

// Unclaimed sets first; among them those whose five entries are all reached, which a set with empty
// entries never is, complete or not; then the higher id.
TEST_F(HeroZhenRongOrderTest, UnclaimedFullSetsLeadAndASetWithEmptyEntriesNeverRanksAsFull) {
    HeroZhenRongUI* w = OpenFromPlanPage();
    ASSERT_NE(w, nullptr);
    std::vector<uint32_t> order;
    for (HeroZhenRongItem* item : w->Items())
        if (item->Cfg()) order.push_back(item->Cfg()->ZhenRongID);
    EXPECT_EQ(order, (std::vector<uint32_t>{7002, 7003, 7001, 7004}));
    ASSERT_EQ(w->Items().size(), 4u);
    EXPECT_EQ(w->Items()[2]->GetNowActiveNum(), 2) << "7001 is complete";
}

}  // namespace
}  // namespace KyvGame
