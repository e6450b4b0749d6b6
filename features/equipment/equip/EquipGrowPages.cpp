/*
 * Fills the pages that raise an equipment slot, by enhancement or by tempering, and the popup that
 * reports a tempering result. A refresh reads the selection from the window's shared parameter,
 * looks up the slot and its configuration rows, and stores the current row, the maximum flag and
 * the costs. The buttons decide from those stored values, so a refresh must come before a click
 * whenever the selection or the slot changes. Clicks only send requests; the answers come back as
 * UI events that play effects and do not redraw the numbers.
 */
#include "features/equipment/equip/EquipGrowPages.h"

#include <algorithm>
#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Equip.h"
#include "config/schema/Item.h"
#include "core/app/DLogger.h"
#include "core/app/GameTimer.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "engine/ui/RectTransform.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipMasterUI.h"
#include "features/equipment/equip/EquipNetMgr.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

using namespace ResDef;

namespace {

// Gives null for a missing component and for a node whose transform is not a RectTransform; the
// placing helpers below accept null and do nothing.
Engine::RectTransform* RectOf(Engine::Component* c) {
    return c ? dynamic_cast<Engine::RectTransform*>(c->sceneObject()->transform()) : nullptr;
}
Engine::RectTransform* RectOf(Engine::SceneObject* go) { return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr; }
Engine::RectTransform* RectOf(Engine::Transform* t) { return dynamic_cast<Engine::RectTransform*>(t); }

// Moves by local position and keeps y and z, whereas SetAnchoredX works relative to the anchors.
// The same number means different places in the two.
void PlaceX(Engine::RectTransform* rect, float x) {
    if (rect == nullptr) return;
    const Engine::Vector3 p = rect->localPosition();
    rect->SetLocalPosition({x, p.y, p.z});
}

void SetAnchoredX(Engine::RectTransform* rect, float x) {
    if (rect == nullptr) return;
    const Engine::Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({x, p.y});
}

void SetAnchoredY(Engine::RectTransform* rect, float y) {
    if (rect == nullptr) return;
    const Engine::Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({p.x, y});
}

// The effects under a node follow the window's sorting order.
void ResetSorting(Engine::Transform* node) {
    if (node == nullptr) return;
    if (auto* layer = UIWindowBase::ComponentOf<WukGame::UIEffectSortingLayer>(node)) layer->ResetLayer();
}

// Switched off and on so that it plays from the start.
void Replay(Engine::Transform* node) {
    HeroUi::SetActive(node, false);
    HeroUi::SetActive(node, true);
}

void ShowTip(int32_t textId) { CoreHooks::ShowTip(G::R(textId)); }

// The pages pass 2 for enhancement and 3 for tempering, both under the same node for profession
// and position.
std::shared_ptr<RedNoteBaseItem> GrowNote(int32_t profession, int32_t pos, uint64_t note) {
    return EquipDataMgr::Child(EquipDataMgr::GrowNode(profession, pos), note);
}

template <class... T>
void ShowAll(bool on, T*... parts) {
    (HeroUi::SetActive(parts, on), ...);
}

// The window's selection: its parameter, and the slot it names (null for an empty position).
bool ReadSelection(const ChildPageBase& page, std::optional<EquipBagShareParam>& param, EquipPosEntryPtr& slot, int32_t& pos,
                   int32_t& profession) {
    // The stored parameter is overwritten even when it cannot be read, while slot, position and
    // profession then keep their earlier values.
    param = EquipBagShareParam::From(page.ShareData1());
    if (!param) return false;
    // An empty position still counts as a successful read, so callers must test the slot
    // themselves. Position and profession are set all the same, which lets the page draw the empty
    // slot.
    slot = EquipDataMgr::Instance().GetEquipPosEntry(param->Profession, param->PosType);
    pos = param->PosType;
    profession = param->Profession;
    return true;
}

}  // namespace

// Collects the configuration rows of the extra attributes in use. With a count of 2 and ids {5, 0,
// 7}, only the first two are looked at and 0 is skipped, so one row remains, provided 5 is
// configured. The result can thus be shorter than the count.
std::vector<const EquipExtraAttrConfig*> WornExtraAttrs(const net::CSEquipEntry& item, int32_t extraAttrCnt) {
    std::vector<const EquipExtraAttrConfig*> rows;
    // A negative count is raised to 0 before the cast, since as size_t it would turn into a huge
    // number. The list size is the second bound.
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(extraAttrCnt, 0)), item.ExtraAttrIDList.size());
    for (size_t i = 0; i < n; ++i) {
        const int32_t id = item.ExtraAttrIDList[i];
        if (id <= 0) continue;
        if (const EquipExtraAttrConfig* row = EquipConfigMgr::Instance().GetEquipExtraAttrConfig(id)) rows.push_back(row);
    }
    // Larger EquipHeroType values come first, and rows with equal values keep the order of the id
    // list. The tempering page and the result popup both use this order.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->EquipHeroType > b->EquipHeroType; });
    return rows;
}

// ---- slot enhancement ----

void EquipUpPosLevelPage::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_tfEquipItem = FindChild("m_imgBg/m_tfEquipItem");
    m_tfEquipEffect = FindChild("m_imgBg/m_tfEquipEffect");
    m_goLevelBg = HeroUi::ObjectAt(*this, "m_goLevelBg");
    m_textLevelTips = FindChildComponent<Engine::Text>("m_goLevelBg/m_textLevelTips");
    m_textOldLevel = FindChildComponent<Engine::Text>("m_goLevelBg/m_textOldLevel");
    m_goArrow = HeroUi::ObjectAt(*this, "m_goLevelBg/m_goArrow");
    m_textNewLevel = FindChildComponent<Engine::Text>("m_goLevelBg/m_textNewLevel");
    m_btnRule = FindChildComponent<Engine::Button>("m_goLevelBg/m_btnRule");
    m_tfUpAttrContent = FindChild("imgAttrBg/m_tfUpAttrContent");
    m_itemAttrUp = HeroUi::ObjectAt(*this, "imgAttrBg/m_tfUpAttrContent/m_itemAttrUp");
    // Only a pattern for the attribute line created in OnCreate, so it stays hidden.
    HeroUi::SetActive(m_itemAttrUp.get(), false);
    m_goNullTips = HeroUi::ObjectAt(*this, "m_goNullTips");
    m_textTips = FindChildComponent<Engine::Text>("m_textTips");
    m_btnEquipMaster = FindChildComponent<Engine::Button>("m_btnEquipMaster");
    m_goBtns = HeroUi::ObjectAt(*this, "m_goBtns");
    m_btnUpLevel = FindChildComponent<Engine::Button>("m_goBtns/m_btnUpLevel");
    m_tfUpCurrencyContent = FindChild("m_goBtns/m_btnUpLevel/m_tfUpCurrencyContent");
    m_tfUpRed = FindChild("m_goBtns/m_btnUpLevel/m_tfUpRed");
    m_btnOneKeyUp = FindChildComponent<Engine::Button>("m_goBtns/m_btnOneKeyUp");
    m_tfOneKeyUpCurrencyContent = FindChild("m_goBtns/m_btnOneKeyUp/m_tfOneKeyUpCurrencyContent");
    m_goTips = HeroUi::ObjectAt(*this, "m_goTips");
    m_btnCloseTips = FindChildComponent<Engine::Button>("m_goTips/m_btnCloseTips");
    m_rectTipsBG = FindChild("m_goTips/m_rectTipsBG");
}

void EquipUpPosLevelPage::BindMemberProperty() {
    if (m_btnUpLevel) m_btnUpLevel->onClick.AddListener([this] { OnClickUpLevelBtn(); });
    if (m_btnOneKeyUp) m_btnOneKeyUp->onClick.AddListener([this] { OnClickOneKeyUpBtn(); });
    if (m_btnEquipMaster) m_btnEquipMaster->onClick.AddListener([this] { OnClickEquipMasterBtn(); });
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { HeroUi::SetActive(m_goTips.get(), true); });
    if (m_btnCloseTips) m_btnCloseTips->onClick.AddListener([this] { HeroUi::SetActive(m_goTips.get(), false); });
    if (m_tfEquipEffect) CreateUIEffect(kEffectUp, m_tfEquipEffect.get(), nullptr);
    // Comes after the effect is created under the node, because the layer reset is meant for what
    // hangs there.
    ResetSorting(m_tfEquipEffect.get());
}

void EquipUpPosLevelPage::RegisterEvent() {
    // A success only plays the effect and sound; new levels and costs appear through
    // RefreshCurrentChildPage.
    AddUIEvent(IEquipUI_Event::OnEquipGrowUpSuc(), [this] { AfterGrowEquipSuc(); });
}

void EquipUpPosLevelPage::OnCreate() {
    HeroUi::SetActive(m_goTips.get(), false);
    if (m_tfUpRed) m_upRedNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfUpRed.get());
    if (m_tfEquipItem) m_equipUpItem = CreateWidgetByType<EquipItem>(m_tfEquipItem.get());
    // One line is enough here, because the slot level scales just the base attribute; the
    // tempering page needs a list for its extra attributes.
    if (m_itemAttrUp && m_tfUpAttrContent) m_equipUpAttrItem = CreateWidgetByTemplate<EquipAttrUpItem>(m_itemAttrUp.get(), m_tfUpAttrContent.get());
    HeroUi::SetActive(m_tfEquipEffect.get(), false);
}

void EquipUpPosLevelPage::OnPageShowed(int, int) {
    // Hides the effect left active by an earlier success, so coming back to the page does not show
    // it again.
    HeroUi::SetActive(m_tfEquipEffect.get(), false);
    RefreshCurrentChildPage();
}

// Draws the selected slot and stores what the click handlers need. Visibility is set first for
// both cases, then an empty slot leaves through FillNullData before anything reads the slot.
void EquipUpPosLevelPage::RefreshCurrentChildPage() {
    if (!ReadSelection(*this, m_bagShareParam, m_equipPosData, m_posType, m_profession)) return;
    ShowAll(m_equipPosData != nullptr, m_textNewLevel.get(), m_textOldLevel.get(), m_goBtns.get(), m_tfUpAttrContent.get(), m_goArrow.get());
    HeroUi::SetActive(m_goTips.get(), false);
    if (!m_equipPosData) return FillNullData();
    HeroUi::SetActive(m_goNullTips.get(), false);
    HeroUi::SetActive(m_goLevelBg.get(), true);
    if (m_equipUpItem) m_equipUpItem->SetData(m_equipPosData, m_equipPosData->EquipPosType);
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    const EquipBaseConfig* base = cfg.GetEquipBaseConfig(m_equipPosData->EquipData.EquipID);
    if (base == nullptr) return;
    const int32_t level = m_equipPosData->PosLevel;
    const EquipPosLevelConfig* cur = cfg.GetEquipPosLevelConfig(level);
    const EquipPosLevelConfig* next = cfg.GetEquipPosLevelConfig(level + 1);
    m_upCfg = cur;
    // The cap comes from the level of the worn equipment, so the same slot level can be the top
    // for one piece and not for another.
    const int32_t cap = cfg.GetEquipUpLvlLimit(base->EquipLevel);
    // A level without its own row shows as the top and sends nothing.
    m_isMaxLevel = cur == nullptr || next == nullptr || level >= cap;
    if (!m_isMaxLevel) {
        HeroUi::SetText(m_textNewLevel.get(), std::to_string(level + 1));
        PlaceX(RectOf(m_textNewLevel.get()), 160);
        HeroUi::SetText(m_textOldLevel.get(), std::to_string(level));
    } else {
        // At the top only one number is left, moved from 160 to 90. The hidden parts need no
        // counterpart in the other branch, since ShowAll turns them on again at each refresh.
        HeroUi::SetActive(m_textOldLevel.get(), false);
        HeroUi::SetActive(m_goArrow.get(), false);
        HeroUi::SetText(m_textNewLevel.get(), std::to_string(level));
        PlaceX(RectOf(m_textNewLevel.get()), 90);
    }
    HeroUi::SetText(m_textLevelTips.get(), G::R(kCapText, cap));
    const float curRatio = cur ? cur->UpAttrRatio : 0.0f;
    // Without a following row the new ratio equals the current one, so the line shows no gain.
    const float nextRatio = next ? next->UpAttrRatio : curRatio;
    if (m_equipUpAttrItem) m_equipUpAttrItem->SetData(base->AttrData, curRatio, nextRatio, m_isMaxLevel, false, 0, true, false);
    HeroUi::SetActive(m_tfUpCurrencyContent.get(), !m_isMaxLevel);
    // Cleared before the test, because at the top nothing fills the list and the old costs would
    // stay; the icons below then drop to none.
    m_UpCurrencyList.clear();
    if (!m_isMaxLevel) EquipDataMgr::FillCurrencyCostList(cur->CurrencyList, m_UpCurrencyList);
    AdjustIconNum<EquipUpCurrencyItem>(&m_listUpCurrencyItem, static_cast<int>(m_UpCurrencyList.size()), m_tfUpCurrencyContent.get());
    for (size_t i = 0; i < m_listUpCurrencyItem.size() && i < m_UpCurrencyList.size(); ++i) m_listUpCurrencyItem[i]->SetData(m_UpCurrencyList[i]);
    // Bound again on each refresh, since the selected slot may be another one.
    if (m_upRedNoteIcon) m_upRedNoteIcon->Bind(GrowNote(m_profession, m_equipPosData->EquipPosType, 2), RedNoteType::All);
}

void EquipUpPosLevelPage::FillNullData() {
    HeroUi::SetActive(m_goLevelBg.get(), false);
    HeroUi::SetActive(m_goNullTips.get(), true);
    // There is no slot to ask, so the position comes from the selection.
    if (m_equipUpItem) m_equipUpItem->SetData(EquipPosEntryPtr(), m_posType);
}

// Tests the equipment's level first, then the top, then the currency, and so shows the tip for the
// first obstacle. The costs are those stored by the last refresh.
void EquipUpPosLevelPage::OnClickUpLevelBtn() {
    if (!m_equipPosData) return;
    // Without a row the limit is 0, so the missing row is handled by the branch for the top level
    // below.
    const int32_t limit = m_upCfg ? m_upCfg->EquipLevelLimit : 0;
    const EquipBaseConfig* base = EquipConfigMgr::Instance().GetEquipBaseConfig(m_equipPosData->EquipData.EquipID);
    if (base == nullptr) return;
    if (base->EquipLevel < limit) return ShowTip(kLevelLowText);
    if (m_isMaxLevel) {
        // A missing row and a real cap show the player the same tip; the log tells them apart.
        if (m_upCfg == nullptr) DLogger::Error("equipment slot level {0} has no row: nothing to raise", m_equipPosData->PosLevel);
        return ShowTip(kMaxText);
    }
    if (EquipDataMgr::CheckCurrency(&m_UpCurrencyList, true))
        EquipNetMgr::Instance().EquipPosUpLevelReq(m_equipPosData->EquipHeroType, m_equipPosData->EquipPosType);
}

void EquipUpPosLevelPage::OnClickOneKeyUpBtn() {
    // Works on the whole profession, so it needs no equipment in the selected position, only a
    // profession other than 0.
    if (m_profession != 0) EquipNetMgr::Instance().EquipOneKeyUpPosLevelReq(m_profession);
}

void EquipUpPosLevelPage::OnClickEquipMasterBtn() {
    if (m_bagShareParam) EquipMasterUI::Open(m_bagShareParam->Profession, EquipMasterType::Enhancement);
}

void EquipUpPosLevelPage::AfterGrowEquipSuc() {
    Replay(m_tfEquipEffect.get());
    CommonWidgetHooks::PlayUISound(kSoundGrowSuc);
}

// ---- tempering ----

void EquipCuiLianPage::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_tfEquipItem = FindChild("m_imgBg/m_tfEquipItem");
    m_tfEffectSucCuiLian = FindChild("m_imgBg/m_tfEffectSucCuiLian");
    m_tfEffectFailedCuiLian = FindChild("m_imgBg/m_tfEffectFailedCuiLian");
    m_goLevelBg = HeroUi::ObjectAt(*this, "m_goLevelBg");
    m_textLevelTips = FindChildComponent<Engine::Text>("m_goLevelBg/m_textLevelTips");
    m_imgLevelBg = FindChildComponent<Engine::Image>("m_goLevelBg/m_imgLevelBg");
    m_textOldLevel = FindChildComponent<Engine::Text>("m_goLevelBg/m_imgLevelBg/m_textOldLevel");
    m_goArrow = HeroUi::ObjectAt(*this, "m_goLevelBg/m_goArrow");
    m_imgNewLevelBg = FindChildComponent<Engine::Image>("m_goLevelBg/m_imgNewLevelBg");
    m_textNewLevel = FindChildComponent<Engine::Text>("m_goLevelBg/m_imgNewLevelBg/m_textNewLevel");
    m_btnRule = FindChildComponent<Engine::Button>("m_goLevelBg/m_btnRule");
    m_rectAttrBg = FindChild("m_rectAttrBg");
    m_tfUpAttrContent = FindChild("m_rectAttrBg/m_tfUpAttrContent");
    m_itemAttrUp = HeroUi::ObjectAt(*this, "m_rectAttrBg/m_tfUpAttrContent/m_itemAttrUp");
    // Pattern for the attribute lines, one for each extra attribute in use.
    HeroUi::SetActive(m_itemAttrUp.get(), false);
    m_goNullTextTips = HeroUi::ObjectAt(*this, "m_goNullTextTips");
    m_goNoTips = HeroUi::ObjectAt(*this, "m_goNoTips");
    m_btnEquipMaster = FindChildComponent<Engine::Button>("m_btnEquipMaster");
    m_tfCostItem = FindChild("m_tfCostItem");
    m_itemReward = HeroUi::ObjectAt(*this, "m_tfCostItem/m_itemReward");
    HeroUi::SetActive(m_itemReward.get(), false);
    m_btnCuiLian = FindChildComponent<Engine::Button>("m_btnCuiLian");
    m_textBtn = FindChildComponent<Engine::Text>("m_btnCuiLian/m_textBtn");
    m_tfRedCuiLian = FindChild("m_btnCuiLian/m_tfRedCuiLian");
    m_tfCurrencyContent = FindChild("m_btnCuiLian/m_tfCurrencyContent");
    m_textRate = FindChildComponent<Engine::Text>("m_btnCuiLian/m_tfCurrencyContent/m_textRate");
    m_goTips = HeroUi::ObjectAt(*this, "m_goTips");
    m_btnCloseTips = FindChildComponent<Engine::Button>("m_goTips/m_btnCloseTips");
    m_rectTipsBG = FindChild("m_goTips/m_rectTipsBG");
}

void EquipCuiLianPage::BindMemberProperty() {
    if (m_btnCuiLian) m_btnCuiLian->onClick.AddListener([this] { OnClickCuiLianBtn(); });
    if (m_btnEquipMaster) m_btnEquipMaster->onClick.AddListener([this] { OnClickEquipMasterBtn(); });
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { HeroUi::SetActive(m_goTips.get(), true); });
    if (m_btnCloseTips) m_btnCloseTips->onClick.AddListener([this] { HeroUi::SetActive(m_goTips.get(), false); });
    if (m_tfEffectSucCuiLian) CreateUIEffect(kEffectSuc, m_tfEffectSucCuiLian.get(), nullptr);
    if (m_tfEffectFailedCuiLian) CreateUIEffect(kEffectFail, m_tfEffectFailedCuiLian.get(), nullptr);
    ResetSorting(m_tfEffectSucCuiLian.get());
    ResetSorting(m_tfEffectFailedCuiLian.get());
}

void EquipCuiLianPage::RegisterEvent() {
    // Unlike enhancement, tempering can fail, so the event carries the outcome and selects the
    // effect.
    AddUIEvent(IEquipUI_Event::OnEquipCuiLianResult(), [this](bool success) { AfterCuiLian(success); });
}

void EquipCuiLianPage::OnCreate() {
    if (m_tfRedCuiLian) m_cuiLianRed = CreateWidgetByType<RedNoteIcon>(m_tfRedCuiLian.get());
    if (m_tfEquipItem) m_equipUpItem = CreateWidgetByType<EquipItem>(m_tfEquipItem.get());
    HeroUi::SetActive(m_tfEffectSucCuiLian.get(), false);
    HeroUi::SetActive(m_tfEffectFailedCuiLian.get(), false);
    // The designed sizes are read once, before any layout change. LayoutRows always adds to these
    // values; adding to the current ones would make the page grow with each refresh. For the level
    // block and the tips the stored value is the anchored y, not a height.
    if (auto* r = RectOf(m_rectAttrBg.get())) m_originalAttrBgHeight = r->sizeDelta().y;
    if (auto* r = RectOf(m_goLevelBg.get())) m_originalLevelBgHeight = r->anchoredPosition().y;
    if (auto* r = RectOf(m_rectTipsBG.get())) m_originalTipsHeight = r->anchoredPosition().y;
    HeroUi::SetActive(m_goTips.get(), false);
}

void EquipCuiLianPage::OnPageShowed(int, int) {
    HeroUi::SetActive(m_tfEffectSucCuiLian.get(), false);
    HeroUi::SetActive(m_tfEffectFailedCuiLian.get(), false);
    RefreshCurrentChildPage();
}

// Each earlier failure adds to the chance: 0.3 with 0.05 per failure gives 0.5 after four. The
// clamp keeps 0.9 + 4 * 0.05 = 1.1 at 1, so the shown rate does not pass 100 percent.
float EquipCuiLianPage::SuccessRate(const EquipPosCuiLianConfig& row, int32_t failCnt) {
    const float rate = row.SuccessRatio + row.FailAddRatio * static_cast<float>(failCnt);
    return std::clamp(rate, 0.0f, 1.0f);
}

// Switches between the normal parts and the notice for equipment whose level has no tempering
// configuration; exactly one of the two sides is on.
void EquipCuiLianPage::ShowNoTips(bool show) {
    HeroUi::SetActive(m_goNoTips.get(), show);
    ShowAll(!show, m_goLevelBg.get(), m_tfCostItem.get(), m_btnCuiLian.get(), m_tfUpAttrContent.get());
}

void EquipCuiLianPage::FillNullData() {
    // The cost node is not among the parts that the refresh switches by slot, so it has to be
    // hidden here.
    HeroUi::SetActive(m_tfCostItem.get(), false);
    HeroUi::SetActive(m_goLevelBg.get(), false);
    HeroUi::SetActive(m_goNullTextTips.get(), true);
    HeroUi::SetActive(m_goNoTips.get(), false);
    if (m_equipUpItem) m_equipUpItem->SetData(EquipPosEntryPtr(), m_posType);
}

void EquipCuiLianPage::LayoutRows(size_t rows) {
    float extra = 0;
    if (rows > 3 && !m_equipUpAttrItems.empty()) {
        // Measured on the first line, so the lines must have been created before this call.
        if (auto* first = RectOf(m_equipUpAttrItems.front()->gameObject())) extra = first->sizeDelta().y * static_cast<float>(rows - 3);
    }
    if (auto* r = RectOf(m_rectAttrBg.get())) r->SetSizeDelta({r->sizeDelta().x, m_originalAttrBgHeight + extra});
    SetAnchoredY(RectOf(m_goLevelBg.get()), m_originalLevelBgHeight + extra);
    SetAnchoredY(RectOf(m_rectTipsBG.get()), m_originalTipsHeight + extra);
}

void EquipCuiLianPage::RefreshCurrentChildPage() {
    if (!ReadSelection(*this, m_bagShareParam, m_equipPosData, m_posType, m_profession)) return;
    ShowAll(m_equipPosData != nullptr, m_goLevelBg.get(), m_imgNewLevelBg.get(), m_btnCuiLian.get(), m_tfUpAttrContent.get(), m_goArrow.get());
    HeroUi::SetActive(m_goTips.get(), false);
    if (!m_equipPosData) return FillNullData();
    HeroUi::SetActive(m_goNullTextTips.get(), false);
    HeroUi::SetActive(m_goLevelBg.get(), true);
    if (m_equipUpItem) m_equipUpItem->SetData(m_equipPosData, m_equipPosData->EquipPosType);
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    const EquipBaseConfig* base = cfg.GetEquipBaseConfig(m_equipPosData->EquipData.EquipID);
    if (base == nullptr) return;
    // Some equipment levels have no tempering; the slot is shown with the notice and nothing else
    // is filled in.
    if (!cfg.GetEquipCuiLianConfigByLevel(base->EquipLevel)) {
        ShowNoTips(true);
        return;
    }
    // Must come before the details below: it turns the cost and level parts on, and the branch for
    // the maximum hides some of them again.
    ShowNoTips(false);
    const int32_t level = m_equipPosData->PosCuiLianLevel;
    const int32_t cap = cfg.GetEquipCuiLianLimit(base->EquipLevel);
    m_isMaxLevel = level >= cap;
    const EquipPosCuiLianConfig* cur = cfg.GetEquipPosCuiLianConfig(level);
    const EquipPosCuiLianConfig* next = cfg.GetEquipPosCuiLianConfig(level + 1);
    // Kept for the level check in the click handler. The row of the current level describes the
    // step to the next one: its costs, its chance and whether it is a breakthrough.
    m_cuiLianCfg = cur;
    if (cur == nullptr) return;
    HeroUi::SetText(m_textLevelTips.get(), G::R(kCapText, cap));
    HeroUi::SetActive(m_imgNewLevelBg.get(), !m_isMaxLevel);
    HeroUi::SetActive(m_tfCurrencyContent.get(), !m_isMaxLevel);
    HeroUi::SetActive(m_goArrow.get(), !m_isMaxLevel);
    // The box of the new level is hidden at the maximum, and its text is emptied along with it.
    HeroUi::SetText(m_textNewLevel.get(), m_isMaxLevel ? std::string() : std::to_string(level + 1));
    HeroUi::SetText(m_textOldLevel.get(), std::to_string(level));

    const std::vector<const EquipExtraAttrConfig*> attrs = WornExtraAttrs(m_equipPosData->EquipData, base->ExtraAttrCnt);
    AdjustIconNum<EquipAttrUpItem>(&m_equipUpAttrItems, static_cast<int>(attrs.size()), m_tfUpAttrContent.get(), m_itemAttrUp.get());
    const float nextRatio = next ? next->UpAttrRatio : cur->UpAttrRatio;
    for (size_t i = 0; i < attrs.size() && i < m_equipUpAttrItems.size(); ++i)
        m_equipUpAttrItems[i]->SetData(attrs[i]->AttrData, cur->UpAttrRatio, nextRatio, m_isMaxLevel, true, attrs[i]->EquipHeroType, true, false);
    // Runs after the lines have been adjusted, since it measures one of them.
    LayoutRows(attrs.size());
    // With arrow and new level hidden, the remaining level box moves from 61.3 to 96.21.
    if (auto* r = RectOf(m_imgLevelBg.get())) r->SetAnchoredPosition(m_isMaxLevel ? Engine::Vector2{96.21f, 0} : Engine::Vector2{61.3f, 0});

    EquipDataMgr::FillCurrencyCostList(cur->CostList, m_cuiLianCurrencyList);
    std::vector<EquipCost> gold;
    std::vector<EquipCost> others;
    // Splits the costs by where they are drawn: gold goes on the button, the rest as item icons
    // above it in their own node. The full list stays in m_cuiLianCurrencyList for the currency
    // check.
    for (const EquipCost& c : m_cuiLianCurrencyList) (c.CurrencyType == kGold ? gold : others).push_back(c);
    AdjustIconNum<EquipUpCurrencyItem>(&m_listCurrencyItem, static_cast<int>(gold.size()), m_tfCurrencyContent.get());
    for (size_t i = 0; i < m_listCurrencyItem.size() && i < gold.size(); ++i) {
        m_listCurrencyItem[i]->SetData(gold[i]);
        // The rate text lives in the same container, so the gold icons are moved to the front to
        // stand before it.
        if (m_listCurrencyItem[i]->transform()) m_listCurrencyItem[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    AdjustIconNum<RewardItemEx>(&m_rewardItemList, static_cast<int>(others.size()), m_tfCostItem.get(), m_itemReward.get());
    for (size_t i = 0; i < m_rewardItemList.size() && i < others.size(); ++i) {
        const CurrencyTypeConfig* c = ItemConfigMgr::Instance().GetCurrencyTypeCfg(others[i].CurrencyType);
        if (c != nullptr) m_rewardItemList[i]->InitItem(c->ItemId, others[i].CurrencyCnt, static_cast<int32_t>(c->BootyType), true);
    }
    // The ratio is shown as a percentage, so 0.35 becomes 35, with the slot's failures already
    // counted in.
    HeroUi::SetText(m_textRate.get(), G::R(kRateText, SuccessRate(*cur, m_equipPosData->CuiLianFailCnt) * 100.0f));

    // The grey look does not replace the check in the handler, which answers a click at the
    // maximum with a tip.
    UICommonCfg::SetBtnGrayFormat(m_btnCuiLian ? m_btnCuiLian->sceneObject() : nullptr, m_isMaxLevel);
    if (m_isMaxLevel) {
        // ShowNoTips(false) switched the costs on above, so they are hidden again here.
        HeroUi::SetActive(m_tfCostItem.get(), false);
        HeroUi::SetText(m_textBtn.get(), G::R(kMaxBtnText));
        SetAnchoredX(RectOf(m_btnCuiLian.get()), -60);
    } else {
        const bool breakThrough = cur->IsBreakThrough != 0;
        // A breakthrough step shows no rate and has its own button label. The other branch need
        // not hide the text, because its container is already off at the maximum.
        HeroUi::SetActive(m_textRate.get(), !breakThrough);
        HeroUi::SetText(m_textBtn.get(), G::R(breakThrough ? kBreakBtnText : kTabText));
        SetAnchoredX(RectOf(m_btnCuiLian.get()), 5);
    }
    if (m_cuiLianRed) m_cuiLianRed->Bind(GrowNote(m_profession, m_equipPosData->EquipPosType, 3), RedNoteType::All);
}

// Checks the currency before the equipment's level, the reverse of the enhancement page, so a
// player short of both hears about the currency first.
void EquipCuiLianPage::OnClickCuiLianBtn() {
    if (!m_equipPosData) return;
    if (m_isMaxLevel) return ShowTip(kMaxText);
    if (!EquipDataMgr::CheckCurrency(&m_cuiLianCurrencyList, true)) return;
    const EquipBaseConfig* base = EquipConfigMgr::Instance().GetEquipBaseConfig(m_equipPosData->EquipData.EquipID);
    if (base == nullptr) return;
    const int32_t limit = m_cuiLianCfg ? m_cuiLianCfg->EquipLevelLimit : 0;
    if (base->EquipLevel < limit) return ShowTip(kLevelLowText);
    EquipNetMgr::Instance().EquipPosUpCuilianLevelReq(static_cast<uint32_t>(m_profession), static_cast<uint32_t>(m_posType));
}

void EquipCuiLianPage::OnClickEquipMasterBtn() {
    if (m_bagShareParam) EquipMasterUI::Open(m_bagShareParam->Profession, EquipMasterType::Tempering);
}

void EquipCuiLianPage::AfterCuiLian(bool success) { Replay(success ? m_tfEffectSucCuiLian.get() : m_tfEffectFailedCuiLian.get()); }

// ---- tempering success ----

void EquipCuiLianTipsUI::Show(const std::shared_ptr<net::CSEquipPosUpCuiLianLevelRes>& res) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || !res) return;
    // The callback holds the shared response, which keeps it alive until the window has opened.
    mgr->ShowWindowAsync<EquipCuiLianTipsUI>([res](EquipCuiLianTipsUI* w) {
        if (w) w->Init(*res);
    });
}

void EquipCuiLianTipsUI::ScriptGenerator() {
    m_dimgTitle = FindChildComponent<WukGame::WukImage>("ImgBg/m_dimgTitle");
    m_textOldBonuses = FindChildComponent<Engine::Text>("ImgBg/m_textOldBonuses");
    m_textNewBonuses = FindChildComponent<Engine::Text>("ImgBg/m_textNewBonuses");
    m_tfAttrContent = FindChild("ImgBg/m_tfAttrContent");
    m_itemAttrUp = HeroUi::ObjectAt(*this, "ImgBg/m_tfAttrContent/m_itemAttrUp");
}

void EquipCuiLianTipsUI::OnCreate() {
    CommonWidgetHooks::PlayUISound(kSoundUpSuccess);
    HeroUi::SetActive(m_itemAttrUp.get(), false);
}

// A non-empty list of master level changes is the sign that such a popup is waiting; with an empty
// list nothing is raised.
void EquipCuiLianTipsUI::OnDestroy() {
    // The master popup held back while this window was open follows it.
    if (!EquipDataMgr::Instance().ChangeMasterLvlDataLst().empty()) RaiseMasterLvlChgLater();
}

// Compares the rows of the old and the new level for the equipment named in the result. If the
// equipment or either row is unknown, the window opens without being filled.
void EquipCuiLianTipsUI::Init(const net::CSEquipPosUpCuiLianLevelRes& res) {
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    const EquipBaseConfig* base = cfg.GetEquipBaseConfig(static_cast<uint32_t>(res.EquipID));
    const EquipPosCuiLianConfig* oldRow = cfg.GetEquipPosCuiLianConfig(res.OldPosCuiLianLevel);
    const EquipPosCuiLianConfig* newRow = cfg.GetEquipPosCuiLianConfig(res.NewPosCuiLianLevel);
    if (!base || !oldRow || !newRow) return;
    HeroUi::SetText(m_textOldBonuses.get(), G::R(21042983, res.OldPosCuiLianLevel));
    HeroUi::SetText(m_textNewBonuses.get(), G::R(21042984, res.NewPosCuiLianLevel));
    // The slot is found through the equipment's own hero type and position, and it supplies the
    // extra attribute ids to list.
    EquipPosEntryPtr slot = EquipDataMgr::Instance().GetEquipPosEntry(base->EquipHeroType, base->EquipPosType);
    if (!slot) return;
    // The old row decides the title, because the row of a level describes the step that leaves it;
    // the tempering page reads its button label from the current row in the same way.
    HeroUi::SetSprite(m_dimgTitle.get(), oldRow->IsBreakThrough != 0 ? "yx_zb_biaoti_tpcg" : "yx_zb_biaoti_clcg");
    const std::vector<const EquipExtraAttrConfig*> attrs = WornExtraAttrs(slot->EquipData, base->ExtraAttrCnt);
    // Lines are made for the attributes actually found, in the same order as on the tempering
    // page, so the popup mirrors the list the player has just seen.
    AdjustIconNum<EquipAttrUpItem>(&m_attrItems, static_cast<int>(attrs.size()), m_tfAttrContent.get(), m_itemAttrUp.get());
    for (size_t i = 0; i < attrs.size() && i < m_attrItems.size(); ++i)
        m_attrItems[i]->SetData(attrs[i]->AttrData, oldRow->UpAttrRatio, newRow->UpAttrRatio, false, false, attrs[i]->EquipHeroType, false, i % 2 == 0);
}

}  // namespace KyvGame
