/*
 * Draws the pages for treasure suits and the line-up page where treasures are dragged into battle
 * slots. The suit widgets read the configuration rows of a suit, one row per suit star, and
 * compare them with the player's data to mark which bonuses are active. On the line-up page a
 * press starts a hold timer, the hold creates a copy that follows the finger, the drag stores its
 * target in m_itemSlot, and the end of the drag turns that into a request. The request moves no
 * icons: both tabs redraw when FaBaoDataChange is raised.
 */
#include "features/treasure/FaBaoSuitPages.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Treasure.h"
#include "config/schema/TreasureFunc.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/media/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

namespace {

constexpr uint32_t kEffectFull1 = 325, kEffectFull2 = 326, kEffectFire = 327;
constexpr int32_t kSuitShowMask = 24;

// The id is copied out before the asynchronous opening, so the callback does not need the row. A
// null row opens the window with id 0.
void OpenManual(const ResDef::FaBaoNewBaseConfig* cfg) {
    const uint32_t id = cfg ? cfg->FaBaoID : 0;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoMiJiUI>([id](FaBaoMiJiUI* w) {
            if (w) w->Init(id, false, false);
        });
}

std::vector<uint32_t> MemberIds(const ResDef::FaBaoNewSuitConfig& row) {
    std::vector<uint32_t> ids;
    for (const ResDef::FaBaoNewSuitUpDemandInfo& d : row.UpNeedDemand)
        if (d.FaBaoID != 0) ids.push_back(d.FaBaoID);
    return ids;
}

// The line count has to be adjusted through the widget that owns the lines, hence the owner as a
// template parameter. Two item classes share this; each keeps its list between calls, and the list
// is fitted to the number of bonuses in the row.
template <class Owner>
void ShowBonuses(Owner& owner, std::vector<FaBaoWuDaoShanAttrDescItem*>& lines, Engine::Transform* parent, Engine::SceneObject* tmpl,
                 const ResDef::FaBaoNewSuitConfig& row, bool active) {
    const std::vector<const ResDef::ResAttrImpactData*> bonuses = FaBaoUi::SuitBonuses(row);
    owner.AdjustIconNum(&lines, static_cast<int>(bonuses.size()), parent, tmpl);
    for (size_t i = 0; i < lines.size() && i < bonuses.size(); ++i)
        if (lines[i]) lines[i]->RefreshData(*bonuses[i], active);
}

}  // namespace

// Counts how many demands of one row are met. A demand adds to the total when it names both a
// treasure and a star; it is reached when the player's entry has at least that star, and a
// treasure without an entry counts as not reached. Three demands for star 2, against entries at
// star 3 and 1 and one missing treasure, give 1 of 3.
std::pair<int, int> FaBaoUi::SuitProgress(const ResDef::FaBaoNewSuitConfig& row) {
    int reached = 0, total = 0;
    for (const ResDef::FaBaoNewSuitUpDemandInfo& d : row.UpNeedDemand) {
        if (d.FaBaoID != 0 && d.FaBaoStar != 0) ++total;
        FaBaoEntryPtr e = d.FaBaoID != 0 ? FaBaoNewDataMgr::Instance().GetFaBaoNewData(d.FaBaoID) : nullptr;
        if (e && e->Star >= d.FaBaoStar) ++reached;
    }
    return {reached, total};
}

// The filled entries, those with a type above 0, must lead the array: they are counted first and
// then that many are taken from the front. Types 5, 7, 0 give the first two. The result points
// into the row, so it may be used only while the row exists.
std::vector<const ResDef::ResAttrImpactData*> FaBaoUi::SuitBonuses(const ResDef::FaBaoNewSuitConfig& row) {
    const size_t filled = static_cast<size_t>(
        std::count_if(row.ImpactData.begin(), row.ImpactData.end(), [](const ResDef::ResAttrImpactData& a) { return a.DataType > 0; }));
    std::vector<const ResDef::ResAttrImpactData*> out;
    for (size_t i = 0; i < filled; ++i) out.push_back(&row.ImpactData[i]);
    return out;
}

void FaBaoWuDaoShanAttrDescItem::ScriptGenerator() { m_textEffect = FindChildComponent<Engine::Text>("m_textEffect"); }

void FaBaoWuDaoShanAttrDescItem::RefreshData(const ResDef::ResAttrImpactData& attrData, bool isActiveStar) {
    auto info = AttrHelper::GetAttrDisplayInfo(attrData.DataType, attrData.Value, attrData.AddType, true);
    if (!info || !m_textEffect) return;
    std::string name = info->attrName;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    m_textEffect->SetText(name + "+" + info->strVal);
    m_textEffect->SetColor(UICommonCfg::ParseColor(isActiveStar ? "129434" : "525252"));
}

// ---- fusion

void FaBaoRongHuiAttrItem::ScriptGenerator() {
    m_goActive = HeroUi::ObjectAt(*this, "m_goActive");
    m_textActiveName = FindChildComponent<Engine::Text>("m_goActive/m_textActiveName");
    m_goNoActive = HeroUi::ObjectAt(*this, "m_goNoActive");
    m_textNoActiveName = FindChildComponent<Engine::Text>("m_goNoActive/m_textNoActiveName");
    m_tfAttrDesc = FindChild("m_tfAttrDesc");
    m_itemAttrDesc = HeroUi::ObjectAt(*this, "m_tfAttrDesc/m_itemAttrDesc");
    HeroUi::SetActive(m_itemAttrDesc.get(), false);
}

// Here star is the number of the row, counted from 1. The row is active when the suit has reached
// that number: at suit star 2 the rows 1 and 2 are active and 3 is not. A missing row leaves the
// item as it was.
void FaBaoRongHuiAttrItem::RefreshAttr(uint32_t suitId, int star) {
    const uint32_t suitStar = FaBaoNewDataMgr::Instance().GetCurFaBaoSuitStar(static_cast<int32_t>(suitId));
    const ResDef::FaBaoNewSuitConfig* row = FaBaoNewConfigMgr::Instance().GetSuitConfig(suitId, static_cast<uint32_t>(star));
    if (row == nullptr) return;
    // The title takes its number from the first demand, which stands for the whole row, and not
    // from the row number.
    const std::string name = G::R(FaBaoRongHuiUI::kTextStar, row->UpNeedDemand[0].FaBaoStar);
    HeroUi::SetText(m_textActiveName.get(), name);
    HeroUi::SetText(m_textNoActiveName.get(), name);
    m_active = static_cast<int64_t>(suitStar) >= star;
    HeroUi::SetActive(m_goActive.get(), m_active);
    HeroUi::SetActive(m_goNoActive.get(), !m_active);
    ShowBonuses(*this, m_attrList, m_tfAttrDesc.get(), m_itemAttrDesc.get(), *row, m_active);
}

void FaBaoRongHuiUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("Image/m_btnClose");
    m_textTitle = FindChildComponent<Engine::Text>("Image/m_textTitle");
    m_tfSkillContent = FindChild("Image/m_tfSkillContent");
    m_tfAttr = FindChild("Image/bottomArea/m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "Image/bottomArea/m_tfAttr/m_itemAttr");
    HeroUi::SetActive(m_itemAttr.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Resolves the suit through the chosen treasure, then takes the title and the member icons from
// the suit's first row, so a member named just in a later row would get no icon. An unknown
// treasure or a suit without a first row ends the call before any icon or row is drawn.
void FaBaoRongHuiUI::Init(uint32_t selectFaBaoId) {
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    const ResDef::FaBaoNewBaseConfig* base = cfgs.GetFaBaoBaseConfig(selectFaBaoId);
    if (base == nullptr) return;
    m_suitId = base->SuitID;
    const ResDef::FaBaoNewSuitConfig* first = cfgs.GetSuitConfig(m_suitId, 1);
    if (first == nullptr) return;
    HeroUi::SetText(m_textTitle.get(), first->SuitName);
    m_fabaoIdList = MemberIds(*first);
    AdjustIconNum(&m_faBaoList, static_cast<int>(m_fabaoIdList.size()), m_tfSkillContent.get());
    for (size_t i = 0; i < m_faBaoList.size() && i < m_fabaoIdList.size(); ++i)
        if (m_faBaoList[i]) m_faBaoList[i]->Init(m_fabaoIdList[i], true, false, false, true);
    const auto* rows = cfgs.GetFaBaoSuitConfigs(m_suitId);
    AdjustIconNum(&m_faBaoAttrList, rows ? static_cast<int>(rows->size()) : 0, m_tfAttr.get(), m_itemAttr.get());
    for (size_t i = 0; i < m_faBaoAttrList.size(); ++i)
        if (m_faBaoAttrList[i]) m_faBaoAttrList[i]->RefreshAttr(m_suitId, static_cast<int>(i) + 1);
}

// ---- suits tab

void FaBaoWuDaoShanAttrItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("title/m_textTitle");
    m_tfAttr = FindChild("m_tfAttr");
    m_itemAttrDesc = HeroUi::ObjectAt(*this, "m_tfAttr/m_itemAttrDesc");
    HeroUi::SetActive(m_itemAttrDesc.get(), false);
}

void FaBaoWuDaoShanAttrItem::RefreshAttr(uint32_t suitId, int star) {
    const ResDef::FaBaoNewSuitConfig* row = FaBaoNewConfigMgr::Instance().GetSuitConfig(suitId, static_cast<uint32_t>(star));
    if (row == nullptr) return;
    // Two different tests meet in this item: the count in the title comes from this row's demands,
    // while the color of the bonuses follows the suit star kept by the data manager. With two of
    // three demands reached the title ends in a red 2/3; at 3/3 it is green.
    const auto [reached, total] = FaBaoUi::SuitProgress(*row);
    const char* color = reached < total ? "red" : "green";
    const std::string progress = "(<color=" + std::string(color) + ">" + std::to_string(reached) + "/" + std::to_string(total) + "</color>)";
    HeroUi::SetText(m_textTitle.get(), G::R(FaBaoRongHuiUI::kTextStar, row->UpNeedDemand[0].FaBaoStar) + progress);
    const bool active = static_cast<int64_t>(FaBaoNewDataMgr::Instance().GetCurFaBaoSuitStar(static_cast<int32_t>(suitId))) >= star;
    ShowBonuses(*this, m_attrList, m_tfAttr.get(), m_itemAttrDesc.get(), *row, active);
}

void FaBaoWuDaoShanZhenRongItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_tfSkillIconContent = FindChild("leftArea/m_tfSkillIconContent");
    m_tfAttr = FindChild("rightArea/m_tfAttr");
    m_itemAttrContent = HeroUi::ObjectAt(*this, "rightArea/m_tfAttr/m_itemAttrContent");
    HeroUi::SetActive(m_itemAttrContent.get(), false);
}

void FaBaoWuDaoShanZhenRongItem::Init(uint32_t suitId) {
    m_suitId = suitId;
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    const ResDef::FaBaoNewSuitConfig* first = cfgs.GetSuitConfig(suitId, 1);
    m_baseSuitConfig = first;
    if (first == nullptr) return;
    // Set in both directions because the item is reused when the page refreshes and may get
    // another suit. A hidden suit is still filled in.
    HeroUi::SetActive(gameObject(), first->IsHidden != 1);
    HeroUi::SetText(m_textTitle.get(), first->SuitName);
    m_fabaoIdList = MemberIds(*first);
    AdjustIconNum(&m_faBaoList, static_cast<int>(m_fabaoIdList.size()), m_tfSkillIconContent.get());
    for (size_t i = 0; i < m_faBaoList.size() && i < m_fabaoIdList.size(); ++i) {
        if (m_faBaoList[i] == nullptr) continue;
        m_faBaoList[i]->Init(m_fabaoIdList[i], false, true, false, true);
        m_faBaoList[i]->BindClickEvent(&OpenManual);
    }
    const auto* rows = cfgs.GetFaBaoSuitConfigs(suitId);
    AdjustIconNum(&m_attrList, rows ? static_cast<int>(rows->size()) : 0, m_tfAttr.get(), m_itemAttrContent.get());
    for (size_t i = 0; i < m_attrList.size(); ++i)
        if (m_attrList[i]) m_attrList[i]->RefreshAttr(suitId, static_cast<int>(i) + 1);
}

void FaBaoWuDaoShanPage::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_tfWuDanShanZhenRong = FindChild("m_rectContainer/ScrollView/ViewPort/m_tfWuDanShanZhenRong");
    m_itemWuDaoShanZhenRong = HeroUi::ObjectAt(*this, "m_rectContainer/ScrollView/ViewPort/m_tfWuDanShanZhenRong/m_itemWuDaoShanZhenRong");
    m_rectCurrency = FindChild("m_rectCurrency");
    HeroUi::SetActive(m_itemWuDaoShanZhenRong.get(), false);
}

void FaBaoWuDaoShanPage::RegisterEvent() { AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange(), this, &FaBaoWuDaoShanPage::Refresh); }

void FaBaoWuDaoShanPage::Refresh() {
    m_suitIdList = FaBaoNewConfigMgr::Instance().GetAllSuitIds();
    AdjustIconNum(&m_zhenRongList, static_cast<int>(m_suitIdList.size()), m_tfWuDanShanZhenRong.get(), m_itemWuDaoShanZhenRong.get());
    for (size_t i = 0; i < m_zhenRongList.size() && i < m_suitIdList.size(); ++i)
        if (m_zhenRongList[i]) m_zhenRongList[i]->Init(m_suitIdList[i]);
}

// ---- line-up tab

void YanWuGuanFaBaoItem::ScriptGenerator() {
    m_goLight = HeroUi::ObjectAt(*this, "m_goLight");
    m_goAdd = HeroUi::ObjectAt(*this, "m_goAdd");
    m_goLock = HeroUi::ObjectAt(*this, "m_goLock");
    m_textTips = FindChildComponent<Engine::Text>("m_goLock/m_textTips");
    m_tfFaBao = FindChild("m_tfFaBao");
}

void YanWuGuanFaBaoItem::SetLightState(bool isOn) { HeroUi::SetActive(m_goLight.get(), isOn); }

void YanWuGuanFaBaoItem::SetLock(bool state, const std::string& lockText) {
    HeroUi::SetActive(m_goLock.get(), state);
    HeroUi::SetActive(m_goAdd.get(), !state);
    HeroUi::SetText(m_textTips.get(), lockText);
}

void FaBaoYanWuChang::ScriptGenerator() {
    const std::string r = "m_rectContainer/RectRight/";
    m_rectContainer = FindChild("m_rectContainer");
    m_goBattleFrame = HeroUi::ObjectAt(*this, "m_rectContainer/m_goBattleFrame");
    m_textTips = FindChildComponent<Engine::Text>("m_rectContainer/FaBaoFrame/Tips/m_textTips");
    m_tfFaBao = FindChild("m_rectContainer/FaBaoFrame/ScrollView/Viewport/m_tfFaBao");
    m_tfRaceTabNode = FindChild("m_rectContainer/FaBaoFrame/m_tfRaceTabNode");
    m_itemRaceHeroTab = HeroUi::ObjectAt(*this, "m_rectContainer/FaBaoFrame/m_tfRaceTabNode/m_itemRaceHeroTab");
    m_goEffect = HeroUi::ObjectAt(*this, r + "tfImg/Img1/m_goEffect");
    m_tfFullEffect1 = FindChild(r + "tfImg/Img1/m_goEffect/m_tfFullEffect1");
    m_tfFullEffect2 = FindChild(r + "tfImg/Img1/m_goEffect/m_tfFullEffect2");
    m_tfBaseSkill = FindChild(r + "BaseSkill/m_tfBaseSkill");
    m_textSkillName = FindChildComponent<Engine::Text>(r + "BaseSkill/SkillFrameImg/m_textSkillName");
    m_imgSkillProfessional = FindChildComponent<Engine::Image>(r + "BaseSkill/m_imgSkillProfessional");
    m_tfFireEffect = FindChild(r + "BaseSkill/m_tfFireEffect");
    m_tfFaBao1 = FindChild(r + "FaBao/m_tfFaBao1");
    m_tfFaBao2 = FindChild(r + "FaBao/m_tfFaBao2");
    m_tfFaBao3 = FindChild(r + "FaBao/m_tfFaBao3");
    m_tfFaBao4 = FindChild(r + "FaBao/m_tfFaBao4");
    m_tfFaBao5 = FindChild(r + "FaBao/m_tfFaBao5");
    m_tfCurrency = FindChild("m_rectContainer/m_tfCurrency");
    m_itemFaBao = HeroUi::ObjectAt(*this, "m_itemFaBao");
}

void FaBaoYanWuChang::RegisterEvent() { AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange(), this, &FaBaoYanWuChang::RefreshProfessionData); }

void FaBaoYanWuChang::OnCreate() {
    HeroUi::SetActive(m_itemFaBao.get(), false);
    // A slot whose widget can't be made still takes a place as null: slot n must stay at index n -
    // 1, which the lock, drag and refresh code relies on. The list has to be complete before the
    // first profession is chosen below.
    for (Engine::Ref<Engine::Transform>* slot : {&m_tfFaBao1, &m_tfFaBao2, &m_tfFaBao3, &m_tfFaBao4, &m_tfFaBao5})
        m_fabaoList.push_back(*slot && m_itemFaBao ? CreateWidgetByTemplate<YanWuGuanFaBaoItem>(m_itemFaBao.get(), slot->get(), true)
                                                   : nullptr);
    if (m_tfBaseSkill) m_baseSkillItem = CreateWidgetByType<GongFaItem>(m_tfBaseSkill.get());
    if (m_baseSkillItem) m_baseSkillItem->JustShowIcon();
    if (m_tfCurrency) m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrency.get());
    if (m_currencyDisplayBlock) m_currencyDisplayBlock->SetShowType(kSuitShowMask);
    m_raceabList.Build(*this, m_tfRaceTabNode.get(), m_itemRaceHeroTab.get(), 0, [this](const ResDef::HeroProfessionConfig* row) { OnClickSwitchRaceTab(row); });
    // Tabs and profession rows are paired by index, so both must keep the same order. The red note
    // of a tab hangs under this page's node with the profession id as its key.
    for (size_t i = 0; i < m_raceabList.Tabs().size(); ++i) {
        SwitchTabItem* tab = m_raceabList.Tabs()[i];
        const auto& rows = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
        if (tab && i < rows.size() && tab->CheckRedNoteIcon()) {
            std::shared_ptr<RedNoteBaseItem> node = FaBaoNewDataMgr::GetFaBaoMiTabRed(FaBaoSubPageType::YanWuChang);
            if (node) tab->SetRedNoteItem(node->GetDynamicChild(rows[i]->ProfessionID, "RedNoteDynamicItem"));
        }
    }
    const auto& rows = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    const ResDef::HeroProfessionConfig* first = rows.empty() ? nullptr : rows[0].get();
    OnClickSwitchRaceTab(first);
    // Without a profession row no tab changes the profession: the page is still drawn once.
    if (first == nullptr) {
        RefreshSlotLockState();
        RefreshProfessionData();
    }
    if (m_tfFireEffect) m_effect1 = CreateUIEffect(kEffectFire, m_tfFireEffect.get(), nullptr);
    if (m_tfFullEffect1) m_effect2 = CreateUIEffect(kEffectFull1, m_tfFullEffect1.get(), nullptr);
    if (m_tfFullEffect2) m_effect3 = CreateUIEffect(kEffectFull2, m_tfFullEffect2.get(), nullptr);
    HeroUi::SetActive(m_goEffect.get(), false);
}

void FaBaoYanWuChang::OnVisible() { HeroUi::SetActive(m_goEffect.get(), false); }

// Switched off first so that an effect still showing goes through activation again and starts
// over. OnCreate and OnVisible leave it off, so opening the page does not play it.
void FaBaoYanWuChang::PlayFullEffect() {
    HeroUi::SetActive(m_goEffect.get(), false);
    HeroUi::SetActive(m_goEffect.get(), true);
}

void FaBaoYanWuChang::OnClickSwitchRaceTab(const ResDef::HeroProfessionConfig* row) {
    // Compared before the fields are overwritten. Clicking the current tab again just repeats the
    // selection and spares rebuilding the icons.
    const bool changed = row != m_curSelectRace;
    m_curSelectRace = row;
    m_curProfessionType = row ? row->ProfessionID : 0;
    m_raceabList.Select(row);
    if (!changed) return;
    RefreshProfessionData();
    RefreshSlotLockState();
}

// Collects the closed slots by their number, from 1, for OnDragOver, which refuses them as
// targets. Each slot is asked for with the current profession, so the list belongs to that
// profession and is built anew when it changes.
void FaBaoYanWuChang::RefreshSlotLockState() {
    m_currLockSlotList.clear();
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    for (uint32_t slot = 1; slot <= FaBaoNewDataMgr::kMaxSlot; ++slot) {
        YanWuGuanFaBaoItem* item = m_fabaoList.size() >= slot ? m_fabaoList[slot - 1] : nullptr;
        if (data.SlotIsOpen(m_curProfessionType, slot)) {
            if (item) item->SetLock(false, std::string());
            continue;
        }
        if (item)
            item->SetLock(true, G::R(kTextLock, FaBaoNewConfigMgr::Instance().GetSlotOpenLv(static_cast<uint8_t>(m_curProfessionType), slot)));
        m_currLockSlotList.push_back(slot);
    }
}

namespace {

WukGame::PassEventToScrollRect* PassOf(FaBaoItem* item) {
    Engine::SceneObject* go = item ? item->gameObject() : nullptr;
    return go ? go->GetComponent<WukGame::PassEventToScrollRect>() : nullptr;
}

// While on, drags on the icon are passed to the scrolling list; the hold turns it off so the icon
// can be dragged without moving the list, and OnEndDrag turns it on again. An icon without the
// component is left alone.
void SetScrollPassing(FaBaoItem* item, bool on) {
    if (WukGame::PassEventToScrollRect* pass = PassOf(item)) pass->isNeedPassEvent = on;
}

// Where the pointer pressing the icon is now (the mouse without a pointer on it).
Engine::Vector2 PressingPointer(const FaBaoItem& item) {
    // The hold timer brings no event data, so the position is looked up. With two fingers down,
    // the one whose press landed on this icon is taken, not just the first.
    if (Engine::EventSystem* sys = Engine::EventSystem::current()) {
        for (int id : sys->pointerIds()) {
            const Engine::PointerEventData* data = sys->GetPointerData(id);
            if (data && data->pointerPress && data->pointerPress.get() == item.gameObject()) return data->position;
        }
    }
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

}  // namespace

// Used for the icons in the list and those in the slots, so both can be dragged the same way. List
// icons are reused and bound again, which is why the passing component is added only when it is
// missing.
void FaBaoYanWuChang::BindIcon(FaBaoItem* item) {
    item->BindPressEvent([this](FaBaoItem* i, bool down) { OnPress(i, down); });
    item->BindDragEvent([this](FaBaoItem* i, Engine::PointerEventData& e) {
        // The icon under the finger follows it; then the drop target under it.
        MoveDragItem(e.position);
        std::vector<Engine::RaycastResult> results;
        if (Engine::EventSystem* sys = Engine::EventSystem::current()) sys->RaycastAll(e, results);
        std::vector<Engine::SceneObject*> hits;
        for (const Engine::RaycastResult& r : results)
            if (r.gameObject) hits.push_back(r.gameObject.get());
        OnDragOver(i, hits);
    });
    item->BindEndDragEvent([this](FaBaoItem* i, Engine::PointerEventData&) { OnEndDrag(i); });
    // Until a hold picks the icon up, its drags scroll the list.
    if (item->gameObject() && PassOf(item) == nullptr) item->gameObject()->AddComponent<WukGame::PassEventToScrollRect>();
}

// The copy is a child of the page, so the screen point is converted into the page's own rectangle.
// Without a copy, as before the hold, this does nothing.
void FaBaoYanWuChang::MoveDragItem(Engine::Vector2 screenPos) {
    if (m_dragItem == nullptr || m_dragItem->transform() == nullptr) return;
    const Engine::Vector2 local = UISys::ScreenPointToLocalPointInRectangle(Engine::RectTransform::Of(transform()), screenPos);
    // Placed once first, so that the layout keeps the point written here instead of its anchors' place.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(m_dragItem->transform())) rect->Sync();
    m_dragItem->transform()->SetLocalPosition({local.x, local.y, 0.0f});
}

// Rebuilds what depends on the profession: the base skill, the list of treasures that can be
// placed, and the icons in the slots. It runs on a profession change and on a data change, so it
// must bear being repeated: list icons are reused, slot icons are destroyed and made again.
void FaBaoYanWuChang::RefreshProfessionData() {
    if (m_curSelectRace) HeroUi::SetSprite(m_imgSkillProfessional.get(), m_curSelectRace->ProfessionIcon);
    if (const auto* skills = GamePlaySkillCfgMgr::Instance().GetGamePlayGongFaCfgs(m_curProfessionType, 1); skills && !skills->empty()) {
        if (m_baseSkillItem) m_baseSkillItem->UpdateItem((*skills)[0].get(), nullptr);
        HeroUi::SetText(m_textSkillName.get(), (*skills)[0]->GongFaName);
    }
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    const int32_t minGrade = cfgs.GetFaBaoFuncIntParam(ResDef::FaBaoNewFuncType::FaBaoBattleLevelLimit);
    std::vector<std::pair<const ResDef::FaBaoNewBaseConfig*, uint32_t>> available;
    for (const FaBaoEntryPtr& e : data.GetFaBaoNewDataListByProfession(m_curProfessionType)) {
        const ResDef::FaBaoNewBaseConfig* base = cfgs.GetFaBaoBaseConfig(e->FaBaoID);
        // A treasure is offered when it has a row, is not in battle already and meets the minimum
        // grade. With a minimum of 3, grade 2 is left out and grade 3 stays. The grade is widened
        // so that it compares by value with the signed minimum.
        if (base == nullptr || data.IsBattle(e->FaBaoID) || static_cast<int64_t>(base->FaBaoLevel) < minGrade) continue;
        available.emplace_back(base, e->FaBaoID);
    }
    // Highest grade first; the stable sort keeps the data manager's order among equal grades.
    std::stable_sort(available.begin(), available.end(), [](const auto& a, const auto& b) { return a.first->FaBaoLevel > b.first->FaBaoLevel; });
    AdjustIconNum(&m_fabaoItemList, static_cast<int>(available.size()), m_tfFaBao.get());
    for (size_t i = 0; i < m_fabaoItemList.size() && i < available.size(); ++i) {
        FaBaoItem* item = m_fabaoItemList[i];
        if (item == nullptr) continue;
        item->Init(available[i].first, false, false, false, true);
        item->SetGary(false);
        HeroUi::SetScale(item->transform(), FaBaoScale);
        // Undoes the icon's own scale for the red note: an icon at 0.8 would give its note 1.25,
        // and 0.8 times 1.25 is 1.
        item->SetRedNoteScale(1.0f / FaBaoScale);
        item->SetRedNoteItem(FaBaoNewDataMgr::GetFaBaoBattleRed(m_curProfessionType, available[i].second));
        BindIcon(item);
    }
    // The holders stay and just their icons go, since another treasure or none may sit there now.
    // The pointers must leave the list with them.
    for (FaBaoItem* old : m_fabaoBattleItemList)
        if (old) old->Destroy();
    m_fabaoBattleItemList.clear();
    for (uint32_t slot = 1; slot <= FaBaoNewDataMgr::kMaxSlot; ++slot) {
        const net::CSFaBaoNewBattleEntry* b = data.GetFaBaoBattleDataBySlot(m_curProfessionType, slot);
        YanWuGuanFaBaoItem* holder = m_fabaoList.size() >= slot ? m_fabaoList[slot - 1] : nullptr;
        // Empty and closed slots are skipped, so the index in m_fabaoBattleItemList is not the
        // slot number.
        if (b == nullptr || holder == nullptr || !data.SlotIsOpen(m_curProfessionType, slot)) continue;
        FaBaoItem* item = holder->CreateWidgetByType<FaBaoItem>(holder->GetCreateFaBaoTransform());
        if (item == nullptr) continue;
        item->Init(b->FaBaoID, false, false, false, true);
        item->SetGary(false);
        BindIcon(item);
        m_fabaoBattleItemList.push_back(item);
    }
}

// Going down starts the hold timer; coming up checks that timer for a tap, and then removes the
// copy and the gray in either case. A second press while a timer is held is ignored, so two
// fingers can't start two holds.
void FaBaoYanWuChang::OnPress(FaBaoItem* item, bool down) {
    if (item == nullptr) return;
    GameTimerMgr& timers = GameTimerMgr::Instance();
    if (down) {
        if (!m_clickTimer.IsNull()) return;
        std::weak_ptr<const void> alive = LivenessToken();
        // The pressed icon may be rebuilt by a data change before the hold.
        std::weak_ptr<const void> itemAlive = item->LivenessToken();
        m_clickTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("PressTimer", kHold, [this, alive, itemAlive, item] {
            if (alive.expired() || itemAlive.expired()) return;
            // The hold: a copy of the icon follows the finger above the list, the pressed one goes gray
            // and stops scrolling the list.
            m_dragItem = CreateWidgetByType<FaBaoItem>(transform());
            if (m_dragItem) {
                if (Engine::SceneObject* go = m_dragItem->gameObject()) {
                    auto* canvas = go->GetComponent<Engine::Canvas>();
                    if (canvas == nullptr) canvas = go->AddComponent<Engine::Canvas>();
                    canvas->SetOverrideSorting(true);
                    canvas->SetSortingOrder(kDragOrder);
                }
                m_dragItem->Init(item->FaBaoCfg(), false, false, false, true);
                HeroUi::SetScale(m_dragItem->transform(), FaBaoSmallScale);
                // Placed under the finger at once; the next position comes only with a drag event,
                // which a still finger does not send.
                MoveDragItem(PressingPointer(*item));
            }
            SetScrollPassing(item, false);
            item->SetGary(true);
        }));
        return;
    }
    if (!m_clickTimer.IsNull()) {
        // Released before the hold: a tap.
        HeroUi::PlaySound(kSoundClick);
        m_clickTimer.Reset();
        const ResDef::FaBaoNewBaseConfig* cfg = item->FaBaoCfg();
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoTipsUI>([cfg](FaBaoTipsUI* w) {
                if (w) w->Init(cfg);
            });
    }
    // This may run before OnEndDrag. The target in m_itemSlot is left untouched here so that the
    // drop can still be carried out, and both places accept that the copy is already gone.
    if (m_dragItem) m_dragItem->Destroy();
    m_dragItem = nullptr;
    item->SetGary(false);
}

void FaBaoYanWuChang::ClearLights() {
    for (YanWuGuanFaBaoItem* s : m_fabaoList)
        if (s) s->SetLightState(false);
}

void FaBaoYanWuChang::OnDragOver(FaBaoItem* item, const std::vector<Engine::SceneObject*>& hits) {
    // A drag before the hold only scrolls.
    m_clickTimer.Reset();
    if (m_dragItem == nullptr || item == nullptr) return;
    const bool slotted = item->FaBaoCfg() && FaBaoNewDataMgr::Instance().GetFaBaoNewBattleData(item->FaBaoCfg()->FaBaoID) != nullptr;
    // The target is decided afresh on each move: 1 to 5 is a slot, -1 the battle frame and 0
    // nothing, so leaving a slot also clears its light and its number.
    m_itemSlot = 0;
    ClearLights();
    // The first hit that is a target decides. Other objects, such as the copy under the finger,
    // match neither test and are passed over; hits of copy, slot 3 and frame, in that order, give
    // 3. A locked slot is passed over too, so the frame behind it can still count for a treasure
    // in battle.
    for (Engine::SceneObject* hit : hits) {
        for (uint32_t slot = 1; slot <= m_fabaoList.size(); ++slot) {
            YanWuGuanFaBaoItem* s = m_fabaoList[slot - 1];
            const bool locked = std::find(m_currLockSlotList.begin(), m_currLockSlotList.end(), slot) != m_currLockSlotList.end();
            if (s && !locked && s->gameObject() == hit) {
                s->SetLightState(true);
                m_itemSlot = static_cast<int>(slot);
                return;
            }
        }
        if (slotted && m_goBattleFrame && hit == m_goBattleFrame.get()) {
            m_itemSlot = -1;
            return;
        }
    }
}

// The target is read by TryBattle and by the gray test, so it is cleared last. A drag that was
// just scrolling arrives with 0: it sends nothing and only restores the icon.
void FaBaoYanWuChang::OnEndDrag(FaBaoItem* item) {
    if (m_dragItem) m_dragItem->Destroy();
    m_dragItem = nullptr;
    if (item) TryBattle(item->FaBaoCfg());
    if (item && m_itemSlot == 0) item->SetGary(false);
    SetScrollPassing(item, true);
    ClearLights();
    m_itemSlot = 0;
}

// Turns the drop target into a request and changes nothing on the page itself. Dropping on slot 4
// a treasure that sits in slot 2 sends its id with slot 4; dropping it on its own slot sends
// nothing. On the battle frame it sends id 0 with the slot it sits in, which stands for emptying
// that slot.
void FaBaoYanWuChang::TryBattle(const ResDef::FaBaoNewBaseConfig* cfg) {
    if (cfg == nullptr) return;
    const net::CSFaBaoNewBattleEntry* sits = FaBaoNewDataMgr::Instance().GetFaBaoNewBattleData(cfg->FaBaoID);
    if (m_itemSlot >= 1 && m_itemSlot <= 5) {
        if (sits && sits->SlotID == m_itemSlot) return;
        FaBaoNewNetMgr::Instance().FaBaoNewBattleReq(m_curProfessionType, cfg->FaBaoID, static_cast<uint32_t>(m_itemSlot));
    } else if (m_itemSlot == -1 && sits) {
        FaBaoNewNetMgr::Instance().FaBaoNewBattleReq(m_curProfessionType, 0, sits->SlotID);
    }
}

}  // namespace KyvGame
