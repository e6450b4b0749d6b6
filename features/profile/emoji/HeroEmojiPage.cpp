/*
 * Shows the role's emoji as rows of tappable cells and a line of in-use slots, and turns taps and
 * drags into unlock and in-use requests. Cells reach the page through `IHeroUI` events: a tap
 * closes the open cell before opening its own, and the wear button starts placing mode. In that
 * mode a tapped slot or a drop on one ends in `ReplaceSlot`, which sends the whole list. Neither
 * request changes the role's data here; the change event brings the page back to `UpdatePage`,
 * which refills rows and slots from that data.
 */
#include "features/profile/emoji/HeroEmojiPage.h"

#include <algorithm>
#include <charconv>

#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/ChatEmoji.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/RectTransform.h"
#include "features/chat/ChatRecords.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/emoji/EmojiDataMgr.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// The result can be null for an id without a row, and callers check for that before they use it.
const ResDef::EmojiConfig* Cfg(uint32_t id) { return EmojiConfigMgr::Instance().GetEmojiCfg(id); }

// An emoji has a price only when both the currency and the amount are set. Currency 3 with amount
// 50 can be bought; if either is 0, it cannot.
bool Buyable(const ResDef::EmojiConfig& cfg) { return cfg.ActiveCostMoneyType != 0 && cfg.ActiveCostMoneyCnt != 0; }

}  // namespace

// ---- HeroEmojiItem

HeroEmojiItem::HeroEmojiItem() { m_emojiUpdateTime = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::BattleEmojiPlayFrame); }

void HeroEmojiItem::ScriptGenerator() { m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon"); }

void HeroEmojiItem::OnCreate() {
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    // The timer runs from creation on, and `Tick` ignores it while nothing plays. The lower bound
    // keeps the interval positive if the parameter is 0 or negative, and the liveness token keeps
    // a late callback from touching a destroyed widget.
    m_waitTimeTick = ScopedGameTimer(timers, timers.CreateLoopTimer("HeroEmoji Play", std::max(m_emojiUpdateTime, 0.001f), [this, alive] {
                                         if (!alive.expired()) Tick();
                                     }));
}

// An id without a config row is still stored, with a null config, but the sprite and the frames
// are left as they were. Callers that may pass such an id check the config themselves.
void HeroEmojiItem::UpdateItem(uint32_t emojiID) {
    m_emojiID = emojiID;
    emojiCfg = Cfg(emojiID);
    if (emojiCfg == nullptr) return;
    HeroUi::SetSprite(m_imgIcon.get(), emojiCfg->Icon);
    // Without this, a longer previous animation would leave its higher frame numbers behind, and
    // they would play after the new emoji's last frame.
    m_iconNameDic.clear();
    for (const auto& row : ChatConfigMgr::Instance().GetChatExpressionConfigs(emojiCfg->AniRes))
        if (row) m_iconNameDic[row->FrameNo] = row->IconName;
}

// Starts from frame 1 even if the emoji is already playing, and shows that frame at once instead
// of waiting for a tick. Without any frames a single play ends right here on the still icon, while
// the sound can still play.
void HeroEmojiItem::PlayEmoji(bool isLoop, bool playAudio) {
    m_bLoop = isLoop;
    m_curFrame = 1;
    m_bPlay = true;
    ShowFrame();
    if (!playAudio || emojiCfg == nullptr || emojiCfg->SoundRes.empty()) return;
    const std::string& text = emojiCfg->SoundRes;
    int32_t soundId = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), soundId);
    // The whole text has to be a number that fits: "201" gives 201, while "201a" parses but stops
    // before the end and is rejected. The animation is already running by then and goes on without
    // sound.
    if (error != std::errc() || end != text.data() + text.size()) {
        DLogger::Error("emoji {0} has a sound that is not a number: {1}", m_emojiID, text);
        return;
    }
    if (EmojiPageHooks::playEmojiSound) EmojiPageHooks::playEmojiSound(soundId);
}

void HeroEmojiItem::SetGray(bool gray) { WukGame::UISpriteHelper::SetGray(m_imgIcon.get(), gray); }

void HeroEmojiItem::Tick() {
    if (!m_bPlay) return;
    ++m_curFrame;
    ShowFrame();
}

// Frames are looked up by number from 1 upward, and the first missing number counts as the end, so
// a gap in the table cuts the animation short. With frames 1 and 2, a single play shows 1 at once,
// 2 on the first tick, and on the second tick finds no 3 and returns to the still icon.
void HeroEmojiItem::ShowFrame() {
    auto it = m_iconNameDic.find(m_curFrame);
    if (it != m_iconNameDic.end()) {
        HeroUi::SetSprite(m_imgIcon.get(), it->second);
        return;
    }
    // Past the last frame: a loop starts again on the next tick, a single play shows the still icon.
    if (m_bLoop) {
        m_curFrame = 1;
        return;
    }
    m_bPlay = false;
    if (emojiCfg) HeroUi::SetSprite(m_imgIcon.get(), emojiCfg->Icon);
}

// ---- HeroEmojiPageItem

void HeroEmojiPageItem::ScriptGenerator() {
    m_goOpen = HeroUi::ObjectAt(*this, "m_goOpen");
    m_btnUnlock = FindChildComponent<Engine::Button>("m_goOpen/m_btnUnlock");
    m_imgCost = FindChildComponent<Engine::Image>("m_goOpen/m_btnUnlock/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("m_goOpen/m_btnUnlock/m_textCost");
    m_btnWear = FindChildComponent<Engine::Button>("m_goOpen/m_btnWear");
    m_tfIconNode = FindChild("m_tfIconNode");
}

void HeroEmojiPageItem::OnCreate() {
    if (m_btnUnlock) m_btnUnlock->onClick.AddListener([this] { OnClickUnlock(); });
    if (m_btnWear) m_btnWear->onClick.AddListener([this] { OnClickWear(); });
    // The icon is a widget of its own under `m_tfIconNode`, so the cell only passes it the id, the
    // grey state and the play call.
    m_emojiItem = CreateWidgetByType<HeroEmojiItem>(m_tfIconNode.get());
    HeroUi::SetActive(m_goOpen.get(), false);
}

void HeroEmojiPageItem::UpdateItem(uint32_t emojiID) {
    m_emojiID = emojiID;
    const ResDef::EmojiConfig* cfg = Cfg(emojiID);
    const EmojiDataMgr* data = EmojiNetMgr::MainPlayerData();
    // Without a config row or a logged-in role there is nothing to show, so the flags and the look
    // of the cell stay as they were.
    if (cfg == nullptr || data == nullptr) return;
    m_bHasEmoji = data->HasEmoji(emojiID);
    m_bDontBuyEmoji = !Buyable(*cfg);
    if (m_emojiItem) {
        m_emojiItem->UpdateItem(emojiID);
        m_emojiItem->SetGray(!m_bHasEmoji);
    }
    HeroUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(cfg->ActiveCostMoneyType, false));
    HeroUi::SetText(m_textCost.get(), std::to_string(cfg->ActiveCostMoneyCnt));
    UpdateAnimation();
}

// The flag is set before `UpdateAnimation`, which reads it to decide between panel and tip. The
// early return keeps a second call from restarting the animation and its sound.
void HeroEmojiPageItem::ShowBtn() {
    if (m_bShowBtn) return;
    m_bShowBtn = true;
    if (m_emojiItem) m_emojiItem->PlayEmoji(false, true);
    UpdateAnimation();
}

void HeroEmojiPageItem::HideBtn() {
    if (!m_bShowBtn) return;
    m_bShowBtn = false;
    UpdateAnimation();
}

// The button panel follows `m_bShowBtn` except in one case: an opened cell whose emoji is neither
// owned nor for sale shows its `GetWay` text as a tip instead. The flag stays true in that case,
// so another tap on the cell does not repeat the tip until something closes it.
void HeroEmojiPageItem::UpdateAnimation() {
    if (!m_bDontBuyEmoji || !m_bShowBtn || m_bHasEmoji) {
        HeroUi::SetActive(m_goOpen.get(), m_bShowBtn);
        return;
    }
    if (const ResDef::EmojiConfig* cfg = Cfg(m_emojiID)) CoreHooks::ShowTip(cfg->GetWay);
}

void HeroEmojiPageItem::OnClickUnlock() {
    const ResDef::EmojiConfig* cfg = Cfg(m_emojiID);
    // An owned emoji opens the panel even when it has no price, so the unlock button can be
    // pressed for one; such a press ends here.
    if (cfg == nullptr || !Buyable(*cfg)) return;
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = TextConfigMgr::Instance().GetText(HeroEmojiPage::kTextBuyTitle);
    param->m_content = G::R(HeroEmojiPage::kTextBuyContent, UICommonCfg::GetCurrencyIconName(cfg->ActiveCostMoneyType, true),
                            std::to_string(cfg->ActiveCostMoneyCnt));
    // The id is copied because the cell may be refilled with another emoji while the dialog is
    // open, and the request must name the one the player was asked about.
    const uint32_t id = m_emojiID;
    std::weak_ptr<const void> alive = LivenessToken();
    param->SetClickAction(1, [this, alive, id] {
        // The request needs only the copied id, so it is sent even if the cell is gone by the time
        // of the confirm. Only closing the panel needs the living cell.
        EmojiNetMgr::Instance().ReqActiveEmoji(id);
        if (!alive.expired()) HideBtn();
    });
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

void HeroEmojiPageItem::OnClickWear() {
    // The cell holds no pointer to the page; the page listens for this event in `RegisterEvent`
    // and answers with `ShowEquipEmoji`.
    if (auto* e = GameEvent::Get<IHeroUI>()) e->ShowHeroEmojiWear(m_emojiID);
}

// ---- HeroEmojiPageGroupItem

void HeroEmojiPageGroupItem::ScriptGenerator() { m_itemPageItem = HeroUi::ObjectAt(*this, "m_itemPageItem"); }

void HeroEmojiPageGroupItem::OnCreate() {
    // The template is only the pattern for the five cells, so it stays hidden; `UpdateItem`
    // decides for each cell whether it is shown.
    HeroUi::SetActive(m_itemPageItem.get(), false);
    AdjustIconNum(&m_emojiList, kGroupMaxItemCnt, transform(), m_itemPageItem.get());
}

// Id 0 means that the position is empty and hides the cell, which is how the unused end of a last,
// partly filled row disappears. A hidden cell keeps its old id, so look at its active state before
// trusting `EmojiId`.
void HeroEmojiPageGroupItem::UpdateItem(int index, uint32_t emojiID) {
    if (index < 0 || static_cast<size_t>(index) >= m_emojiList.size() || m_emojiList[static_cast<size_t>(index)] == nullptr) return;
    HeroEmojiPageItem* cell = m_emojiList[static_cast<size_t>(index)];
    cell->Show(emojiID != 0);
    if (emojiID != 0) cell->UpdateItem(emojiID);
}

// ---- HeroEmojiPageUseItem

void HeroEmojiPageUseItem::ScriptGenerator() { m_goItemParent = FindChild("m_goItemParent"); }

void HeroEmojiPageUseItem::OnCreate() { m_emojiItem = CreateWidgetByType<HeroEmojiItem>(m_goItemParent.get()); }

// Only the icon is hidden for an id without a config row. The slot itself stays, so that an empty
// one can still be tapped or dropped on.
void HeroEmojiPageUseItem::UpdateItem(uint32_t emojiID) {
    if (m_emojiItem == nullptr) return;
    const bool known = Cfg(emojiID) != nullptr;
    m_emojiItem->Show(known);
    if (known) m_emojiItem->UpdateItem(emojiID);
}

void HeroEmojiPageUseItem::PlayEmoji() {
    if (m_emojiItem && Cfg(m_emojiItem->EmojiID())) m_emojiItem->PlayEmoji(false, true);
}

// ---- HeroEmojiPageDragItem

void HeroEmojiPageDragItem::ScriptGenerator() { m_goRaycastBox = HeroUi::ObjectAt(*this, "m_goRaycastBox"); }

void HeroEmojiPageDragItem::OnCreate() {
    m_emojiItem = CreateWidgetByType<HeroEmojiItem>(transform());
    // Puts the icon ahead of its siblings, `m_goRaycastBox` among them, in the child order.
    if (m_emojiItem && m_emojiItem->transform()) m_emojiItem->transform()->SetAsFirstSibling();
}

void HeroEmojiPageDragItem::UpdateItem(uint32_t emojiID) {
    if (m_emojiItem) m_emojiItem->UpdateItem(emojiID);
}

void HeroEmojiPageDragItem::ShowRaycastBox(bool show) { HeroUi::SetActive(m_goRaycastBox.get(), show); }

// ---- HeroEmojiPage

void HeroEmojiPage::ScriptGenerator() {
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollRect");
    m_tfUseEmoji = FindChild("m_scrollRect/Mask/Content/UsePart/m_tfUseEmoji");
    m_allPart = FindChild("m_scrollRect/Mask/Content/AllPart");
    m_tfAllEmoji = FindChild("m_scrollRect/Mask/Content/AllPart/m_tfAllEmoji");
    m_itemEmojiGroup = HeroUi::ObjectAt(*this, "Template/m_itemEmojiGroup");
    m_itemEmoji = HeroUi::ObjectAt(*this, "Template/m_itemEmoji");
    m_rectDrag = FindChild("m_rectDrag");
    m_btnCloseDrag = FindChildComponent<Engine::Button>("m_rectDrag/m_btnCloseDrag");
    m_itemDrag = HeroUi::ObjectAt(*this, "m_rectDrag/m_itemDrag");
}

void HeroEmojiPage::BindMemberProperty() {
    if (m_btnCloseDrag) m_btnCloseDrag->onClick.AddListener([this] { HideEquipEmoji(); });
    if (m_scrollRect) {
        m_scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { ResetClickPage(); });
        Engine::SceneObject* go = m_scrollRect->sceneObject();
        // An event trigger already on the object is reused, so its other entries are kept and the
        // new one is added to them.
        auto* trigger = go->GetComponent<Engine::EventTrigger>();
        if (trigger == nullptr) trigger = go->AddComponent<Engine::EventTrigger>();
        Engine::EventTrigger::Entry entry;
        entry.eventID = Engine::EventTriggerType::PointerDown;
        entry.callback.AddListener([this](Engine::BaseEventData&) { ResetClickPage(); });
        trigger->triggers.push_back(std::move(entry));
    }
}

void HeroEmojiPage::RegisterEvent() {
    AddUIEvent(IHeroUI_Event::ShowHeroEmojiWear(), [this](uint32_t id) { ShowEquipEmoji(id); });
    AddUIEvent(IHeroUI_Event::ResetHeroEmojiPageShow(), [this] { ResetClickPage(); });
    // This closes the circle of both requests: the answer changes the role's emoji data, and this
    // event rebuilds the page from it.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEmojiDataChange(), [this] { UpdatePage(); });
}

void HeroEmojiPage::OnCreate() {
    HeroUi::SetActive(m_itemEmojiGroup.get(), false);
    HeroUi::SetActive(m_itemEmoji.get(), false);
    if (m_itemDrag) m_dragItem = CreateWidget<HeroEmojiPageDragItem>(m_itemDrag.get());
    // Brings the flag and the two parts into agreement at the start: not placing, drag layer
    // hidden, collection shown.
    HideEquipEmoji();
    ResetClickPage();
}

void HeroEmojiPage::OnPageShowed(int, int) { UpdatePage(); }

void HeroEmojiPage::RefreshCurrentChildPage() { UpdatePage(); }

// An emoji in use is left out, since it is shown in its slot. `ShowType` 0 is never listed, 2 only
// once owned, and other values are listed whether owned or not.
std::vector<uint32_t> HeroEmojiPage::ListedEmoji(const EmojiDataMgr& data) {
    std::vector<const ResDef::EmojiConfig*> rows;
    for (const ResDef::EmojiConfig* row : EmojiConfigMgr::Instance().GetEmojiCfgList()) {
        if (row == nullptr || data.IsEquipEmoji(row->EmojiID) || row->ShowType == 0) continue;
        if (row->ShowType == 2 && !data.HasEmoji(row->EmojiID)) continue;
        rows.push_back(row);
    }
    // Owned emoji come first, and within each group the lower id does. With 1 to 4 listed and 2
    // and 4 owned, the order is 2, 4, 1, 3.
    std::stable_sort(rows.begin(), rows.end(), [&data](const ResDef::EmojiConfig* a, const ResDef::EmojiConfig* b) {
        const bool ownA = data.HasEmoji(a->EmojiID), ownB = data.HasEmoji(b->EmojiID);
        if (ownA != ownB) return ownA;
        return a->EmojiID < b->EmojiID;
    });
    std::vector<uint32_t> ids;
    ids.reserve(rows.size());
    for (const ResDef::EmojiConfig* row : rows) ids.push_back(row->EmojiID);
    return ids;
}

void HeroEmojiPage::UpdatePage() {
    // Fetched again on each refresh, and null without a logged-in role. `UpdateEquip` and
    // `ReplaceSlot` use this same pointer and check it for null.
    m_myDataMgr = EmojiNetMgr::MainPlayerData();
    if (m_myDataMgr == nullptr) return;
    const std::vector<uint32_t> ids = ListedEmoji(*m_myDataMgr);
    constexpr size_t kPerRow = HeroEmojiPageGroupItem::kGroupMaxItemCnt;
    // Rounds up to whole rows: 5 ids give (5 + 4) / 5 = 1 row, 6 give 2, and none give 0.
    const size_t rows = (ids.size() + kPerRow - 1) / kPerRow;
    AdjustIconNum(&m_allEmojiList, static_cast<int>(rows), m_tfAllEmoji.get(), m_itemEmojiGroup.get());
    for (size_t i = 0; i < rows && i < m_allEmojiList.size(); ++i) {
        // The last row widget holds the first five.
        HeroEmojiPageGroupItem* row = m_allEmojiList[m_allEmojiList.size() - 1 - i];
        if (row == nullptr) continue;
        for (size_t k = 0; k < kPerRow; ++k) {
            const size_t at = i * kPerRow + k;
            // Positions past the end get 0, which hides their cell. With 7 ids the second row
            // shows two cells and hides three.
            const uint32_t id = at < ids.size() ? ids[at] : 0;
            row->UpdateItem(static_cast<int>(k), id);
            if (k < row->Cells().size() && row->Cells()[k] && id != 0) {
                row->Cells()[k]->BindClickEvent(
                    [](HeroEmojiPageItem* cell) {
                        // The open cell is the only open one: tapping it again changes nothing.
                        if (cell->IsShowBtn()) return;
                        // The reset must come before `ShowBtn`; after it, it would close the cell
                        // that was just opened.
                        if (auto* e = GameEvent::Get<IHeroUI>()) e->ResetHeroEmojiPageShow();
                        cell->ShowBtn();
                    },
                    id);
            }
        }
    }
    UpdateEquip();
}

void HeroEmojiPage::UpdateEquip() {
    if (m_myDataMgr == nullptr) return;
    const std::vector<uint32_t>& use = m_myDataMgr->GetUseList();
    // There are as many slots as entries in the in-use list, zeros included, so an empty list
    // shows no slots.
    AdjustIconNum(&m_equipEmojiList, static_cast<int>(use.size()), m_tfUseEmoji.get(), m_itemEmoji.get());
    for (size_t i = 0; i < m_equipEmojiList.size() && i < use.size(); ++i) {
        HeroEmojiPageUseItem* slot = m_equipEmojiList[i];
        if (slot == nullptr) continue;
        slot->UpdateItem(use[i]);
        // The slot's index travels with the click as its parameter, and `OnClickUseItem` reads it
        // back to know which entry to replace.
        slot->BindClickEvent([this](HeroEmojiPageUseItem* s) { OnClickUseItem(s); }, i);
    }
}

void HeroEmojiPage::ResetClickPage() {
    for (HeroEmojiPageGroupItem* row : m_allEmojiList) {
        if (row == nullptr) continue;
        for (HeroEmojiPageItem* cell : row->Cells())
            if (cell && cell->IsShowBtn()) cell->HideBtn();
    }
}

void HeroEmojiPage::ShowEquipEmoji(uint32_t emojiID) {
    HeroUi::SetActive(m_rectDrag.get(), true);
    HeroUi::SetActive(m_allPart.get(), false);
    ResetClickPage();
    m_equipEmojiID = emojiID;
    // The mode is set before the drag item is checked, so placing by a tap on a slot works even
    // without one.
    m_bShowEquipEmoji = true;
    if (m_dragItem == nullptr) return;
    m_dragItem->UpdateItem(emojiID);
    m_dragItem->BindBeginDragEvent([this](HeroEmojiPageDragItem*, Engine::PointerEventData& d) { OnBeginDrag(d); });
    m_dragItem->BindDragEvent([this](HeroEmojiPageDragItem*, Engine::PointerEventData& d) { OnDrag(d); });
    m_dragItem->BindEndDragEvent([this](HeroEmojiPageDragItem*, Engine::PointerEventData& d) { OnEndDrag(d); });
}

// Leaves placing mode without sending anything, which makes it the cancel path of the close button
// as well as the last step of `ReplaceSlot`.
void HeroEmojiPage::HideEquipEmoji() {
    m_bShowEquipEmoji = false;
    HeroUi::SetActive(m_rectDrag.get(), false);
    HeroUi::SetActive(m_allPart.get(), true);
}

void HeroEmojiPage::OnClickUseItem(HeroEmojiPageUseItem* slot) {
    ResetClickPage();
    if (slot == nullptr) return;
    // The pointer form of `any_cast` gives null unless the stored type is exactly `size_t`, the
    // type of the index bound in `UpdateEquip`. Binding an `int` there would make taps in placing
    // mode do nothing.
    const size_t* index = std::any_cast<size_t>(&slot->EventParam1());
    if (m_bShowEquipEmoji && index) ReplaceSlot(*index);
    else if (!m_bShowEquipEmoji) slot->PlayEmoji();
}

void HeroEmojiPage::ReplaceSlot(size_t index) {
    if (m_myDataMgr == nullptr) return;
    // Works on a copy, so the role's own list stays as it is until the server's answer. The
    // request carries the complete list: {0, 0, 0} with index 2 and emoji 3 is sent as {0, 0, 3}.
    std::vector<uint32_t> list = m_myDataMgr->GetUseList();
    if (index >= list.size()) return;
    list[index] = m_equipEmojiID;
    EmojiNetMgr::Instance().ReqSetUsingEmoji(list);
    // Placing ends once the request is sent, without waiting for the answer; the slot shows the
    // new emoji only after the data change.
    HideEquipEmoji();
}

Engine::Vector3 HeroEmojiPage::PointerToLocal(const Engine::PointerEventData& data) const {
    const Engine::Vector2 p = UISys::ScreenPointToLocalPointInRectangle(Engine::RectTransform::Of(transform()), data.position);
    return {p.x, p.y, 0};
}

void HeroEmojiPage::OnBeginDrag(Engine::PointerEventData& data) {
    if (m_dragItem == nullptr || m_dragItem->transform() == nullptr) return;
    // The box is hidden while dragging so that it does not catch the pointer's raycast in place of
    // the slot underneath.
    m_dragItem->ShowRaycastBox(false);
    m_dragItem->transform()->SetLocalPosition(PointerToLocal(data));
}

void HeroEmojiPage::OnDrag(Engine::PointerEventData& data) {
    if (m_dragItem == nullptr || m_dragItem->transform() == nullptr || !data.dragging) return;
    m_dragItem->transform()->SetLocalPosition(PointerToLocal(data));
}

void HeroEmojiPage::OnEndDrag(Engine::PointerEventData& data) {
    if (m_dragItem == nullptr || m_dragItem->transform() == nullptr) return;
    Engine::Vector2 local;
    UIManager* mgr = UISys::Mgr();
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Engine::RectTransform::Of(transform()), data.position,
                                                                  mgr ? mgr->ConversionCamera() : nullptr, local)) {
        m_dragItem->ShowRaycastBox(true);
        Engine::SceneObject* hit = data.pointerCurrentRaycast.gameObject.get();
        // The raycast hits an object inside a slot, not the slot itself, so its parent is
        // compared. A release over nothing leaves `parent` null, which skips the loop and keeps
        // placing mode on.
        Engine::Transform* parent = hit && hit->transform() ? hit->transform()->parent() : nullptr;
        for (size_t i = 0; parent && i < m_equipEmojiList.size(); ++i) {
            if (m_equipEmojiList[i] && m_equipEmojiList[i]->transform() == parent) {
                ReplaceSlot(i);
                break;
            }
        }
    }
    // The item returns to its starting place after a hit and after a miss, so the next drag begins
    // from there.
    m_dragItem->transform()->SetLocalPosition({0, 0, 0});
}

}  // namespace KyvGame
