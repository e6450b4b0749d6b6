/*
 * Drives the decoration screen, where the player picks a head icon, a head frame or a chat frame,
 * previews it, and wears or unlocks it. A tab page filters and sorts its items from HeadDataMgr
 * into m_dataList and cuts that list into rows of item widgets. A click goes from the widget to
 * its tab page, which records the selected ID and raises an IStyleUI event; StyleDecorationPage
 * receives it, keeps the item and sets up preview, price and buttons. The buttons then send
 * requests through HeadNetMgr. Nothing here changes ownership locally: the widgets redraw when
 * UpdateHeadInfo is raised.
 */
#include "features/profile/decoration/StyleDecorationPage.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Head.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/LoopListView.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/fashion/FashionData.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame {

namespace {

constexpr int32_t kDecorationBootyGoods = 1;
// These values are compared with HeadConfig::UnlockType. They decide which seen marks a click
// stores, which button a locked icon gets, and whether unlocking checks items or currency.
constexpr int32_t kUnlockDefault = 0;
constexpr int32_t kUnlockHeroAuto = 3;
constexpr int32_t kUnlockItem = 4;
constexpr int32_t kUnlockSkin = 5;
constexpr int32_t kHeadIconFrame = 1;

HeadDataMgr& DecorationHeads() { return HeadDataMgr::Instance(); }

// With no hook installed, every function counts as open, so the frame and chat tabs are both
// bound.
bool DecorationFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

void RaiseSelect(const HeadItemPtr& item) {
    if (auto* e = GameEvent::Get<IStyleUI>()) e->UpdateDecorationSelectParam(item);
}

// The listener gets a pointer to a vector local to this call, so it must copy what it wants to
// keep. A null pointer means there are no attributes to show, either because there is no item or
// because the item has none.
void RaiseAttrList(const std::string& name, const PlayerHeadItemParam* item) {
    auto* e = GameEvent::Get<IStyleUI>();
    if (e == nullptr) return;
    const std::vector<const ResDef::ResAttrImpactData*> attrs = item ? item->ImpactData() : std::vector<const ResDef::ResAttrImpactData*>{};
    e->UpdateStyleUIAttrList(name, item && item->HasImpactData() ? &attrs : nullptr);
}

}  // namespace

// ---- item widgets

void StyleDecorationItemBase::ScriptGenerator() {
    m_imgQualityBG = FindChildComponent<Engine::Image>("m_imgQualityBG");
    m_imgSelectLight = FindChildComponent<Engine::Image>("m_imgSelectLight");
    m_imgWearing = FindChildComponent<Engine::Image>("m_imgWearing");
    m_imgTryOn = FindChildComponent<Engine::Image>("m_imgTryOn");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_goLock = HeroUi::ObjectAt(*this, "m_goLock");
    m_tfRedPoint = FindChild("m_tfRedPoint");
}

void StyleDecorationItemBase::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickClickBtn(); });
}

std::string StyleDecorationItemBase::GetName() const { return m_data ? m_data->Name() : std::string(); }

void StyleDecorationItemBase::SetSelectState(bool on) { HeroUi::SetActive(m_imgSelectLight.get(), on); }

void StyleDecorationItemBase::RefreshRedPoint() {
    const bool red = m_data && m_data->CheckRed();
    HeroUi::SetActive(m_tfRedPoint.get(), red);
    // The effect is created on the first red state and kept; without the m_effRedPoint test, each
    // later refresh of a red item would add another one. Head icons and frames just toggle the
    // m_tfRedPoint node.
    if (red && !m_effRedPoint && m_tfRedPoint && m_curType == StyleDecorationPageType::ChatFrame)
        m_effRedPoint = CreateUIEffect(kEffectRedPoint, m_tfRedPoint.get(), nullptr);
}

// Binds the widget to a new item and redraws it. With a parent page, the page's own selected ID
// wins over curSelectID, which counts just for widgets without a parent. A null item leaves the
// previous data and picture in place.
void StyleDecorationItemBase::RefreshData(StyleDecorationTabPage* parent, const HeadItemPtr& item, uint32_t curSelectID) {
    m_parent = parent;
    if (!item) return;
    m_data = item;
    Draw(*item, DecorationHeads().IsCurUseHeadIcon(item.get()));
    const bool selected = static_cast<uint32_t>(item->ID()) == (m_parent ? m_parent->SelectedID() : curSelectID);
    // A redraw of the selected item raises the selection again, so the page's buttons and
    // attribute list follow a changed item without a new click.
    if (selected) {
        RaiseSelect(item);
        RaiseAttrList(GetName(), item.get());
    }
    SetSelectState(selected);
    RefreshRedPoint();
}

void StyleDecorationItemBase::OnClickClickBtn() {
    if (m_parent && m_data) m_parent->UpdatePageSelectData(this);
}

void StyleDecorationPageHeadItem::ScriptGenerator() {
    StyleDecorationItemBase::ScriptGenerator();
    // A chat frame's item shows its bubble and no name.
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_itemHead = FindChild("m_itemHead");
}

void StyleDecorationPageHeadItem::BindMemberProperty() {
    StyleDecorationItemBase::BindMemberProperty();
    if (m_itemHead) m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(m_itemHead.get());
    if (m_playerHeadItem) {
        // Clicks are meant for the item's own m_btnClick, so the nested head's icon button is
        // switched off.
        m_playerHeadItem->SetIconBtnCanClick(false);
        m_playerHeadItem->ActiveSex(false);
    }
}

void StyleDecorationPageHeadItem::RegisterEvent() {
    AddUIEvent(IHeadSettingUI_Event::OnNewCanActiveHeadIconChange(), [this] { RefreshRedPoint(); });
    AddUIEvent(IHeadSettingUI_Event::AfterClearAllHeadIconRedPoint(), [this] { RefreshRedPoint(); });
}

// Must run after the widget has been created, because it adjusts the nested head built in
// BindMemberProperty. The type is stored before the null test, so Draw picks the right branch even
// without that head.
void StyleDecorationPageHeadItem::InitStyleDecorationPageType(StyleDecorationPageType type) {
    m_curType = type;
    if (m_playerHeadItem == nullptr) return;
    if (type == StyleDecorationPageType::HeadFrame) m_playerHeadItem->SetIconActive(false);
    if (type == StyleDecorationPageType::HeadIcon) {
        m_playerHeadItem->SetBianKuangActive(true);
        m_playerHeadItem->SetFrame(kHeadIconFrame);
    }
}

// Frames and icons share this widget, and m_curType picks the branch. A frame changes just the
// frame of the nested head; an icon or a photo sets the picture and takes the base frame.
void StyleDecorationPageHeadItem::Draw(const PlayerHeadItemParam& item, bool inUse) {
    if (m_curType == StyleDecorationPageType::HeadFrame) {
        HeroUi::SetActive(m_imgWearing.get(), inUse);
        HeroUi::SetActive(m_goLock.get(), !item.IsActive());
        if (m_playerHeadItem) m_playerHeadItem->SetFrame(&item);
        HeroUi::SetText(m_textName.get(), item.Name());
        return;
    }
    const bool photo = item.m_isCustom;
    // A photo without an entry counts as unverified. The mark in m_imgWearing is lit for an
    // unverified photo too: one with IsVerified 0 that is not in use gives unverified = true, so
    // the mark shows and the lock does not.
    const bool unverified = photo && (!item.m_photoEntry || item.m_photoEntry->IsVerified != 1);
    HeroUi::SetActive(m_imgWearing.get(), inUse || unverified);
    // A custom photo never shows the lock, whatever IsActive says.
    HeroUi::SetActive(m_goLock.get(), !photo && !item.IsActive());
    if (m_playerHeadItem) {
        m_playerHeadItem->SetHeadImg(&item);
        // The base frame is set only while there is data for a current player.
        if (DataCenterSys::Instance().CurPlayerData() != nullptr) m_playerHeadItem->SetBaseFrame();
    }
    HeroUi::SetText(m_textName.get(), photo ? TextConfigMgr::Instance().GetText(kTextPhotoName) : item.Name());
}

// Selects the item, stores its seen mark and then asks for the icon dots to be cleared. The last
// two steps also run when the item was already selected, since UpdatePageSelectData returns early
// on its own.
void StyleDecorationPageHeadItem::OnClickClickBtn() {
    if (m_parent == nullptr || !m_data) return;
    m_parent->UpdatePageSelectData(this);
    // The seen marks that put out this head's red dot.
    if (const ResDef::HeadConfig* row = m_data->m_headConfig) {
        const bool unlocked = m_data->IsUnlock();
        // An unlocked head needs a mark unless it is of the default type; a locked one needs it
        // just for the skin and hero types. So a locked item head (type 4) stores nothing, while
        // the same head once unlocked does.
        if ((unlocked && row->UnlockType != kUnlockDefault) || (!unlocked && (row->UnlockType == kUnlockSkin || row->UnlockType == kUnlockHeroAuto))) {
            HeadSaveDataMgr::Instance().Add(row->HeadID);
            HeadSaveDataMgr::Instance().Save();
        }
    }
    // StyleDecorationHeadIconPage answers this event in ClearRedPoint, which marks the other red
    // icons as seen, so one click puts out the dots of the whole tab.
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->OnClearAllHeadIconRedPoint();
}

void StyleDecorationPageChatFrameItem::ScriptGenerator() {
    StyleDecorationItemBase::ScriptGenerator();
    m_itemChatFrame = FindChild("m_itemChatFrame");
}

void StyleDecorationPageChatFrameItem::BindMemberProperty() {
    StyleDecorationItemBase::BindMemberProperty();
    // The type is fixed here, so the row's MakeItem needs no further call. RefreshRedPoint relies
    // on it to create the dot effect.
    m_curType = StyleDecorationPageType::ChatFrame;
    if (m_itemChatFrame) m_chatItem = CreateWidgetByType<ChatBubbleItem>(m_itemChatFrame.get());
}

void StyleDecorationPageChatFrameItem::Draw(const PlayerHeadItemParam& item, bool inUse) {
    HeroUi::SetActive(m_imgWearing.get(), inUse);
    HeroUi::SetActive(m_goLock.get(), !item.IsActive());
    if (m_chatItem) m_chatItem->InitItem(&item);
}

// ---- rows

void StyleDecorationRowBase::OnCreate() {
    // Turns the row's child nodes into item widgets, in child order, so the position in m_itemList
    // is the column that CreateRowListItem asks for. They start hidden and are shown once they
    // have data.
    Engine::Transform* row = transform();
    if (row == nullptr) return;
    for (int i = 0; i < row->childCount(); ++i) {
        Engine::Transform* child = row->GetChild(i);
        if (StyleDecorationItemBase* item = child ? MakeItem(child->sceneObject()) : nullptr) {
            item->Show(false);
            m_itemList.push_back(item);
        }
    }
}

// Redraws cells in place with the data they already hold; cells that never got an item are
// skipped.
void StyleDecorationRowBase::RefreshAllItemData(uint32_t curSelectID) {
    for (StyleDecorationItemBase* item : m_itemList)
        if (item && item->GetData()) item->RefreshData(curSelectID);
}

StyleDecorationItemBase* StyleDecorationRowBase::GetTargetIDItem(uint32_t id) const {
    for (StyleDecorationItemBase* item : m_itemList)
        if (item && item->GetID() == id) return item;
    return nullptr;
}

// The type is set right after creation, before the row hands any data to the item, because Draw
// and RefreshRedPoint both read it.
StyleDecorationItemBase* StyleDecorationPageHeadIconScrollRowItem::MakeItem(Engine::SceneObject* node) {
    auto* item = CreateWidget<StyleDecorationPageHeadItem>(node, false);
    if (item) item->InitStyleDecorationPageType(StyleDecorationPageType::HeadIcon);
    return item;
}

StyleDecorationItemBase* StyleDecorationPageHeadFrameScrollRowItem::MakeItem(Engine::SceneObject* node) {
    auto* item = CreateWidget<StyleDecorationPageHeadItem>(node, false);
    if (item) item->InitStyleDecorationPageType(StyleDecorationPageType::HeadFrame);
    return item;
}

StyleDecorationItemBase* StyleDecorationPageChatFrameScrollRowItem::MakeItem(Engine::SceneObject* node) {
    return CreateWidget<StyleDecorationPageChatFrameItem>(node, false);
}

// ---- tab pages

void StyleDecorationTabPage::ScriptGenerator() {
    m_rectContent = FindChild("m_rectContent");
    m_scrollView = FindChild("m_rectContent/m_scrollView");
    m_itemRow = HeroUi::ObjectAt(*this, "m_rectContent/m_scrollView/Viewport/Content/m_itemRow");
}

void StyleDecorationTabPage::BindMemberProperty() {
    MakeList();
    if (Engine::LoopListView* view = View()) {
        // The list starts with zero rows and gets its real count in RefreshData. The callback
        // reads m_dataList at the time a row is needed, so it captures nothing but the page.
        view->InitListView(0, [this](Engine::LoopListView*, int index) { return CreateRowListItem(index); });
        // RefreshData leaves the view alone until this is set, so a data refresh that comes
        // earlier just fills m_dataList.
        m_listReady = true;
    }
    HeroUi::SetActive(m_itemRow.get(), false);
}

void StyleDecorationTabPage::RegisterEvent() { AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo(), [this] { RefreshLoopList(); }); }

// Rounds up, so a partly filled last row still counts: 7 items at 3 per row give (7 + 2) / 3 = 3
// rows, and an empty list gives 2 / 3 = 0. RowItemCount must not be zero.
int StyleDecorationTabPage::RowCount() const {
    const int n = RowItemCount();
    return (static_cast<int>(m_dataList.size()) + n - 1) / n;
}

// Rebuilds the list from the source, leaving out null items and those that may not be shown. Later
// code can therefore use the entries of m_dataList without a null check.
void StyleDecorationTabPage::RefreshData() {
    m_dataList.clear();
    for (const HeadItemPtr& item : Source())
        if (item && item->CanShow()) m_dataList.push_back(item);
    Sort(m_dataList);
    Engine::LoopListView* view = View();
    if (view == nullptr || !m_listReady) return;
    // The count goes first, so the redraw that follows works with the new number of rows.
    view->SetListItemCount(RowCount(), false);
    view->RefreshAllShownItem();
}

HeadItemPtr StyleDecorationTabPage::GetCurSelectInfoByID(uint32_t id) const {
    for (const HeadItemPtr& item : m_dataList)
        if (static_cast<uint32_t>(item->ID()) == id) return item;
    return nullptr;
}

void StyleDecorationTabPage::OnPageShowed(int, int) { RefreshCurrentChildPage(); }

// Rebuilds the list and tells the page what to display: the clicked item if it is still listed,
// otherwise the one in use. In the second case m_curSelectID stays as it was, so clicking the item
// in use later still counts as a new selection unless its ID is already stored.
void StyleDecorationTabPage::RefreshCurrentChildPage() {
    RefreshData();
    HeadItemPtr item = GetCurSelectInfoByID(m_curSelectID);
    // The item in use is shown without lighting any widget until the player clicks one.
    if (!item) item = DecorationHeads().GetCurUseHeadParamByType(m_curUIPageType);
    UpdateParentPageData(item);
}

// A null item is still raised, because that is what makes the page clear its texts and buttons.
// The attribute list is sent just for a real item.
void StyleDecorationTabPage::UpdateParentPageData(const HeadItemPtr& item) {
    RaiseSelect(item);
    if (item) RaiseAttrList(item->Name(), item.get());
}

// Builds the row at the given index, or returns null when the index is negative or past the data.
// The item for column i is index * n + i: with 7 items and 3 columns, row 2 covers 6, 7 and 8, so
// its first cell is filled and the other two are hidden.
Engine::LoopListViewItem* StyleDecorationTabPage::CreateRowListItem(int index) {
    const int n = RowItemCount();
    if (index < 0 || index * n >= static_cast<int>(m_dataList.size())) return nullptr;
    StyleDecorationRowBase* row = NewRow();
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    for (int i = 0; i < n; ++i) {
        StyleDecorationItemBase* item = row->GetItem(i);
        if (item == nullptr) continue;
        const int at = index * n + i;
        const bool shown = at < static_cast<int>(m_dataList.size());
        // Data is set before the cell is shown, so it does not appear with an earlier item's
        // picture.
        if (shown) item->RefreshData(this, m_dataList[static_cast<size_t>(at)], m_curSelectID);
        item->Show(shown);
    }
    return row->LoopItem();
}

// Redraws the existing rows without touching m_dataList, so order and filter stay the same until
// the next RefreshData. A hidden page does nothing here; it rebuilds itself in OnPageShowed.
void StyleDecorationTabPage::RefreshLoopList() {
    if (!Visible()) return;
    for (StyleDecorationRowBase* row : Rows())
        if (row) row->RefreshAllItemData(m_curSelectID);
}

// Both the row and the cell have to be visible, which leaves out the hidden cells at the end of a
// partly filled row.
std::vector<StyleDecorationItemBase*> StyleDecorationTabPage::ShownItems() const {
    std::vector<StyleDecorationItemBase*> out;
    for (StyleDecorationRowBase* row : Rows())
        if (row && row->Visible())
            for (StyleDecorationItemBase* item : row->Items())
                if (item && item->Visible()) out.push_back(item);
    return out;
}

// Moves the selection to the clicked widget. Clicking the selected item again changes nothing and
// raises no event.
void StyleDecorationTabPage::UpdatePageSelectData(StyleDecorationItemBase* widget) {
    if (widget == nullptr || widget->GetID() == m_curSelectID) return;
    // Has to come before m_curSelectID changes, since the old widget is found by the old ID;
    // swapped, the old highlight would stay lit.
    TurnOffLastSelectItem();
    widget->SetSelectState(true);
    m_curSelectItem = widget;
    m_curSelectID = widget->GetID();
    RaiseSelect(widget->GetData());
    RaiseAttrList(widget->GetName(), widget->GetData().get());
}

// Finds the widget that currently shows the selected ID. The remembered widget may have been given
// another item since, so its ID is checked first, and on a mismatch the rows are searched. The
// result is null when no row holds the selected item, for instance before the first click.
StyleDecorationItemBase* StyleDecorationTabPage::TryGetFashionItem() {
    if (m_curSelectItem && m_curSelectItem->GetID() == m_curSelectID) return m_curSelectItem;
    for (StyleDecorationRowBase* row : Rows())
        if (StyleDecorationItemBase* item = row ? row->GetTargetIDItem(m_curSelectID) : nullptr) {
            m_curSelectItem = item;
            return item;
        }
    return nullptr;
}

void StyleDecorationTabPage::TurnOffLastSelectItem() {
    if (StyleDecorationItemBase* item = TryGetFashionItem()) item->SetSelectState(false);
}

void StyleDecorationHeadIconPage::RegisterEvent() {
    // The base registration keeps the UpdateHeadInfo redraw; without it this tab would react to
    // the clear request alone.
    StyleDecorationTabPage::RegisterEvent();
    AddUIEvent(IHeadSettingUI_Event::OnClearAllHeadIconRedPoint(), [this] { ClearRedPoint(); });
}

// Works on the full icon list, not on the filtered m_dataList. Custom photos without a config row
// have no HeadID to mark and are skipped.
void StyleDecorationHeadIconPage::ClearRedPoint() {
    for (const HeadItemPtr& item : DecorationHeads().GetPlayerIconList())
        if (item && item->CanShowRed() && item->CheckRed() && item->m_headConfig) HeadSaveDataMgr::Instance().Add(item->m_headConfig->HeadID);
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) {
        // The marks are stored before this is raised, because the listeners check the red state
        // again at once. UpdateHeadInfo then redraws the rows.
        e->AfterClearAllHeadIconRedPoint();
        e->UpdateHeadInfo();
    }
}

// The three tabs differ in their source and sort: icons have their own SortIconList, while both
// kinds of frame share SortList.
std::vector<HeadItemPtr> StyleDecorationHeadIconPage::Source() const { return DecorationHeads().GetPlayerIconList(); }
void StyleDecorationHeadIconPage::Sort(std::vector<HeadItemPtr>& list) const { DecorationHeads().SortIconList(&list); }

std::vector<HeadItemPtr> StyleDecorationHeadFramePage::Source() const { return DecorationHeads().ListHeadFrame(); }
void StyleDecorationHeadFramePage::Sort(std::vector<HeadItemPtr>& list) const { DecorationHeads().SortList(&list); }

std::vector<HeadItemPtr> StyleDecorationChatFramePage::Source() const { return DecorationHeads().ListChatFrame(); }
void StyleDecorationChatFramePage::Sort(std::vector<HeadItemPtr>& list) const { DecorationHeads().SortList(&list); }

// ---- the page

void StyleDecorationPage::ScriptGenerator() {
    // Paths are given from the page's root, so moving or renaming a node in the layout needs the
    // same change here.
    m_rectContent = FindChild("m_rectContent");
    m_itemHead = FindChild("m_rectContent/Top/m_itemHead");
    m_itemChat = FindChild("m_rectContent/Top/m_itemChat");
    m_itemEmpty = HeroUi::ObjectAt(*this, "m_rectContent/Bottom/m_itemEmpty");
    m_tfActivityNodeContent = FindChild("m_rectContent/Bottom/m_tfActivityNodeContent");
    m_tfSwitchParent = FindChild("m_rectContent/Bottom/m_scrollTab/m_tfSwitchParent");
    m_itemTab = HeroUi::ObjectAt(*this, "m_rectContent/Bottom/m_scrollTab/m_tfSwitchParent/m_itemTab");
    m_btnChange = FindChildComponent<Engine::Button>("m_rectContent/Bottom/Btn/m_btnChange");
    m_btnUnlock = FindChildComponent<Engine::Button>("m_rectContent/Bottom/Btn/m_btnUnlock");
    m_btnWear = FindChildComponent<Engine::Button>("m_rectContent/Bottom/Btn/m_btnWear");
    m_btnGoto = FindChildComponent<Engine::Button>("m_rectContent/Bottom/Btn/m_btnGoto");
    m_goCost = HeroUi::ObjectAt(*this, "m_rectContent/Bottom/Btn/m_goCost");
    m_goCurrencyCost = HeroUi::ObjectAt(*this, "m_rectContent/Bottom/Btn/m_goCost/m_goCurrencyCost");
    m_textCostValue = FindChildComponent<Engine::Text>("m_rectContent/Bottom/Btn/m_goCost/m_goCurrencyCost/m_textCostValue");
    m_imgCostTYpe = FindChildComponent<Engine::Image>("m_rectContent/Bottom/Btn/m_goCost/m_goCurrencyCost/m_imgCostTYpe");
    m_imgLine1 = FindChildComponent<Engine::Image>("m_rectContent/Bottom/Desc/m_imgLine1");
    m_imgLine2 = FindChildComponent<Engine::Image>("m_rectContent/Bottom/Desc/m_imgLine2");
    m_goItemCost = HeroUi::ObjectAt(*this, "m_rectContent/Bottom/Desc/m_goItemCost");
    m_goRewardParent = FindChild("m_rectContent/Bottom/Desc/m_goItemCost/m_goRewardParent");
    m_goHead = HeroUi::ObjectAt(*this, "m_rectContent/Bottom/Desc/m_goHead");
    m_itemDescHead = FindChild("m_rectContent/Bottom/Desc/m_goHead/m_itemDescHead");
    m_textName = FindChildComponent<Engine::Text>("m_rectContent/Bottom/Desc/m_textName");
    m_textDesc = FindChildComponent<Engine::Text>("m_rectContent/Bottom/Desc/m_textDesc");
    m_textHeadIconDesc = FindChildComponent<Engine::Text>("m_rectContent/Bottom/Desc/m_textHeadIconDesc");
}

void StyleDecorationPage::BindMemberProperty() {
    if (m_itemHead) m_playerHead = CreateWidgetByType<PlayerHeadItem>(m_itemHead.get());
    if (m_playerHead) {
        m_playerHead->SetIconBtnCanClick(false);
        m_playerHead->ActiveSex(false);
    }
    if (m_itemChat) m_chatBubble = CreateWidgetByType<ChatBubbleItem>(m_itemChat.get());
    if (m_itemDescHead) m_descPlayerHead = CreateWidgetByType<PlayerHeadItem>(m_itemDescHead.get());
    // The manager must exist before OnCreate, which binds and creates the tabs through it without
    // a null check. The switch action is added here too, so it is in place before the first tab is
    // made.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfSwitchParent.get(), m_tfActivityNodeContent.get(), this);
    m_switchPageMgr->AddSwitchAction([this](int oldPage, int newPage) { SwitchPageAction(oldPage, newPage); });
    if (m_btnChange) m_btnChange->onClick.AddListener([this] { OnClickChangeBtn(); });
    if (m_btnUnlock) m_btnUnlock->onClick.AddListener([this] { OnClickUnlockBtn(); });
    if (m_btnGoto) m_btnGoto->onClick.AddListener([this] { OnClickGotoBtn(); });
}

void StyleDecorationPage::RegisterEvent() {
    // This is how a selection made in a tab page arrives. The other events just recompute the
    // tabs' red dots.
    AddUIEvent(IStyleUI_Event::UpdateDecorationSelectParam(), [this](const HeadItemPtr& item) { UpdateDecorationSelectParam(item); });
    AddUIEvent(IStyleUI_Event::UpdateFashionData(), [this] { RefreshRedPoint(); });
    AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo(), [this] { RefreshRedPoint(); });
    AddUIEvent(IHeadSettingUI_Event::OnNewCanActiveHeadIconChange(), [this] { RefreshRedPoint(); });
    AddUIEvent(IHeadSettingUI_Event::AfterClearAllHeadIconRedPoint(), [this] { RefreshRedPoint(); });
}

int32_t StyleDecorationPage::GetTabNameByType(StyleDecorationPageType pageType) {
    switch (pageType) {
        case StyleDecorationPageType::HeadIcon: return kTextTabHead;
        case StyleDecorationPageType::HeadFrame: return kTextTabFrame;
        case StyleDecorationPageType::ChatFrame: return kTextTabChat;
        default: return 0;
    }
}

// The enum value doubles as the tab ID, which SwitchPageAction and RefreshRedPoint convert back
// to. A closed function leaves its frame or chat tab unbound; the head icon tab has no such
// condition.
void StyleDecorationPage::CreateTabByType(StyleDecorationPageType pageType) {
    const int id = static_cast<int>(pageType);
    const int32_t name = GetTabNameByType(pageType);
    switch (pageType) {
        case StyleDecorationPageType::HeadIcon: m_switchPageMgr->BindChildPage<StyleDecorationHeadIconPage>(id, name); break;
        case StyleDecorationPageType::HeadFrame:
            if (DecorationFuncOpen(kFuncHeadFrame)) m_switchPageMgr->BindChildPage<StyleDecorationHeadFramePage>(id, name);
            break;
        case StyleDecorationPageType::ChatFrame:
            if (DecorationFuncOpen(kFuncChatFrame)) m_switchPageMgr->BindChildPage<StyleDecorationChatFramePage>(id, name);
            break;
        default: break;
    }
}

void StyleDecorationPage::OnCreate() {
    HeroUi::SetActive(m_itemTab.get(), false);
    if (m_textDesc && m_textDesc->transform()) m_playerNamePos = m_textDesc->transform()->localPosition();
    // Pages are bound first, then CreatTab makes the tabs, and the dots come last because they
    // need existing tabs. HeadIcon is passed to CreatTab as it is the one tab that is bound in
    // every case.
    for (StyleDecorationPageType t : {StyleDecorationPageType::HeadIcon, StyleDecorationPageType::HeadFrame, StyleDecorationPageType::ChatFrame})
        CreateTabByType(t);
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(StyleDecorationPageType::HeadIcon), m_itemTab.get(), true, true);
    RefreshRedPoint();
}

void StyleDecorationPage::OnPageShowed(int, int) {
    if (m_switchPageMgr) m_switchPageMgr->RefreshCurrentChildPage();
}

// Icons and frames share one preview head, and the chat tab swaps it for the bubble.
void StyleDecorationPage::SwitchPageAction(int, int newPage) {
    const bool bubble = newPage == static_cast<int>(StyleDecorationPageType::ChatFrame);
    if (m_playerHead) m_playerHead->Show(!bubble);
    if (m_chatBubble) m_chatBubble->Show(bubble);
}

void StyleDecorationPage::RefreshRedPoint() {
    if (!m_switchPageMgr) return;
    const std::pair<StyleDecorationPageType, bool> dots[] = {{StyleDecorationPageType::HeadIcon, StyleDataMgr::CheckHeadIconRedPoint()},
                                                             {StyleDecorationPageType::HeadFrame, StyleDataMgr::CheckHeadFrameRedPoint()},
                                                             {StyleDecorationPageType::ChatFrame, StyleDataMgr::CheckChatFrameRedPoint()}};
    for (const auto& [tab, red] : dots)
        if (m_switchPageMgr->GetTabById(static_cast<int>(tab))) m_switchPageMgr->SetTabRedNode(static_cast<int>(tab), red);
}

// Keeps the selected item for the button handlers and refreshes the display. The item is stored
// first, because UpdateSelectInfo reads it from m_curSelectParam.
void StyleDecorationPage::UpdateDecorationSelectParam(const HeadItemPtr& item) {
    m_curSelectParam = item;
    UpdateSelectInfo();
    if (!item) {
        HeroUi::SetActive(m_goHead.get(), false);
        return;
    }
    const HeadUIType kind = item->m_headImgSelectPageType;
    HeroUi::SetActive(m_goHead.get(), kind == HeadUIType::Head_IconPage);
    // An icon replaces just the picture and a frame just the border of the same preview head, so a
    // choice from one tab stays visible beside a choice from the other.
    if (kind == HeadUIType::Head_IconPage && m_playerHead) m_playerHead->SetHeadImg(item.get());
    else if (kind == HeadUIType::head_BorderPage && m_playerHead) m_playerHead->SetFrame(item.get());
    else if (kind == HeadUIType::Chat_IconPage && m_chatBubble) m_chatBubble->InitItem(item.get());
}

// Shows a price, or hides the whole cost node when type or amount is zero. The text colour tells
// whether the player can pay, and the false argument keeps the check from showing a tip on a mere
// redraw.
void StyleDecorationPage::SetCostText(int32_t needMoneyType, int32_t needNum) {
    if (needMoneyType == 0 || needNum == 0) {
        HeroUi::SetActive(m_goCost.get(), false);
        return;
    }
    HeroUi::SetActive(m_goCost.get(), true);
    HeroUi::SetText(m_textCostValue.get(), std::to_string(needNum));
    if (m_textCostValue)
        m_textCostValue->SetColor(UICommonCfg::GetDarkGreenBgTextColor(ActorHelper::CheckCurrencyEnough(needMoneyType, static_cast<uint32_t>(std::max(needNum, 0)), false)));
}

// Derives texts, prices and buttons from the selected item. First it works out locked and
// changeable for the kind, then it sets the default buttons, and finally the kind's own unlock
// condition overrides them; that order matters because later calls win.
void StyleDecorationPage::UpdateSelectInfo() {
    const PlayerHeadItemParam* p = m_curSelectParam.get();
    if (p == nullptr) {
        for (Engine::SceneObject* go : {m_goCurrencyCost.get(), m_goItemCost.get()}) HeroUi::SetActive(go, false);
        for (Engine::Button* b : {m_btnChange.get(), m_btnUnlock.get(), m_btnWear.get(), m_btnGoto.get()}) HeroUi::SetActive(b, false);
        HeroUi::SetText(m_textName.get(), {});
        HeroUi::SetText(m_textDesc.get(), {});
        return;
    }
    const HeadUIType kind = p->m_headImgSelectPageType;
    const bool inUse = DecorationHeads().IsCurUseHeadIcon(p);
    bool locked = false, changeable = false;
    if (kind == HeadUIType::Head_IconPage) {
        locked = !p->m_isCustom && !p->IsActive();
        // A photo is never locked, and can be put on once IsVerified is 1 and it is not in use. A
        // normal icon must not have run out or be in use.
        changeable = p->m_isCustom ? (p->m_photoEntry && p->m_photoEntry->IsVerified == 1 && !inUse) : (!p->OutTime() && !inUse);
    } else if (kind == HeadUIType::head_BorderPage) {
        locked = !p->IsActive();
        changeable = !p->OutTime() && !inUse;
    } else {
        locked = !p->IsActive();
        changeable = p->IsActive() && !p->OutTime() && !inUse;
    }
    HeroUi::SetActive(m_imgLine1.get(), kind != HeadUIType::Head_IconPage);
    HeroUi::SetActive(m_imgLine2.get(), kind != HeadUIType::Head_IconPage);
    HeroUi::SetActive(m_btnGoto.get(), locked);
    // An inactive frame that has not run out arrives with both flags true, so !locked is needed to
    // keep the change button away from it.
    HeroUi::SetActive(m_btnChange.get(), changeable && !locked);
    // The remaining case, such as the item in use, a photo still unverified or an expired item
    // that is active.
    HeroUi::SetActive(m_btnWear.get(), !locked && !changeable);
    // Both costs start hidden, so a price from the previous selection cannot linger; the branches
    // below switch on the one that applies.
    HeroUi::SetActive(m_goCurrencyCost.get(), false);
    HeroUi::SetActive(m_goItemCost.get(), false);
    if (kind == HeadUIType::Head_IconPage) {
        const ResDef::HeadConfig* row = p->m_headConfig;
        if (locked && row != nullptr) {
            HeroUi::SetSprite(m_imgCostTYpe.get(), UICommonCfg::GetCurrencyIconName(row->ActiveCostMoneyType, false));
            SetCostText(row->ActiveCostMoneyType, row->ActiveCostMoneyCnt);
            // This node lies under m_goCost, which SetCostText has switched off if the price is
            // zero.
            HeroUi::SetActive(m_goCurrencyCost.get(), true);
            // A locked hero icon (type 3) cannot be bought here: price and unlock button go away
            // and the go button stays. Other locked types, such as 4, get the unlock button
            // instead.
            const bool heroAuto = row->UnlockType == kUnlockHeroAuto;
            if (heroAuto) HeroUi::SetActive(m_goCurrencyCost.get(), false);
            HeroUi::SetActive(m_btnUnlock.get(), !heroAuto);
            HeroUi::SetActive(m_btnGoto.get(), heroAuto);
        } else {
            HeroUi::SetActive(m_btnGoto.get(), false);
            HeroUi::SetActive(m_btnUnlock.get(), false);
        }
    } else if (const auto c = p->FrameCondition(); c && c->activeType == PlayerHeadItemParam::kActiveByItem) {
        HeroUi::SetActive(m_goItemCost.get(), true);
        // For an item condition, param0 is the item ID and param1 the number needed, as
        // OnClickUnlockBtn reads them too. The item is displayed even after unlocking, but the
        // unlock button needs locked.
        m_curShowData = BootyHelper::GetBaseShowData(c->param0, c->param1, kDecorationBootyGoods);
        HeroUi::SetActive(m_btnGoto.get(), false);
        HeroUi::SetActive(m_btnUnlock.get(), locked);
    } else if (c && c->activeType == PlayerHeadItemParam::kActiveByMoney && locked) {
        // A frame bought with currency: the go button stays, and its price and unlock button show beside it.
        HeroUi::SetSprite(m_imgCostTYpe.get(), UICommonCfg::GetCurrencyIconName(c->param0, false));
        // For a currency condition, param0 is the currency type and param1 the amount.
        SetCostText(c->param0, c->param1);
        HeroUi::SetActive(m_goCurrencyCost.get(), true);
        HeroUi::SetActive(m_btnUnlock.get(), true);
    } else {
        // With no item or currency condition to meet, a locked frame is left with the go button
        // alone.
        HeroUi::SetActive(m_btnUnlock.get(), false);
    }
    HeroUi::SetText(m_textName.get(), p->Name());
    const std::string desc = locked ? p->Desc() : p->UnLockDesc();
    const bool head = kind == HeadUIType::Head_IconPage;
    HeroUi::SetText(head ? m_textHeadIconDesc.get() : m_textDesc.get(), desc);
    // Icons and frames use separate description fields, so the other one is emptied to remove the
    // previous kind's text.
    HeroUi::SetText(head ? m_textDesc.get() : m_textHeadIconDesc.get(), {});
}

// Sends the request to wear the selected item; the buttons stay as they are until the selection is
// raised again.
void StyleDecorationPage::OnClickChangeBtn() {
    const PlayerHeadItemParam* p = m_curSelectParam.get();
    if (p == nullptr) return;
    switch (p->m_headImgSelectPageType) {
        case HeadUIType::Chat_IconPage: HeadNetMgr::Instance().SetChatFrameReq(static_cast<uint32_t>(p->m_id)); break;
        case HeadUIType::head_BorderPage: HeadNetMgr::Instance().SendSetHeadFrameReq(static_cast<uint32_t>(p->m_id)); break;
        case HeadUIType::Head_IconPage:
            // Photos and config heads share one request. A photo with ID 9 goes out as (0, 0, 9),
            // a head with ID 12 and sex 1 as (12, 1, 0).
            if (p->m_isCustom) HeadNetMgr::Instance().SendSetHeadReq(0, 0, p->m_id);
            else if (p->m_headConfig) HeadNetMgr::Instance().SendSetHeadReq(static_cast<uint32_t>(p->m_headConfig->HeadID), p->m_headConfig->Sex, 0);
            break;
        default: break;
    }
}

// Checks the cost on the client before sending the unlock request, so a shortage ends here with no
// request sent.
void StyleDecorationPage::OnClickUnlockBtn() {
    const PlayerHeadItemParam* p = m_curSelectParam.get();
    if (p == nullptr) return;
    if (p->m_headImgSelectPageType == HeadUIType::Head_IconPage) {
        const ResDef::HeadConfig* row = p->m_headConfig;
        if (row == nullptr) return;
        // Item heads compare UnlockParam[0], the item, with UnlockParam[1], the count; other types
        // pay with currency. The true argument lets the check show its own tip. The max keeps a
        // negative price from turning into a huge unsigned amount: -1 is checked as 0.
        const bool enough = row->UnlockType == kUnlockItem
                                ? ActorHelper::CheckItemEnough(row->UnlockParam[0], row->UnlockParam[1], true)
                                : ActorHelper::CheckCurrencyEnough(row->ActiveCostMoneyType, static_cast<uint32_t>(std::max(row->ActiveCostMoneyCnt, 0)), true);
        if (enough) HeadNetMgr::Instance().SendUnlockHeadReq(static_cast<uint32_t>(row->HeadID), row->Sex);
        return;
    }
    const auto c = p->FrameCondition();
    if (!c) return;
    const bool chat = p->m_headImgSelectPageType == HeadUIType::Chat_IconPage;
    // With param1 at 3, owning 2 shows the tip and stops, while owning 3 goes on to the request.
    if (c->activeType == PlayerHeadItemParam::kActiveByItem && ActorHelper::GetItemCountByItemId(static_cast<uint32_t>(c->param0)) < c->param1) {
        CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextItemShort));
        return;
    }
    // Head frames short of currency get the check's own tip; chat frames stop silently.
    if (c->activeType == PlayerHeadItemParam::kActiveByMoney &&
        !ActorHelper::CheckCurrencyEnough(c->param0, static_cast<uint32_t>(std::max(c->param1, 0)), !chat))
        return;
    // Reached when the checks above have passed; chat frames and head frames have separate
    // requests, although both send the item's m_id.
    if (chat) HeadNetMgr::Instance().UnlockChatFrameReq(p->m_id);
    else HeadNetMgr::Instance().SendUnlockHeadFrameReq(p->m_id);
}

// Opens the same screen whatever item is selected.
void StyleDecorationPage::OnClickGotoBtn() { UIJumpTargets::Open("DrawCardMainUI", {}); }

}  // namespace KyvGame
