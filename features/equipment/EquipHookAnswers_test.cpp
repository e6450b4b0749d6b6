// The answers the equipment gives the layers below it: the hero attribute sources, the bag's
// equipment list and order, and the pill totals.
#include "features/equipment/EquipHookAnswers.h"

#include <gtest/gtest.h>

#include <memory>

#include "features/equipment/EquipTestUtil.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

class EquipHookAnswersTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroTest::HeroFixture::SetUp();
        EquipHookAnswers::Install();
        Login();
    }
    void TearDown() override {
        EquipDataMgr::Instance().OnRoleLogout();
        DanYaoDataMgr::Instance().OnRoleLogout();
        ItemWidgetHooks::ResetAll();
        HeroTest::HeroFixture::TearDown();
    }
};

TEST_F(EquipHookAnswersTest, HeroSourcesReadTheSlotsTheRatiosAndTheMasterRows) {
    EquipTest::Notify(true, {{1, 1, 2, 1, 1111, {7, 8}}});
    std::optional<HeroEquipSlot> slot = HeroHooks::EquipSlot(1, 1);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->EquipID, 1111u);
    EXPECT_EQ(slot->PosLevel, 2);
    EXPECT_EQ(slot->ExtraAttrIDList[1], 8);
    EXPECT_FALSE(HeroHooks::EquipSlot(1, 2));
    EXPECT_FLOAT_EQ(HeroHooks::EquipBaseAttr(1111)->m_value, 200);
    EXPECT_FLOAT_EQ(*HeroHooks::EquipPosLevelRatio(2), 0.15f);
    EXPECT_FLOAT_EQ(*HeroHooks::EquipCuiLianRatio(1), 0.2f);
    EXPECT_FALSE(HeroHooks::EquipCuiLianRatio(9));
    // The fallback row is handed over with its own level; the caller compares it.
    EXPECT_EQ(HeroHooks::EquipMasterRow(2, 0)->GrowLevel, 2u);
    EXPECT_EQ(HeroHooks::EquipMasterRow(1, 2)->AttrDataList.size(), 2u);
    EXPECT_EQ(HeroHooks::EquipMasterLevel(2, 1), 0);
}

// An equipment whose base attribute is empty still counts for its slot: the tempered extra
// attributes reach the attribute info totals.
TEST_F(EquipHookAnswersTest, AnEmptyBaseAttributeKeepsTheSlotsExtraAttributes) {
    auto* base = const_cast<ResDef::EquipBaseConfig*>(EquipConfigMgr::Instance().GetEquipBaseConfig(1111));
    ASSERT_NE(base, nullptr);
    struct Restore {
        ResDef::EquipBaseConfig* row;
        int32_t type;
        ~Restore() { row->AttrData.DataType = static_cast<decltype(row->AttrData.DataType)>(type); }
    } restore{base, base->AttrData.DataType};
    base->AttrData.DataType = 0;
    std::optional<ActorAttrImpactData> attr = HeroHooks::EquipBaseAttr(1111);
    ASSERT_TRUE(attr);
    EXPECT_EQ(attr->m_dataType, ActorAttrDataType::None);
    EXPECT_FALSE(HeroHooks::EquipBaseAttr(987654));

    // Extra attribute 1 (attack 10) at tempering level 1 (ratio 0.2).
    EquipTest::Notify(true, {{1, 1, 0, 1, 1111, {1}}});
    StartUISys();
    Mgr().ShowWindowAsync<HeroAttrInfoUI>(nullptr, false, false);
    Frame();
    HeroAttrInfoUI* w = Mgr().GetWindow<HeroAttrInfoUI>();
    ASSERT_NE(w, nullptr);
    w->InitHeroEquip(1);
    ASSERT_FALSE(w->BasicGroups().empty());
    ASSERT_FALSE(w->BasicGroups()[0]->Rows().empty());
    EXPECT_EQ(w->BasicGroups()[0]->Rows()[0]->m_textAttrVal->text(), "12");
}

// Pieces held before the equipment function opens are listed too; only decomposing waits for it.
TEST_F(EquipHookAnswersTest, TheBagListsEquipmentWithTheFunctionClosed) {
    EquipTest::Notify(true, {}, {{1, 1101}, {2, 1111}});
    ASSERT_FALSE(openFuncs.count(EquipDataMgr::kFuncEquip));
    const auto list = ItemWidgetHooks::equipEntries();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(ItemWidgetHooks::equipBefore(*list[1], *list[0]));
    EXPECT_FALSE(ItemWidgetHooks::equipBefore(*list[0], *list[1]));
}

TEST_F(EquipHookAnswersTest, PillTotalsReachEveryHero) {
    auto n = std::make_unique<net::CSNotifyDanYaoUseData>();
    n->Total = 1;
    n->DanYaoUseCnt = 1;
    n->DanYaoUseList[0].DanYaoItemID = 3502;
    n->DanYaoUseList[0].UseCnt = 2;
    DanYaoDataMgr::Instance().UpdateUseData(*n);
    const HeroHooks::Impacts impacts = HeroHooks::DanYaoAttrs();
    ASSERT_EQ(impacts.size(), 2u);
    EXPECT_FLOAT_EQ(impacts[0].m_value, 110);
    EXPECT_FLOAT_EQ(impacts[1].m_value, 4.8f);
}

}  // namespace
}  // namespace KyvGame
