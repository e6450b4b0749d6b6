// The treasure windows over hand-built notifications: the collection list and counts, the suit
// stars, the skill tip's lines and the draw page's guarantee text and switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "features/treasure/FaBaoDrawCardPage.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoSuitPages.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureTestUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::TreasureTest {
namespace {

bool ShowsText(const UIWindowBase* w, const std::string& part) {
    const std::vector<std::string> texts = TreasureTexts(w);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class FaBaoWindowsTest : public TreasureFixture {
protected:
    template <class T>
    T* Show() {
        UISys::Mgr()->ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        return LiveWindow<T>();
    }
};

TEST_F(FaBaoWindowsTest, CollectionListsOwnedHiddenTreasuresAndCountsTheProfession) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true, 300}, {7002, 1, 0, false}}));
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    auto* page = main->Pages()->GetChildPage<FaBaoCangJingGePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(main->GetCurShowProfession(), 0u);
    EXPECT_EQ(page->Items().size(), 3u) << "the hidden treasure not owned is absent";
    EXPECT_TRUE(ShowsText(page, "已激活：1/3"));
    // Profession 2 has no active treasure; the fight value still sums every profession.
    const auto& rows = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    page->OnClickSwitchRaceTab(rows[1].get());
    EXPECT_EQ(main->GetCurShowProfession(), 2u);
    EXPECT_TRUE(ShowsText(page, "已激活：0/1"));
    EXPECT_TRUE(ShowsText(page, "300"));
    page->OnClickSwitchRaceTab(nullptr);
    Deliver(*FaBaoNotify(false, {{7004, 1, 0, true}}));
    EXPECT_EQ(page->Items().size(), 4u) << "once owned it is listed";
}

TEST_F(FaBaoWindowsTest, SuitRowsUpToTheSuitStarAreActive) {
    Deliver(*FaBaoNotify(true, {{7001, 2, 0}, {7002, 1, 0, false}}, {}, {{1, 2}}));
    FaBaoRongHuiUI* w = Show<FaBaoRongHuiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001);
    ASSERT_EQ(w->Rows().size(), 3u);
    EXPECT_TRUE(w->Rows()[0]->Active());
    EXPECT_TRUE(w->Rows()[1]->Active());
    EXPECT_FALSE(w->Rows()[2]->Active());
    // Star 2 demanded: 7001 reached it, 7002 (inactive at star 1) not.
    const auto [reached, total] = FaBaoUi::SuitProgress(*FaBaoNewConfigMgr::Instance().GetSuitConfig(1, 2));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(total, 2);
}

TEST_F(FaBaoWindowsTest, SkillTipMarksTheStarsReached) {
    Deliver(*FaBaoNotify(true, {{7001, 2, 0}}));
    FaBaoSkillTipsUI* w = Show<FaBaoSkillTipsUI>();
    ASSERT_NE(w, nullptr);
    w->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7001), FaBaoSkillTipeShowType::Detail);
    // Stars 2 and 3 have descriptions; star 2 is reached, on the first line.
    ASSERT_EQ(w->Lines().size(), 2u);
    EXPECT_TRUE(w->Lines()[0]->InForce());
    EXPECT_FALSE(w->Lines()[1]->InForce());
    EXPECT_FLOAT_EQ(w->ScrollPosition(), 1.0f);
    EXPECT_TRUE(ShowsText(w, "剑意"));
}

TEST_F(FaBaoWindowsTest, DrawPageSplitsTheGuaranteeTextAndRewritesItsSwitches) {
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.FaBaoDrawCard_SkipAnimation = 1;
    save.FaBaoDrawCard_NoRed = 1;
    FaBaoMainUI* main = Show<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::XunJingLou));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoDrawCardPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_textQian->text(), "十连必得");
    EXPECT_EQ(page->m_textHou->text(), "史诗法宝");
    EXPECT_TRUE(page->m_toggleSkipAnimation->isOn());
    EXPECT_TRUE(page->m_toggleNoRed->isOn());
    // Without advert data the advert button hides.
    EXPECT_FALSE(page->m_btnAdDraw->sceneObject()->activeInHierarchy());
    page->OnToggleNoRedChange(false);
    EXPECT_EQ(save.FaBaoDrawCard_NoRed, 0);
    save.FaBaoDrawCard_SkipAnimation = 0;
}

}  // namespace
}  // namespace KyvGame::TreasureTest
