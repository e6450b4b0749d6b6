// The equipment screens over the client's templates and the sample tables: icons, the hero page's
// totals, the tip lines, the growth values, the bag and decompose lists, the masters and their popups.
#include <gtest/gtest.h>
#include "core/text/TextConfigMgr.h"

#include <map>
#include <string>
#include <vector>

#include "config/schema/Equip.h"
#include "core/app/CoreClock.h"
#include "core/app/GameTime.h"
#include "ui/common/CommonWidgetHooks.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/GameEvent.h"
#include "core/util/TimeUtil.h"
#include "engine/Time.h"
#include "engine/testing/UiFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "features/equipment/EquipHooks.h"
#include "features/equipment/EquipTestUtil.h"
#include "features/equipment/equip/EquipBagUi.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "features/equipment/equip/EquipGrowPages.h"
#include "features/equipment/equip/EquipRewardFace.h"
#include "features/equipment/equip/EquipMasterUI.h"
#include "features/equipment/equip/EquipTipsUi.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/equipment/equip/HeroEquipPage.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RewardItem.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

class EquipRewardHostUI : public UIWindow {};

namespace {

using EquipTest::BagRow;
using EquipTest::Notify;
using EquipTest::SlotRow;

class EquipScreensTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroTest::HeroFixture::SetUp();
        openFuncs = {EquipDataMgr::kFuncEquip};
        Login(100000, 0);
        Feed({{1, 1001, 15}, {2, 1002, 15}});
        Plan({1});
        StartUISys();
        controller.RegUIMessage();
    }
    void TearDown() override {
        EquipDataMgr::Instance().OnRoleLogout();
        TimeUtil::ServerTime = 0;
        HeroTest::HeroFixture::TearDown();
    }
    template <class T>
    T* Shown() {
        for (int i = 0; i < 30; ++i) {
            T* w = Mgr().GetWindow<T>();
            if (w && w->IsCreated()) return w;
            Frame();
        }
        return nullptr;
    }
    // Frames of real game time, so timers fire.
    void Seconds(float s) {
        for (float t = 0; t < s; t += 0.05f) {
            Frame(0.05f);
            GameTime::time = Engine::Time::time();
        }
    }
    static std::vector<std::string> Texts(const UIWindowBase* w) {
        return Engine::Testing::UiFixture::VisibleTexts(w ? w->gameObject() : nullptr);
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    static std::string Text(const Engine::Text* t) { return t ? t->text() : std::string(); }
    // The equipment window's bag tab (profession 1, position 1) over that bag.
    EquipBagPage* OpenBagPage(const std::vector<BagRow>& bag) {
        Notify(true, {}, bag);
        EquipBagUi::Open(1, EquipTabType::Bag, 1);
        EquipBagUi* window = Shown<EquipBagUi>();
        return window ? window->Switcher()->GetChildPage<EquipBagPage>() : nullptr;
    }
    // The decompose window's equipment tab over that bag.
    EquipDecomposePage* OpenDecomposePage(const std::vector<BagRow>& bag) {
        Notify(true, {}, bag);
        EquipDecomposeUI::Open(DecomposeTabType::Equip);
        EquipDecomposeUI* window = Shown<EquipDecomposeUI>();
        return window ? window->Switcher()->GetChildPage<EquipDecomposePage>() : nullptr;
    }
    // A viewport shorter than one row, and the list resting on its last row.
    static void RestOnLastRow(Engine::LoopListView& view) {
        view.scrollRect()->viewRect()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 10);
        view.MovePanelToItemIndex(view.ItemTotalCount() - 1);
        view.UpdateListView();
        ASSERT_FALSE(view.ShownItemIndexes().empty());
        ASSERT_EQ(view.ShownItemIndexes().front(), view.ItemTotalCount() - 1);
    }

    EquipSystemUIController controller;
};

// An equipment reward's icon opens the equipment tips only where the reward asks for clicks.
TEST_F(EquipScreensTest, AnEquipmentRewardOpensItsTipsOnlyWhenTheRewardAsksForClicks) {
    constexpr int32_t kEquipBooty = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO_EQUIP);
    RewardItemFaces::Register(kEquipBooty, [] { return std::make_unique<EquipRewardFace>(); });
    AddWindowTemplate("EquipRewardHostUI");
    auto* host = Mgr().ShowWindow<EquipRewardHostUI>(false);
    ASSERT_NE(host, nullptr);
    RewardItem* reward = host->CreateWidgetByType<RewardItem>(host->transform());
    ASSERT_NE(reward, nullptr);
    BootyBaseShowData piece;
    piece.type = kEquipBooty;
    piece.ItemId = 1101;
    piece.Num = 1;
    for (bool click : {false, true, false}) {
        RewardItemArgs args;
        args.bindClickEvent = click;
        reward->InitItem(&piece, args);
        auto* face = dynamic_cast<EquipRewardFace*>(reward->Face(kEquipBooty));
        ASSERT_TRUE(face && face->Equip() && face->Equip()->m_btnClick);
        face->Equip()->m_btnClick->onClick.Invoke();
        EquipTipsUi* tip = Shown<EquipTipsUi>();
        EXPECT_EQ(tip != nullptr, click) << "with the reward's click: " << click;
        if (tip) tip->Close();
        Frame();
    }
    // An owned piece shows its own tips, not the bag's: wearing it goes to its hero, not to the bag.
    Notify(true, {}, {{5, 1201, 90}});
    piece.ItemId = 1201;
    piece.GID = 5;
    RewardItemArgs owned;
    owned.bindClickEvent = true;
    owned.isShowEquipData = true;
    reward->InitItem(&piece, owned);
    auto* face = dynamic_cast<EquipRewardFace*>(reward->Face(kEquipBooty));
    ASSERT_TRUE(face && face->Equip() && face->Equip()->m_btnClick);
    face->Equip()->m_btnClick->onClick.Invoke();
    EquipTipsUi* tip = Shown<EquipTipsUi>();
    ASSERT_NE(tip, nullptr);
    tips.clear();
    tip->OnClickWear();
    Frame();
    EXPECT_EQ(Mgr().GetWindow<EquipBagUi>(), nullptr);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("级解锁"), std::string::npos);
    RewardItemFaces::ResetAll();
}

TEST_F(EquipScreensTest, SelectorIconsShowSlotLevelsLocksAndPlaceholders) {
    UseSprites({"equip_1101", "equip_1102", "yx_zb_icon_xiezi", "yx_zb_icon_toukui", EquipItem::kEmptyFrame});
    // Hero level 15: position 3 opens at 10, position 4 at 20, unless a slot is already there.
    Notify(true, {{1, 1, 0, 0, 1101}, {1, 2, 2, 1, 1102}});
    EquipBagUi::Open(1, EquipTabType::Bag, 4);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Selectors().size(), 4u);
    // The currency bar shows gold, with the three equipment currencies in its row.
    ASSERT_NE(window->CurrencyBar(), nullptr);
    EXPECT_TRUE(window->CurrencyBar()->ItemShown(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD));
    EXPECT_FALSE(window->CurrencyBar()->ItemShown(TopDisplayItemType::TOP_DIS_ITEM_TYPE_DIAMOND));
    ASSERT_EQ(window->Currencies().size(), 3u);
    for (HeroDetailAreaItemCurrency* c : window->Currencies())
        EXPECT_EQ(c->transform()->parent(), window->CurrencyBar()->m_rectTrfLayout);
    struct Case {
        int pos;
        bool locked;
        bool levelShown;
        std::string level;
        bool temperShown;
        std::string icon;
    };
    for (const Case& c : {Case{1, false, false, "", false, "equip_1101"}, Case{2, false, true, "+2", true, "equip_1102"},
                          Case{3, false, false, "", false, "yx_zb_icon_xiezi"}, Case{4, true, false, "", false, "yx_zb_icon_toukui"}}) {
        EquipItem* icon = window->Selectors()[static_cast<size_t>(c.pos - 1)]->Icon();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->IssLock, c.locked) << c.pos;
        EXPECT_EQ(HeroUi::IsActive(icon->m_imgLock.get()), c.locked) << c.pos;
        EXPECT_EQ(HeroUi::IsActive(icon->m_textEnhancementLevel.get()), c.levelShown) << c.pos;
        if (c.levelShown) {
            EXPECT_EQ(Text(icon->m_textEnhancementLevel.get()), c.level);
        }
        EXPECT_EQ(HeroUi::IsActive(icon->m_goLevelBg.get()), c.temperShown) << c.pos;
        EXPECT_EQ(HeroUi::SpriteName(icon->m_imgIcon.get()), c.icon) << c.pos;
    }
    // Opened on shoes: the fourth selector is selected and the bag page lists shoes only.
    EXPECT_TRUE(window->Selectors()[3]->Selected());
    // Only the selected selector lets a tap through its button to the icon below; the others catch it.
    for (size_t i = 0; i < window->Selectors().size(); ++i) {
        Engine::Button* button = window->Selectors()[i]->m_btnClick.get();
        ASSERT_TRUE(button && button->targetGraphic()) << i;
        EXPECT_EQ(button->targetGraphic()->raycastTarget(), i != 3) << i;
    }
    // A press on the selected selector refreshes nothing.
    const int refreshes = window->PageRefreshes();
    window->SelectPos(window->Selectors()[3]);
    EXPECT_EQ(window->PageRefreshes(), refreshes);
    // A locked position's icon shows the unlock level.
    tips.clear();
    window->Selectors()[3]->OnClickIcon();
    ASSERT_FALSE(tips.empty());
    // A set item look leaves the icon unclickable until it is bound again.
    EquipItem* icon = window->Selectors()[0]->Icon();
    icon->SetData(1101u);
    EXPECT_FALSE(icon->Clickable());
}

// Stepping passes over professions without a line-up hero; a profession shown empty keeps nothing of the last hero.
TEST_F(EquipScreensTest, SteppingSkipsProfessionsWithoutAHeroAndTheEmptyStateClearsTheLastHero) {
    EquipBagUi::Open(1, EquipTabType::Bag, 1);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->StarRow(), nullptr);
    ASSERT_NE(window->StarRow()->StarCfg(), nullptr);
    // Only the first profession has a hero: stepping either way stays on it.
    window->OnClickPreHero();
    EXPECT_EQ(window->Profession(), 1);
    window->OnClickNextHero();
    EXPECT_EQ(window->Profession(), 1);
    // Heroes of the first two: previous from 1 passes 5, 4 and 3; next from 2 passes 3, 4 and 5.
    Plan({1, 2});
    window->OnClickPreHero();
    EXPECT_EQ(window->Profession(), 2);
    ASSERT_TRUE(window->ShownHero());
    EXPECT_EQ(window->ShownHero()->HeroNO, 2u);
    window->OnClickNextHero();
    EXPECT_EQ(window->Profession(), 1);
    // Opened on a profession without a hero: no stars, grading, profession or name of the hero before.
    window->Init(3, static_cast<int32_t>(EquipTabType::Bag), 1);
    EXPECT_FALSE(window->ShownHero());
    EXPECT_EQ(window->StarRow()->StarCfg(), nullptr);
    EXPECT_FALSE(HeroUi::IsActive(window->m_imgGrading.get()));
    EXPECT_FALSE(HeroUi::IsActive(window->m_imgTypeicon.get()));
    EXPECT_EQ(Text(window->m_textProfession.get()), "");
    EXPECT_EQ(Text(window->m_textSelectHeroName.get()), "");
    // Back to a hero: its grading and profession show again.
    window->OnClickNextHero();
    EXPECT_EQ(window->Profession(), 1);
    EXPECT_TRUE(HeroUi::IsActive(window->m_imgGrading.get()));
    EXPECT_TRUE(HeroUi::IsActive(window->m_imgTypeicon.get()));
    EXPECT_NE(window->StarRow()->StarCfg(), nullptr);
}

// Each growth answer replays its own effect: the level-up sound and effect, the one-key effect on the
// raised positions only, and the tempering success or failure effect.
TEST_F(EquipScreensTest, GrowthAnswersReplayTheirEffects) {
    std::vector<uint32_t> sounds;
    auto keptSound = CommonWidgetHooks::playUISound;
    CommonWidgetHooks::playUISound = [&](uint32_t id) { sounds.push_back(id); };
    Notify(true, {{1, 1, 0, 0, 1101}, {1, 2, 0, 0, 1102}});
    EquipBagUi::Open(1, EquipTabType::Enhance, 1);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    auto* enhance = window->Switcher()->GetChildPage<EquipUpPosLevelPage>();
    ASSERT_NE(enhance, nullptr);
    ASSERT_FALSE(HeroUi::IsActive(enhance->m_tfEquipEffect.get()));
    IEquipUI* ui = GameEvent::Get<IEquipUI>();
    ASSERT_NE(ui, nullptr);
    ui->OnEquipGrowUpSuc();
    EXPECT_TRUE(HeroUi::IsActive(enhance->m_tfEquipEffect.get()));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), EquipUpPosLevelPage::kSoundGrowSuc), sounds.end());
    // One position raised of the answer's list; the entry past the count does not play.
    auto res = std::make_shared<net::CSEquipOneKeyUpPosLevelRes>();
    res->UpPosCnt = 1;
    res->UpPosTypeList = {2, 3, 0, 0};
    ui->OnOneKeyEquipGrowUpSuc(res);
    ASSERT_EQ(window->Selectors().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(window->Selectors()[i]->EffectPlays(), i == 1 ? 1 : 0) << i;
    ui->OnOneKeyEquipGrowUpSuc(res);
    EXPECT_EQ(window->Selectors()[1]->EffectPlays(), 2);
    window->Switcher()->SwichPage(static_cast<int32_t>(EquipTabType::Tempering));
    auto* temper = window->Switcher()->GetChildPage<EquipCuiLianPage>();
    ASSERT_NE(temper, nullptr);
    ui->OnEquipCuiLianResult(false);
    EXPECT_TRUE(HeroUi::IsActive(temper->m_tfEffectFailedCuiLian.get()));
    EXPECT_FALSE(HeroUi::IsActive(temper->m_tfEffectSucCuiLian.get()));
    ui->OnEquipCuiLianResult(true);
    EXPECT_TRUE(HeroUi::IsActive(temper->m_tfEffectSucCuiLian.get()));
    CommonWidgetHooks::playUISound = keptSound;
}

TEST_F(EquipScreensTest, ClosingTheEquipmentWindowHidesTheGrowthDotsForTheDay) {
    // A server day well after the epoch, whose date differs from a save time of 0.
    TimeUtil::ServerTime = 1750000000;
    TimeUtil::lastUpdateSeverTime = CoreClock::RealtimeSinceStartup();
    Player().JingTie = 50;
    Player().HanTie = 50;
    Notify(true, {{1, 1, 0, 0, 1101}});
    auto note = [](uint64_t kind) { return EquipDataMgr::Child(EquipDataMgr::GrowNode(1, 1), kind)->SelfNote(); };
    ASSERT_TRUE(note(2));
    ASSERT_TRUE(note(3));
    EquipBagUi::Open(1, EquipTabType::Enhance, 1);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    window->Close();
    Frames(3);
    EXPECT_FALSE(note(2));
    EXPECT_FALSE(note(3));
}

// A selector's red dot stands for its whole position: a slot that can grow lights it as a wearable item does.
TEST_F(EquipScreensTest, SelectorRedDotsShowWhatTheirPositionCanGrow) {
    // A server day whose date differs from a save time of 0, so no growth dot is hidden for the day.
    TimeUtil::ServerTime = 1750000000;
    TimeUtil::lastUpdateSeverTime = CoreClock::RealtimeSinceStartup();
    Player().JingTie = 50;
    Player().HanTie = 50;
    Notify(true, {{1, 1, 0, 0, 1101}});
    ASSERT_TRUE(EquipDataMgr::Child(EquipDataMgr::GrowNode(1, 1), 2)->SelfNote());
    ASSERT_FALSE(EquipDataMgr::Child(EquipDataMgr::PositionNode(1, 1), 1)->SelfNote());
    EquipBagUi::Open(1, EquipTabType::Bag, 1);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Selectors().size(), 4u);
    EquipItem* icon = window->Selectors()[0]->Icon();
    ASSERT_TRUE(icon && icon->RedIcon());
    Frames(3);
    EXPECT_TRUE(icon->RedIcon()->Drawn());
}

TEST_F(EquipScreensTest, HeroPageTotalsRoundHalvesToEvenAndSumOneLinePerType) {
    // Armour 50 at slot level 2 (0.15): 57.5 gives 58. Shoes: attack 40, extra attack 3 at tempering 2
    // (0.5): 4.5 gives 4. The shirt's critical line is another panel's and is never listed.
    Notify(true, {{1, 1, 0, 0, 1101, {1}}, {1, 2, 0, 0, 1102, {4, 9}}, {1, 3, 2, 0, 1103}, {1, 4, 0, 2, 1104, {6}}});
    const auto totals = HeroEquipPage::AttrTotals(1);
    ASSERT_EQ(totals.size(), 3u);
    // Attack 100 + 10 + 40 + 4 and the quality master's 20; hp 500; armour 7 + 58.
    EXPECT_EQ(totals.at(1).second, 174);
    EXPECT_EQ(totals.at(2).second, 500);
    EXPECT_EQ(totals.at(3).second, 65);
    EXPECT_EQ(totals.count(12), 0u);
    // A tempering level without its row adds the extras at their plain value.
    Notify(true, {{1, 4, 0, 7, 1104, {6}}});
    EXPECT_EQ(HeroEquipPage::AttrTotals(1).at(1).second, 43);
}

TEST_F(EquipScreensTest, TipLinesRoundTheBaseAndFloorTheExtrasAndPreviewsShowRanges) {
    Notify(true, {{1, 2, 2, 2, 1102, {4}, 321}});
    EquipTipsUi::Open(EquipDataMgr::Instance().GetEquipPosEntry(1, 2), false);
    EquipTipsUi* tip = Shown<EquipTipsUi>();
    ASSERT_NE(tip, nullptr);
    // Hp 500 at slot ratio 0.15: (+75); armour 7 at tempering ratio 0.5: 3.5 floors to (+3).
    ASSERT_EQ(tip->BaseLines().size(), 1u);
    EXPECT_NE(Text(tip->BaseLines()[0]->m_textVaule.get()).find("(+75)"), std::string::npos);
    ASSERT_EQ(tip->ExtraLines().size(), 1u);
    EXPECT_NE(Text(tip->ExtraLines()[0]->m_textVaule.get()).find("(+3)"), std::string::npos);
    EXPECT_TRUE(HeroUi::IsActive(tip->m_btnNurtur.get()));
    EXPECT_FALSE(HeroUi::IsActive(tip->m_btnWear.get()));
    tip->Close();
    Frame();
    // Armour 50 at slot level 2: 7.5 rounds to the even 8.
    Notify(true, {{1, 3, 2, 0, 1103}});
    EquipTipsUi::Open(EquipDataMgr::Instance().GetEquipPosEntry(1, 3), true);
    tip = Shown<EquipTipsUi>();
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(Text(tip->BaseLines()[0]->m_textVaule.get()).find("(+8)"), std::string::npos);
    // Another player's item: no buttons, the bar stays.
    EXPECT_FALSE(HeroUi::IsActive(tip->m_btnReplace.get()));
    EXPECT_TRUE(HeroUi::IsActive(tip->m_goBottom.get()));
    tip->Close();
    Frame();
    // The preview of the bronze sword: the hp line of profession 1 first, then attack 10 to 20.
    const ResDef::EquipBaseConfig* sword = EquipConfigMgr::Instance().GetEquipBaseConfig(1101);
    const std::vector<EquipTipsAttrMMData> ranges = EquipTipsUi::PreviewRanges(*sword);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].minAttrCfg->ExtraAttrID, 2u);
    EXPECT_EQ(ranges[0].maxAttrCfg, nullptr);
    EXPECT_EQ(ranges[1].minAttrCfg->ExtraAttrID, 1u);
    ASSERT_NE(ranges[1].maxAttrCfg, nullptr);
    EXPECT_EQ(ranges[1].maxAttrCfg->ExtraAttrID, 3u);
    EquipTipsUi::Open(1101u);
    tip = Shown<EquipTipsUi>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(Has(Texts(tip), "-20"));
    EXPECT_FALSE(HeroUi::IsActive(tip->m_goBottom.get()));
}

TEST_F(EquipScreensTest, WearingAnItemOfAProfessionWithoutALineUpHeroShowsTheUnlockTip) {
    Notify(true, {}, {{5, 1201, 90}});
    EquipTipsUi::Open(EquipDataMgr::Instance().GetEquipDataByGID(5), false);
    EquipTipsUi* tip = Shown<EquipTipsUi>();
    ASSERT_NE(tip, nullptr);
    tips.clear();
    tip->OnClickWear();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("级解锁"), std::string::npos);
}

TEST_F(EquipScreensTest, GrowthValuesAreSinglePrecisionAndTruncatedAndTheChanceIsCapped) {
    for (auto [ratio, shown] : {std::pair{0.1f, 110}, {0.15f, 115}, {0.05f, 104}, {0.0f, 100}})
        EXPECT_EQ(EquipAttrUpItem::ShownValue(100, ratio), shown) << ratio;
    ResDef::EquipPosCuiLianConfig row;
    row.SuccessRatio = 0.3f;
    row.FailAddRatio = 0.1f;
    for (auto [fails, rate] : {std::pair{0, 0.3f}, {2, 0.5f}, {9, 1.0f}, {-9, 0.0f}})
        EXPECT_FLOAT_EQ(EquipCuiLianPage::SuccessRate(row, fails) * 100.0f, rate * 100.0f) << fails;
}

TEST_F(EquipScreensTest, EnhancementAtTheCapShowsOneLevelAndRefusesByItemLevelFirst) {
    // Slot level 4 with a level 1 item: the cap (4), and row 4 wants item level 2.
    Notify(true, {{1, 1, 4, 0, 1101}});
    EquipBagUi::Open(1, EquipTabType::Enhance, 1);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<EquipUpPosLevelPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsMaxLevel());
    EXPECT_FALSE(HeroUi::IsActive(page->m_textOldLevel.get()));
    EXPECT_FALSE(HeroUi::IsActive(page->m_tfUpCurrencyContent.get()));
    EXPECT_EQ(Text(page->m_textNewLevel.get()), "4");
    tips.clear();
    page->OnClickUpLevelBtn();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("9122"), std::string::npos);
    // An empty position: the empty note and no buttons.
    window->SelectPos(window->Selectors()[1]);
    EXPECT_TRUE(HeroUi::IsActive(page->m_goNullTips.get()));
    EXPECT_FALSE(HeroUi::IsActive(page->m_goBtns.get()));
}

TEST_F(EquipScreensTest, TemperingShowsBreakThroughRowsWithoutAChanceAndRefusesAtTheCapFirst) {
    // The level 1 sword's tempering rows are 0 to 2, row 3 follows: the cap is 3. Row 2 breaks through.
    Player().HanTie = 0;
    Notify(true, {{1, 1, 0, 2, 1101, {1, 2}}});
    EquipBagUi::Open(1, EquipTabType::Tempering, 1);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<EquipCuiLianPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsMaxLevel());
    EXPECT_FALSE(HeroUi::IsActive(page->m_textRate.get())) << "a break-through row shows no chance";
    EXPECT_EQ(Text(page->m_textBtn.get()), G::R(EquipCuiLianPage::kBreakBtnText));
    EXPECT_EQ(Text(page->m_textNewLevel.get()), "3");
    // At the cap: the top label, and a press says so before the short currency is named.
    Notify(true, {{1, 1, 0, 3, 1101, {1, 2}}});
    EXPECT_TRUE(page->IsMaxLevel());
    EXPECT_EQ(Text(page->m_textBtn.get()), G::R(EquipCuiLianPage::kMaxBtnText));
    EXPECT_FALSE(HeroUi::IsActive(page->m_tfCostItem.get()));
    tips.clear();
    page->OnClickCuiLianBtn();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], G::R(EquipCuiLianPage::kMaxText));
}

// The sample sword carries at most two extra attributes and every item level has tempering rows: the
// test widens the one and lifts the other past the table for a while.
TEST_F(EquipScreensTest, TemperingFrameGrowsPastThreeRowsAndALevelWithoutRowsShowsTheNote) {
    auto* base = const_cast<ResDef::EquipBaseConfig*>(EquipConfigMgr::Instance().GetEquipBaseConfig(1101));
    ASSERT_NE(base, nullptr);
    struct Restore {
        ResDef::EquipBaseConfig* row;
        decltype(row->ExtraAttrCnt) extras;
        decltype(row->EquipLevel) level;
        ~Restore() {
            row->ExtraAttrCnt = extras;
            row->EquipLevel = level;
        }
    } restore{base, base->ExtraAttrCnt, base->EquipLevel};
    base->ExtraAttrCnt = 5;
    Notify(true, {{1, 1, 0, 0, 1101, {1, 2}}});
    EquipBagUi::Open(1, EquipTabType::Tempering, 1);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<EquipCuiLianPage>();
    ASSERT_NE(page, nullptr);
    auto* attrBg = Engine::RectTransform::Of(page->m_rectAttrBg.get());
    auto* levelBg = Engine::RectTransform::Of(page->m_goLevelBg->transform());
    auto* tipsBg = Engine::RectTransform::Of(page->m_rectTipsBG.get());
    ASSERT_TRUE(attrBg && levelBg && tipsBg);
    const float height = attrBg->sizeDelta().y, levelY = levelBg->anchoredPosition().y, tipsY = tipsBg->anchoredPosition().y;
    EXPECT_FALSE(HeroUi::IsActive(page->m_goNoTips.get()));

    Notify(true, {{1, 1, 0, 0, 1101, {1, 2, 3, 7, 8}}});
    float rowHeight = 0;
    int rows = 0;
    for (int i = 0; i < page->m_tfUpAttrContent->childCount(); ++i) {
        Engine::Transform* row = page->m_tfUpAttrContent->GetChild(i);
        if (!row->sceneObject()->activeSelf()) continue;
        if (rows++ == 0) rowHeight = Engine::RectTransform::Of(row)->sizeDelta().y;
    }
    ASSERT_EQ(rows, 5);
    ASSERT_GT(rowHeight, 0);
    EXPECT_NEAR(attrBg->sizeDelta().y, height + 2 * rowHeight, 1e-3);
    EXPECT_NEAR(levelBg->anchoredPosition().y, levelY + 2 * rowHeight, 1e-3);
    EXPECT_NEAR(tipsBg->anchoredPosition().y, tipsY + 2 * rowHeight, 1e-3);

    Notify(true, {{1, 1, 0, 0, 1101, {1, 2}}});
    EXPECT_NEAR(attrBg->sizeDelta().y, height, 1e-3);
    EXPECT_NEAR(levelBg->anchoredPosition().y, levelY, 1e-3);
    EXPECT_NEAR(tipsBg->anchoredPosition().y, tipsY, 1e-3);

    base->EquipLevel = 5;
    Notify(true, {{1, 1, 0, 0, 1101, {1, 2}}});
    EXPECT_TRUE(HeroUi::IsActive(page->m_goNoTips.get()));
    EXPECT_FALSE(HeroUi::IsActive(page->m_goLevelBg.get()));
    EXPECT_FALSE(HeroUi::IsActive(page->m_btnCuiLian.get()));
    EXPECT_FALSE(HeroUi::IsActive(page->m_tfCostItem.get()));
}

TEST(EquipTipsCheckAttrTest, TotalsAddUpPerTypeAndKeepTheFirstAddType) {
    struct Case {
        int16_t type;
        uint8_t addType;
        float value;
    };
    std::map<int16_t, ResDef::ResAttrImpactData> totals;
    for (const Case& c : {Case{1, 1, 10}, Case{2, 1, 50}, Case{1, 2, 5.5f}, Case{3, 2, 0.25f}}) {
        ResDef::ResAttrImpactData a;
        a.DataType = c.type;
        a.AddType = c.addType;
        a.Value = c.value;
        EquipTipsUi::CheckAttr(totals, a);
    }
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_FLOAT_EQ(totals.at(1).Value, 15.5f);
    EXPECT_EQ(totals.at(1).AddType, 1);
    EXPECT_EQ(totals.at(1).DataType, 1);
    EXPECT_FLOAT_EQ(totals.at(2).Value, 50);
    EXPECT_FLOAT_EQ(totals.at(3).Value, 0.25f);
    EXPECT_EQ(totals.at(3).AddType, 2);
}

TEST_F(EquipScreensTest, BagPageOrdersRowsOfFourAndMarksTheFirstBestItem) {
    std::vector<BagRow> bag;
    for (uint32_t gid = 1; gid <= 9; ++gid) bag.push_back({gid, gid == 9 ? 1111u : 1101u, gid == 3 || gid == 5 ? 80 : 10});
    auto* page = OpenBagPage(bag);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->EquipList().size(), 9u);
    EXPECT_EQ(page->RowCount(), 3);
    // The level 2 sword first, then the rating; of the two best rated only the first is marked.
    EXPECT_EQ(page->EquipList()[0]->EquipGID, 9u);
    EXPECT_EQ(page->EquipList()[1]->EquipGID, 3u);
    EXPECT_EQ(page->MarkedGid(), 3u);
    // A worn weapon rated as high clears the mark.
    Notify(false, {{1, 1, 0, 0, 1101, {}, 80}});
    EXPECT_EQ(page->MarkedGid(), 0u);
    EXPECT_FALSE(HeroUi::IsActive(page->m_goNoEquip.get()));
}

// No item of the profession at all: the empty notice, no rows, and wear asks for equipment first.
TEST_F(EquipScreensTest, AnEmptyBagShowsItsNoticeAndWearAsksForEquipmentFirst) {
    auto* page = OpenBagPage({});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->EquipList().empty());
    EXPECT_EQ(page->RowCount(), 0);
    EXPECT_TRUE(HeroUi::IsActive(page->m_goNoEquip.get()));
    tips.clear();
    ASSERT_TRUE(page->m_btnWear);
    page->m_btnWear->onClick.Invoke();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], TextConfigMgr::Instance().GetText(EquipBagPage::kNoEquipText));
}

// An equipment update sorts the bag again, and its list starts again from the top.
TEST_F(EquipScreensTest, BagPageListStartsAgainFromTheTopOnAnEquipmentUpdate) {
    std::vector<BagRow> bag;
    for (uint32_t gid = 1; gid <= 9; ++gid) bag.push_back({gid, 1101u, 10});
    auto* page = OpenBagPage(bag);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_scrollEquip);
    Engine::LoopListView* view = page->m_scrollEquip->sceneObject()->GetComponent<Engine::LoopListView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ItemTotalCount(), 3);
    ASSERT_NO_FATAL_FAILURE(RestOnLastRow(*view));
    Notify(false, {}, {{10, 1101u, 90}});
    ASSERT_EQ(page->EquipList().size(), 10u);
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    EXPECT_EQ(view->ShownItemIndexes().front(), 0);
}

// The decompose list is rebuilt on an equipment update and starts again from the top; a one-key pick
// only marks the rows and leaves the view where it is.
TEST_F(EquipScreensTest, DecomposeListStartsAgainFromTheTopOnAnEquipmentUpdate) {
    std::vector<BagRow> bag;
    for (uint32_t gid = 1; gid <= 7; ++gid) bag.push_back({gid, 1101u, 10});
    auto* page = OpenDecomposePage(bag);
    ASSERT_NE(page, nullptr);
    page->OnQualityValueChangedDropdown(2);
    ASSERT_TRUE(page->m_scrollViewEquipBag);
    Engine::LoopListView* view = page->m_scrollViewEquipBag->sceneObject()->GetComponent<Engine::LoopListView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ItemTotalCount(), 3);
    ASSERT_NO_FATAL_FAILURE(RestOnLastRow(*view));
    page->OnClickOneKeySelect();
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    EXPECT_EQ(view->ShownItemIndexes().front(), 2);
    Notify(false, {}, {{8, 1101u, 10}});
    ASSERT_EQ(page->Listed().size(), 8u);
    EXPECT_TRUE(page->Picked().empty());
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    EXPECT_EQ(view->ShownItemIndexes().front(), 0);
}

// With the equipment function closed and the badge one (707) open, the window holds the badge tab alone
// and opens on it; an equipment page stands in for the badge feature's page.
TEST_F(EquipScreensTest, DecomposeWithOnlyBadgesOpenHasTheBadgeTabAlone) {
    openFuncs = {707};
    EquipHooks::BindBadgeDecomposePage = [](SwitchPageMgr& switcher, int tabId) {
        switcher.BindChildPage<EquipDecomposePage>(tabId, EquipDecomposePage::kTabText);
    };
    EquipDecomposeUI::Open(DecomposeTabType::BadGe);
    EquipDecomposeUI* window = Shown<EquipDecomposeUI>();
    EquipHooks::BindBadgeDecomposePage = nullptr;
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Switcher(), nullptr);
    EXPECT_FALSE(window->Switcher()->ContainsChildPage(static_cast<int>(DecomposeTabType::Equip)));
    EXPECT_TRUE(window->Switcher()->ContainsChildPage(static_cast<int>(DecomposeTabType::BadGe)));
    EXPECT_EQ(window->Switcher()->TabCount(), 1);
    EXPECT_EQ(window->CurTab(), DecomposeTabType::BadGe);
}

TEST_F(EquipScreensTest, MasterProgressCountsFromTheLowestSetPosition) {
    // Enhancement rows: level 1 from slot level 1, level 2 from 3.
    struct Case {
        std::vector<int32_t> levels;
        int32_t master;
        std::pair<int32_t, int32_t> progress;
    };
    for (const Case& c : {Case{{2, 1, 3, 2}, 1, {1, 3}}, Case{{0, 2, 1, 2}, 0, {1, 1}}, Case{{3, 3, 4, 3}, 2, {3, 3}}, Case{{2}, 0, {2, 1}}}) {
        std::vector<SlotRow> slots;
        for (size_t i = 0; i < c.levels.size(); ++i) slots.push_back({1, static_cast<uint8_t>(i + 1), c.levels[i], 0, 1101});
        Notify(true, slots);
        const int32_t master = EquipDataMgr::Instance().GetEquipMasterLevel(2, 1);
        EXPECT_EQ(master, c.master);
        EquipConfigMgr& cfg = EquipConfigMgr::Instance();
        const ResDef::EquipGrowConfig* cur = cfg.GetEquipMasterConfig(2, master);
        const ResDef::EquipGrowConfig* next = cfg.GetEquipMasterConfig(2, master + 1);
        if (next && next->GrowLevel != master + 1) next = nullptr;
        EXPECT_EQ(EquipMasterUI::Progress(2, 1, cur, next), c.progress) << c.master;
    }
    // The quality master at its top reads "1/1".
    EXPECT_EQ(EquipMasterUI::Progress(1, 1, EquipConfigMgr::Instance().GetEquipMasterConfig(1, 2), nullptr), (std::pair{1, 1}));
}

// The master tabs are the kit's buttons with click sound 5; a click selects its master type.
TEST_F(EquipScreensTest, MasterTabsAreKitButtonsThatSelectTheirType) {
    Notify(true, {{1, 1, 0, 0, 1101}});
    EquipMasterUI::Open(1, EquipMasterType::Quality);
    EquipMasterUI* window = Shown<EquipMasterUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Tabs().size(), 3u);
    EquipMasterTabItem* tab = window->Tabs()[2];
    auto* button = tab->gameObject()->GetComponent<WukGame::UIButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->clickSoundName, 5);
    EXPECT_TRUE(window->Tabs()[0]->Chosen());
    button->onClick.Invoke();
    EXPECT_TRUE(tab->Chosen());
    EXPECT_FALSE(window->Tabs()[0]->Chosen());
}

TEST_F(EquipScreensTest, TwoMastersGainedAtOnceShowTwoPopupsOneAfterTheOther) {
    auto all = [](int32_t level, int32_t cuiLian) {
        std::vector<SlotRow> slots;
        for (uint8_t pos = 1; pos <= 4; ++pos) slots.push_back({1, pos, level, cuiLian, 1100u + pos});
        return slots;
    };
    Notify(true, all(0, 0));
    // Slot level 1 and tempering 1 everywhere: the enhancement and the tempering masters rise.
    Notify(false, all(1, 1));
    EquipMasterLvlUpUI* popup = Shown<EquipMasterLvlUpUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Shown().masterType, 2);
    EXPECT_EQ(EquipDataMgr::Instance().ChangeMasterLvlDataLst().size(), 1u);
    EXPECT_EQ(EquipDataMgr::Instance().KnownMasterLevel(1, 2), 1);
    popup->Close();
    Seconds(0.5f);
    popup = Shown<EquipMasterLvlUpUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Shown().masterType, 3);
    EXPECT_TRUE(EquipDataMgr::Instance().ChangeMasterLvlDataLst().empty());
    popup->Close();
    Seconds(0.5f);
    // A tempering result window holds the next popup back until it closes.
    auto res = std::make_shared<net::CSEquipPosUpCuiLianLevelRes>();
    res->EquipID = 1101;
    res->NewPosCuiLianLevel = 1;
    EquipCuiLianTipsUI::Show(res);
    EquipCuiLianTipsUI* result = Shown<EquipCuiLianTipsUI>();
    ASSERT_NE(result, nullptr);
    Notify(false, all(3, 1));
    Frames(5);
    EXPECT_EQ(Mgr().GetWindow<EquipMasterLvlUpUI>(), nullptr);
    result->Close();
    Seconds(0.5f);
    popup = Shown<EquipMasterLvlUpUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Shown().newLvl, 2);
}

TEST_F(EquipScreensTest, DecomposePicksSumTheirYieldsAndAFilterChangeDropsThem) {
    std::vector<BagRow> bag;
    for (uint32_t gid = 1; gid <= 6; ++gid) bag.push_back({gid, 1101u, 10});
    bag.push_back({7, 1111u, 10});
    auto* page = OpenDecomposePage(bag);
    ASSERT_NE(page, nullptr);
    // Quality options follow the filter rows (2, 3, 4): option 2 lets the quality 3 sword in.
    page->OnQualityValueChangedDropdown(2);
    ASSERT_EQ(page->Listed().size(), 7u);
    EXPECT_EQ(page->RowCount(), 3);
    EXPECT_EQ(page->Listed()[0]->EquipGID, 7u);
    page->OnItemClick(page->Listed()[1]);
    page->OnItemClick(page->Listed()[0]);
    // Gold 100 and 5 of currency 17, then gold 50: gold first, summed.
    ASSERT_EQ(page->Yield().size(), 2u);
    EXPECT_EQ(page->Yield()[0].CurrencyType, 2);
    EXPECT_EQ(page->Yield()[0].CurrencyCnt, 150);
    EXPECT_EQ(page->Yield()[1].CurrencyType, 17);
    EXPECT_EQ(page->Yield()[1].CurrencyCnt, 5);
    // Picking again drops the pick.
    page->OnItemClick(page->Listed()[0]);
    EXPECT_EQ(page->Picked().size(), 1u);
    page->OnPosValueChangedDropdown(1);
    EXPECT_TRUE(page->Picked().empty());
    EXPECT_TRUE(page->Yield().empty());
}

// Wherever a growth row moves its old value, it stays clear of the name, the arrow and the new value;
// the enhance button holds its two cost lines side by side below its label.
TEST_F(EquipScreensTest, GrowthRowsAndEnhanceCostsKeepApart) {
    using Engine::Testing::Overlap;
    using Engine::Testing::WorldRectOf;
    Notify(true, {{1, 1, 1, 0, 1101}});
    EquipBagUi::Open(1, EquipTabType::Enhance, 1);
    EquipBagUi* window = Shown<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<EquipUpPosLevelPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->IsMaxLevel());
    EquipAttrUpItem* row = page->AttrItem();
    const ResDef::EquipBaseConfig* base = EquipConfigMgr::Instance().GetEquipBaseConfig(1101);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(base, nullptr);
    for (bool isMax : {false, true})
        for (bool isCuiLian : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "max " << isMax << " tempering " << isCuiLian);
            row->SetData(base->AttrData, 0.1f, 0.2f, isMax, isCuiLian, 0, true, false);
            const Engine::Rect old = WorldRectOf(row->m_textOldVal->transform());
            EXPECT_FALSE(Overlap(old, WorldRectOf(row->m_textName->transform())));
            for (Engine::Transform* t : {row->m_goArrow->transform(), row->m_textNewVal->transform()}) {
                if (!t->sceneObject()->activeInHierarchy()) continue;
                EXPECT_FALSE(Overlap(old, WorldRectOf(t))) << t->sceneObject()->name();
            }
        }
    Engine::Transform* costs = page->m_tfUpCurrencyContent.get();
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(costs));
    Engine::Transform* label = page->m_btnUpLevel->transform()->Find("Label");
    ASSERT_NE(label, nullptr);
    const Engine::Rect area = WorldRectOf(costs);
    std::vector<Engine::Rect> lines;
    for (int i = 0; i < costs->childCount(); ++i) {
        Engine::Transform* c = costs->GetChild(i);
        if (!c->sceneObject()->activeInHierarchy()) continue;
        const Engine::Rect r = WorldRectOf(c);
        EXPECT_GE(r.xMin(), area.xMin() - 0.01f);
        EXPECT_LE(r.xMax(), area.xMax() + 0.01f);
        EXPECT_FALSE(Overlap(r, WorldRectOf(label)));
        for (const Engine::Rect& other : lines) EXPECT_FALSE(Overlap(r, other));
        lines.push_back(r);
    }
    EXPECT_EQ(lines.size(), 2u) << "gold and the enhancement stone";
}

}  // namespace
}  // namespace KyvGame
