// The atlas windows over the stand-in game server: the gallery opens on the first profession with a
// red dot, a portrait opens the step window, whose button activates at the grading's first star and
// raises one star at a time, and the bonus window lists what the activated rows give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/schema/Hero.h"
#include "config/schema/Param.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/book/HeroBookLoopbackFixture.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/book/HeroDrawAtlasUI.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/common/AttrHelper.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIManager.h"

namespace KyvGame::HeroBookTest {
namespace {

using net::netMacros;
using ResDef::FuncType;

class HeroDrawAtlasWindowTest : public BookClientFixture {
protected:
    bool ShowsText(UIWindowBase* w, const std::string& part) {
        const auto texts = TextsOf(w ? w->gameObject() : nullptr);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    template <class T>
    T* Open() {
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Until([] { return Window<T>() != nullptr; });
        return Mgr().GetWindow<T>();
    }
    std::vector<uint32_t> Shown(HeroDrawAtlasUI* w) {
        std::vector<uint32_t> ids;
        for (auto* item : w->Items())
            if (item->Hero() && item->gameObject()->activeSelf()) ids.push_back(item->Hero()->HeroID);
        return ids;
    }
    HeroDrawAtlasSureUI* Step(HeroDrawAtlasUI* w, uint32_t heroId) {
        for (auto* item : w->Items())
            if (item->Hero() && item->Hero()->HeroID == heroId) item->m_btnLiHui->onClick.Invoke();
        Until([this] { return Mgr().GetWindow<HeroDrawAtlasSureUI>() != nullptr && Mgr().GetWindow<HeroDrawAtlasSureUI>()->m_heroCfg; });
        return Mgr().GetWindow<HeroDrawAtlasSureUI>();
    }
};

TEST_F(HeroDrawAtlasWindowTest, OpensOnTheFirstProfessionWithADotAndSwitchesTabs) {
    HeroDrawAtlasUI* w = Open<HeroDrawAtlasUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Tabs().size(), 3u);
    EXPECT_EQ(w->CurProfession(), 1u);
    EXPECT_TRUE(w->Tabs()[0]->IsSelect());
    EXPECT_EQ(Shown(w), (std::vector<uint32_t>{1011, 1001, 2001}));
    // Only the collected hero carries the marker, and every portrait is grey before activation.
    EXPECT_TRUE(w->Items()[1]->m_goCanStarUP->activeSelf());
    EXPECT_FALSE(w->Items()[0]->m_goCanStarUP->activeSelf());
    EXPECT_EQ(w->Items()[1]->m_textCanStarUp->text(), G::R(HeroPlanDrawAtlasLiHuiItem::kTextCanActive));
    w->OnClickSwitchRaceTab(2);
    EXPECT_EQ(w->CurProfession(), 2u);
    EXPECT_TRUE(w->Tabs()[1]->IsSelect());
    EXPECT_FALSE(w->Tabs()[0]->IsSelect());
    EXPECT_EQ(Shown(w), (std::vector<uint32_t>{1002, 1012, 2002}));
    EXPECT_STREQ(HeroDrawAtlasUI::ProfessionIcon(2), "hj_icon_qi");
    EXPECT_STREQ(HeroDrawAtlasUI::ProfessionIcon(9), "");
}

TEST_F(HeroDrawAtlasWindowTest, StepWindowActivatesAtTheFirstStarThenRaisesToTheHighest) {
    HeroDrawAtlasUI* atlas = Open<HeroDrawAtlasUI>();
    ASSERT_NE(atlas, nullptr);
    HeroDrawAtlasSureUI* w = Step(atlas, 1001);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ShowsText(w, G::R(HeroDrawAtlasSureUI::kTextActive)));
    // Not activated: from 0 to the first row's values (atk 10, hp 100).
    ASSERT_EQ(w->Rows().size(), 2u);
    EXPECT_EQ(w->Rows()[0]->m_textBefore->text(), "0");
    EXPECT_EQ(w->Rows()[0]->m_textAfter->text(), "10");
    w->m_btnHeroUp->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return HeroDrawAtlasDataMgr::Instance().GetCurActiveStar(1001) == 2; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ)->Body->CSHeroTuJianActiveReq()->Star, 2u);
    Until([] { return false; }, 3);
    EXPECT_TRUE(ShowsText(w, G::R(HeroDrawAtlasSureUI::kTextUpStar)));
    EXPECT_EQ(w->Rows()[0]->m_textBefore->text(), "10");
    EXPECT_EQ(w->Rows()[0]->m_textAfter->text(), "20");
    w->m_btnHeroUp->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return HeroDrawAtlasDataMgr::Instance().GetCurActiveStar(1001) == 3; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ)->Body->CSHeroTuJianActiveReq()->Star, 3u);
    Until([] { return false; }, 3);
    // At the highest star its copies reached, below the grading's top: only the idle button.
    EXPECT_FALSE(w->m_btnHeroUp->sceneObject()->activeSelf());
    EXPECT_TRUE(w->m_btnNoHeroUp->sceneObject()->activeSelf());
    EXPECT_FALSE(w->IsMax());
    // The gallery followed the record: 1001 lit and without its marker.
    EXPECT_FALSE(atlas->Items()[1]->m_goCanStarUP->activeSelf());

    w->Close();
    HeroDrawAtlasAllAttrUI* bonus = Open<HeroDrawAtlasAllAttrUI>();
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->Rows().size(), 2u);
    EXPECT_FALSE(bonus->m_goEmpty->activeSelf());
    EXPECT_TRUE(ShowsText(bonus, "20"));
}

TEST_F(HeroDrawAtlasWindowTest, BonusWindowWithNothingActivatedShowsItsEmptyNode) {
    HeroDrawAtlasAllAttrUI* bonus = Open<HeroDrawAtlasAllAttrUI>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->Rows().empty());
    EXPECT_TRUE(bonus->m_goEmpty->activeSelf());
}

}  // namespace
}  // namespace KyvGame::HeroBookTest
