// The one-key star-up window over the roster's plans, its request over loopback, and the
// congratulation window's layout.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/mgr/HeroConfigMgr.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/screens/HeroOneClickStarUpUI.h"
#include "protocol/package/CSPkg.h"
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

// Covers the windows with a fed roster and no server; the request itself is tested in the loopback
// class below.
class HeroOneClickTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
    }
    template <class T>
    T* OpenWindow() {
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        // Two frames are run before the lookup. The result may be null, so callers check it.
        Frames(2);
        return Mgr().GetWindow<T>();
    }
};

TEST_F(HeroOneClickTest, NoPlanShowsTheEmptyNodeAndNoButton) {
    // A single hero without copies cannot be raised, so the roster yields no plan.
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}});
    HeroOneClickStarUpUI* w = OpenWindow<HeroOneClickStarUpUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Plans().empty());
    EXPECT_TRUE(IsActive(w->m_goEmptyTips.get()));
    EXPECT_FALSE(IsActive(w->m_btnStarUp.get()));
}

// Hero 2001 at star 1 takes two copies at star 1: three copies give one plan with "x2" of one kind.
TEST_F(HeroOneClickTest, APlanShowsItsMaterialAndTheSelectionDecidesTheButton) {
    Feed({{.no = 1, .id = 2001, .level = 10, .star = 1}, {.no = 2, .id = 2001, .star = 1}, {.no = 3, .id = 2001, .star = 1}});
    HeroOneClickStarUpUI* w = OpenWindow<HeroOneClickStarUpUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Plans().size(), 1u);
    OneClickStarUpItem* row = w->RowAt(0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Materials().size(), 1u);
    EXPECT_EQ(row->Materials()[0]->m_textUseNum->text(), "x2");
    // One material kind is below the limit of four, so the row does not scroll.
    EXPECT_FALSE(row->m_scrollRect->horizontal);
    // The next-star icon: the hero one star up, at its present level.
    ASSERT_NE(row->NextStarHero(), nullptr);
    EXPECT_EQ(row->NextStarHero()->HeroID(), 2001u);
    ASSERT_NE(row->NextStarHero()->StarRow(), nullptr);
    // Star 1 plus one gives the config of star 2.
    EXPECT_EQ(row->NextStarHero()->StarRow()->StarCfg(), HeroConfigMgr::Instance().GetStarQualityCfg(2));
    EXPECT_EQ(row->NextStarHero()->m_textlevel->text(), "10");
    EXPECT_TRUE(IsActive(row->m_goSelected.get()));
    EXPECT_FALSE(w->ButtonGrey());
    row->m_btnSelect->onClick.Invoke();
    EXPECT_FALSE(IsActive(row->m_goSelected.get()));
    // The only plan is now off, so the window must have been told by the row's callback.
    EXPECT_TRUE(w->ButtonGrey());
    // Nothing selected: the press neither sends nor closes.
    w->m_btnStarUp->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<HeroOneClickStarUpUI>(), w);
    row->m_btnSelect->onClick.Invoke();
    EXPECT_FALSE(w->ButtonGrey());
    // Every opening selects all plans again.
    row->m_btnSelect->onClick.Invoke();
    w->Close();
    Frames(2);
    w = OpenWindow<HeroOneClickStarUpUI>();
    ASSERT_EQ(w->Plans().size(), 1u);
    EXPECT_TRUE(w->Plans()[0]->IsSelected);
}

TEST_F(HeroOneClickTest, TheCongratulationSitsLowerForFiveHeroesOrFewer) {
    Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}});
    // Five is the last count that moves the scroll area and six the first that does not.
    for (uint32_t n : {5u, 6u}) {
        SCOPED_TRACE(n);
        OneClickStarUpCongratUI* w = OpenWindow<OneClickStarUpCongratUI>();
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(w->CurModalAlpha(), OneClickStarUpCongratUI::kModalAlpha);
        auto* rect = dynamic_cast<Engine::RectTransform*>(w->m_tfScrollView.get());
        ASSERT_NE(rect, nullptr);
        // Read before Init, because Init may overwrite it; for six heroes the height must still
        // equal this value.
        const float layoutY = rect->anchoredPosition().y;
        auto res = std::make_shared<net::CSHeroOneKeyStarUpRes>();
        res->HeroIDCnt = n;
        // The same id is repeated, and each entry must still get its own icon.
        for (uint32_t i = 0; i < n; ++i) res->HeroIDList[i] = 1001;
        w->Init(res);
        EXPECT_EQ(w->HeroItems().size(), n);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, n <= 5 ? OneClickStarUpCongratUI::kFewHeroesY : layoutY);
        w->Close();
        Frames(2);
    }
}

class HeroOneClickLoopTest : public HeroTest::HeroClientFixture {
protected:
    // Fills the server's side of the account: a lead hero in the first plan slot, and three heroes
    // 2001 at star 1, which are enough for one plan.
    void Prepare(StandIn::PlayerModel& role) override {
        lead = role.AddHero(1001, 30, 2);
        target = role.AddHero(2001, 10, 1);
        for (int i = 0; i < 2; ++i) copies.push_back(role.AddHero(2001, 1, 1));
        StandIn::HeroRoleState state;
        state.plan = {lead, 0, 0, 0, 0};
        state.Write(role);
    }
    uint32_t lead = 0, target = 0;
    std::vector<uint32_t> copies;
};

TEST_F(HeroOneClickLoopTest, TheSelectedPlansGoOutAndTheServerStarsThemUp) {
    Mgr().ShowWindowAsync<HeroOneClickStarUpUI>(nullptr, false, false);
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroOneClickStarUpUI>() != nullptr; }));
    HeroOneClickStarUpUI* w = Mgr().GetWindow<HeroOneClickStarUpUI>();
    // The condition is never true, so this simply pumps until its limit of 2 runs out.
    PumpUntil([] { return false; }, 2);
    ASSERT_EQ(w->Plans().size(), 1u);
    // Taken before the press, because the window and its plans are gone afterwards. The number
    // comes from the plan, since any of the three equal heroes might be the one raised.
    const uint32_t planned = w->Plans()[0]->selfHero()->HeroNO;
    w->m_btnStarUp->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroOneClickStarUpUI>() == nullptr; }));
    // The window closes when the request is sent, not when it is answered, so the new star needs a
    // wait of its own.
    ASSERT_TRUE(PumpUntil([this, planned] { return Roster().GetDataEntry(planned) && Roster().GetDataEntry(planned)->Star == 2; }));
    auto req = LastRequest(netMacros::CS_CMD_HERO_ONEKEY_STARUP_REQ);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Body->HeroOneKeyStarUpReq()->HeroCnt, 1u);
    EXPECT_EQ(req->Body->HeroOneKeyStarUpReq()->HeroList[0].HeroNO, planned);
    // Four heroes less the two copies used up leave the lead and the raised hero.
    EXPECT_EQ(Roster().GetHeroAllCnt(), 2u);
}

}  // namespace
}  // namespace KyvGame
