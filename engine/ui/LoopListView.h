#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"

namespace Engine {

class LoopListView;

// One shown (or pooled) item of a recycling list.
class LoopListViewItem : public Behaviour {
    ENGINE_OBJECT(LoopListViewItem, Behaviour)
public:
    LoopListViewItem() = default;
    LoopListViewItem(const LoopListViewItem& other) : Behaviour(other), Padding(other.Padding) {}
    // Extra space after the item along the list.
    float Padding = 0;
    // Stable for the object's whole life.
    int ItemId() const { return m_itemId; }
    int ItemIndex() const { return m_itemIndex; }
    const std::string& ItemPrefabName() const { return m_prefabName; }
    LoopListView* ParentListView() const { return m_view.get(); }
    RectTransform* CachedRectTransform() const { return RectTransform::Of(transform()); }

private:
    friend class LoopListView;
    friend struct UiRegistration;
    int m_itemId = 0;
    int m_itemIndex = -1;
    std::string m_prefabName;
    Ref<LoopListView> m_view;
};

struct LoopListViewInitParam {
    // Added to the content's length after the last item.
    float extraContentSize = 0;
    // Added to every item's length.
    float itemPadding = 0;
    // How far beyond the viewport items are made: past its start (the first item's side) and past its
    // end (the last item's side). 0 makes only the items overlapping the viewport, plus one at the end.
    float createDistanceStart = 0;
    float createDistanceEnd = 0;
    // How far beyond the viewport a shown item may scroll before it goes back to its pool. Only a
    // distance above the creation distance on the same side keeps an item the creation would not make,
    // so a list scrolled back and forth a little does not rebuild its edge items.
    float recycleDistanceStart = 0;
    float recycleDistanceEnd = 0;
    // The length, spacing included, that an item not shown yet counts for; 0 takes the first template's.
    float itemDefaultWithPaddingSize = 0;
    // Item snapping, off unless a list turns it on: once the list is let go and moves slower than
    // snapVecThreshold (units a second), it glides to the item start nearest the viewport's start,
    // closing the gap with the time constant smoothDumpRate (unscaled seconds), and settles there once
    // within snapFinishThreshold.
    bool itemSnapEnable = false;
    float smoothDumpRate = 0.3f;
    float snapFinishThreshold = 0.1f;
    float snapVecThreshold = 145;
};

enum class ListItemArrangeType { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };

// A list on a scroll view that shows only the items overlapping the viewport (plus one), taking them
// from per-template pools and putting the ones that scroll out back. The content's children are the item
// templates, each named after its object.
class LoopListView : public Behaviour {
    ENGINE_OBJECT(LoopListView, Behaviour)
public:
    using GetItem = std::function<LoopListViewItem*(LoopListView* view, int index)>;

    LoopListView() = default;
    LoopListView(const LoopListView& other)
        : Behaviour(other), arrangeType(other.arrangeType), topMargin(other.topMargin) {}
    ListItemArrangeType arrangeType = ListItemArrangeType::TopToBottom;
    // Space before the first item along the list (above it in a vertical list, before it in a
    // horizontal one); part of the content's length.
    float topMargin = 0;

    void InitListView(int count, GetItem getItem, LoopListViewInitParam params = {});
    bool isInitialized() const { return m_initialized; }
    const LoopListViewInitParam& InitParam() const { return m_params; }
    void SetListItemCount(int count, bool resetPosition = true);
    int ItemTotalCount() const { return m_count; }
    void RefreshAllShownItem();
    void RefreshAllShownItemWithFirstIndex(int firstIndex);
    // Brings item index to the start of the viewport, offset further in.
    void MovePanelToItemIndex(int index, float offset = 0);
    LoopListViewItem* GetShownItemByItemIndex(int index) const;
    // An item from that template's pool (made from the template when the pool is empty); none for an
    // unknown template.
    LoopListViewItem* NewListViewItem(const std::string& templateName);
    LoopListViewItem* NewListViewItem(SceneObject* templateObject);
    // Refreshes which items are shown now (also done every late update).
    void UpdateListView();

    ScrollRect* scrollRect() const { return GetComponent<ScrollRect>(); }
    RectTransform* content() const;
    std::vector<int> ShownItemIndexes() const;
    int ShownItemCount() const { return static_cast<int>(m_shown.size()); }
    int PoolCount(const std::string& templateName) const;
    float ContentSize() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Vertical() const;
    float ViewLength() const;
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    float ItemLength(LoopListViewItem* item) const;
    float DefaultLength() const;
    float StartOf(int index) const;
    // Whether a shown item outside the made range [first, last] stays, by the recycle distances.
    bool KeptBeyond(int index, int first, int last, float offset, float view) const;
    float KnownLength(int index, float def) const;
    void SetKnownLength(int index, float len);
    void Place(LoopListViewItem* item, int index);
    void Recycle(LoopListViewItem* item);
    void ApplyContentSize();
    // One frame of item snapping.
    void UpdateSnap();

    bool m_initialized = false;
    int m_count = 0;
    GetItem m_getItem;
    LoopListViewInitParam m_params;
    std::map<std::string, Ref<SceneObject>> m_templates;
    std::vector<std::string> m_templateOrder;  // the first one's size stands for items not yet measured
    std::map<std::string, std::vector<Ref<LoopListViewItem>>> m_pools;
    std::vector<Ref<LoopListViewItem>> m_shown;  // in index order
    // Known length per index up to the last item ever shown (0: not yet known), so a list bound with a
    // huge count before its real one holds nothing per item.
    std::vector<float> m_lengths;
    int m_nextItemId = 0;
    bool m_updating = false;
};

}  // namespace Engine
