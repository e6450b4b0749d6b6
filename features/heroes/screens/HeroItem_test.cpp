// The hero icon, its row of five, the frame decoration and the Sp stage badge over the sample heroes:
// 1001 (grading 3), 1011 (grading 4), 5001 (Sp, stages 0 to 5).

#include <gtest/gtest.h>

#include <memory>

#include "features/heroes/HeroTestUtil.h"
#include "core/util/RedNoteMgr.h"
#include "ui/common/RedNoteIcon.h"
#include "config/schema/HeroSkill.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroRewardFace.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/RewardTipsUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class HeroIconHostUI : public UIWindow {};

namespace {

using HeroTest::HeroFixture;
using HeroUi::IsActive;
using HeroUi::SpriteName;

class HeroIconTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        UseSprites({"yx_head_101", "yx_head_102", "yx_head_103", "skin_head_9", "hero_prof_1", "hero_prof_2", "yx_xiyoudu_ji_zhong",
                    "yx_xiyoudu_jue_zhong", "yx_xiyoudu_shen_zhong", "yx_kuang_2", "yx_kuang_3", "yx_kuang_5", "yx_star",
                    "yxlj_jm1_tianjing1", "yxlj_jm3_renmai", "yxlj_jm4_zuyin1", "yxlj_jm5_dumai", "xkp_yxjy"});
        AddWindowTemplate("HeroIconHostUI");
        StartUISys();
        Mgr().ShowWindowAsync<HeroIconHostUI>(nullptr, false, false);
        Frame();
        host = Mgr().GetWindow<HeroIconHostUI>();
        ASSERT_NE(host, nullptr);
        Login();
    }
    template <class T>
    T* Make() {
        return host->CreateWidgetByType<T>(host->transform());
    }
    HeroDataEntryPtr Entry(uint32_t no) { return Roster().GetDataEntry(no); }

    HeroIconHostUI* host = nullptr;
};

TEST_F(HeroIconTest, OwnedHeroShowsHeadFrameBadgesStarsAndLevel) {
    Feed({{.no = 1, .id = 1001, .level = 12, .star = 3}, {.no = 2, .id = 5001, .level = 1, .star = 3, .spStage = 3},
          {.no = 3, .id = 1011, .level = 1, .star = 3}});
    HeroItem* icon = Make<HeroItem>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(IsActive(icon->m_tfRedNode.get()));
    EXPECT_FALSE(IsActive(icon->m_goOnFightTips.get()));
    icon->RefreshData(Entry(1));
    EXPECT_EQ(SpriteName(icon->m_imgIccn.get()), "yx_head_101");
    EXPECT_EQ(SpriteName(icon->m_imgKuang.get()), "yx_kuang_3");
    EXPECT_EQ(SpriteName(icon->m_imgMask.get()), "yx_kuang_3");
    EXPECT_EQ(SpriteName(icon->m_imgAttr.get()), "hero_prof_1");
    EXPECT_EQ(SpriteName(icon->m_imgGrading.get()), "yx_xiyoudu_ji_zhong");
    EXPECT_EQ(icon->m_textlevel->text(), "12");
    EXPECT_EQ(HeroTest::ShownStar(icon->StarRow()), 3u);
    EXPECT_EQ(HeroTest::StarCount(icon->StarRow()), 3u);
    EXPECT_FALSE(IsActive(icon->m_tfSpSkillIcon.get()));

    // An Sp hero at stage 3: the coloured stage-3 icon with effects 296 and 297.
    icon->RefreshData(Entry(2));
    ASSERT_TRUE(IsActive(icon->m_tfSpSkillIcon.get()));
    HeroSpSkillIconItem* badge = icon->SpBadge();
    EXPECT_EQ(SpriteName(badge->m_imgIcon.get()), "yxlj_jm3_renmai");
    EXPECT_EQ(badge->GetEffectBack(), 296u);
    EXPECT_EQ(badge->GetEffectFront(), 297u);
    EXPECT_TRUE(IsActive(badge->m_tfEffectBack.get()));
    EXPECT_FALSE(IsActive(badge->m_btnClick.get()));
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0.4f);
    // A grade-4 hero hides the badge again.
    icon->RefreshData(Entry(3));
    EXPECT_FALSE(IsActive(icon->m_tfSpSkillIcon.get()));
    EXPECT_EQ(SpriteName(icon->m_imgGrading.get()), "yx_xiyoudu_jue_zhong");
}

TEST_F(HeroIconTest, FillsOverwriteOnlyWhatTheySet) {
    HeroItem* icon = Make<HeroItem>();
    icon->RefreshDataByHeroId(1011);
    EXPECT_EQ(SpriteName(icon->m_imgKuang.get()), "yx_kuang_3");
    EXPECT_EQ(HeroTest::ShownStar(icon->StarRow()), 3u);
    EXPECT_TRUE(IsActive(icon->m_imgGrading.get()));
    // Star 0 keeps the stars and the frame.
    icon->RefreshStar(0);
    EXPECT_EQ(HeroTest::ShownStar(icon->StarRow()), 3u);
    EXPECT_EQ(SpriteName(icon->m_imgKuang.get()), "yx_kuang_3");
    // A skin without a row keeps the head; the rest follows hero 1002.
    HeroHooks::SkinHeadPic = [](uint32_t, uint32_t skin) {
        return skin == 9 ? std::optional<std::string>("skin_head_9") : std::nullopt;
    };
    icon->RefreshData(1002, false, true, false, false, 77);
    EXPECT_EQ(SpriteName(icon->m_imgIccn.get()), "yx_head_103") << "hero 1011's head stays";
    EXPECT_EQ(SpriteName(icon->m_imgAttr.get()), "hero_prof_2");
    EXPECT_EQ(HeroTest::ShownStar(icon->StarRow()), 2u);
    icon->RefreshData(1002, false, true, false, false, 9);
    EXPECT_EQ(SpriteName(icon->m_imgIccn.get()), "skin_head_9");
    icon->ShowHeroNoProfessionIcon();
    EXPECT_EQ(SpriteName(icon->m_imgIccn.get()), "xkp_yxjy");
    // Marks keep their state until their setter runs.
    icon->SetPick(true);
    icon->RefreshDataByHeroId(1001);
    EXPECT_TRUE(IsActive(icon->m_goPick.get()));
    // The stretched layout stays.
    icon->RefreshData(1001, false, false, true, false, 0);
    icon->RefreshData(1001, false, false, false, false, 0);
    EXPECT_FLOAT_EQ(icon->m_tfAttrNode->localScale().x, 0.5f);
    EXPECT_EQ(icon->rectTransform()->anchorMax().x, 1.0f);
}

TEST_F(HeroIconTest, LevelTextAndClickCallback) {
    Feed({{.no = 1, .id = 1001, .level = 7, .star = 2}});
    HeroItem* icon = Make<HeroItem>();
    icon->IsShowLevelText = false;
    icon->RefreshData(Entry(1));
    EXPECT_FALSE(IsActive(icon->m_textlevel.get()));
    icon->SetLevelText(9);
    EXPECT_TRUE(IsActive(icon->m_textlevel.get()));
    EXPECT_EQ(icon->m_textlevel->text(), "9");
    icon->RefreshData(Entry(1));
    EXPECT_FALSE(IsActive(icon->m_textlevel.get()));
    int clicks = 0;
    icon->SetCallBack([&clicks](HeroItem*) { ++clicks; });
    icon->SetCallBack([&clicks](HeroItem*) { clicks += 10; });
    icon->m_btnSelf->onClick.Invoke();
    EXPECT_EQ(clicks, 10);
    icon->SetRedNodeActive(true);
    EXPECT_TRUE(IsActive(icon->m_tfRedNode.get()));
    // The dot is a plain always-on badge under the holder, on the empty notify it was made with.
    ASSERT_NE(icon->RedDot(), nullptr);
    EXPECT_TRUE(icon->RedDot()->Drawn());
    EXPECT_EQ(icon->RedDot()->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RNNNone).get());
}

TEST_F(HeroIconTest, RowsOfFiveAndTheFrameDecoration) {
    Feed({{.no = 1, .id = 1001}, {.no = 2, .id = 1002}, {.no = 3, .id = 1011}, {.no = 4, .id = 1012}, {.no = 5, .id = 2001},
          {.no = 6, .id = 2002}, {.no = 7, .id = 1021}});
    HeroItemGroup* group = Make<HeroItemGroup>();
    ASSERT_EQ(group->m_heroItemList.size(), 5u);
    EXPECT_EQ(group->GetItem(5), nullptr);
    EXPECT_EQ(group->GetItem(-1), nullptr);
    group->FillRow(Roster().GetAllHeroList(false), 1);
    EXPECT_TRUE(group->GetItem(0)->Visible());
    EXPECT_TRUE(group->GetItem(1)->Visible());
    EXPECT_FALSE(group->GetItem(2)->Visible());
    group->HideItem(7);

    HerokuangDecorate* kuang = Make<HerokuangDecorate>();
    std::vector<bool> yellow;
    for (int q : {4, 5, 6, 7}) yellow.push_back(kuang->RefreshKuang(q));
    EXPECT_EQ(yellow, (std::vector<bool>{false, true, true, false}));
}

TEST_F(HeroIconTest, StageBadgeColoursByTheHerosOwnStage) {
    Feed({{.no = 1, .id = 5001, .level = 1, .star = 3, .spStage = 2}, {.no = 2, .id = 5001, .level = 1, .star = 3, .spStage = 3}});
    HeroSpSkillIconItem* badge = Make<HeroSpSkillIconItem>();
    badge->UpdateData(Entry(1), 4, true);
    EXPECT_EQ(SpriteName(badge->m_imgIcon.get()), "yxlj_jm4_zuyin1");
    EXPECT_FALSE(IsActive(badge->m_tfEffectBack.get()));
    EXPECT_TRUE(IsActive(badge->m_btnClick.get()));
    badge->UpdateData(Entry(2), 3, false);
    EXPECT_EQ(SpriteName(badge->m_imgIcon.get()), "yxlj_jm3_renmai");
    EXPECT_TRUE(IsActive(badge->m_tfEffectFront.get()));
    EXPECT_EQ(badge->GetEffectBack(), 296u);
    EXPECT_FALSE(IsActive(badge->m_btnClick.get()));
    // A stage without a row keeps the last look.
    badge->UpdateData(Entry(2), 9, false);
    EXPECT_EQ(SpriteName(badge->m_imgIcon.get()), "yxlj_jm3_renmai");
    badge->SetStage(7);
    EXPECT_EQ(SpriteName(badge->m_imgIcon.get()), "yxlj_jm5_dumai");
    badge->UpdateDefualtData(Entry(2)->BaseCfg());
    EXPECT_EQ(SpriteName(badge->m_imgIcon.get()), "yxlj_jm1_tianjing1");
    EXPECT_FALSE(IsActive(badge->m_tfEffectBack.get()));
    // Clicking asks for the tips of the shown stage, half a unit above the badge.
    uint32_t tipStage = 99;
    HeroScreenHooks::ShowSpGeniusTips = [&tipStage](HeroDataEntry*, Engine::Vector3, const ResDef::SkillLvUpConfig* skill,
                                                    uint32_t stage) {
        tipStage = skill != nullptr ? stage : 100;
    };
    badge->UpdateData(Entry(2), 3, true);
    badge->m_btnClick->onClick.Invoke();
    EXPECT_EQ(tipStage, 3u);
    HeroScreenHooks::Reset();

    // By config: a grading-5 hero shows the grey stage-1 icon.
    HeroItem* icon = Make<HeroItem>();
    icon->RefreshData(5001, false, true, false, false, 0);
    EXPECT_TRUE(IsActive(icon->m_tfSpSkillIcon.get()));
    EXPECT_EQ(SpriteName(icon->SpBadge()->m_imgIcon.get()), "yxlj_jm1_tianjing1");
}

// A reward of booty type hero shows the hero icon in the reward icon: the hero's head, grading and
// first stars (one more for a star-up reward), the reward's own count text hidden.
TEST_F(HeroIconTest, HeroRewardsShowTheHeroIconInTheRewardIcon) {
    RewardItemFaces::Register(5, [] { return std::make_unique<HeroRewardFace>(); });
    RewardItem* reward = Make<RewardItem>();
    ASSERT_NE(reward, nullptr);
    BootyBaseShowData data;
    data.type = 5;
    data.ItemId = 1001;
    data.Num = 1;
    struct Case {
        bool upStar;
        uint32_t stars;  // grading 3 starts at two stars
    };
    for (const Case& c : {Case{false, 2}, Case{true, 3}}) {
        RewardItemArgs args;
        args.isUpHeroStar = c.upStar;
        reward->InitItem(&data, args);
        auto* face = dynamic_cast<HeroRewardFace*>(reward->Face(5));
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->Hero(), nullptr);
        EXPECT_EQ(face->Hero()->HeroID(), 1001u);
        EXPECT_EQ(SpriteName(face->Hero()->m_imgIccn.get()), "yx_head_101");
        EXPECT_EQ(HeroTest::ShownStar(face->Hero()->StarRow()), c.stars) << c.upStar;
        EXPECT_FALSE(IsActive(reward->m_textNum));
    }
    RewardItemFaces::ResetAll();
}

// An owned hero in the reward icon: the shared hero icon filled from its roster entry (level, stars), the
// reward's own count and frame hidden. With clicks it opens the hero's reward click and closes the reward
// popup that shows it; without, a tap opens nothing.
TEST_F(HeroIconTest, AnOwnedHeroFillsTheRewardIconFromItsRosterEntry) {
    Feed({{.no = 1, .id = 1001, .level = 12, .star = 3}});
    RewardItemFaces::Register(5, [] { return std::make_unique<HeroRewardFace>(); });
    std::vector<std::pair<BootyClickWindow, int32_t>> clicks;
    BootyClickHooks::open = [&clicks](const BootyClick& c) { clicks.emplace_back(c.window, c.info ? c.info->ItemId : 0); };
    AddWindowTemplate("GetRewardUI");
    GetRewardUI* popup = Mgr().ShowWindow<GetRewardUI>(false);
    ASSERT_NE(popup, nullptr);
    RewardItem* reward = popup->CreateWidgetByType<RewardItem>(popup->transform());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetHeroItem(), nullptr);

    reward->InitItem(Entry(1), false);
    auto* hero = dynamic_cast<HeroItem*>(reward->GetHeroItem());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->HeroID(), 1001u);
    EXPECT_EQ(hero->m_textlevel->text(), "12");
    EXPECT_EQ(HeroTest::ShownStar(hero->StarRow()), 3u);
    EXPECT_TRUE(IsActive(reward->m_tfHeroRoot));
    EXPECT_FALSE(IsActive(reward->m_goComm));
    EXPECT_FALSE(IsActive(reward->m_textNum));
    Engine::Button* button = reward->gameObject()->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_TRUE(clicks.empty());

    reward->InitItem(Entry(1), true);
    EXPECT_EQ(reward->GetHeroItem(), hero) << "the icon is made once";
    button->onClick.Invoke();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, BootyClickWindow::HeroAtlas);
    EXPECT_EQ(clicks[0].second, 1001);
    Frame();
    EXPECT_EQ(Mgr().GetWindow<GetRewardUI>(), nullptr);
    BootyClickHooks::ResetAll();
    RewardItemFaces::ResetAll();
}

// The return-materials popup shows the returned hero as the owned hero it is (its roster entry: level and
// stars), not as a reward of its id; without a hero the content stays empty.
TEST_F(HeroIconTest, TheReturnMaterialsPopupShowsTheOwnedHeroFromItsRosterEntry) {
    Feed({{.no = 1, .id = 1001, .level = 12, .star = 3}});
    RewardItemFaces::Register(5, [] { return std::make_unique<HeroRewardFace>(); });
    CommonReturnMaterialUI* popup = Mgr().ShowWindow<CommonReturnMaterialUI>(false);
    ASSERT_NE(popup, nullptr);
    popup->SetMaterials(nullptr);
    EXPECT_TRUE(popup->Materials().empty());
    popup->SetMaterials(Entry(1));
    ASSERT_EQ(popup->Materials().size(), 1u);
    auto* hero = dynamic_cast<HeroItem*>(popup->Materials()[0]->GetHeroItem());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->HeroID(), 1001u);
    EXPECT_EQ(hero->m_textlevel->text(), "12");
    EXPECT_EQ(HeroTest::ShownStar(hero->StarRow()), 3u);
    EXPECT_FALSE(IsActive(popup->Materials()[0]->m_textNum));
    popup->SetMaterials(Entry(1));
    EXPECT_EQ(popup->Materials().size(), 1u) << "exactly one item";
    popup->Close();
    Frame();
    RewardItemFaces::ResetAll();
}

}  // namespace
}  // namespace KyvGame
