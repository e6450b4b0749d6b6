#pragma once

// The rows every pass page lists: the reward cell (free or paid, of a month-card, level-pass or
// timed-pass level), the month-card level row and the level row of the level and timed passes; and
// the small helpers the pages share (the recycled list, the claim-all button's look).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/TimedPass.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindowBase.h"

namespace Engine {
class LoopListView;
class LoopListViewItem;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace KyvGame {

class RewardItem;
class ZhanLingData;
class ZhanLingTimeData;

class TongXingZhengRewardItem : public UIEventItem<TongXingZhengRewardItem> {
public:
    static constexpr uint32_t kEffectBack = 263;
    static constexpr uint32_t kEffectTop = 262;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetData(const net::CSYueKaConfigEntry* cfgData, int32_t awardType, int index);
    void SetData(ZhanLingData* zhanLingData, const net::CSZhanLingCfgEntry* cfg, int32_t awardType, int index);
    void SetData(ZhanLingTimeData* timeData, const net::CSSpecConfigEntry* cfg, int32_t awardType, int index);
    void OnClickGetRewardBtn();
    bool CouldGet() const { return m_couldGet; }

    Engine::Ref<Engine::SceneObject> m_goBackEffect, m_goSpecial, m_goCanGet, m_goHadGet, m_goLocked;
    Engine::Ref<Engine::Transform> m_tfItem;
    Engine::Ref<Engine::Button> m_btnGetReward;

private:
    // Shows entry m_index of the list and the cell's marks; `backEffect`: the level and timed forms
    // also light the back effect and lock only the paid cells.
    void Show(const net::CSBootyAwardList* list, bool hadGet, bool locked, bool backEffect);
    void Reset();

    RewardItem* m_rewardItem = nullptr;
    int32_t m_awardType = 0;
    int m_index = 0;
    // Points into the cell's own copy of its level below.
    const net::CSBootyAwardList* m_bootyCfgList = nullptr;
    bool m_couldGet = false;
    // Its own copy of the level it shows: a pass configuration replaces the records, some without an
    // event, while the cell goes on showing and claiming its level.
    std::unique_ptr<net::CSYueKaConfigEntry> m_cfgData;
    ZhanLingData* m_zhanLingData = nullptr;
    std::unique_ptr<net::CSZhanLingCfgEntry> m_ZhanLingcfgData;
    ZhanLingTimeData* m_zhanLingTimeData = nullptr;
    std::unique_ptr<net::CSSpecConfigEntry> m_ZhanLingTimeCfgData;
    int32_t m_timeAwardType = 0;
};

// The level progress of a row: half at the player's level, full below it, empty above.
float PassRowProgress(int32_t rowLevel, int32_t playerLevel);

// One month-card level: its normal reward on the left, its super rewards on the right.
class TongXingZhengLevelItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void SetData(const net::CSYueKaConfigEntry* cfgData, Engine::ScrollRect* scrollRect, bool isSpecialUI);
    TongXingZhengRewardItem* LeftItem() const { return m_leftItem; }
    const std::vector<TongXingZhengRewardItem*>& RightItems() const { return m_rightItemList; }

    Engine::Ref<Engine::SceneObject> m_goRewardContent, m_itemRewardL, m_goProcess, m_itemRewardR, m_goLocked, m_itemExtraBox;
    Engine::Ref<Engine::RectTransform> m_imgProgress;
    Engine::Ref<Engine::Transform> m_tfRightItemParent;
    Engine::Ref<Engine::Image> m_imgLv;
    Engine::Ref<Engine::Text> m_textLevel;
    Engine::Ref<Engine::Outline> m_textLvOutline;

private:
    const net::CSYueKaConfigEntry* m_curConfig = nullptr;
    TongXingZhengRewardItem* m_leftItem = nullptr;
    std::vector<TongXingZhengRewardItem*> m_rightItemList;
    float m_maxProgressW = 0;
};

// One level of a level pass or of a timed pass.
class TongXingZhengLevelNewItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void SetData(ZhanLingData* data, const net::CSZhanLingCfgEntry* cfg, Engine::ScrollRect* scrollRect, bool isSpecialUI);
    void SetData(ZhanLingTimeData* data, const net::CSSpecConfigEntry* cfg, Engine::ScrollRect* scrollRect, bool isSpecialUI);
    TongXingZhengRewardItem* LeftItem() const { return m_leftItem; }
    const std::vector<TongXingZhengRewardItem*>& RightItems() const { return m_rightItemList; }

    Engine::Ref<Engine::SceneObject> m_itemRewardL, m_goProcess, m_itemRewardR, m_goLocked;
    Engine::Ref<Engine::RectTransform> m_imgProgress;
    Engine::Ref<Engine::Transform> m_tfRightItemParent;
    Engine::Ref<Engine::Image> m_imgLv;
    Engine::Ref<Engine::Text> m_textLevel;
    Engine::Ref<Engine::Outline> m_textLvOutline;

private:
    TongXingZhengRewardItem* EnsureLeft();
    // The right cells grown or shrunk to `count`.
    void AdjustRight(int count);
    void ShowLevel(const std::string& text, int32_t rowLevel, int32_t playerLevel, bool isSpecialUI);

    const net::CSZhanLingCfgEntry* m_curConfig = nullptr;
    ZhanLingData* m_zhanLingData = nullptr;
    const net::CSSpecConfigEntry* m_curZhanLingTimeCfg = nullptr;
    ZhanLingTimeData* m_zhanLingTimeData = nullptr;
    TongXingZhengRewardItem* m_leftItem = nullptr;
    std::vector<TongXingZhengRewardItem*> m_rightItemList;
    float m_maxProgressW = 0;
};

// The recycled row list of a pass page over its scroll view: set up once, then resized and
// refreshed (back at the top unless told to keep the position); focus moves it to a row.
template <class Row>
class PassRowList {
public:
    using Provider = std::function<Engine::LoopListViewItem*(int index)>;

    void Bind(UIWindowBase& owner, Engine::ScrollRect* scroll, Engine::LoopListViewInitParam params = {}) {
        if (scroll) m_widget = owner.CreateWidget<UIRecycleListViewWidget<Row>>(scroll->sceneObject());
        m_params = params;
    }
    void Refresh(int count, const Provider& provider, int focusIndex, bool resetPosition = true) {
        Engine::LoopListView* view = m_widget ? m_widget->LoopRectView() : nullptr;
        if (view == nullptr) return;
        if (!m_ready) {
            view->InitListView(count, [provider](Engine::LoopListView*, int index) { return provider(index); }, m_params);
            m_ready = true;
        } else {
            view->SetListItemCount(count, resetPosition);
        }
        view->RefreshAllShownItem();
        if (focusIndex >= 0) view->MovePanelToItemIndex(focusIndex);
    }
    Row* Make(Engine::SceneObject* tmpl, int index) {
        Row* row = m_widget ? m_widget->CreateItem(tmpl) : nullptr;
        if (row) row->UpdateItem(index);
        return row;
    }
    // The row shown at an index, null when not shown.
    Row* RowAt(int index) const {
        Engine::LoopListView* view = m_widget ? m_widget->LoopRectView() : nullptr;
        Engine::LoopListViewItem* item = view ? view->GetShownItemByItemIndex(index) : nullptr;
        return item ? m_widget->CreateItem(item) : nullptr;
    }
    Engine::LoopListView* View() const { return m_widget ? m_widget->LoopRectView() : nullptr; }

private:
    UIRecycleListViewWidget<Row>* m_widget = nullptr;
    Engine::LoopListViewInitParam m_params;
    bool m_ready = false;
};

// Copies of the rows a page lists, in their order: the pass modules replace their records on every
// configuration, some without an event, while the page goes on scrolling and claiming what it lists.
template <class Rows, class T>
void PassKeepCopies(const Rows& rows, std::vector<std::unique_ptr<T>>& out) {
    out.clear();
    for (const auto& row : rows) {
        out.emplace_back();
        row->CopyTo(out.back());
    }
}

// The claim-all button: interactive while something can be claimed, shown only once the track is
// bought, grey otherwise, with its can and cannot labels.
// Only the button's own image greys: the markers under it keep their look.
void PassGetAllLook(Engine::Button* button, Engine::Image* image, Engine::SceneObject* canGet, Engine::SceneObject* cantGet, bool can,
                    bool bought);

// The right edge of the view: the last of the first `maxShow` shown rows, by index (0 when none).
int PassRightEdgeIndex(Engine::LoopListView* view, int count, int maxShow);

}  // namespace KyvGame
