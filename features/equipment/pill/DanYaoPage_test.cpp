// The pills page over the stand-in game server: rows with their counts and limits, a row tap eating
// every owned pill of the kind, the totals, the red point and the use-all refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/mgr/DanYaoConfigMgr.h"
#include "config/schema/Pill.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "features/equipment/pill/DanYaoNetMgr.h"
#include "features/equipment/pill/DanYaoPage.h"
#include "features/heroes/HeroClientFixture.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

using net::netMacros;

TEST(DanYaoPageLine, AmountsShowFlooredOrAsPercent) {
    struct Case {
        int16_t type;
        uint8_t addType;
        float value;
        uint32_t eaten;
        bool percent;
        const char* shown;
    } cases[] = {
        {1, 1, 12.5f, 3, false, "+37<"},
        {3, 2, 0.01f, 3, false, "+3.00 %<"},
        {1, 1, 0.05f, 2, true, "+10.00 %<"},
        {1, 1, 10, 0, false, "+0<"},
    };
    for (const Case& c : cases) {
        ResDef::ResAttrImpactData a;
        a.DataType = c.type;
        a.AddType = c.addType;
        a.Value = c.value;
        const std::string line = JingJieDanYaoItem::AttrLine("攻击", a, c.eaten, c.percent);
        EXPECT_NE(line.find(c.shown), std::string::npos) << line;
        EXPECT_EQ(line.rfind("攻击<color=#129434>    +", 0), 0u) << line;
    }
}

// A level-10 role, the level the pills open at: pill 3501 (limit 3 up to level 10, four owned), 3502
// (limit 5, none owned), 3503 (no limit below level 20, one owned).
class DanYaoPageTest : public HeroTest::HeroClientFixture {
protected:
    void Prepare(StandIn::PlayerModel& m) override {
        m.level = 10;
        m.AddHero(1001, 15);
        m.AddItem(3501, 4, 0);
        m.AddItem(3503, 1, 0);
    }
    DanYaoPage* Open() {
        Mgr().ShowWindowAsync<DanYaoPage>(nullptr, false, false);
        PumpUntil([this] { return Mgr().GetWindow<DanYaoPage>() != nullptr && Mgr().GetWindow<DanYaoPage>()->IsCreated(); });
        return Mgr().GetWindow<DanYaoPage>();
    }
    static JingJieDanYaoItem* RowOf(DanYaoPage* page, uint32_t id) {
        for (JingJieDanYaoItem* r : page->Rows())
            if (r->Config() && r->Config()->DanYaoItemID == id) return r;
        return nullptr;
    }
    static void Tap(JingJieDanYaoItem* row) { row->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke(); }
    size_t Sent(uint16_t cmd) const { return Requests(cmd); }
};

TEST_F(DanYaoPageTest, RowTapEatsTheOwnedPillsAndThePageFollowsTheNotify) {
    DanYaoPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 3u);
    EXPECT_EQ(RowOf(page, 3501)->m_textProgress->text(), "0/3");
    EXPECT_EQ(RowOf(page, 3503)->m_textProgress->text(), "0/0");
    EXPECT_FLOAT_EQ(RowOf(page, 3503)->m_sliderProgressBar->value(), 0);
    EXPECT_TRUE(page->m_goNoUseTip->activeSelf());
    EXPECT_TRUE(page->Totals().empty());
    EXPECT_TRUE(page->m_tfDanYaoRedNode->sceneObject()->activeSelf());

    // No limit at this level: the tips, no request.
    Tap(RowOf(page, 3503));
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(Sent(netMacros::CS_CMD_DANYAO_USE_ITEM_REQ), 0u);

    Tap(RowOf(page, 3501));
    ASSERT_TRUE(PumpUntil([] { return DanYaoDataMgr::Instance().GetDanYaoUseCnt(3501) == 3; }));
    auto req = LastRequest(netMacros::CS_CMD_DANYAO_USE_ITEM_REQ);
    EXPECT_EQ(req->Body->DanYaoUseItemReq()->DanYaoItemID, 3501u);
    EXPECT_EQ(req->Body->DanYaoUseItemReq()->ItemCnt, 4);
    PumpUntil([] { return false; }, 3);
    EXPECT_EQ(RowOf(page, 3501)->m_textProgress->text(), "3/3");
    ASSERT_EQ(RowOf(page, 3501)->Attrs().size(), 1u);
    EXPECT_NE(RowOf(page, 3501)->Attrs()[0]->m_textAttrVal->text().find("+30<"), std::string::npos);
    EXPECT_FALSE(page->m_goNoUseTip->activeSelf());
    EXPECT_EQ(page->Totals().size(), 1u);
    // At its limit, and nothing else edible: the point goes off and a second tap opens the tips.
    EXPECT_FALSE(page->m_tfDanYaoRedNode->sceneObject()->activeSelf());
    Tap(RowOf(page, 3501));
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(Sent(netMacros::CS_CMD_DANYAO_USE_ITEM_REQ), 1u);
}

TEST_F(DanYaoPageTest, ARowLaysItsAttributeLinesOutAtOnce) {
    DanYaoPage* page = Open();
    ASSERT_NE(page, nullptr);
    JingJieDanYaoItem* row = RowOf(page, 3501);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Attrs().size(), 1u);
    // Pill 3502 gives two lines: the new one sits under the first before any frame passes, where a
    // later layout pass leaves it.
    row->Init(DanYaoConfigMgr::Instance().GetDanYaoCfg(3502));
    ASSERT_EQ(row->Attrs().size(), 2u);
    const float first = row->Attrs()[0]->transform()->localPosition().y;
    const float second = row->Attrs()[1]->transform()->localPosition().y;
    EXPECT_GT(first - second, 1.0f);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(row->m_tfAttrcontent.get()));
    EXPECT_FLOAT_EQ(row->Attrs()[0]->transform()->localPosition().y, first);
    EXPECT_FLOAT_EQ(row->Attrs()[1]->transform()->localPosition().y, second);
    row->Init(DanYaoConfigMgr::Instance().GetDanYaoCfg(3501));
}

TEST_F(DanYaoPageTest, UseAllWithNothingEdibleShowsItsTipAndSendsNothing) {
    DanYaoPage* page = Open();
    ASSERT_NE(page, nullptr);
    page->m_btnUseAll->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([] { return DanYaoDataMgr::Instance().GetDanYaoUseCnt(3501) == 3; }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_DANYAO_USE_ALL_REQ), 1u);
    PumpUntil([] { return false; }, 3);
    tips.clear();
    page->m_btnUseAll->onClick.Invoke();
    PumpUntil([] { return false; }, 5);
    EXPECT_EQ(Sent(netMacros::CS_CMD_DANYAO_USE_ALL_REQ), 1u);
    EXPECT_NE(std::find(tips.begin(), tips.end(), G::R(DanYaoPage::kTextNothingToEat)), tips.end());
}

}  // namespace
}  // namespace KyvGame
