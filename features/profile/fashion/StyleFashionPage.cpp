/*
 * Runs the fashion page and the fight popup. ShowChoosePage fills m_dataList, the grid draws it,
 * and UpdatePageSelectData is where clicks, tab switches, data events and page shows meet: it
 * moves the highlight and brings texts, attribute panel, buttons and model in line with one
 * fashion id. The list must be filled before a selection is made, since the selection is looked up
 * in it. The wear, take-off and activate buttons just send a request through StyleNetMgr; the page
 * changes when an IStyleUI event arrives. The popup works apart from the page and takes its
 * fashion from StyleDataMgr's LastActiveFashionID.
 */
#include "features/profile/fashion/StyleFashionPage.h"

#include <algorithm>

#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/LoopListView.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/fashion/StyleUI.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/FightChangeUI.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

const PlayerData* FashionPagePlayer() { return DataCenterSys::Instance().CurPlayerData(); }

// Sends the name and bonuses of one fashion to the listeners of the attribute list. A null info,
// or one without a config row, sends an empty name and a null list, which means "no fashion". The
// list handed over is a local vector, so its address is valid only until this function returns.
void RaiseFashionAttrs(const FashionInfo* info) {
    auto* e = GameEvent::Get<IStyleUI>();
    if (e == nullptr) return;
    const FashionConfigData* row = info ? info->FashionCfgData() : nullptr;
    if (row == nullptr) {
        e->UpdateStyleUIAttrList({}, nullptr);
        return;
    }
    const std::vector<const ResDef::ResAttrImpactData*> attrs = row->ImpactData();
    e->UpdateStyleUIAttrList(row->FashionName(), &attrs);
}

// Both writers of the fight number go through here, so the value set at creation and the one set
// by the change event look alike.
std::string FashionFightText(uint32_t fight) { return TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(fight), "{0:0.00}", false); }

}  // namespace

void StyleFashionPageFashionItem::ScriptGenerator() {
    StyleGridCell::ScriptGenerator();
    m_imgQualityBG = FindChildComponent<Engine::Image>("m_imgQualityBG");
    m_imgFashion = FindChildComponent<Engine::Image>("m_imgFashion");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
}

// Passes itself along as the clicked cell. The update is not forced, so a click on the fashion
// already selected does nothing; a cell without data ignores the click.
void StyleFashionPageFashionItem::OnClickCell() {
    if (m_parent && m_data) m_parent->UpdatePageSelectData(m_data->FashionID(), this, false);
}

void StyleFashionPageFashionItem::RefreshData(StyleFashionPage* parent, const FashionInfoPtr& info, uint32_t curSelectID) {
    // The lines below dereference info unchecked, so they may run only after Hold has accepted the
    // pair.
    if (!Hold(parent, info)) return;
    const FashionConfigData* row = info->FashionCfgData();
    // A fashion without a config row is still drawn: quality falls back to 1, and icon and name
    // are passed as empty strings.
    const uint32_t quality = row ? row->FashionQuality() : 1;
    HeroUi::SetSprite(m_imgFashion.get(), row ? row->FashionIcon() : std::string());
    HeroUi::SetText(m_textName.get(), row ? row->FashionName() : std::string());
    if (m_textName) m_textName->SetColor(UICommonCfg::ParseColor(UICommonCfg::GetFashionTextQualityColor(static_cast<int>(quality))));
    HeroUi::SetSprite(m_imgQualityBG.get(), UICommonCfg::GetItemQualityImgName(static_cast<int>(quality)));
    // The flags are selected, locked and worn. A fashion that can be activated but is not yet
    // active carries the lock and the red point together.
    ShowMarks(curSelectID == info->FashionID(), !info->IsActive(), info->IsWearing());
    ShowRedPoint(FashionPagePlayer() != nullptr && PlayerFashionData::CheckCanActiveFashion(info.get()));
}

// The paths mirror the node tree of the page's template, so a node renamed or moved there needs
// its path changed here too.
void StyleFashionPage::ScriptGenerator() {
    m_goActor = HeroUi::ObjectAt(*this, "Top/m_goActor");
    m_goActorModel = FindChild("Top/m_goActor/m_goActorModel");
    m_textZhanLiNum = FindChildComponent<Engine::Text>("Top/m_textZhanLiNum");
    m_itemEmpty = HeroUi::ObjectAt(*this, "Bottom/m_itemEmpty");
    m_tfActivityNodeContent = FindChild("Bottom/m_scrollRectActivityNode/m_tfActivityNodeContent");
    m_scrollView = FindChild("Bottom/m_scrollView");
    m_itemFashionMainRow = HeroUi::ObjectAt(*this, "Bottom/m_scrollView/Viewport/Content/m_itemFashionMainRow");
    m_tfSwitchParent = FindChild("Bottom/m_scrollTab/Viewport/m_tfSwitchParent");
    m_itemTab = HeroUi::ObjectAt(*this, "Bottom/m_scrollTab/Viewport/m_tfSwitchParent/m_itemTab");
    m_btnUnload = FindChildComponent<Engine::Button>("Bottom/m_btnUnload");
    m_btnWear = FindChildComponent<Engine::Button>("Bottom/m_btnWear");
    m_btnActive = FindChildComponent<Engine::Button>("Bottom/m_btnActive");
    m_textDesc = FindChildComponent<Engine::Text>("Bottom/m_textDesc");
    m_textGetWay = FindChildComponent<Engine::Text>("Bottom/m_textGetWay");
}

void StyleFashionPage::BindMemberProperty() {
    // Taken once, at bind. With no player at this moment the pointer stays null and ShowChoosePage
    // lists nothing.
    if (FashionPagePlayer() != nullptr) m_playerFashionData = &StyleDataMgr::Instance().FashionData();
    m_curSelectID = INVALID_ID_VALUE;
    // With no id selected, ListedInfo is not asked and all three buttons are hidden until the
    // first selection.
    UpdateBtnState();
    if (m_goActorModel) {
        m_actorModel = CreateWidgetByType<UIActorWidget>(m_goActorModel.get(), true);
        if (m_actorModel) m_actorModel->SetClipEffectState(false);
    }
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfSwitchParent.get(), m_tfActivityNodeContent.get(), this);
    // Registered before OnCreate makes the tab, so a switch raised during that step already finds
    // its handler.
    m_switchPageMgr->AddSwitchAction([this](int oldTab, int newTab) { SwitchPageAction(oldTab, newTab); });
    HeroUi::SetActive(m_itemFashionMainRow.get(), false);
    // Show takes no list, so the grid works from the m_dataList bound here; refill that vector in
    // place. The callback reads m_curSelectID when a cell is drawn, so a cell drawn late still
    // gets the current highlight.
    m_grid.Bind(*this, m_scrollView.get(), m_itemFashionMainRow.get(), m_dataList, [this](StyleFashionPageFashionItem& cell, const auto& item) {
        cell.RefreshData(this, item, m_curSelectID);
    });
    if (m_btnUnload) m_btnUnload->onClick.AddListener([this] { OnClickUnload(); });
    if (m_btnWear) m_btnWear->onClick.AddListener([this] { OnClickWear(); });
    if (m_btnActive) m_btnActive->onClick.AddListener([this] { OnClickActive(); });
}

void StyleFashionPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnShowFigthChange(), [this](uint32_t, uint32_t newFight) { HeroUi::SetText(m_textZhanLiNum.get(), FashionFightText(newFight)); });
    // The red point is refreshed even when UpdateFashionData returns early, because the tab's mark
    // does not depend on the grid.
    AddUIEvent(IStyleUI_Event::UpdateFashionData(), [this] {
        UpdateFashionData();
        RefreshRedPoint();
    });
    // After a take-off the selection moves to the default cloth named by a config parameter. No
    // cell is known here, so null is passed and the grid looks it up.
    AddUIEvent(IStyleUI_Event::UnWearFashionSuccessResult(), [this](uint32_t) {
        UpdatePageSelectData(static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(PlayerFashionData::kDefaultClothFashionParam)), nullptr, false);
    });
}

// Uses m_switchPageMgr unchecked, so BindMemberProperty must have run. The child page is bound to
// the tab id before the tab itself is created.
void StyleFashionPage::OnCreate() {
    HeroUi::SetActive(m_itemTab.get(), false);
    const int cloth = static_cast<int>(StyleFashionPageType::Cloth);
    m_switchPageMgr->BindChildPage<StyleFashionPageClothPage>(cloth, kTextTabCloth, m_itemEmpty.get());
    m_curShowTypes.push_back(cloth);
    m_switchPageMgr->CreatTab<SwitchTabItem>(cloth, m_itemTab.get(), true, true);
    RefreshRedPoint();
    // 0 is the id for "no fashion to try on", the same value UpdatePageSelectData passes when the
    // selection has no cell.
    UpdateModel(0);
    if (const PlayerData* p = FashionPagePlayer()) HeroUi::SetText(m_textZhanLiNum.get(), FashionFightText(p->FightVal));
}

void StyleFashionPage::RefreshRedPoint() {
    const int cloth = static_cast<int>(StyleFashionPageType::Cloth);
    // The lookup lets this be called while the cloth tab does not exist yet; the call then has no
    // effect.
    if (m_switchPageMgr && m_switchPageMgr->GetTabById(cloth)) m_switchPageMgr->SetTabRedNode(cloth, StyleDataMgr::Instance().CheckFashionRedPoint());
}

// The order matters. The id to select is fetched while m_curSelectID still belongs to the old tab,
// the cell pointer is dropped because the grid is about to be refilled, and the list is rebuilt
// before the selection looks for its cell. The update is forced because both tabs may hold the
// same id.
void StyleFashionPage::SwitchPageAction(int oldTab, int newTab) {
    const uint32_t selection = m_pageSelectDict.Switch(oldTab, newTab, m_curSelectID);
    m_curSelectItem = nullptr;
    ShowChoosePage(newTab);
    UpdatePageSelectData(selection, nullptr, true);
}

// Rebuilds the list for one fashion type, sorts it and has the grid draw it. The selection is left
// alone, so callers set it afterwards.
void StyleFashionPage::ShowChoosePage(int fashionType) {
    if (FashionPagePlayer() == nullptr || m_playerFashionData == nullptr) return;
    m_dataList.clear();
    for (const FashionInfoPtr& info : m_playerFashionData->GetFashionInfosByFashionType(fashionType, false)) {
        // A fashion without a config row counts as hidden.
        const int32_t show = info->FashionCfgData() ? info->FashionCfgData()->ShowType() : static_cast<int32_t>(FashionShowType::Hide);
        // A conditional fashion is listed once it is owned or can be activated. In the tests,
        // fashion 9003 is missing at 0 gold and listed at 500, which takes the list from two
        // entries to three.
        if (show == static_cast<int32_t>(FashionShowType::Show) ||
            (show == static_cast<int32_t>(FashionShowType::ActiveConditionShow) && (info->IsActive() || PlayerFashionData::CheckCanActiveFashion(info.get()))))
            m_dataList.push_back(info);
    }
    if (!m_dataList.empty()) PlayerFashionData::SortFashionList(m_dataList);
    // Runs for an empty list too, so the grid also learns that nothing is left to draw.
    m_grid.Show();
}

std::vector<StyleFashionPageFashionItem*> StyleFashionPage::Items() const { return m_grid.Shown(); }

// Searches the data, not the cells, so it also finds a listed fashion that has no cell at the
// moment. Returns null for an id that is not listed.
FashionInfoPtr StyleFashionPage::ListedInfo(uint32_t id) const {
    for (const FashionInfoPtr& info : m_dataList)
        if (info->FashionID() == id) return info;
    return nullptr;
}

// Moves the selection to fashionId. item is the cell to light, or null to have the grid find it.
// forceUpdate redoes the work for an unchanged id, which is needed when the data behind it has
// changed.
void StyleFashionPage::UpdatePageSelectData(uint32_t fashionId, StyleFashionPageFashionItem* item, bool forceUpdate) {
    if (fashionId == m_curSelectID && !forceUpdate) return;
    // A cell can be refilled with another fashion, so the kept pointer counts only while its id
    // still matches; otherwise the grid is searched for the old id.
    StyleFashionPageFashionItem* old = m_curSelectItem && m_curSelectItem->GetFashionID() == m_curSelectID ? m_curSelectItem : m_grid.Showing(m_curSelectID);
    if (old) old->SetSelectState(false);
    StyleFashionPageFashionItem* lit = item ? item : m_grid.Showing(fashionId);
    // Lit after the old cell is cleared: on a forced update both can be the same cell, and the
    // reverse order would leave it dark.
    if (lit) lit->SetSelectState(true);
    // Texts, attributes and model follow the cell the grid shows for this id, not the one passed
    // in. Without such a cell the texts are emptied, the attribute list gets null and the model
    // goes back to id 0.
    StyleFashionPageFashionItem* found = m_grid.Showing(fashionId);
    UpdateDesc(found ? found->GetData().get() : nullptr);
    RaiseFashionAttrs(found ? found->GetData().get() : nullptr);
    if (m_switchPageMgr) m_pageSelectDict.Remember(m_switchPageMgr->GetCurShowType(), fashionId);
    // Set after the old cell was looked up by the former id, and before UpdateBtnState, which
    // reads this field.
    m_curSelectID = fashionId;
    m_curSelectItem = item;
    UpdateBtnState();
    UpdateModel(found ? fashionId : 0);
}

void StyleFashionPage::UpdateModel(uint32_t clothFashionId) {
    if (m_actorModel == nullptr) return;
    m_actorModel->UpdateCurPlayerModel(clothFashionId);
    // Read after the update, so ShownModel reports the model now on display.
    m_shownModel = m_actorModel->GetModelId();
    m_actorModel->SetSortingOrder(1);
}

// The row's Description goes to m_textGetWay, while m_textDesc gets the description of the goods
// the activation refers to. Both are emptied when there is no row, so no text of the former
// selection remains.
void StyleFashionPage::UpdateDesc(const FashionInfo* info) {
    const FashionConfigData* row = info ? info->FashionCfgData() : nullptr;
    if (row == nullptr) {
        HeroUi::SetText(m_textGetWay.get(), {});
        HeroUi::SetText(m_textDesc.get(), {});
        return;
    }
    HeroUi::SetText(m_textGetWay.get(), row->Description());
    const ResDef::FashionActiveData* a = row->ActiveData();
    // ConditionParam1 is used as a goods id. With no activation data, or no goods under that id,
    // m_textDesc ends up empty.
    const ResDef::GoodsConfig* goods = a ? ItemConfigMgr::Instance().GetGoodsConfig(static_cast<uint32_t>(a->ConditionParam1)) : nullptr;
    HeroUi::SetText(m_textDesc.get(), goods ? goods->FuncDesc : std::string());
}

// Shows at most one button. An active fashion gets take-off if worn and wear if not; an inactive
// one gets activate if its condition is met. An inactive fashion whose condition is not met gets
// none, such as the default cloth in the tests at 0 gold.
void StyleFashionPage::UpdateBtnState() {
    const FashionInfoPtr info = m_curSelectID != INVALID_ID_VALUE ? ListedInfo(m_curSelectID) : nullptr;
    const bool active = info && info->IsActive();
    const bool wearing = info && info->IsWearing();
    const bool canActive = info && PlayerFashionData::CheckCanActiveFashion(info.get());
    HeroUi::SetActive(m_btnWear.get(), active && !wearing && !canActive);
    HeroUi::SetActive(m_btnUnload.get(), active && wearing && !canActive);
    HeroUi::SetActive(m_btnActive.get(), canActive && !wearing && !active);
}

void StyleFashionPage::OnClickUnload() {
    if (m_curSelectID != INVALID_ID_VALUE) StyleNetMgr::Instance().UnWearFashionReq(m_curSelectID);
}

void StyleFashionPage::OnClickWear() {
    if (m_curSelectID != INVALID_ID_VALUE) StyleNetMgr::Instance().WearFashionReq(m_curSelectID);
}

// Checks the condition again at the click, because the button reflects the state at its last
// refresh and the player's means may have changed since.
void StyleFashionPage::OnClickActive() {
    if (m_curSelectID == INVALID_ID_VALUE || FashionPagePlayer() == nullptr) return;
    const FashionInfoPtr info = ListedInfo(m_curSelectID);
    if (!info || info->FashionCfgData() == nullptr || !PlayerFashionData::CheckCanActiveFashion(info.get())) return;
    StyleNetMgr::Instance().ActiveFashionReq(m_curSelectID);
}

// Redraws the filled cells from the infos they already hold. The list is not rebuilt here, so
// entries come and go only through ShowChoosePage.
void StyleFashionPage::UpdateFashionData() {
    if (!Visible() || !m_switchPageMgr || !m_grid.Bound()) return;
    m_grid.ForEachFilled([this](StyleFashionPageFashionItem& cell) { cell.RefreshData(this, cell.GetData(), m_curSelectID); });
    // Forced because the id stays the same while its active or worn state may have changed, which
    // the buttons have to follow.
    UpdatePageSelectData(m_curSelectID, m_curSelectItem, true);
}

void StyleFashionPage::OnPageShowed(int, int) {
    ShowChoosePage(m_switchPageMgr ? m_switchPageMgr->GetCurShowType() : static_cast<int>(StyleFashionPageType::Cloth));
    // Raised here because the selection below is not forced: if the worn cloth is already selected
    // it returns at once and the panel would hear nothing.
    RaiseFashionAttrs(ListedInfo(m_curSelectID).get());
    if (m_playerFashionData && m_playerFashionData->HasData()) UpdatePageSelectData(m_playerFashionData->GetWearingClothFashion(), nullptr, false);
    if (m_actorModel) m_actorModel->SetSortingOrder(1);
}

// Replaces any open popup, so a second rise does not stack on the first. The window is created
// asynchronously, which is why both values are copied into the callback; a null ui means there is
// nothing to fill.
void FashionFightChangeUI::Open(uint32_t oldFight, uint32_t newFight) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->CloseWindow<FashionFightChangeUI>();
    mgr->ShowWindowAsync<FashionFightChangeUI>([oldFight, newFight](FashionFightChangeUI* ui) {
        if (ui) ui->ShowFight(oldFight, newFight);
    });
}

void FashionFightChangeUI::ScriptGenerator() {
    m_itemWidget = FindChild("m_itemWidget");
    m_goActorModel = FindChild("m_goActorModel");
    m_tfEffTop = FindChild("m_tfEffTop");
    m_tfEffbottom = FindChild("m_tfEffbottom");
    m_tfAttrGroup = FindChild("m_tfAttrGroup");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_tfAttrGroup/m_itemAttr");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void FashionFightChangeUI::BindMemberProperty() {
    if (m_itemWidget) m_fightChangeWidget = CreateWidget<FightChangeWidget>(m_itemWidget->sceneObject(), true);
    if (m_goActorModel) {
        m_actorModel = CreateWidgetByType<UIActorWidget>(m_goActorModel.get(), true);
        if (m_actorModel) m_actorModel->SetClipEffectState(false);
    }
    HeroUi::SetActive(m_itemAttr.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // Fetched at bind because ShowFight hands each layer to the effect it creates on the same
    // node.
    m_effectSortingTop = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffTop);
    m_effectSortingBottom = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffbottom);
}

void FashionFightChangeUI::ShowFight(uint32_t oldFight, uint32_t newFight) {
    if (m_tfEffbottom) m_effectBottom = CreateUIEffect(kEffectBottom, m_tfEffbottom.get(), m_effectSortingBottom.get());
    if (m_tfEffTop) m_effectTop = CreateUIEffect(kEffectTop, m_tfEffTop.get(), m_effectSortingTop.get());
    // Whoever opens the popup must have set this id beforehand; it is not a parameter.
    const uint32_t fashionId = StyleDataMgr::Instance().LastActiveFashionID;
    if (m_actorModel) {
        m_actorModel->UpdateCurPlayerModel(fashionId);
        m_shownModel = m_actorModel->GetModelId();
        m_actorModel->SetSortingOrder(5);
    }
    // Collects the bonuses worth a row: entries with DataType 0 are skipped, and an unknown
    // fashion or a missing player leaves the list empty.
    std::vector<const ResDef::ResAttrImpactData*> attrs;
    const FashionInfoPtr info = FashionPagePlayer() ? StyleDataMgr::Instance().FashionData().GetFashionInfoByID(fashionId) : nullptr;
    if (info && info->FashionCfgData())
        for (const ResDef::ResAttrImpactData* a : info->FashionCfgData()->ImpactData())
            if (a->DataType != 0) attrs.push_back(a);
    // Brings the number of row widgets in line with the bonuses, so two bonuses give two rows. The
    // loop is still bounded by both sizes and skips null rows.
    AdjustIconNum(&m_attrList, static_cast<int>(attrs.size()), m_tfAttrGroup.get(), m_itemAttr.get());
    for (size_t i = 0; i < m_attrList.size() && i < attrs.size(); ++i)
        if (m_attrList[i]) m_attrList[i]->Refresh(attrs[i]);
    // No automatic close: the window stays until its close button.
    if (m_fightChangeWidget) m_fightChangeWidget->ShowFight(oldFight, newFight, 0);
}

}  // namespace KyvGame
