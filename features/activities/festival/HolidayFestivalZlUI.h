/*
 * Declares widgets that form two chains: the page owns a row list, whose rows own reward cells,
 * while the purchase windows hold preview cells of their own. Level entries are passed down these
 * chains as bare pointers into data owned elsewhere, so a widget must be filled again once that
 * data is replaced. What a widget shows is set by its Init or Refresh methods, and the read-only
 * getters report the result of the last such call.
 */
#pragma once

// The festival pass: its page in the festival window (level, exp bar, one row per level with its
// free and extra rewards) and the two purchase windows (the pass for money, levels for currency).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/battle_pass/PassRows.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/festival/HolidayFestCommon.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
// The engine, protocol and effect types below are needed here only behind pointers, references or
// handles, so a declaration is enough and their headers stay out of this one.
class RectTransform;
}

namespace net {
class CSBootyAwardItem;
class CSFestivalZLLevelCfgEnrty;
}  // namespace net

namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

class RewardItem;

// One reward cell of a level: free or extra track; a tap claims it when it can be claimed.
class HolidayFestivalZlUIItem : public RewardItemEx {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const net::CSFestivalZLLevelCfgEnrty* configEntry, int32_t awardType);
    void InitFree();
    void InitExtra(const net::CSBootyAwardItem* awardItem, const net::CSFestivalZLLevelCfgEnrty* entry);
    // The first extra reward of the entry kept by Init; the cell hides when the entry has none.
    void InitExtra();
    // Has an effect only while CanGet() is true and an entry is set.
    void OnClickCell();
    void OnDestroy() override;
    bool CanGet() const { return m_canGet; }

    // State markers switched by the Init methods: claimed, claimable, level not reached and pass
    // not bought each have their own object, and more than one can be on at a time.
    Engine::Ref<Engine::SceneObject> m_goSpecial, m_goHadGet, m_goCanGet, m_goMask, m_goLock;
    Engine::Ref<Engine::Transform> m_tfEffectLightRoot, m_tfEffectBoxRoot;
    WukGame::UIEffectSortingLayer* m_lightEffectSortingLayer = nullptr;
    WukGame::UIEffectSortingLayer* m_boxEffectSortingLayer = nullptr;
    // Effects played in the roots, destroyed with the cell.
    UIEffectPtr m_lightEffectGo, m_boxEffectGo;

private:
    void Show(const net::CSBootyAwardItem& item);

    // Not owned. Null until the first Init, and the methods that use it test for that.
    const net::CSFestivalZLLevelCfgEnrty* m_configEntry = nullptr;
    int32_t m_awardType = FZLLAT_FREE;
    // Result of the last fill. It decides both whether a tap claims and whether a tap opens the
    // tip, so the two never apply together.
    bool m_canGet = false;
};

// One level of the pass: the free reward on the left, any number of extra rewards on the right,
// and between them the level with its piece of the progress line.
class HolidayFestivalZlUIItemGroup : public UILoopItemWidget {
public:
    // Sprite names of the middle icon: the first from the row's level upwards, the second while
    // the player is still below it.
    static constexpr const char* MID_ICON_DONE = "txz_lv_1";
    static constexpr const char* MID_ICON_NOT_DONE = "txz_lv_2";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const net::CSFestivalZLLevelCfgEnrty* configEntry, bool isFirst, bool isLast);
    void OnDestroy() override;
    HolidayFestivalZlUIItem* LeftItem() const { return m_leftItem; }
    const std::vector<HolidayFestivalZlUIItem*>& RightItems() const { return m_rightItems; }

    Engine::Ref<Engine::SceneObject> m_goTopLine, m_goIsLastFill, m_goBtmLine, m_goIsNxtFill, m_itemLeftReward, m_itemRightReward;
    Engine::Ref<Engine::Image> m_imgLv, m_imgMidIcon;
    Engine::Ref<Engine::Text> m_textLv;
    Engine::Ref<Engine::Transform> m_tfRightRwdContent;

private:
    HolidayFestivalZlUIItem* m_leftItem = nullptr;
    // Grows and shrinks with the number of extra rewards of the level shown, so pointers taken
    // from it do not stay good across an Init.
    std::vector<HolidayFestivalZlUIItem*> m_rightItems;
};

// The scrolling page. Purchases are handed to other windows through events, while claiming all
// rewards is requested directly.
class HolidayFestivalZlUI : public ChildPageBase {
public:
    // Must equal the height of the row template, because focus offset and progress fill are both
    // computed from it instead of being measured.
    static constexpr float ITEM_HEIGHT = 150;
    // Text id formatted with the current and the needed exp; the next one takes no values and is
    // used for a full bar or the top level.
    static constexpr int32_t kTextExp = 21042552;
    static constexpr int32_t kTextFull = 21042551;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // Pass true only for the first showing: it scrolls to the first claimable row, or to the
    // player's level if there is none.
    void RefreshUI(bool focusFirstCanGet);
    void RefreshTime();
    HolidayFestivalZlUIItemGroup* RowAt(int index) const { return m_list.RowAt(index); }
    // The scroll offset the last focus asked for (index × row height).
    float FocusOffset() const { return m_focusOffset; }
    float ProgressWidth() const;
    float MaxProgressWidth() const { return m_maxProgressW; }

    Engine::Ref<Engine::Image> m_imgMainBG, m_imgTopBg, m_imgBtm, m_imgGetAll, m_imgBtnLv;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfRewardRoot, m_rectAward, m_imgProgressBkg, m_imgProgress;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_goTips;
    Engine::Ref<Engine::Text> m_textProgress, m_textLv, m_textTime;
    Engine::Ref<Engine::Button> m_btnLv, m_btnBuyLv, m_btnGetAll, m_btnBuy, m_btnCloseTips;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    // Width of the progress background, read once while binding; the fill is a share of it.
    float m_maxProgressW = 0;
    Engine::RectTransform* m_rewardRect = nullptr;
    float m_rectX = 0;
    float m_focusOffset = 0;
    // Drives the countdown. Released when the festival ends or the page is destroyed, whichever
    // comes first.
    ScopedGameTimer m_gameTimer;
    PassRowList<HolidayFestivalZlUIItemGroup> m_list;
    // Refilled on each refresh and indexed by row, so its order is the order of the rows.
    std::vector<const net::CSFestivalZLLevelCfgEnrty*> m_levelConfigs;
};

// Preview cell of the pass window that wraps a single reward in its own scroll content.
class HolidayFestivalZlBuyUIItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void InitItem(const net::CSBootyAwardItem* data);

    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;

private:
    std::vector<RewardItemEx*> m_rewardList;
};

// Sells the pass for money. Init has to be called to fill it; afterwards events keep price and
// button current.
class HolidayFestivalZlBuyUI : public UIWindow {
public:
    static constexpr int32_t kTextCost = 21042550;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;

    void Init();
    void RefreshScroll();
    // The flag allows one query when the goods are missing; calls made in answer to shop data pass
    // false.
    void RefreshCost(bool reqUpdateWhenNull);
    // With true the window closes if the pass is owned; with false it only updates the button.
    void RefreshBtn(bool isClose);
    void SetPriceRateText();
    void OnClickBuy();
    size_t FreeCount() const { return m_freeItemList.size(); }
    size_t ExtraCount() const { return m_extraItemList.size(); }

    Engine::Ref<Engine::Transform> m_rectContent, m_tfFreeContent, m_tfExtraContent;
    Engine::Ref<Engine::Text> m_textPriceRate, m_textCost, m_textHadBuy;
    Engine::Ref<Engine::SceneObject> m_itemRewardFree, m_itemRewardExtra;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Image> m_imgBtn;
    Engine::Ref<Engine::RectTransform> m_rectTfBtn, m_rectTfTxtCost;
    Engine::Ref<Engine::SceneObject> m_goTextCost, m_goTextHadBuy;

private:
    // Keep the previewed rewards alive while the cells show them.
    HolidayActDataMgr::BootyItems m_freeShown, m_extraShown;
    std::vector<HolidayFestivalZlBuyUIItem*> m_freeItemList, m_extraItemList;
};

// Sells levels for in-game currency. The choice is held as a target level, and the count, price,
// rewards and slider position are derived from it.
class HolidayFestivalZlBuyLvUI : public UIWindow {
public:
    static constexpr int32_t kTextTitle = 21042548;
    static constexpr int32_t kTextLevels = 21042549;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;

    // Reads the limits from the pass data, so it must run before any other method here is useful.
    void OnInit();
    void RefreshUI();
    void OnSliderChanged(float v);
    void OnClickAdd();
    void OnClickReduction();
    void OnClickBuy();

    // Levels minLv to maxLv are on sale, upLevel is the chosen target and buyLv the number bought:
    // buyLv = upLevel - minLv + 1.
    int32_t minLv = 0, maxLv = 0, upLevel = 0, buyLv = 0;
    // The slider runs from minSliderVal, one level, to 1, all levels. lastSliderVal is the last
    // position set from code, and tells whether a drag goes up or down.
    float sliderLength = 0, minSliderVal = 0, lastSliderVal = 0;
    bool hasBuy = false;
    // Price of the current choice, recomputed on each refresh and checked against the player's
    // balance when buying.
    int32_t m_needCurrency = 0;
    int32_t m_needCurrencyType = 21;
    const HolidayActDataMgr::BootyItems& ShownRewards() const { return m_showitemCfgs; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnAdd, m_btnReduction, m_btnBuy;
    Engine::Ref<Engine::Text> m_textUpLvTitle, m_textUpLevel, m_textMoney;
    Engine::Ref<Engine::Transform> m_tfItemNode, m_rectMoneyNode;
    Engine::Ref<Engine::SceneObject> m_itemNode;
    Engine::Ref<Engine::Slider> m_sliderBuyLv;
    Engine::Ref<Engine::Image> m_imgCostType;

private:
    void CheakUpLevel();
    void UpdateItem();
    void UpdateText();
    void UpdateSlider();
    // Nothing to buy: no level list, or the player already at the top.
    bool NothingToBuy() const { return m_levelConfigs.empty() || minLv > maxLv; }

    HolidayActDataMgr::BootyItems m_showitemCfgs;
    std::vector<RewardItemEx*> m_items;
    std::vector<const net::CSFestivalZLLevelCfgEnrty*> m_levelConfigs;
};

}  // namespace KyvGame
