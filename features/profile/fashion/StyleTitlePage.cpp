/*
 * Lists the titles of the chosen tab in a recycled grid, keeps the selected one and sends the
 * requests to unlock, wear or take it off. A tab switch refills m_dataList, restores that tab's
 * selection and passes it to UpdatePageSelectData, which draws the preview, texts and buttons and
 * raises the attributes as an event. The click handlers change no title state themselves; the page
 * redraws when the title data event arrives. BindMemberProperty makes the page manager and binds
 * the grid, so it must run before OnCreate.
 */
#include "features/profile/fashion/StyleTitlePage.h"

#include <algorithm>

#include "config/schema/Head.h"
#include "config/schema/ResCommon.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/events/GameEvent.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/LoopListView.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {

namespace {

constexpr int32_t kTitleBootyGoods = 1;
constexpr int32_t kTitleActiveByItem = 1;

HeadDataMgr& TitleHeads() { return HeadDataMgr::Instance(); }

// None: no name and no attribute array.
void RaiseTitleAttrs(const PlayerHeadItemParam* title) {
    auto* e = GameEvent::Get<IStyleUI>();
    if (e == nullptr) return;
    if (title == nullptr) {
        e->UpdateStyleUIAttrList({}, nullptr);
        return;
    }
    const std::vector<const ResDef::ResAttrImpactData*> attrs = title->ImpactData();
    // Null stands for a title without attributes. Otherwise the pointer is to a local vector, so
    // it is good only until this function returns.
    e->UpdateStyleUIAttrList(title->Name(), title->HasImpactData() ? &attrs : nullptr);
}

}  // namespace

void StyleTitlePageTitleItem::ScriptGenerator() {
    StyleGridCell::ScriptGenerator();
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
}

void StyleTitlePageTitleItem::OnClickCell() {
    // Passes itself along, which spares the page the search for the clicked cell.
    if (m_parent && m_data) m_parent->UpdatePageSelectData(m_data, this);
}

void StyleTitlePageTitleItem::RefreshData(StyleTitlePage* parent, const HeadItemPtr& param, uint32_t curSelectID) {
    // Hold comes first because the red dot is worked out from the item it stores; without an item
    // the cell is left as drawn.
    if (!Hold(parent, param)) return;
    ShowMarks(curSelectID == GetID(), !param->IsActive(), static_cast<uint32_t>(param->ID()) == TitleHeads().GetWearTitleID());
    HeroUi::SetSprite(m_imgIcon.get(), param->IconName());
    RefreshRedPoint();
}

void StyleTitlePageTitleItem::RefreshRedPoint() { ShowRedPoint(m_data && m_data->CheckRed()); }

void StyleTitlePage::ScriptGenerator() {
    m_goChengHao = HeroUi::ObjectAt(*this, "m_goChengHao");
    m_imgChenghao = FindChildComponent<Engine::Image>("m_goChengHao/m_imgChenghao");
    m_itemEmpty = HeroUi::ObjectAt(*this, "m_itemEmpty");
    m_tfActivityNodeContent = FindChild("m_scrollRectActivityNode/m_tfActivityNodeContent");
    m_scrollView = FindChild("m_scrollView");
    m_itemTitleRow = HeroUi::ObjectAt(*this, "m_scrollView/Viewport/Content/m_itemTitleRow");
    m_tfSwitchParent = FindChild("m_scrollTab/Viewport/m_tfSwitchParent");
    m_itemTab = HeroUi::ObjectAt(*this, "m_scrollTab/Viewport/m_tfSwitchParent/m_itemTab");
    m_btnUnwear = FindChildComponent<Engine::Button>("Bottom/m_btnUnwear");
    m_btnChange = FindChildComponent<Engine::Button>("Bottom/m_btnChange");
    m_btnUnlock = FindChildComponent<Engine::Button>("Bottom/m_btnUnlock");
    m_goCost = HeroUi::ObjectAt(*this, "Bottom/m_goCost");
    m_goCurrencyCost = HeroUi::ObjectAt(*this, "Bottom/m_goCost/m_goCurrencyCost");
    m_textCostValue = FindChildComponent<Engine::Text>("Bottom/m_goCost/m_goCurrencyCost/m_textCostValue");
    m_imgCostTYpe = FindChildComponent<Engine::Image>("Bottom/m_goCost/m_goCurrencyCost/m_imgCostTYpe");
    m_goItemCost = HeroUi::ObjectAt(*this, "Bottom/m_goCost/m_goItemCost");
    m_goRewardParent = FindChild("Bottom/m_goCost/m_goItemCost/m_goRewardParent");
    m_textActiveDesc = FindChildComponent<Engine::Text>("Bottom/m_textActiveDesc");
    // The template's node carries a trailing blank.
    m_textTimeDesc = FindChildComponent<Engine::Text>("Bottom/m_textTimeDesc ");
}

void StyleTitlePage::BindMemberProperty() {
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfSwitchParent.get(), m_tfActivityNodeContent.get(), this);
    m_switchPageMgr->AddSwitchAction([this](int oldTab, int newTab) { SwitchPageAction(oldTab, newTab); });
    m_curSelectID = INVALID_ID_VALUE;
    HeroUi::SetActive(m_itemTitleRow.get(), false);
    // The grid keeps a reference to m_dataList, so that vector is refilled in place and never
    // swapped for another. The fill reads m_curSelectID when a cell is drawn, so a row scrolled in
    // later still gets the right light.
    m_grid.Bind(*this, m_scrollView.get(), m_itemTitleRow.get(), m_dataList, [this](StyleTitlePageTitleItem& cell, const auto& item) {
        cell.RefreshData(this, item, m_curSelectID);
    });
    if (m_goRewardParent) {
        m_costItem = CreateWidgetByType<RewardItem>(m_goRewardParent.get());
        if (m_costItem) m_costItem->ActiveNum(false);
    }
    if (m_btnChange) m_btnChange->onClick.AddListener([this] { OnClickWear(); });
    if (m_btnUnlock) m_btnUnlock->onClick.AddListener([this] { OnClickUnlock(); });
    if (m_btnUnwear) m_btnUnwear->onClick.AddListener([this] { OnClickUnwear(); });
    m_effLayerTitle = ComponentOf<WukGame::UIEffectSortingLayer>(m_goChengHao);
    if (m_effLayerTitle) m_effLayerTitle->ResetLayer();
}

void StyleTitlePage::RegisterEvent() { AddUIEvent(IStyleUI_Event::OnStyleTitleDataUpdate(), [this] { UpdateTitleData(); }); }

void StyleTitlePage::OnCreate() {
    HeroUi::SetActive(m_itemTab.get(), false);
    HeroUi::SetActive(m_itemTitleRow.get(), false);
    // Indexed by the tab's number, so the order must follow StyleTitlePageType.
    const int32_t names[] = {kTextTabAll, kTextTabGrowth, kTextTabCompetition, kTextTabActivity};
    for (int32_t tab = 0; tab < static_cast<int32_t>(StyleTitlePageType::Max); ++tab) {
        // Tab 0 is bound in any case; another tab needs at least one title that can be shown, and
        // an empty list drops it too.
        if (tab != 0) {
            const auto list = TitleHeads().GetListTitleFrameByPageType(tab);
            if (std::none_of(list.begin(), list.end(), [](const HeadItemPtr& t) { return t->CanShow(); })) continue;
        }
        // The tabs share one page type and the empty item, as the titles themselves are drawn by
        // this page's grid on a switch.
        m_switchPageMgr->BindChildPage<StyleTitlePageBase>(tab, names[tab], m_itemEmpty.get());
        m_curShowTypes.push_back(tab);
    }
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(StyleTitlePageType::All), m_itemTab.get(), true, true);
    RefreshRedPoint();
}

void StyleTitlePage::OnPageShowed(int, int) {
    // Raised again on showing, so that the panel gets this page's selection or is emptied when
    // there is none.
    RaiseTitleAttrs(m_curSelectParam && m_curSelectParam->m_titleConfig ? m_curSelectParam.get() : nullptr);
}

void StyleTitlePage::SwitchPageAction(int oldTab, int newTab) {
    // Files the current selection under the old tab before replacing it. Leaving tab 0 with title
    // 101 for a tab not seen before gives kNone; coming back gives 101.
    m_curSelectID = m_pageSelectDict.Switch(oldTab, newTab, m_curSelectID);
    m_curSelectParam.reset();
    m_curSelectItem = nullptr;
    // Must run before the search below, which goes through the list it fills.
    ShowChoosePage(newTab);
    HeadItemPtr param;
    for (const auto& t : m_dataList)
        if (static_cast<uint32_t>(t->ID()) == m_curSelectID) param = t;
    // Applies to a first visit and to a remembered title that is no longer listed: the first title
    // is taken. An empty tab leaves param null, which clears the panel.
    if (!param && !m_dataList.empty()) {
        param = m_dataList.front();
        m_curSelectID = static_cast<uint32_t>(param->ID());
    }
    UpdatePageSelectData(param, nullptr);
}

void StyleTitlePage::ShowChoosePage(int tab) {
    m_dataList.clear();
    for (const auto& t : TitleHeads().GetListTitleFrameByPageType(tab))
        if (t->CanShow()) m_dataList.push_back(t);
    // Sorted before the grid is shown, because rows take their items by index.
    TitleHeads().SortList(&m_dataList);
    m_grid.Show();
}

std::vector<StyleTitlePageTitleItem*> StyleTitlePage::Items() const { return m_grid.Shown(); }

void StyleTitlePage::UpdatePageSelectData(const HeadItemPtr& param, StyleTitlePageTitleItem* item) {
    // Both ways to get here with null, an empty tab and a data update with nothing selected, have
    // m_curSelectParam empty as well, so UpdateSelectInfo hides everything.
    if (!param) {
        RaiseTitleAttrs(nullptr);
        UpdateSelectInfo();
        return;
    }
    // The old light goes out before the new one goes on. When the same title is selected again,
    // the reverse order would leave it dark.
    if (StyleTitlePageTitleItem* old = m_grid.Showing(m_curSelectID)) old->SetSelectState(false);
    // Null when the title's row is off screen; the grid's fill lights the cell once it scrolls in.
    if (item == nullptr) item = m_grid.Showing(static_cast<uint32_t>(param->ID()));
    if (item) item->SetSelectState(true);
    m_curSelectID = static_cast<uint32_t>(param->ID());
    if (m_switchPageMgr) m_pageSelectDict.Remember(m_switchPageMgr->GetCurShowType(), m_curSelectID);
    m_curSelectParam = param;
    m_curSelectItem = item;
    HeroUi::SetActive(m_goChengHao.get(), true);
    HeroUi::SetText(m_textActiveDesc.get(), param->ActiveDesc());
    HeroUi::SetText(m_textTimeDesc.get(), G::R(kTextTimeDesc, param->GetValidTime()));
    // Works from m_curSelectParam, so it has to follow the assignment above.
    UpdateSelectInfo();
    HeroUi::SetSprite(m_imgChenghao.get(), param->IconName(), true);
    RaiseTitleAttrs(param.get());
}

void StyleTitlePage::UpdateSelectInfo() {
    if (!m_curSelectParam) {
        HeroUi::SetActive(m_imgChenghao.get(), false);
        HeroUi::SetText(m_textActiveDesc.get(), {});
        HeroUi::SetText(m_textTimeDesc.get(), {});
        HeroUi::SetActive(m_goCurrencyCost.get(), false);
        HeroUi::SetActive(m_goItemCost.get(), false);
        HeroUi::SetActive(m_btnChange.get(), false);
        HeroUi::SetActive(m_btnUnlock.get(), false);
        HeroUi::SetActive(m_btnUnwear.get(), false);
        return;
    }
    const ResDef::TitleConfig* row = m_curSelectParam->m_titleConfig;
    if (row == nullptr) return;
    HeroUi::SetActive(m_imgChenghao.get(), true);
    const PlayerHeadItemParam& p = *m_curSelectParam;
    const bool worn = static_cast<uint32_t>(p.ID()) == TitleHeads().GetWearTitleID();
    // A locked title shows unlock, an active one change or unwear depending on whether it is worn,
    // and an active one whose time is out shows none of the three.
    HeroUi::SetActive(m_btnUnlock.get(), !p.IsActive());
    HeroUi::SetActive(m_btnChange.get(), p.IsActive() && !p.OutTime() && !worn);
    HeroUi::SetActive(m_btnUnwear.get(), p.IsActive() && !p.OutTime() && worn);
    // Both costs are hidden first, so a title that is not unlocked by an item does not keep the
    // cost of the one before it.
    HeroUi::SetActive(m_goCurrencyCost.get(), false);
    HeroUi::SetActive(m_goItemCost.get(), false);
    if (row->ActiveType == kTitleActiveByItem) {
        // Kept in a member because InitItem is handed a raw pointer to it.
        m_curShowData = BootyHelper::GetBaseShowData(row->ActiveParam[0], row->ActiveParam[1], kTitleBootyGoods);
        if (m_costItem && m_curShowData) {
            // Its click opens the item's detail.
            m_costItem->InitItem(m_curShowData.get(), true);
            m_costItem->ActiveNum(false);
        }
        HeroUi::SetActive(m_goItemCost.get(), true);
    }
}

void StyleTitlePage::OnClickWear() {
    const HeadItemPtr& p = m_curSelectParam;
    // Checks the button's conditions again, since the title's state may have changed after the
    // button was drawn.
    if (!p || p->m_titleConfig == nullptr || p->OutTime() || static_cast<uint32_t>(p->ID()) == TitleHeads().GetWearTitleID() || !p->IsActive()) return;
    HeadNetMgr::Instance().TitleWearReq(p->m_titleConfig->TitleID);
}

void StyleTitlePage::OnClickUnlock() {
    const HeadItemPtr& p = m_curSelectParam;
    if (!p || p->m_titleConfig == nullptr) return;
    // A title that is already active or whose condition is unmet sends nothing; its condition is
    // shown as a tip.
    if (p->IsActive() || !p->IsCanActive()) {
        CoreHooks::ShowTip(p->ActiveDesc());
        return;
    }
    HeadNetMgr::Instance().TitleUnlockReq(p->m_titleConfig->TitleID);
}

void StyleTitlePage::OnClickUnwear() {
    const HeadItemPtr& p = m_curSelectParam;
    if (!p || p->m_titleConfig == nullptr || !p->IsActive()) return;
    HeadNetMgr::Instance().TitleUnwearReq(p->m_titleConfig->TitleID);
}

void StyleTitlePage::UpdateTitleData() {
    // A hidden page skips the update.
    if (!Visible() || !m_switchPageMgr) return;
    // Cells are redrawn in place and the list is not sorted again, so a title just unlocked keeps
    // its position until the next tab switch.
    RefreshLoopList();
    UpdatePageSelectData(m_curSelectParam, m_curSelectItem);
    RefreshRedPoint();
}

void StyleTitlePage::RefreshLoopList() {
    // Includes pooled cells, each redrawn with the item it already holds.
    m_grid.ForEachFilled([this](StyleTitlePageTitleItem& cell) { cell.RefreshData(this, cell.GetData(), m_curSelectID); });
}

void StyleTitlePage::RefreshRedPoint() {
    if (!m_switchPageMgr) return;
    // Goes through the tabs bound in OnCreate, as the others have no tab to put a dot on.
    for (int32_t tab : m_curShowTypes) {
        const auto list = TitleHeads().GetListTitleFrameByPageType(tab);
        m_switchPageMgr->SetTabRedNode(tab, std::any_of(list.begin(), list.end(), [](const HeadItemPtr& t) { return t->CheckRed(); }));
    }
}

}  // namespace KyvGame
