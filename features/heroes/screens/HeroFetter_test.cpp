// The fetter module's queries and logout, and the bound fetter screens.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/text/TextConfigMgr.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroFetterDataMgr.h"
#include "features/heroes/screens/HeroFetterScreens.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "protocol/schema/HeroData.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;

// Post-incrementing FetterNum while indexing with it keeps the count equal to the entries filled:
// {{7, 1, 0}, {9, 2, 1234}} fills slots 0 and 1 and leaves FetterNum at 2. Each triple is type,
// level, award time in that order. The index is not checked here, so a caller must stay within the
// capacity of FetterList.
std::unique_ptr<net::CSHeroData> FetterRecord(std::initializer_list<std::array<uint32_t, 3>> entries) {
    auto data = std::make_unique<net::CSHeroData>();
    for (const auto& e : entries) {
        net::CSHeroFetterEntry& f = data->FetterList[data->FetterNum++];
        f.FetterType = e[0];
        f.FetterLv = e[1];
        f.AwardTime = e[2];
    }
    return data;
}

class HeroFetterTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        // The module is a singleton, so fetters from an earlier test, or from the login just made,
        // could still be in it. Clearing after Login gives the tests an empty start.
        HeroFetterDataMgr::Instance().OnRoleLogout();
    }
    void TearDown() override {
        // Emptied while the fixture still stands, because the singleton outlives the test.
        HeroFetterDataMgr::Instance().OnRoleLogout();
        HeroFixture::TearDown();
    }
};

TEST_F(HeroFetterTest, UpdatesKeepOneFetterPerTypeAndTheLogoutEmptiesThem) {
    HeroFetterDataMgr& m = HeroFetterDataMgr::Instance();
    EXPECT_FALSE(m.CheckHasCanRecvReward());
    m.UpdateHeroFetterData(*FetterRecord({{7, 1, 0}, {9, 2, 1234}}));
    // The second record carries type 7 alone. It overwrites that type's level 1 with 3 and its
    // award time 0 with 99, while type 9 stays, so the size is 2 and not 1 or 3.
    m.UpdateHeroFetterData(*FetterRecord({{7, 3, 99}}));
    ASSERT_EQ(m.HeroFetterDataList().size(), 2u);
    EXPECT_EQ(m.GetHeroFetterData(7)->FetterLv, 3u);
    struct Case {
        uint32_t type;
        bool activated, received, canGet;
    };
    // A nonzero award time counts as received: 99 for type 7 and 1234 for type 9. Type 5 never
    // arrived, so it is neither activated nor received, and a missing fetter offers no reward
    // either.
    const Case cases[] = {{7, true, true, false}, {9, true, true, false}, {5, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(m.CheckedHeroFetterActivated(c.type), c.activated);
        EXPECT_EQ(m.CheckReceiveRewaredByType(c.type), c.received);
        EXPECT_EQ(m.CheckCanGetRewardByType(c.type), c.canGet);
    }
    EXPECT_FALSE(m.CheckHasCanRecvReward());
    // Type 11 comes with award time 0, so it is activated but unclaimed. This single entry is
    // enough to turn the module-wide answer to true.
    m.UpdateHeroFetterData(*FetterRecord({{11, 1, 0}}));
    EXPECT_TRUE(m.CheckHasCanRecvReward());
    EXPECT_TRUE(m.CheckCanGetRewardByType(11));

    // Through the data centre's logout, as every module goes.
    DataCenterRegistry registry;
    // The factory hands out the singleton itself, so what the data centre cleans is the same
    // object that m refers to.
    registry.RegisterModule("HeroFetterDataMgr", []() -> IDataCenterModule& { return HeroFetterDataMgr::Instance(); });
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    centre.SetCurPlayerData(std::make_unique<PlayerData>());
    // Checked before the clean-up as well, so that the false afterwards can only come from the
    // logout and not from a module that was empty anyway.
    EXPECT_TRUE(m.HoldsRoleData());
    centre.CleanClientData();
    EXPECT_FALSE(m.HoldsRoleData());
    EXPECT_EQ(m.GetHeroFetterData(7), nullptr);
    EXPECT_FALSE(m.CheckCanGetRewardByType(11));
    EXPECT_FALSE(m.CheckHasCanRecvReward());
}

TEST_F(HeroFetterTest, ThePlayersHeroRecordFeedsTheModule) {
    HeroFetterDataMgr& m = HeroFetterDataMgr::Instance();
    // The road the hero notification takes: the player data's update through the session hooks.
    Player().UpdateHeroData(FetterRecord({{7, 2, 0}, {9, 1, 55}}).get());
    ASSERT_EQ(m.HeroFetterDataList().size(), 2u);
    EXPECT_EQ(m.GetHeroFetterData(7)->FetterLv, 2u);
    // Type 7 has award time 0 and can be claimed; type 9 has 55 and counts as received.
    EXPECT_TRUE(m.CheckCanGetRewardByType(7));
    EXPECT_TRUE(m.CheckReceiveRewaredByType(9));
    EXPECT_TRUE(m.CheckHasCanRecvReward());
    // A record without fetters leaves them as they were; a later one updates its type.
    Player().UpdateHeroData(FetterRecord({}).get());
    EXPECT_EQ(m.HeroFetterDataList().size(), 2u);
    Player().UpdateHeroData(FetterRecord({{7, 3, 1}}).get());
    EXPECT_EQ(m.GetHeroFetterData(7)->FetterLv, 3u);
    // Type 7 now has award time 1 and type 9 still has 55, so nothing is left to claim.
    EXPECT_FALSE(m.CheckHasCanRecvReward());
}

TEST_F(HeroFetterTest, AConditionRowComparesTheTargetWithTheHerosLevel) {
    // Only hero 1001 is owned, at level 30; 1002 stays out of the roster for the not-owned case
    // below.
    Feed({{.no = 1, .id = 1001, .level = 30, .star = 2, .fight = 100}});
    Mgr().ShowWindowAsync<HeroFetterLvUpUI>(nullptr, false, false);
    // The window is requested asynchronously, so a frame has to run before GetWindow can be
    // expected to find it.
    Frame();
    HeroFetterLvUpUI* w = Mgr().GetWindow<HeroFetterLvUpUI>();
    ASSERT_NE(w, nullptr);
    // Zeros are empty slots of the condition: they are dropped, also between two heroes, and the
    // order of the rest is kept.
    EXPECT_EQ(w->GetHeroList({1001, 0, 1002, 0, 0}), (std::vector<uint32_t>{1001, 1002}));
    HeroFetterLvUpHeroItem* row = w->CreateWidgetByType<HeroFetterLvUpHeroItem>(w->m_tfConditionRoot.get());
    ASSERT_NE(row, nullptr);
    struct Case {
        uint32_t heroId, target;
        bool max;
        int32_t text;  // 0: hidden
    };
    // The comparison is inclusive: level 30 meets target 30 but not 31. With max set, the text is
    // hidden even though 31 is not reached.
    const Case cases[] = {{1001, 30, false, HeroFetterLvUpHeroItem::kEnoughText},
                          {1001, 31, false, HeroFetterLvUpHeroItem::kNotEnoughText},
                          // Not owned: the blank level-1 entry.
                          {1002, 2, false, HeroFetterLvUpHeroItem::kNotEnoughText},
                          {1001, 31, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        row->Init(c.heroId, c.target, c.max);
        ASSERT_NE(row->Card(), nullptr);
        EXPECT_EQ(row->Card()->Hero()->HeroId, c.heroId);
        EXPECT_EQ(IsActive(row->m_textTargetLv.get()), c.text != 0);
        if (c.text != 0) {
            // Two formats are nested: the inner one puts the number into the target-level text,
            // the outer one wraps that in the enough or not-enough text.
            EXPECT_EQ(row->m_textTargetLv->text(), G::R(c.text, G::R(HeroFetterLvUpHeroItem::kTargetLevelText, c.target)));
            EXPECT_NE(row->m_textTargetLv->text().find("目标等级" + std::to_string(c.target)), std::string::npos)
                << "the coloured text carries the target: " << row->m_textTargetLv->text();
        }
    }
}

// The window's controls are bound: the cost's currency, the level-up button's red dot and the effect
// list's scroll view; its row lists start empty.
TEST_F(HeroFetterTest, TheLevelUpWindowBindsItsCostRedDotAndEffectList) {
    Mgr().ShowWindowAsync<HeroFetterLvUpUI>(nullptr, false, false);
    Frame();
    HeroFetterLvUpUI* w = Mgr().GetWindow<HeroFetterLvUpUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->m_imgCurrencyIcon, nullptr);
    EXPECT_NE(w->m_textCurrecnyNum, nullptr);
    EXPECT_NE(w->m_goLVRed, nullptr);
    ASSERT_NE(w->m_scrollEffect, nullptr);
    // Effect rows under this root scroll only if the root is the scroll view's content.
    EXPECT_EQ(w->m_scrollEffect->content(), Engine::RectTransform::Of(w->m_tfEffectRoot.get()));
    EXPECT_TRUE(w->EffectItems().empty());
    EXPECT_TRUE(w->ConditionItems().empty());
}

// An empty window that serves as parent, since the page under test is a widget and is created
// inside a window.
class HeroFetterHostUI : public UIWindow {};

TEST_F(HeroFetterTest, TheRuleButtonTogglesTheTip) {
    AddWindowTemplate("HeroFetterHostUI");
    Mgr().ShowWindowAsync<HeroFetterHostUI>(nullptr, false, false);
    Frame();
    HeroFetterHostUI* host = Mgr().GetWindow<HeroFetterHostUI>();
    ASSERT_NE(host, nullptr);
    auto* page = host->CreateWidgetByType<HeroFetterPage>(host->transform());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(IsActive(page->m_goOutsideAttrTip.get()));
    EXPECT_EQ(page->m_textContent->text(), G::R(HeroFetterPage::kRuleTipText));
    // Two clicks in a row test both directions, as a handler that only opened the tip would pass
    // the first.
    page->m_btnRule->onClick.Invoke();
    EXPECT_TRUE(IsActive(page->m_goOutsideAttrTip.get()));
    page->m_btnRule->onClick.Invoke();
    EXPECT_FALSE(IsActive(page->m_goOutsideAttrTip.get()));
}

}  // namespace
}  // namespace KyvGame
