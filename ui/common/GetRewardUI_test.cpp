/*
 * Drives the reward popup and the rule window through the ICommUI events and checks what opens, in
 * what order and at which frame. The fixture points the static hooks at its own small tables,
 * enters hand-built templates as resources, starts the UI and registers the two controllers. Each
 * test then raises an event through Ui(), steps the clock with Frame and reads the window back
 * from the manager. Sounds, currency effects and hero displays are recorded instead of shown, so a
 * test can compare them as plain lists.
 */
#include "ui/common/GetRewardUI.h"

#include <map>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/testing/TemplateBuilder.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

// The hooks set here are static and several capture this fixture, so SetUp and TearDown must stay
// paired.
class RewardPopupTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        CommonUiHooks::text = [](int32_t id) { return "T" + std::to_string(id); };
        CommonUiHooks::qualityImgName = [](int32_t) { return std::string(); };
        CommonUiHooks::playerMoney = [](int32_t) { return 0u; };
        // Looks up with find, so an unknown id such as 9002 gives null and adds no goods row. A
        // known id is wrapped on first use and then served from itemData; std::map never moves its
        // nodes, so the row's address holds while other rows are added.
        CommonUiHooks::itemConfig = [this](uint32_t id) -> ItemConfigData* {
            auto it = goods.find(id);
            if (it == goods.end()) return nullptr;
            auto& slot = itemData[id];
            if (!slot) slot = std::make_unique<ItemConfigData>(&it->second);
            return slot.get();
        };
        CommonUiHooks::currencyByBootyType = [this](int32_t t) -> const ResDef::CurrencyTypeConfig* {
            return t == 2 ? &gold : nullptr;
        };
        CommonUiHooks::heroBaseConfig = [this](uint32_t id) -> const ResDef::HeroBaseConfig* {
            auto it = heroes.find(id);
            return it == heroes.end() ? nullptr : &it->second;
        };
        CommonUiHooks::modelConfig = [](uint32_t) -> const ResDef::ModelConfig* { return nullptr; };
        GetRewardUI::playUISound = [this](uint32_t id) { sounds.push_back(id); };
        gold.CurrencyType = 2;
        gold.BootyType = 2;
        // Award entries of type 2 resolve to this row through the hook above.
        gold.Quality = 1;
        goods[501].Quality = 2;
        // The qualities 5, 2 and 1 (gold) all differ, so the sorted order the first test expects
        // has no ties.
        goods[502].Quality = 5;
        heroes[101].Grading = 4;
        heroes[102].Grading = 2;

        AddPopupTemplate();
        Engine::Testing::TemplateBuilder rule("CommonRuleUI");
        rule.Component("", "Canvas", {{"overrideSorting", true}});
        rule.Object("ImageBg/m_textTitle").Component("ImageBg/m_textTitle", "Text");
        rule.Object("m_btnClose").Component("m_btnClose", "Image").Component("m_btnClose", "Button");
        rule.Object("m_tfContentScrollView/Viewport/m_textContent")
            .Component("m_tfContentScrollView/Viewport/m_textContent", "Text");
        rule.AddToResources("UI/CommonRuleUI");
        StartUISys();
        Frame();  // the game clock of this test
        controller.RegUIMessage();
        confirm.RegUIMessage();
        GameEvent::AddListener(ICommUI_Event::ShowCurrencyGetEffectUI(), this, &RewardPopupTest::OnCurrency);
    }
    void TearDown() override {
        // Must name the same event, object and method as the AddListener call in SetUp.
        GameEvent::RemoveListener(ICommUI_Event::ShowCurrencyGetEffectUI(), this, &RewardPopupTest::OnCurrency);
        CommonUIController::ResetHooks();
        GetRewardUI::playUISound = nullptr;
        CommonUiHooks::ResetAll();
        ButtonConfirmUIMgr::Instance().DeInit();
        UiFrameworkFixture::TearDown();
    }
    void OnCurrency(bool g, bool d) { currencyEffects.push_back({g, d}); }

    static void AddPopupTemplate() {
        Engine::Testing::TemplateBuilder b("GetRewardUI");
        b.Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}).Set("", "layer", "UI");
        b.Component("", "Canvas", {{"overrideSorting", true}}).Component("", "GraphicRaycaster");
        b.Object("m_tfEffectBg").Object("m_rectBg/m_tfEffectNode");
        // The reward cell carries an Animator because the first test reads m_animator on the laid
        // out items.
        b.Object("m_rectBg/m_tfScrollView/Viewport/m_tfRewardNode/m_itemReward")
            .Component("m_rectBg/m_tfScrollView/Viewport/m_tfRewardNode/m_itemReward", "Animator");
        b.AddToResources("UI/GetRewardUI");
    }
    // Builds an award list from {type, id, count} triples. The caller must not pass more triples
    // than AwardItem has slots.
    static std::shared_ptr<net::CSBootyAwardList> Awards(std::initializer_list<std::array<int32_t, 3>> items) {
        auto list = std::make_shared<net::CSBootyAwardList>();
        for (const auto& it : items) {
            // The count before the increment is the slot to fill: with two triples, slots 0 and 1
            // are written and AwardItemCnt ends at 2.
            net::CSBootyAwardItem& a = list->AwardItem[static_cast<size_t>(list->AwardItemCnt++)];
            a.AwardItemType = it[0];
            a.AwardItemID = it[1];
            a.AwardItemCnt = it[2];
        }
        return list;
    }
    GetRewardUI* Popup() { return Mgr().GetWindow<GetRewardUI>(); }
    ICommUI& Ui() { return *GameEvent::Get<ICommUI>(); }
    // Counts items by their own active flag, since laid out items exist before they appear.
    int Visible(GetRewardUI* w) {
        int n = 0;
        for (GetRewardItem* item : w->Items()) n += item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    CommonUIController controller;
    ConfirmUIContrller confirm;
    ResDef::CurrencyTypeConfig gold;
    std::map<uint32_t, ResDef::GoodsConfig> goods;
    // Owns the wrappers handed out by the itemConfig hook. Declared after goods, so it is
    // destroyed before the rows it was built from.
    std::map<uint32_t, std::unique_ptr<ItemConfigData>> itemData;
    std::map<uint32_t, ResDef::HeroBaseConfig> heroes;
    std::vector<uint32_t> sounds;
    std::vector<std::pair<bool, bool>> currencyEffects;
};

TEST_F(RewardPopupTest, ItemsAreLaidOutAfterATenthThenAppearEveryTwentiethOfASecond) {
    Ui().ShowGetRewardUI(Awards({{1, 501, 1}, {2, 9002, 200}, {1, 502, 1}}), false, false, false);
    GetRewardUI* w = Popup();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sounds, (std::vector<uint32_t>{GetRewardUI::kAudioGongXiHuoDe}));
    // Higher quality first.
    ASSERT_EQ(w->List().size(), 3u);
    EXPECT_EQ(w->List()[0]->ItemId, 502);
    EXPECT_EQ(w->List()[1]->ItemId, 501);
    EXPECT_EQ(w->List()[2]->Num, 200);

    std::vector<int> laidOutAt, visibleAt;
    const float dt = 0.01f;
    for (int step = 1; step <= 40; ++step) {
        Frame(dt);
        // Keeps only the first step at which items exist.
        if (laidOutAt.empty() && !w->Items().empty()) laidOutAt.push_back(step);
        int v = w->Items().empty() ? 0 : Visible(w);
        while (static_cast<int>(visibleAt.size()) < v) visibleAt.push_back(step);
    }
    ASSERT_EQ(laidOutAt.size(), 1u);
    EXPECT_NEAR(laidOutAt[0], 10, 1);
    ASSERT_EQ(visibleAt.size(), 3u);
    // At 0.01 s a step, 0.05 s is 5 steps, so the items are due 5, 10 and 15 steps after the
    // layout. One step of tolerance absorbs float rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(visibleAt[static_cast<size_t>(i)] - laidOutAt[0], 5 * (i + 1), 1) << i;
    EXPECT_EQ(w->NowAppearIndex(), 3);
    EXPECT_TRUE(w->Items()[0]->m_animator->enabled());
    EXPECT_EQ(currencyEffects, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST_F(RewardPopupTest, WhatOpensForEachAwardList) {
    // Experience only: nothing, unless experience is shown.
    Ui().ShowGetRewardUI(Awards({{4, 1, 50}}), false, false, false);
    EXPECT_EQ(Popup(), nullptr);
    Ui().ShowGetRewardUI(Awards({{4, 1, 50}}), true, false, false);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->List().size(), 1u);
    Mgr().CloseWindow<GetRewardUI>();
    // The popup must be gone before the next case, or a leftover one would satisfy its ASSERT_NE.
    Frame();

    // Three copies of one hero are three records; counts are bounded.
    Ui().ShowGetRewardUI(Awards({{5, 101, 3}, {16, 7, -2}, {2, 9002, 200}}), false, false, false);
    ASSERT_NE(Popup(), nullptr);
    // Three records from the hero, one from the gold and none from the entry counted -2.
    EXPECT_EQ(Popup()->List().size(), 4u);
    Mgr().CloseWindow<GetRewardUI>();
    Frame();

    std::vector<DrawCardDisplayHeroParam> displays;
    // Captures the local list by reference, so the hook must not run once this test body has
    // returned.
    CommonUIController::showDrawCardDisplayHero = [&displays](const DrawCardDisplayHeroParam& p) {
        displays.push_back(p);
    };
    CommonUIController::heroOwned = [](uint32_t id) { return id == 101; };
    Ui().ShowGetRewardUI(Awards({{5, 101, 1}, {5, 102, 1}}), false, true, true);
    EXPECT_EQ(Popup(), nullptr);
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0].heroList, (std::vector<uint32_t>{101, 102}));
    EXPECT_EQ(displays[0].qualityList, (std::vector<uint32_t>{101, 102}));
    // Only 102 is new, because heroOwned answers true for 101.
    EXPECT_EQ(displays[0].newList, (std::vector<uint32_t>{102}));
    EXPECT_TRUE(displays[0].bShowHeroGetReward);
    EXPECT_EQ(displays[0].endType, DisplayHeroEndType::ShowGetAwardUI);

    // One hero and one item: the reward popup instead.
    Ui().ShowGetRewardUI(Awards({{5, 101, 1}, {1, 501, 1}}), false, true, false);
    // Still the one display from the call before: a mixed list does not reach the hook.
    EXPECT_EQ(displays.size(), 1u);
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(RewardPopupTest, SecondInitWhileLayoutPendingKeepsTheTimer) {
    Ui().ShowGetRewardUIAfterStarUp(Awards({{1, 501, 1}}));
    GetRewardUI* w = Popup();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->m_isUpHeroStar);
    Frames(5, 0.01f);
    auto again = Awards({{1, 501, 1}, {1, 502, 1}});
    w->Init(again.get(), false);
    Frames(7, 0.01f);  // 0.12 s after the first Init, 0.07 s after the second
    // Two items prove both halves: the second list replaced the first, and the layout still ran on
    // the first Init's timer. A restarted timer would stand at 0.07 s, short of the 0.1 s delay,
    // and leave no items.
    EXPECT_EQ(w->Items().size(), 2u);
}

TEST_F(RewardPopupTest, RuleWindowDefaultsItsTitle) {
    Ui().ShowCommRuleUI("rules");
    CommonRuleUI* w = Mgr().GetWindow<CommonRuleUI>();
    ASSERT_NE(w, nullptr);
    // The text hook returns "T" plus the id, so this shows which text id the default title uses.
    EXPECT_EQ(w->m_textTitle->text(), "T20010082");
    EXPECT_EQ(w->m_textContent->text(), "rules");
    Ui().ShowCommRuleUITakeTitle("Arena", "more");
    // Read through the same pointer: the second call updates the window already open.
    EXPECT_EQ(w->m_textTitle->text(), "Arena");
    w->m_btnClose->onClick.Invoke();
    Frame();
    EXPECT_EQ(Mgr().GetWindow<CommonRuleUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
