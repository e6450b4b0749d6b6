#pragma once

// The grid the fashion and title pages list their items in: cells laid in rows of a recycled list,
// the cells' common children (selection light, worn mark, lock, red dot, click), the lookups of the
// shown cells and each tab's remembered selection.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

class StyleGridCell : public UIWindowWidget {
public:
    static constexpr uint32_t kNoData = static_cast<uint32_t>(-2);
    static constexpr int32_t kEffectRedPoint = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetSelectState(bool on);

    Engine::Ref<Engine::Image> m_imgSelectLight, m_imgWearing;
    Engine::Ref<Engine::SceneObject> m_goLock;
    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::Transform> m_tfRedPoint;

protected:
    virtual void OnClickCell() = 0;
    void ShowMarks(bool selected, bool locked, bool worn);
    // The dot's effect is made the first time it shows.
    void ShowRedPoint(bool red);

private:
    UIWindowBase::UIEffectPtr m_effRedPoint;
};

// A cell with its page and its item.
template <class Page, class Ptr>
class StyleGridCellOf : public StyleGridCell {
public:
    const Ptr& GetData() const { return m_data; }

protected:
    // False without an item: the cell keeps its last one.
    bool Hold(Page* parent, const Ptr& data) {
        m_parent = parent;
        if (!data) return false;
        m_data = data;
        return true;
    }

    Ptr m_data;
    Page* m_parent = nullptr;
};

// A row of the grid: one cell per child of the row node.
template <class Cell, int32_t kPerRow>
class StyleGridRow : public UILoopItemWidget {
public:
    using CellType = Cell;
    static constexpr int32_t ROW_ITEM_COUNT = kPerRow;

    void OnCreate() override {
        Engine::Transform* row = transform();
        if (row == nullptr) return;
        for (int i = 0; i < row->childCount(); ++i) {
            Engine::Transform* child = row->GetChild(i);
            if (auto* cell = child ? CreateWidget<Cell>(child->sceneObject(), false) : nullptr) m_itemList.push_back(cell);
        }
    }
    const std::vector<Cell*>& Items() const { return m_itemList; }

private:
    std::vector<Cell*> m_itemList;
};

// The recycled list of rows over a page's data list; `fill` draws a cell with its item.
template <class Row>
class StyleGrid {
public:
    using Cell = typename Row::CellType;
    using Data = std::remove_cvref_t<decltype(std::declval<const Cell&>().GetData())>;
    using Fill = std::function<void(Cell&, const Data&)>;

    // `list` is the page's own and outlives the grid.
    void Bind(UIWindowBase& owner, Engine::Transform* scrollView, Engine::SceneObject* rowTemplate, const std::vector<Data>& list, Fill fill) {
        m_rowTemplate = rowTemplate;
        m_list = &list;
        m_fill = std::move(fill);
        if (scrollView) m_widget = owner.CreateWidget<UIRecycleListViewWidget<Row>>(scrollView->sceneObject());
    }

    bool Bound() const { return m_widget != nullptr; }

    // Lays out the list, ROW_ITEM_COUNT to a row.
    void Show() {
        constexpr int n = Row::ROW_ITEM_COUNT;
        const int rows = (static_cast<int>(Count()) + n - 1) / n;
        Engine::LoopListView* view = m_widget ? m_widget->LoopRectView() : nullptr;
        if (view == nullptr) return;
        if (!m_ready) {
            view->InitListView(rows, [this](Engine::LoopListView*, int row) { return MakeRow(row); });
            m_ready = true;
        }
        view->SetListItemCount(rows, false);
        view->RefreshAllShownItem();
    }

    std::vector<Cell*> Shown() const {
        std::vector<Cell*> out;
        if (m_widget == nullptr) return out;
        for (Row* row : m_widget->GetItemList())
            if (row && row->Visible())
                for (Cell* cell : row->Items())
                    if (cell && cell->Visible()) out.push_back(cell);
        return out;
    }

    Cell* Showing(uint32_t id) const {
        for (Cell* cell : Shown())
            if (cell->GetID() == id) return cell;
        return nullptr;
    }

    // Every made cell that holds an item, shown or pooled.
    void ForEachFilled(const std::function<void(Cell&)>& f) const {
        if (m_widget == nullptr) return;
        for (Row* row : m_widget->GetItemList())
            if (row)
                for (Cell* cell : row->Items())
                    if (cell && cell->GetData()) f(*cell);
    }

private:
    size_t Count() const { return m_list ? m_list->size() : 0; }

    Engine::LoopListViewItem* MakeRow(int row) {
        constexpr int n = Row::ROW_ITEM_COUNT;
        if (row < 0 || static_cast<size_t>(row) * n >= Count() || m_widget == nullptr) return nullptr;
        Row* rowItem = m_widget->CreateItem(m_rowTemplate.get());
        if (rowItem == nullptr) return nullptr;
        rowItem->UpdateItem(row);
        const auto& cells = rowItem->Items();
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            const size_t index = static_cast<size_t>(row) * n + static_cast<size_t>(i);
            const bool shown = i < n && index < Count();
            if (shown && m_fill) m_fill(*cells[static_cast<size_t>(i)], (*m_list)[index]);
            cells[static_cast<size_t>(i)]->Show(shown);
        }
        return rowItem->LoopItem();
    }

    UIRecycleListViewWidget<Row>* m_widget = nullptr;
    Engine::Ref<Engine::SceneObject> m_rowTemplate;
    const std::vector<Data>* m_list = nullptr;
    Fill m_fill;
    bool m_ready = false;
};

// The selection each tab had when it was left.
class StyleTabSelections {
public:
    static constexpr uint32_t kNone = static_cast<uint32_t>(-1);

    // Keeps `current` for the tab left and gives the one kept for the tab shown (kNone at first).
    uint32_t Switch(int oldTab, int newTab, uint32_t current) {
        m_byTab[oldTab] = current;
        return m_byTab.try_emplace(newTab, kNone).first->second;
    }
    void Remember(int tab, uint32_t id) { m_byTab[tab] = id; }

private:
    std::map<int, uint32_t> m_byTab;
};

}  // namespace KyvGame
