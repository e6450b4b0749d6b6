/*
 * Declares the page and the widgets nested in it: the page owns the row list, and a row keeps one
 * cell for each word its tier consumes. Data goes down through the SetValue calls, and the covered
 * amounts come back up as return values. The tier pointers in page and rows are borrowed from the
 * festival data module and must not be deleted here. ScriptGenerator has to run before
 * BindMemberProperty, which works on the nodes it found.
 */
#pragma once

// The collect-words page of the festival window: one row per exchange tier, with the words it
// consumes, its reward, the exchanges left and a get button that exchanges once.

#include <cstdint>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/battle_pass/PassRows.h"
#include "features/activities/festival/HolidayFestCommon.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace net {
// Declarations are enough here, since this header uses the two types only by pointer and
// reference; code that reads their fields needs the full schema header.
class CSFestivalJiziCfgEntry;
class CSFestivalJiziConsumeEntry;
}  // namespace net

namespace KyvGame {

class HolidayActDataMgr;

// One word a tier consumes: the reward icon of the item with its held/needed counts.
class HolidayCollectWordsNeedItem : public RewardItem {
public:
    void ScriptGenerator() override;
    // Returns min(needed, held).
    uint32_t SetValue(const net::CSFestivalJiziConsumeEntry& item);

    Engine::Ref<Engine::Text> m_textProgress;
};

// A panel whose close button calls Show(false) on it rather than destroying it.
class HolidayCollectWordsUIBoxTip : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    Engine::Ref<Engine::Button> m_btnClosePanel;
    Engine::Ref<Engine::SceneObject> m_goPanel, m_itemBox;
    Engine::Ref<Engine::Transform> m_tfContent;
};

// One exchange tier as a list row. Until SetValue has been given an entry, a tap does nothing and
// CanExchangeMaxCnt returns 0.
class HolidayCollectWordsUIItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextNotEnough = 21042546;
    static constexpr int32_t kTextLimit = 21042547;
    static constexpr uint32_t kEffectRedPoint = 4;
    // The x given to m_tfEqual when the tier consumes two items; its y is kept.
    static constexpr float kEqualXForTwo = 155;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const net::CSFestivalJiziCfgEntry* entry, HolidayCollectWordsUIBoxTip* luckWheelBoxTip);
    void OnClickGetBtn();
    uint32_t CanExchangeMaxCnt() const;
    bool IsCanGet() const { return m_isCanGet; }
    bool IsDone() const { return m_isDone; }
    // Null until the first SetValue with an entry; a later call with null leaves the former entry
    // in place.
    const net::CSFestivalJiziCfgEntry* Entry() const { return m_entry; }
    RewardItemEx* RewardIcon() const { return m_itemRewardItem; }
    const std::vector<HolidayCollectWordsNeedItem*>& NeedItems() const { return m_collectWordsNeedItems; }

    Engine::Ref<Engine::Image> m_imgBg, m_imgTitleMask, m_imgRopeLeft, m_imgRopeRight;
    Engine::Ref<Engine::Text> m_textProgress, m_textGet;
    Engine::Ref<Engine::Transform> m_itemReward, m_tfAwardNode, m_tfEqual, m_tfBtnNode, m_tfRedNode;
    Engine::Ref<Engine::SceneObject> m_itemCollectItem;
    Engine::Ref<Engine::Button> m_btnGet;
    Engine::Ref<Engine::HorizontalLayoutGroup> m_hzlgAwardNode;
    Engine::Ref<Engine::RectTransform> m_rectTfBtnNode, m_rectTfEqual;
    Engine::Ref<Engine::Outline> m_otlTextGet;

private:
    void DynamicChangeItemGap(int n);

    RewardItemEx* m_itemRewardItem = nullptr;
    // Says only that the held items cover the need. The exchange limit is tracked apart in
    // m_isDone, so both must be checked before a request is sent.
    bool m_isCanGet = false;
    bool m_isDone = false;
    std::vector<HolidayCollectWordsNeedItem*> m_collectWordsNeedItems;
    const net::CSFestivalJiziCfgEntry* m_entry = nullptr;
    HolidayCollectWordsUIBoxTip* m_luckWheelBoxTip = nullptr;
};

class HolidayCollectWordsUI : public ChildPageBase {
public:
    static constexpr int32_t DEFAULT_TOP_EXTRA_SIZE = 10;
    static constexpr int32_t kTextRule = 20900002;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnHidden() override;

    void Refresh();
    void UpdateBannerImg();
    // The tiers in the order shown.
    const std::vector<const net::CSFestivalJiziCfgEntry*>& Tiers() const { return m_jiziEntryList; }
    // The index counts in display order, as in Tiers().
    HolidayCollectWordsUIItem* RowAt(int index) const { return m_list.RowAt(index); }
    FestCountdown& Countdown() { return m_countdown; }

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemCollect, m_gotextTips, m_itemBoxInfo;
    Engine::Ref<Engine::Image> m_imgActive, m_imgLine;
    Engine::Ref<Engine::Button> m_btnRule;
    Engine::Ref<Engine::Text> m_textTime;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    HolidayCollectWordsUIBoxTip* m_boxTip = nullptr;
    // Set in BindMemberProperty; while it is null, Refresh falls back to FestMgr().
    HolidayActDataMgr* m_hldActDataMgr = nullptr;
    FestCountdown m_countdown;
    PassRowList<HolidayCollectWordsUIItem> m_list;
    // Cleared and refilled by Refresh; BuildRow looks its rows up here.
    std::vector<const net::CSFestivalJiziCfgEntry*> m_jiziEntryList;
};

}  // namespace KyvGame
