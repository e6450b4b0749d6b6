/*
 * Runs a window that hosts up to two child pages and a panel with a name and attribute rows.
 * OnCreate builds the page switcher and binds a page for each function that is open, so SwitchPage
 * works only after it. Names and attributes arrive through the UpdateStyleUIAttrList event and end
 * in UpdateNameAttr. Other events renew the red marks of the tabs or set the dirty flag, which
 * OnClickClose turns into one OnStyleFashionDirty event.
 */
#include "features/profile/fashion/StyleUI.h"

#include <charconv>
#include <cstdio>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Param.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/ui/Layout.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/decoration/StyleDecorationPage.h"
#include "features/profile/fashion/FashionData.h"
#include "features/profile/fashion/StyleTitlePage.h"
#include "ui/common/BootyHelper.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

// The shortest text of a single-precision value ("5", "12.5", "0.3").
std::string ShortestText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // A failed conversion gives "0" and not a partly filled buffer.
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// A fraction as a percent, moving the decimal point of its shortest text (0.15 shows 15, not the
// float product 15.000001).
std::string PercentText(float v) {
    double d = 0;
    const std::string s = ShortestText(v);
    // Reading the short text back as a double drops the noise of the float before the product is
    // taken.
    std::from_chars(s.data(), s.data() + s.size(), d);
    char buf[32];
    // Ten significant digits hide what the double product adds: 0.07 times 100 is
    // 7.000000000000001 and prints as 7, while 0.125 prints as 12.5.
    std::snprintf(buf, sizeof buf, "%.10g", d * 100);
    return buf;
}

// The gate is an optional hook; with none installed each function counts as open.
bool StyleFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

}  // namespace

void StyleAttributeItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textValue = FindChildComponent<Engine::Text>("m_textValue");
}

std::optional<std::string> StyleAttributeItem::ValueText(const ResDef::ResAttrImpactData& entry, bool showPercent) {
    if (showPercent) return "+" + PercentText(entry.Value) + "%";
    if (entry.AddType == 0) return std::nullopt;
    if (entry.AddType == 1) return "+" + ShortestText(entry.Value);
    return "+" + PercentText(entry.Value) + "%";
}

void StyleAttributeItem::Refresh(const ResDef::ResAttrImpactData* entry) {
    if (entry == nullptr) return;
    const ResDef::AttrDataConfig* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry->DataType);
    // A row widget may be reused for another entry, so it is shown again here as well as hidden
    // when the attribute has no config row.
    Show(row != nullptr);
    if (row == nullptr) return;
    if (auto text = ValueText(*entry, row->IsShowPercent == 1)) HeroUi::SetText(m_textValue.get(), *text);
    HeroUi::SetText(m_textName.get(), row->AttrName);
}

void StyleUI::Open(StylePageType pageType) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window is created asynchronously, so the page is switched in the callback, when the
    // switcher can exist, and the page type is captured by value.
    mgr->ShowWindowAsync<StyleUI>([pageType](StyleUI* ui) {
        if (ui) ui->SwitchPage(pageType);
    });
}

void StyleUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnCloseAll = FindChildComponent<Engine::Button>("m_btnCloseAll");
    m_rectTabViewpoint = FindChild("m_scrollTab/m_rectTabViewpoint");
    m_rectTabContent = FindChild("m_scrollTab/m_rectTabViewpoint/m_rectTabContent");
    m_itemTab = HeroUi::ObjectAt(*this, "m_scrollTab/m_rectTabViewpoint/m_rectTabContent/m_itemTab");
    m_goNameAttr = HeroUi::ObjectAt(*this, "m_goNameAttr");
    m_imgLine1 = FindChildComponent<Engine::Image>("m_goNameAttr/m_imgLine1");
    m_imgLine2 = FindChildComponent<Engine::Image>("m_goNameAttr/m_imgLine2");
    m_textItemName = FindChildComponent<Engine::Text>("m_goNameAttr/m_textItemName");
    m_goAttrList = FindChild("m_goNameAttr/m_goAttrList");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_goNameAttr/m_goAttrList/m_itemAttr");
    m_btnAttrSwitch = FindChildComponent<Engine::Button>("m_goNameAttr/m_btnAttrSwitch");
    m_imgAttrSwitch = FindChildComponent<Engine::Image>("m_goNameAttr/m_btnAttrSwitch/m_imgAttrSwitch");
    m_tfActivityNodeContent = FindChild("m_scrollRectActivityNode/m_tfActivityNodeContent");
}

void StyleUI::BindMemberProperty() {
    // Both objects serve as templates for the rows and tabs made later, so they stay hidden
    // themselves.
    HeroUi::SetActive(m_itemAttr.get(), false);
    HeroUi::SetActive(m_itemTab.get(), false);
    auto* layout = ComponentOf<Engine::LayoutElement>(m_rectTabContent);
    if (layout == nullptr) return;
    m_initMinWidth = layout->minWidth();
    // Widens the tab content by what the canvas has beyond the design width. With a first minimum
    // of 1000 and a canvas of 1600, the result is 1600 - (1334 - 1000) = 1266.
    if (UIManager* mgr = UISys::Mgr()) layout->SetMinWidth(mgr->GetCanvasRectTransformWidthAndHeight().x - (kDesignWidth - m_initMinWidth));
}

void StyleUI::RegisterEvent() {
    AddUIEvent(IStyleUI_Event::UpdateStyleUIAttrList(), [this](const std::string& name, const std::vector<const ResDef::ResAttrImpactData*>* attrs) {
        // An empty name stands for none; an item without bonuses still sends its (empty) array.
        UpdateNameAttr(name.empty() ? nullptr : &name, attrs);
    });
    // Which item was worn or taken off does not matter here; the flag only records that something
    // changed until the window closes.
    AddUIEvent(IStyleUI_Event::WearFashionSuccessResult(), [this](uint32_t) { m_isFashionDirty = true; });
    AddUIEvent(IStyleUI_Event::UnWearFashionSuccessResult(), [this](uint32_t) { m_isFashionDirty = true; });
    AddUIEvent(IStyleUI_Event::UpdateFashionData(), [this] { RefreshDecorationPageRedPoint(); });
    AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo(), [this] { RefreshDecorationPageRedPoint(); });
    AddUIEvent(IStyleUI_Event::OnStyleTitleDataUpdate(), [this] { RefreshTitlePageRedPoint(); });
    AddUIEvent(IHeadSettingUI_Event::OnNewCanActiveHeadIconChange(), [this] { RefreshDecorationPageRedPoint(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickClose(); });
    if (m_btnCloseAll) m_btnCloseAll->onClick.AddListener([this] { OnClickClose(); });
    if (m_btnAttrSwitch) m_btnAttrSwitch->onClick.AddListener([this] { OnClickAttrSwitchBtn(); });
}

// Binds Decoration before Title, so with both open the first tab and page is Decoration. A type
// whose function is closed or has no FuncOpenConfig row gets neither a page nor an entry in
// m_curShowTypes.
void StyleUI::OnCreate() {
    SetAttrListState(m_curAttrShowState);
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTabContent.get(), m_tfActivityNodeContent.get(), this);
    for (StylePageType type : {StylePageType::Decoration, StylePageType::Title}) {
        const int32_t func = type == StylePageType::Decoration ? kFuncDecoration : kFuncTitle;
        const ResDef::FuncOpenConfig* row = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(func));
        if (!StyleFuncOpen(func) || row == nullptr) continue;
        if (type == StylePageType::Decoration) m_switchPageMgr->BindChildPage<StyleDecorationPage>(static_cast<int>(type), row->FuncName);
        else m_switchPageMgr->BindChildPage<StyleTitlePage>(static_cast<int>(type), row->FuncName);
        m_curShowTypes.push_back(static_cast<int32_t>(type));
    }
    // With no open type the list is empty and front() would be undefined, so no tab is made.
    if (!m_curShowTypes.empty()) m_switchPageMgr->CreatTab<SwitchTabItem>(m_curShowTypes.front(), m_itemTab.get(), true, true);
    RefreshRedPoint();
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowGameClubButton(false);
    // The strip is never shown: the page is the first open one or the one asked for.
    HeroUi::SetActive(m_rectTabViewpoint.get(), false);
}

void StyleUI::OnDestroy() {
    // Undoes the hiding done in OnCreate.
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowGameClubButton(true);
}

// A page that was not bound, because its function is closed, is ignored and the current page
// stays.
void StyleUI::SwitchPage(StylePageType pageType) {
    if (m_switchPageMgr && m_switchPageMgr->ContainsChildPage(static_cast<int>(pageType))) m_switchPageMgr->SwichPage(static_cast<int>(pageType));
}

void StyleUI::RefreshRedPoint() {
    RefreshDecorationPageRedPoint();
    RefreshTitlePageRedPoint();
}

void StyleUI::RefreshDecorationPageRedPoint() {
    const int tab = static_cast<int>(StylePageType::Decoration);
    // A closed function has no tab, so the tab is looked up before its mark is set; the events
    // that lead here can arrive in either case.
    if (m_switchPageMgr && m_switchPageMgr->GetTabById(tab)) m_switchPageMgr->SetTabRedNode(tab, StyleDataMgr::CheckDecorationRedPoint());
}

void StyleUI::RefreshTitlePageRedPoint() {
    const int tab = static_cast<int>(StylePageType::Title);
    if (m_switchPageMgr && m_switchPageMgr->GetTabById(tab)) m_switchPageMgr->SetTabRedNode(tab, StyleDataMgr::CheckTitleRedPoint());
}

void StyleUI::SetLines(bool show) {
    HeroUi::SetActive(m_imgLine1.get(), show);
    HeroUi::SetActive(m_imgLine2.get(), show);
}

// Has three outcomes: no name hides the whole panel, a name without an array shows the name alone,
// and a name with an array, even an empty one, shows the switch button and the list in its kept
// state.
void StyleUI::UpdateNameAttr(const std::string* name, const std::vector<const ResDef::ResAttrImpactData*>* attrs) {
    if (name == nullptr) {
        HeroUi::SetActive(m_goNameAttr.get(), false);
        SetLines(false);
        return;
    }
    HeroUi::SetActive(m_goNameAttr.get(), true);
    SetLines(true);
    HeroUi::SetText(m_textItemName.get(), *name);
    if (attrs == nullptr) {
        HeroUi::SetActive(m_goAttrList.get(), false);
        HeroUi::SetActive(m_btnAttrSwitch.get(), false);
        SetLines(false);
        return;
    }
    HeroUi::SetActive(m_btnAttrSwitch.get(), true);
    // The list may have been hidden by an item without an array, so the state the player chose is
    // applied again.
    SetAttrListState(m_curAttrShowState);
    std::vector<const ResDef::ResAttrImpactData*> shown;
    // Entries of type 0 get no row but still decide about the lines. Types 1, 0 give one row and
    // no lines; 0, 1 give one row with lines.
    for (const ResDef::ResAttrImpactData* a : *attrs) {
        if (a == nullptr) continue;
        // The lines end as the last entry leaves them.
        SetLines(a->DataType != 0);
        if (a->DataType != 0) shown.push_back(a);
    }
    AdjustIconNum(&m_attrList, static_cast<int>(shown.size()), m_goAttrList.get(), m_itemAttr.get());
    // Both sizes bound the loop, since the widget list and the entries need not be equally long.
    for (size_t i = 0; i < m_attrList.size() && i < shown.size(); ++i)
        if (m_attrList[i]) m_attrList[i]->Refresh(shown[i]);
}

void StyleUI::SetAttrListState(bool show) {
    m_curAttrShowState = show;
    HeroUi::SetActive(m_goAttrList.get(), show);
    SetLines(show);
    if (Engine::Transform* t = m_imgAttrSwitch ? m_imgAttrSwitch->transform() : nullptr) {
        Engine::Vector3 s = t->localScale();
        // A negative scale turns the arrow upside down while the list is collapsed.
        s.y = show ? 1.0f : -1.0f;
        t->SetLocalScale(s);
    }
}

void StyleUI::OnClickClose() {
    // The event goes out before Close, and only if a wear or take-off succeeded while this window
    // was open.
    if (m_isFashionDirty)
        if (auto* e = GameEvent::Get<IStyleUI>()) e->OnStyleFashionDirty();
    StyleDataMgr::Instance().IsInStyleFashionPage = false;
    Close();
}

}  // namespace KyvGame
