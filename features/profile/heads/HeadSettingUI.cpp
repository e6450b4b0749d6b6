/*
 * Runs the window in which the player browses heads, frames and chat bubbles, previews one,
 * unlocks, wears or deletes it, and uploads photos. HeadDataMgr supplies the lists,
 * HeadSettingPage turns the list of its tab into cells, and a click on a cell raises
 * SelectHeadItem, which the cells, the page and the window all listen to. The window keeps a
 * separate pick for each kind and redraws the preview, cost, bonuses and buttons from the current
 * tab's pick. Buttons only send requests through HeadNetMgr and change nothing locally; the
 * UpdateHeadInfo event later rebuilds the page's list and refreshes the window.
 */
#include "features/profile/heads/HeadSettingUI.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Head.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukPlatform.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "features/profile/heads/PlayerChooseLocalPhotoUI.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "platform/DWukLib.h"
#include "platform/GalleryPicker.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

constexpr int32_t kBootyGoods = 1;
constexpr float kBubblePreviewScale = 0.6f;

HeadDataMgr& Heads() { return HeadDataMgr::Instance(); }

// With no hook installed, every function counts as open.
bool FuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

void Tip(int32_t textId) { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(textId)); }

}  // namespace

void HeadItemAttrBonusItem::ScriptGenerator() {
    m_textAttr = FindChildComponent<Engine::Text>("m_textAttr");
    m_textAttrValue = FindChildComponent<Engine::Text>("m_textAttr/m_textAttrValue");
}

void HeadItemAttrBonusItem::RefreshInfo(const ResDef::ResAttrImpactData* entry) {
    // A null entry, or one without display info, leaves the row's earlier texts as they were.
    if (entry == nullptr) return;
    std::unique_ptr<AttrDisplayInfo> row = AttrHelper::GetAttrDisplayInfo(entry, false);
    if (!row) return;
    HeroUi::SetText(m_textAttr.get(), TextConfigMgr::Instance().GetText(kTextAttrPrefix) + row->attrName);
    HeroUi::SetText(m_textAttrValue.get(), "+" + row->strVal);
}

void HeadItemAttrBonusWidget::ScriptGenerator() {
    m_goAttrTip = HeroUi::ObjectAt(*this, "m_goAttrTip");
    m_scrollView = FindChild("m_scrollView");
    m_rectItemRoot = FindChild("m_scrollView/Viewport/m_rectItemRoot");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_scrollView/Viewport/m_rectItemRoot/m_itemAttr");
}

void HeadItemAttrBonusWidget::BindMemberProperty() {
    // This row is only the template that RefreshUI hands to AdjustIconNum, so it stays hidden
    // itself.
    HeroUi::SetActive(m_itemAttr.get(), false);
    if (auto* rect = m_scrollView ? Engine::RectTransform::Of(m_scrollView.get()) : nullptr) {
        // The original size is taken once, here. Reading it in RefreshUI instead would double an
        // already doubled width, 300 to 600 to 1200.
        m_initX = rect->sizeDelta().x;
        m_initY = rect->sizeDelta().y;
    }
}

// Shows one row for each entry. While the bonuses are inactive the tip object is visible and the
// list keeps its original width; once active the tip goes and the list is twice as wide, for
// example 600 instead of 300.
void HeadItemAttrBonusWidget::RefreshUI(const std::vector<const ResDef::ResAttrImpactData*>& list, bool isActive) {
    AdjustIconNum(&m_attrBonusItems, static_cast<int>(list.size()), m_rectItemRoot.get(), m_itemAttr.get());
    // Bounded by both sizes, so a row count that differs from the list's never reads past either.
    for (size_t i = 0; i < m_attrBonusItems.size() && i < list.size(); ++i)
        if (m_attrBonusItems[i]) m_attrBonusItems[i]->RefreshInfo(list[i]);
    HeroUi::SetActive(m_goAttrTip.get(), !isActive);
    if (auto* rect = m_scrollView ? Engine::RectTransform::Of(m_scrollView.get()) : nullptr)
        rect->SetSizeDelta({isActive ? 2 * m_initX : m_initX, m_initY});
}

// Finds the parts by their path in the layout, so renaming a node there needs the same change
// here. The code that uses these fields tests them for null or goes through helpers.
void HeadSettingItem::ScriptGenerator() {
    m_tfScale = FindChild("m_tfScale");
    m_imgSelect = FindChildComponent<Engine::Image>("m_tfScale/m_imgSelect");
    m_imgMask = FindChildComponent<Engine::Image>("m_tfScale/m_imgMask");
    m_tfIconNode = FindChild("m_tfScale/m_tfIconNode");
    m_goUsing = HeroUi::ObjectAt(*this, "m_tfScale/m_goUsing");
    m_goLock = HeroUi::ObjectAt(*this, "m_tfScale/m_goLock");
    m_btnClickHead = FindChildComponent<Engine::Button>("m_tfScale/m_btnClickHead");
    m_tfRedPoint = FindChild("m_tfRedPoint");
}

void HeadSettingItem::BindMemberProperty() {
    if (m_btnClickHead) m_btnClickHead->onClick.AddListener([this] { OnClickClickHeadBtn(); });
    // The effect is created once under the red point node; RefreshRed then only switches that node
    // on and off.
    if (m_tfRedPoint) m_redPointEffGo = CreateUIEffect(kEffectRedPoint, m_tfRedPoint.get(), nullptr);
}

void HeadSettingItem::OnDestroy() {
    if (m_redPointEffGo) DestroyUIEffect(m_redPointEffGo);
    m_redPointEffGo.reset();
}

void HeadSettingItem::RegisterEvent() {
    // Every cell hears every selection, which is how the cell that loses the selection clears its
    // own mark.
    AddUIEvent(IHeadSettingUI_Event::SelectHeadItem(), [this](const std::shared_ptr<PlayerHeadItemParam>& item) { SelectHeadItem(item); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(), [this](ResDef::CurrencyType, uint32_t, uint32_t) { RefreshRed(); });
}

// Fills a cell that may have shown another item or another kind before, so both branches set
// scale, mark sprite and red point position in full. The widget must exist before InitDefaultInfo
// fills it and SetState greys it.
void HeadSettingItem::SetValue(HeadUIType type, const HeadItemPtr& data, bool isSelect) {
    m_curHeadUIType = type;
    m_curHeadItemParam = data;
    if (type != HeadUIType::Chat_IconPage) {
        CreateHead();
        // Undoes the scale that a chat frame may have left on this cell.
        HeroUi::SetScale(m_tfScale.get(), 1.0f);
        HeroUi::SetSprite(m_imgSelect.get(), "gr_dq_01", true);
        if (m_tfRedPoint) m_tfRedPoint->SetLocalPosition({40, 40, 0});
    } else {
        CreateChatBubble();
        // Bubbles are drawn at the scale of their own config row, or at 1 when the item or its row
        // is missing.
        const float scale = data && data->m_chatFrameConfig ? data->m_chatFrameConfig->FrameScale : 1.0f;
        HeroUi::SetScale(m_tfScale.get(), scale);
        HeroUi::SetSprite(m_imgSelect.get(), "gr_dq_02", true);
        if (m_tfRedPoint) m_tfRedPoint->SetLocalPosition({60, 40, 0});
    }
    HeroUi::SetActive(m_imgSelect.get(), isSelect);
    InitDefaultInfo();
    SetState();
    RefreshRed();
}

// The widget is created on first need and then kept. It shares its parent node with the chat
// bubble, so showing one has to hide the other. Its own button is switched off because the cell
// takes clicks through m_btnClickHead.
void HeadSettingItem::CreateHead() {
    if (m_playerHeadItem == nullptr && m_tfIconNode) {
        m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(m_tfIconNode.get());
        if (m_playerHeadItem) {
            m_playerHeadItem->SetIconBtnCanClick(false);
            m_playerHeadItem->ActiveSex(false);
        }
    }
    if (m_playerHeadItem) HeroUi::SetActive(m_playerHeadItem->gameObject(), true);
    if (m_chatItem) HeroUi::SetActive(m_chatItem->gameObject(), false);
}

// The counterpart of CreateHead: a cell that has shown both kinds keeps both widgets and toggles
// them.
void HeadSettingItem::CreateChatBubble() {
    if (m_chatItem == nullptr && m_tfIconNode) m_chatItem = CreateWidgetByType<ChatBubbleItem>(m_tfIconNode.get());
    if (m_chatItem) HeroUi::SetActive(m_chatItem->gameObject(), true);
    if (m_playerHeadItem) HeroUi::SetActive(m_playerHeadItem->gameObject(), false);
}

void HeadSettingItem::InitDefaultInfo() {
    const HeadUIType type = m_curHeadUIType;
    const PlayerHeadItemParam* data = m_curHeadItemParam.get();
    if (type == HeadUIType::Chat_IconPage) {
        if (m_chatItem) m_chatItem->InitItem(data);
    } else if (type == HeadUIType::head_BorderPage) {
        if (m_playerHeadItem) m_playerHeadItem->SetFrame(data);
    } else if (m_playerHeadItem) {
        // On the head page the image comes from the item but the frame is the one the player
        // currently wears, so each head is seen as it would look now.
        m_playerHeadItem->SetHeadImg(data);
        if (const PlayerData* p = DataCenterSys::Instance().CurPlayerData()) m_playerHeadItem->SetFrame(p->HeadInfo().HeadFrameiD);
    }
    // Frame cells hide the head image and show the frame alone.
    if (m_playerHeadItem) m_playerHeadItem->SetIconActive(type == HeadUIType::Head_IconPage);
    RefreshRed();
}

// Photos and configured items follow different rules: a photo depends on its verification, the
// others on IsActive.
void HeadSettingItem::SetState() {
    const PlayerHeadItemParam* d = m_curHeadItemParam.get();
    if (d == nullptr) return;
    const bool inUse = Heads().IsCurUseHeadIcon(d);
    if (d->m_isCustom) {
        // A photo without an entry counts as unverified, the same as any IsVerified value other
        // than 1.
        const bool verified = d->m_photoEntry && d->m_photoEntry->IsVerified == 1;
        // An unverified photo shows this marker and the mask even when it is not in use, but never
        // the lock.
        HeroUi::SetActive(m_goUsing.get(), inUse || !verified);
        HeroUi::SetActive(m_imgMask.get(), !verified);
        HeroUi::SetActive(m_goLock.get(), false);
        return;
    }
    const bool active = d->IsActive();
    HeroUi::SetActive(m_goUsing.get(), inUse);
    HeroUi::SetActive(m_imgMask.get(), !active);
    HeroUi::SetActive(m_goLock.get(), !active);
    // Grey follows IsUnlock while mask and lock follow IsActive, so a head that is unlocked but
    // not yet active shows the lock in full colour.
    if (m_curHeadUIType == HeadUIType::Head_IconPage && m_playerHeadItem) m_playerHeadItem->SetIconGray(!d->IsUnlock());
}

void HeadSettingItem::SelectHeadItem(const HeadItemPtr& item) {
    // Compares ids and not pointers, so the mark survives a list holding new objects for the same
    // items. A null on either side clears it.
    HeroUi::SetActive(m_imgSelect.get(), item && m_curHeadItemParam && item->m_id == m_curHeadItemParam->m_id);
}

void HeadSettingItem::OnClickClickHeadBtn() {
    // The cell marks itself at once; the event then lets the others clear theirs. A cell without
    // an item marks itself but raises no event.
    HeroUi::SetActive(m_imgSelect.get(), true);
    if (!m_curHeadItemParam) return;
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->SelectHeadItem(m_curHeadItemParam);
}

void HeadSettingItem::RefreshRed() { HeroUi::SetActive(m_tfRedPoint.get(), m_curHeadItemParam && m_curHeadItemParam->CheckRed()); }

void HeadSettingPage::ScriptGenerator() {
    m_tfContent = FindChild("Viewport/m_tfContent");
    m_goHeadItem = HeroUi::ObjectAt(*this, "Viewport/m_tfContent/m_goHeadItem");
    m_btnUpload = FindChildComponent<Engine::Button>("Viewport/m_tfContent/m_btnUpload");
    m_imgUpload = FindChildComponent<Engine::Image>("Viewport/m_tfContent/m_btnUpload");
}

void HeadSettingPage::BindMemberProperty() {
    if (m_btnUpload) m_btnUpload->onClick.AddListener([this] { OnClickUploadBtn(); });
}

// An update rebuilds the whole list for the current type, while a selection only passes on the
// chosen item.
void HeadSettingPage::RegisterEvent() {
    AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo(), [this] { InitList(); });
    AddUIEvent(IHeadSettingUI_Event::SelectHeadItem(), [this](const std::shared_ptr<PlayerHeadItemParam>& item) { SelectHeadItem(item); });
}

void HeadSettingPage::OnCreate() {
    m_layoutContent = ComponentOf<Engine::GridLayoutGroup>(m_tfContent);
    HeroUi::SetActive(m_goHeadItem.get(), false);
    // Hidden until InitList has run, because SetUpload decides whether the button may show.
    HeroUi::SetActive(m_btnUpload.get(), false);
}

// The same page class serves all three tabs, with newShowType as the HeadUIType. Showing the
// current type again keeps list and selection; another type drops the selection, as it belonged to
// the previous list.
void HeadSettingPage::OnPageShowed(int, int newShowType) {
    const auto type = static_cast<HeadUIType>(newShowType);
    if (type == m_curPageType) return;
    m_curPageType = type;
    m_curSelectItem.reset();
    InitList();
}

// Rebuilds the cells for the current type from HeadDataMgr. Called on a type change and on every
// UpdateHeadInfo.
void HeadSettingPage::InitList() {
    std::vector<HeadItemPtr> frames;
    std::vector<HeadItemPtr>* source = &frames;
    // Icons and chat frames are used through a pointer to the manager's own vectors, while frames
    // are held in the local one, which must live until the loop below is done.
    if (m_curPageType == HeadUIType::Head_IconPage) source = &Heads().GetPlayerIconList();
    else if (m_curPageType == HeadUIType::Chat_IconPage) source = &Heads().ListChatFrame();
    else frames = Heads().ListHeadFrame();
    // Sorts in place, so for icons and chat frames the manager's own order changes too.
    Heads().SortList(source);
    AdjustIconNum(&m_headSettingItems, static_cast<int>(source->size()), m_tfContent.get(), m_goHeadItem.get());
    for (size_t i = 0; i < m_headSettingItems.size() && i < source->size(); ++i) {
        if (m_headSettingItems[i] == nullptr) continue;
        // Passes false to clear any mark left from an earlier use of the cell; the next line puts
        // the mark back where the selected id matches.
        m_headSettingItems[i]->SetValue(m_curPageType, (*source)[i], false);
        if (m_curSelectItem) m_headSettingItems[i]->SelectHeadItem(m_curSelectItem);
    }
    // The upload button follows the cells.
    if (m_btnUpload && m_btnUpload->transform()) m_btnUpload->transform()->SetAsLastSibling();
    SetUpload();
    // Chat bubbles are wider than heads.
    if (Engine::GridLayoutGroup* grid = m_layoutContent) {
        const bool chat = m_curPageType == HeadUIType::Chat_IconPage;
        // Columns repeat every 220 units for bubbles (200 + 20) and every 160 for heads (120 +
        // 40); the row height is the same.
        grid->cellSize = chat ? Engine::Vector2{200, 120} : Engine::Vector2{120, 120};
        grid->spacing = chat ? Engine::Vector2{20, 28.8f} : Engine::Vector2{40, 28.8f};
        // Works on a copy and writes it back, so only the left padding changes and the other sides
        // keep their values.
        Engine::RectOffset padding = grid->padding();
        padding.left = chat ? 10 : 30;
        grid->SetPadding(padding);
        // Applies the new cell size at once instead of leaving it to the next layout pass.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(m_tfContent.get()));
    }
}

void HeadSettingPage::SetUpload() {
    // All three must hold: room for another photo, the head tab, and the function open. With
    // m_maxCustomImgCount photos stored the button is gone until one is deleted.
    const bool show = Heads().CustomSetImgCount() < m_maxCustomImgCount && m_curPageType == HeadUIType::Head_IconPage && FuncOpen(kFuncCustomHead);
    HeroUi::SetActive(m_btnUpload.get(), show);
}

void HeadSettingPage::SelectAlbum() {
    // Checked again on the click with true as the second argument, where FuncOpen passes false. A
    // missing hook again lets the player through.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncCustomHead, true)) return;
    if (WukPlatform::IsPcOrEditorPlatform()) {
        // On a PC or in the editor the player chooses from a separate window, and the gallery code
        // below is not reached.
        if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowPlayerChooseLocalPhotoUI();
        return;
    }
    if (!WukGame::DWukLib::HaveGalleryPicker()) {
        Tip(kTextNoGallery);
        return;
    }
    WukGame::DGalleryPicker::RequestPermission();
    // The permission is read straight after the request; any state but 1 ends this attempt, and
    // the player has to press the button again.
    if (WukGame::DGalleryPicker::CheckPermission() != 1) return;
    // The picker answers later, when the page may already be gone. The weak token lets the
    // callback find that out before it touches this.
    std::weak_ptr<const void> alive = LivenessToken();
    WukGame::DGalleryPicker::GetImageFromGallery(
        [this, alive](const std::optional<std::string>& path) {
            // A missing path becomes an empty one, which Post only logs, so leaving the gallery
            // without a photo shows no tip.
            if (!alive.expired()) LoadImageCallBack(path.value_or(std::string()));
        },
        "", "image/*", 128);
}

void HeadSettingPage::LoadImageCallBack(const std::string& path) {
    // A new token is needed, as the upload is a second wait during which the page may close.
    std::weak_ptr<const void> alive = LivenessToken();
    // Both branches end in ReadAnswer, so the wait overlay is closed even when the page is gone.
    // Post's return value is not needed, because Post reports its own failures.
    HeadPhotoUpload::Post(path, [this, alive](int32_t result, const std::optional<std::string>& body) {
        // A page closed meanwhile still lets a stored photo be registered.
        if (alive.expired()) HeadPhotoUpload::ReadAnswer(result, body);
        else ParseUploadRespone(result, body);
    });
}

void HeadSettingPage::ParseUploadRespone(int32_t result, const std::optional<std::string>& response) {
    HeadPhotoUpload::ReadAnswer(result, response);
}

void HeadSettingUI::ScriptGenerator() {
    m_tfTabNode = FindChild("bg/m_tfTabNode");
    m_itemTab = HeroUi::ObjectAt(*this, "bg/m_tfTabNode/m_itemTab");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    // The nodes describing the current pick share this long path, and at() puts it in front of
    // each name.
    constexpr std::string_view cur = "bg/imgContent/curNode/CurSeletNode/";
    auto at = [&](std::string_view name) { return std::string(cur) + std::string(name); };
    m_tfHeadNode = FindChild(at("m_tfHeadNode"));
    m_textHeadName = FindChildComponent<Engine::Text>(at("m_textHeadName"));
    m_textHeadDesc = FindChildComponent<Engine::Text>(at("m_textHeadDesc"));
    m_textTimeLimit = FindChildComponent<Engine::Text>(at("m_textTimeLimit"));
    m_textOtherDesc = FindChildComponent<Engine::Text>(at("m_textOtherDesc"));
    m_itemAttributeBonusTipsWidget = HeroUi::ObjectAt(*this, at("m_itemAttributeBonusTipsWidget"));
    m_tfPanelNode = FindChild("bg/imgContent/m_tfPanelNode");
    // The currency and item nodes are children of this one, so hiding m_goCost hides whichever
    // price is showing.
    m_goCost = HeroUi::ObjectAt(*this, "bg/imgContent/m_goCost");
    m_goCurrencyCost = HeroUi::ObjectAt(*this, "bg/imgContent/m_goCost/m_goCurrencyCost");
    m_imgCostTYpe = FindChildComponent<Engine::Image>("bg/imgContent/m_goCost/m_goCurrencyCost/m_imgCostTYpe");
    m_textCostValue = FindChildComponent<Engine::Text>("bg/imgContent/m_goCost/m_goCurrencyCost/m_textCostValue");
    m_goItemCost = HeroUi::ObjectAt(*this, "bg/imgContent/m_goCost/m_goItemCost");
    m_btnDelete = FindChildComponent<Engine::Button>("bg/imgContent/m_btnDelete");
    m_btnChange = FindChildComponent<Engine::Button>("bg/imgContent/m_btnChange");
    m_btnUnLock = FindChildComponent<Engine::Button>("bg/imgContent/m_btnUnLock");
}

void HeadSettingUI::BindMemberProperty() {
    HeroUi::SetActive(m_itemTab.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnUnLock) m_btnUnLock->onClick.AddListener([this] { OnClickUnLockBtn(); });
    if (m_btnChange) m_btnChange->onClick.AddListener([this] { OnClickChangeBtn(); });
    if (m_btnDelete) m_btnDelete->onClick.AddListener([this] { OnClickDeleteBtn(); });
    // Comes after the fields have been found, since it needs the tab node, the panel node and the
    // tab template.
    CreateSwitch();
}

void HeadSettingUI::CreateSwitch() {
    // The answer arrives later, so the window first draws from what HeadDataMgr already holds.
    HeadNetMgr::Instance().SendHeadInfoReq();
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfPanelNode.get(), this);
    m_switchPageMgr->BindChildPage<HeadSettingPage>(static_cast<int>(HeadUIType::Head_IconPage), kTextTabHead);
    // The frame tab exists only while its function is open; code that addresses tabs by id must
    // allow for its absence, as RefreshRed does.
    if (FuncOpen(kFuncHeadFrame)) m_switchPageMgr->BindChildPage<HeadSettingPage>(static_cast<int>(HeadUIType::head_BorderPage), kTextTabFrame);
    m_switchPageMgr->BindChildPage<HeadSettingPage>(static_cast<int>(HeadUIType::Chat_IconPage), kTextTabChat);
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(HeadUIType::Head_IconPage), m_itemTab.get(), true, true);
    // Added after the tabs are created, so a switch made during their creation does not reach
    // OnSwitchAction; the starting type is therefore set by hand below.
    m_switchPageMgr->AddSwitchAction([this](int oldId, int newId) { OnSwitchAction(oldId, newId); });
    m_curPageType = HeadUIType::Head_IconPage;
}

void HeadSettingUI::RegisterEvent() {
    AddUIEvent(IHeadSettingUI_Event::SelectHeadItem(), [this](const std::shared_ptr<PlayerHeadItemParam>& item) { SelectHeadItem(item); });
    // Empty picks are filled first, because RefreshCurInfo draws from them.
    AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo(), [this] {
        InitDefaultInfo();
        RefreshCurInfo();
    });
    // The cost text is coloured by whether the player can afford it, so a change of currency has
    // to redraw it.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(), [this](ResDef::CurrencyType, uint32_t, uint32_t) { RefreshCurInfo(); });
}

// Builds both preview widgets under the same node; the setter of the current tab later shows one
// and hides the other.
void HeadSettingUI::OnCreate() {
    if (m_itemAttributeBonusTipsWidget) m_attrBonusWidget = CreateWidget<HeadItemAttrBonusWidget>(m_itemAttributeBonusTipsWidget.get(), false);
    if (m_tfHeadNode) {
        m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(m_tfHeadNode.get());
        if (m_playerHeadItem) {
            m_playerHeadItem->SetIconBtnCanClick(false);
            m_playerHeadItem->ActiveSex(false);
        }
        m_chatItem = CreateWidgetByType<ChatBubbleItem>(m_tfHeadNode.get());
        if (m_chatItem) HeroUi::SetScale(m_chatItem->transform(), kBubblePreviewScale);
    }
    // Must come before RefreshCurInfo, which hides the preview when the current tab has no pick.
    InitDefaultInfo();
    RefreshCurInfo();
    RefreshRed();
    // Hidden for as long as this window exists; OnDestroy asks for it to be shown again.
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowGameClubButton(false);
}

void HeadSettingUI::OnDestroy() {
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowGameClubButton(true);
}

HeadSettingPage* HeadSettingUI::Page() const { return m_switchPageMgr ? m_switchPageMgr->GetChildPage<HeadSettingPage>() : nullptr; }

// Returns a reference to the field itself, so callers can also assign through it. Any type other
// than the two tested falls to the head pick.
HeadItemPtr& HeadSettingUI::PickOf(HeadUIType type) {
    if (type == HeadUIType::Chat_IconPage) return m_curChatFrameParam;
    if (type == HeadUIType::head_BorderPage) return m_curHeadFrameParam;
    return m_curHeadIconParam;
}

// Fills only the picks that are empty, with the item in use, so a refresh does not throw away what
// the player has selected. A pick stays null when nothing is in use.
void HeadSettingUI::InitDefaultInfo() {
    for (HeadUIType t : {HeadUIType::Head_IconPage, HeadUIType::head_BorderPage, HeadUIType::Chat_IconPage})
        if (!PickOf(t)) PickOf(t) = Heads().GetCurUseHeadParamByType(t);
}

// Calls all three setters, but each returns at once unless its own tab is current, so only one
// draws.
void HeadSettingUI::RefreshCurInfo() {
    SetIcon();
    SetFrame();
    SetChatIcon();
    InitButton();
    RefreshRed();
}

// Runs over all tabs and not just the current one, so the player sees where something can be
// activated.
void HeadSettingUI::RefreshRed() {
    if (!m_switchPageMgr) return;
    const std::pair<HeadUIType, bool> tabs[] = {{HeadUIType::Head_IconPage, Heads().HaveCanActiveIcon()},
                                                {HeadUIType::head_BorderPage, Heads().HaveCanActiveFrame()},
                                                {HeadUIType::Chat_IconPage, Heads().HaveCanActiveChatIcon()}};
    for (const auto& [tab, red] : tabs)
        if (m_switchPageMgr->GetTabById(static_cast<int>(tab))) m_switchPageMgr->SetTabRedNode(static_cast<int>(tab), red);
}

// Each kind keeps its own pick, so coming back to a tab shows the item last selected there.
void HeadSettingUI::OnSwitchAction(int, int newId) {
    const auto type = static_cast<HeadUIType>(newId);
    if (type == m_curPageType) return;
    m_curPageType = type;
    InitDefaultInfo();
    RefreshCurInfo();
}

void HeadSettingUI::SelectHeadItem(const HeadItemPtr& item) {
    if (!item) return;
    // Routed by the item's own type and not by the open tab; if the two differ, the pick is stored
    // but not drawn.
    if (item->m_headImgSelectPageType == HeadUIType::Chat_IconPage) SetSelectChatIcon(item);
    else if (item->m_headImgSelectPageType == HeadUIType::head_BorderPage) SetSelectFrame(item);
    else SetSelectIcon(item);
    InitButton();
}

void HeadSettingUI::SetSelectIcon(const HeadItemPtr& item) {
    m_curHeadIconParam = item;
    SetIcon();
}

void HeadSettingUI::SetSelectFrame(const HeadItemPtr& item) {
    m_curHeadFrameParam = item;
    SetFrame();
}

void HeadSettingUI::SetSelectChatIcon(const HeadItemPtr& item) {
    m_curChatFrameParam = item;
    SetChatIcon();
}

// Fills the name, description, time limit and price shared by all three kinds. The caller decides
// locked, because the rule differs between heads and frames.
void HeadSettingUI::ShowPick(const PlayerHeadItemParam& pick, bool locked) {
    const bool photo = pick.m_isCustom;
    HeroUi::SetText(m_textHeadName.get(), photo ? TextConfigMgr::Instance().GetText(kTextPhotoName) : pick.Name());
    HeroUi::SetActive(m_textHeadDesc.get(), locked);
    if (locked) HeroUi::SetText(m_textHeadDesc.get(), pick.Desc());
    // Photos have no time limit, so the line is hidden for them.
    HeroUi::SetActive(m_textTimeLimit.get(), !photo);
    if (!photo) {
        // Below 1 means without limit. Otherwise whole hours are shown and the remainder is
        // dropped: 9000 seconds appear as 2.
        const int32_t valid = pick.ValidSeconds();
        HeroUi::SetText(m_textTimeLimit.get(),
                        valid < 1 ? TextConfigMgr::Instance().GetText(kTextForever) : G::R(kTextValidHours, std::to_string(valid / 3600)));
    }
    HeroUi::SetActive(m_goCost.get(), locked);
    if (!locked) {
        if (!photo) HeroUi::SetActive(m_goCurrencyCost.get(), false);
        return;
    }
    // Brings two sources into one form. A head row is always priced in currency, while frames and
    // bubbles carry a condition: with kActiveByMoney, a is the currency type and b the amount;
    // with kActiveByItem, a is the item id and b the count needed.
    int32_t type = 0, a = 0, b = 0;
    if (pick.m_headConfig) {
        type = PlayerHeadItemParam::kActiveByMoney;
        a = pick.m_headConfig->ActiveCostMoneyType;
        b = pick.m_headConfig->ActiveCostMoneyCnt;
    } else if (const auto c = pick.FrameCondition()) {
        type = c->activeType;
        a = c->param0;
        b = c->param1;
    }
    if (type == PlayerHeadItemParam::kActiveByMoney) {
        HeroUi::SetActive(m_goCurrencyCost.get(), true);
        HeroUi::SetActive(m_goItemCost.get(), false);
        HeroUi::SetSprite(m_imgCostTYpe.get(), UICommonCfg::GetCurrencyIconName(a, false));
        SetCostText(a, b);
    } else if (type == PlayerHeadItemParam::kActiveByItem) {
        HeroUi::SetActive(m_goCurrencyCost.get(), false);
        HeroUi::SetActive(m_goItemCost.get(), true);
        // Created for the first price in items and then reused for later ones.
        if (m_costItem == nullptr && m_goItemCost) {
            m_costItem = CreateWidgetByType<RewardItem>(m_goItemCost->transform());
            if (m_costItem) m_costItem->ActiveNum(false);
        }
        if (m_costItem) m_costItem->InitItem(static_cast<uint32_t>(a), b, kBootyGoods, true, true);
    }
}

void HeadSettingUI::SetIcon() {
    if (m_curPageType != HeadUIType::Head_IconPage) return;
    if (!m_curHeadIconParam) {
        if (m_playerHeadItem) HeroUi::SetActive(m_playerHeadItem->gameObject(), false);
        return;
    }
    const PlayerHeadItemParam& pick = *m_curHeadIconParam;
    if (m_playerHeadItem) {
        HeroUi::SetActive(m_playerHeadItem->gameObject(), true);
        m_playerHeadItem->SetHeadImg(&pick);
    }
    if (m_chatItem) HeroUi::SetActive(m_chatItem->gameObject(), false);
    // Photos and the default head never count as locked, even when IsActive is false; any other
    // head is locked until it is active.
    const bool locked = !pick.m_isCustom && !pick.IsActive() && !(pick.m_headConfig && pick.m_headConfig->IsDefault == 1);
    ShowPick(pick, locked);
    // Heads carry no bonuses; on this tab the call hides the bonus widget and clears the stored
    // entries.
    RefreshAttrInfo(nullptr, false);
}

void HeadSettingUI::SetFrame() {
    if (m_curPageType != HeadUIType::head_BorderPage) return;
    if (!m_curHeadFrameParam) {
        if (m_playerHeadItem) HeroUi::SetActive(m_playerHeadItem->gameObject(), false);
        return;
    }
    const PlayerHeadItemParam& pick = *m_curHeadFrameParam;
    if (m_playerHeadItem) {
        HeroUi::SetActive(m_playerHeadItem->gameObject(), true);
        m_playerHeadItem->SetFrame(&pick);
        // The frame is previewed around the head picked on the head tab, not necessarily the one
        // being worn.
        m_playerHeadItem->SetHeadImg(m_curHeadIconParam.get());
        m_playerHeadItem->SetIconActive(true);
    }
    if (m_chatItem) HeroUi::SetActive(m_chatItem->gameObject(), false);
    // A frame without a row shows its id only: nothing to unlock, no cost, no bonuses.
    const auto c = pick.FrameCondition();
    // An activeType of 0 means there is nothing to pay, so such a frame is not shown as locked
    // even while inactive.
    const bool locked = c && !pick.IsActive() && c->activeType != 0;
    ShowPick(pick, locked);
    // Kept in a local because its address is passed on; RefreshAttrInfo copies the entries it
    // wants before returning.
    const auto impacts = pick.ImpactData();
    RefreshAttrInfo(c ? &impacts : nullptr, locked);
}

// Follows SetFrame's rules for lock and bonuses, but shows the bubble widget and hides the head.
void HeadSettingUI::SetChatIcon() {
    if (m_curPageType != HeadUIType::Chat_IconPage) return;
    if (!m_curChatFrameParam) {
        if (m_chatItem) HeroUi::SetActive(m_chatItem->gameObject(), false);
        return;
    }
    const PlayerHeadItemParam& pick = *m_curChatFrameParam;
    if (m_chatItem) {
        HeroUi::SetActive(m_chatItem->gameObject(), true);
        m_chatItem->InitItem(&pick);
    }
    if (m_playerHeadItem) HeroUi::SetActive(m_playerHeadItem->gameObject(), false);
    const auto c = pick.FrameCondition();
    const bool locked = c && !pick.IsActive() && c->activeType != 0;
    ShowPick(pick, locked);
    const auto impacts = pick.ImpactData();
    RefreshAttrInfo(c ? &impacts : nullptr, locked);
}

void HeadSettingUI::SetCostText(int32_t needMoneyType, int32_t needNum) {
    if (m_textCostValue == nullptr) return;
    m_textCostValue->SetText(std::to_string(needNum));
    // Clamped before the cast, as -1 would otherwise become 4294967295 and never be affordable.
    // The last argument is false because the result only chooses the colour.
    const bool enough = ActorHelper::CheckCurrencyEnough(needMoneyType, static_cast<uint32_t>(std::max(needNum, 0)), false);
    m_textCostValue->SetColor(UICommonCfg::GetDarkGreenBgTextColor(enough));
}

void HeadSettingUI::RefreshAttrInfo(const std::vector<const ResDef::ResAttrImpactData*>* attrs, bool isUnactive) {
    if (m_attrBonusWidget) HeroUi::SetActive(m_attrBonusWidget->gameObject(), m_curPageType != HeadUIType::Head_IconPage);
    if (m_curPageType == HeadUIType::Head_IconPage) {
        m_curAttrImpactDatas.clear();
        return;
    }
    if (attrs == nullptr) return;
    m_curAttrImpactDatas.clear();
    // Drops null entries and those with DataType 0, so a list made up only of these hides the
    // widget. Pointers are stored, not copies, so the entries behind them must stay alive while
    // they are kept.
    for (const auto* a : *attrs)
        if (a && a->DataType != 0) m_curAttrImpactDatas.push_back(a);
    if (m_attrBonusWidget == nullptr) return;
    HeroUi::SetActive(m_attrBonusWidget->gameObject(), !m_curAttrImpactDatas.empty());
    // The sense is turned round here: this function is told whether the pick is inactive,
    // RefreshUI whether it is active.
    if (!m_curAttrImpactDatas.empty()) m_attrBonusWidget->RefreshUI(m_curAttrImpactDatas, !isUnactive);
}

// Decides the three buttons from the current tab's pick; with no pick all of them are hidden.
void HeadSettingUI::InitButton() {
    const PlayerHeadItemParam* p = PickOf(m_curPageType).get();
    bool unlock = false, change = false, del = false;
    if (p != nullptr) {
        const bool inUse = Heads().IsCurUseHeadIcon(p);
        if (m_curPageType == HeadUIType::Head_IconPage && p->m_isCustom) {
            // A photo can be worn only once verified and while not in use, but it can be deleted
            // in any state.
            change = p->m_photoEntry && p->m_photoEntry->IsVerified == 1 && !inUse;
            del = true;
        } else if (m_curPageType == HeadUIType::Chat_IconPage) {
            unlock = !p->IsActive();
            change = p->IsActive() && !p->OutTime() && !inUse;
        } else {
            unlock = !p->IsActive();
            change = !p->OutTime() && !inUse;
        }
    }
    HeroUi::SetActive(m_btnUnLock.get(), unlock);
    // Unlocking wins over changing: an inactive frame that has not run out sets both flags, and
    // only the unlock button shows.
    HeroUi::SetActive(m_btnChange.get(), change && !unlock);
    HeroUi::SetActive(m_btnDelete.get(), del);
}

// Checks locally that the player may and can pay, then sends the request; the item's state here
// does not change until the server's data arrives.
void HeadSettingUI::OnClickUnLockBtn() {
    const PlayerHeadItemParam* p = PickOf(m_curPageType).get();
    if (p == nullptr) return;
    if (m_curPageType == HeadUIType::Head_IconPage) {
        // Photos have no head row, so they stop here.
        if (p->m_headConfig == nullptr) return;
        // IsUnlock is a condition that comes before the price: until it holds, its own tip is
        // shown and no currency is checked.
        if (!p->IsUnlock()) {
            CoreHooks::ShowTip(p->GetLockedTip());
            return;
        }
        const auto& row = *p->m_headConfig;
        if (!ActorHelper::CheckCurrencyEnough(row.ActiveCostMoneyType, static_cast<uint32_t>(std::max(row.ActiveCostMoneyCnt, 0)), true)) return;
        HeadNetMgr::Instance().SendUnlockHeadReq(static_cast<uint32_t>(row.HeadID), row.Sex);
        return;
    }
    const auto c = p->FrameCondition();
    if (!c) return;  // no row: nothing can be bought
    const bool chat = m_curPageType == HeadUIType::Chat_IconPage;
    // With 3 of the item in hand and 5 needed, the player gets the shortage tip and nothing is
    // sent.
    if (c->activeType == PlayerHeadItemParam::kActiveByItem && ActorHelper::GetItemCountByItemId(static_cast<uint32_t>(c->param0)) < c->param1) {
        Tip(kTextItemShort);
        return;
    }
    // Chat frames short of currency stop without a tip; head frames let the check offer its own.
    if (c->activeType == PlayerHeadItemParam::kActiveByMoney && !ActorHelper::CheckCurrencyEnough(c->param0, static_cast<uint32_t>(std::max(c->param1, 0)), !chat)) return;
    if (chat) HeadNetMgr::Instance().UnlockChatFrameReq(p->m_id);
    else HeadNetMgr::Instance().SendUnlockHeadFrameReq(p->m_id);
}

// Sends the request that fits the kind. A photo is named by its id as GID with head and sex 0; a
// configured head by its id and sex with GID 0.
void HeadSettingUI::OnClickChangeBtn() {
    const PlayerHeadItemParam* p = PickOf(m_curPageType).get();
    if (p == nullptr) return;
    if (m_curPageType == HeadUIType::Chat_IconPage) HeadNetMgr::Instance().SetChatFrameReq(static_cast<uint32_t>(p->m_id));
    else if (m_curPageType == HeadUIType::head_BorderPage) HeadNetMgr::Instance().SendSetHeadFrameReq(static_cast<uint32_t>(p->m_id));
    else if (p->m_isCustom) HeadNetMgr::Instance().SendSetHeadReq(0, 0, p->m_id);
    else if (p->m_headConfig) HeadNetMgr::Instance().SendSetHeadReq(static_cast<uint32_t>(p->m_headConfig->HeadID), p->m_headConfig->Sex, 0);
}

// Repeats the conditions under which InitButton shows the button, so a click without a photo
// picked sends nothing.
void HeadSettingUI::OnClickDeleteBtn() {
    const PlayerHeadItemParam* p = m_curHeadIconParam.get();
    if (m_curPageType == HeadUIType::Head_IconPage && p && p->m_isCustom) HeadNetMgr::Instance().SendDeletePhotoReq(p->m_id);
}

// Lets other code open the two windows by raising an event. When there is no UIManager the event
// has no effect.
void HeadSettingUIController::RegUIMessage() {
    GameEvent::AddListener(IHeadSettingUI_Event::ShowHeadSettingUI(), EventListener::Callable(this, [] {
                               if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeadSettingUI>(nullptr, false, true);
                           }));
    GameEvent::AddListener(IHeadSettingUI_Event::ShowPlayerChooseLocalPhotoUI(), EventListener::Callable(this, [] {
                               if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<PlayerChooseLocalPhotoUI>(nullptr, false, true);
                           }));
}

}  // namespace KyvGame
