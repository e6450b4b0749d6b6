/*
 * Shows the equipment master levels of a profession: a window with one tab per master type, a
 * badge that opens it, and a popup for each level gained. Window and badge take the level from
 * EquipDataMgr and look up its row in EquipConfigMgr; changing a tab stores the type and redraws
 * everything from those two sources. Popups are fed by a queue in EquipDataMgr. Each popup removes
 * one entry when created, and on destruction raises a delayed event if entries remain, which the
 * controller answers by opening the next popup.
 */
#include "features/equipment/equip/EquipMasterUI.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/schema/Attribute.h"
#include "config/schema/Equip.h"
#include "config/schema/Hero.h"
#include "core/app/GameTimer.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "features/equipment/equip/EquipGrowPages.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

using namespace ResDef;

namespace {

// Tabs and config lookups carry the master type as an int32_t, so the enum value is converted once
// for the comparisons below.
constexpr int32_t kQuality = static_cast<int32_t>(EquipMasterType::Quality);

// A null result means there is nothing to show, either because the row is missing or because its
// list is shorter than the index. UpdateItem relies on this to hide the next value at the top
// level.
std::unique_ptr<AttrDisplayInfo> MasterAttrInfo(const EquipGrowConfig* row, size_t index) {
    if (row == nullptr || index >= row->AttrDataList.size()) return nullptr;
    const ResAttrImpactData& a = row->AttrDataList[index];
    return AttrHelper::GetAttrDisplayInfo(a.DataType, a.Value, static_cast<int32_t>(ActorAttrAddType::ABSOLUTE_VAL), true);
}

// Indexes of a row's attributes with a value.
std::vector<size_t> AttrIndexes(const EquipGrowConfig* row) {
    // The result holds positions in the row's list, not the values: values 5, 0, 8 give 0 and 2.
    // Callers use one position for both the current and the next row, so both rows have to list
    // their attributes in the same order.
    std::vector<size_t> out;
    if (row == nullptr) return out;
    for (size_t i = 0; i < row->AttrDataList.size(); ++i)
        if (row->AttrDataList[i].Value != 0) out.push_back(i);
    return out;
}

}  // namespace

void RaiseMasterLvlChgLater() {
    // The callback captures nothing and looks up the event interface when it fires, so it can
    // outlive the popup that scheduled it. The event carries no data; whoever handles it reads the
    // queue.
    GameTimerMgr::Instance().CreateOnceTimer("ShowEquipMasterLvlUpUI", 0.2f, [] {
        if (auto* ui = GameEvent::Get<IEquipUI>()) ui->OnEquipMasterLvlChg();
    });
}

// ---- tab ----

void EquipMasterTabItem::ScriptGenerator() {
    ClickSoundName = kClickSound;
    m_goChoose = HeroUi::ObjectAt(*this, "m_goChoose");
    m_textTap = FindChildComponent<Engine::Text>("m_textTap");
    m_goRedPoint = HeroUi::ObjectAt(*this, "m_goRedPoint");
}

void EquipMasterTabItem::BindMemberProperty() { HeroUi::SetActive(m_goRedPoint.get(), false); }

void EquipMasterTabItem::Init(int32_t type, const std::string& name, std::function<void(int32_t)> onClick) {
    m_tapType = type;
    m_onClick = std::move(onClick);
    HeroUi::SetText(m_textTap.get(), name);
    // The type travels as an event parameter and is read back with any_cast, which throws unless
    // the stored type matches exactly. The value passed here therefore has to remain an int32_t.
    BindClickEvent(
        [](EquipMasterTabItem* tab) {
            if (tab->m_onClick) tab->m_onClick(std::any_cast<int32_t>(tab->EventParam1()));
        },
        type);
}

// Receives the chosen type on every tab, not just on the clicked one, so the same pass marks the
// new tab and clears the old one.
void EquipMasterTabItem::OnClick(int32_t type) {
    const bool chosen = type == m_tapType;
    HeroUi::SetActive(m_goChoose.get(), chosen);
    if (m_textTap) {
        if (auto* outline = ComponentOf<Engine::Outline>(m_textTap)) outline->SetEnabled(chosen);
        m_textTap->SetColor(UICommonCfg::ParseColor(chosen ? "ffffff" : "2A3636"));
    }
}

// The marker object's active state is the only record of the selection; there is no separate flag
// to keep in step.
bool EquipMasterTabItem::Chosen() const { return HeroUi::IsActive(m_goChoose.get()); }

// ---- attribute row ----

void EquipMasterAttrItem::UpdateItem(size_t index, const EquipGrowConfig* cur, const EquipGrowConfig* next, bool evenRow) {
    // A null current row means level 0: the current value reads "0", while icon and name are taken
    // from the next row. Going from level 0 to a first row worth 50 shows 0, the arrow and 50.
    HeroUi::SetActive(m_goBg.get(), evenRow);
    if (cur != nullptr) {
        std::unique_ptr<AttrDisplayInfo> info = MasterAttrInfo(cur, index);
        if (!info) return;
        HeroUi::SetSprite(m_dimgIcon.get(), info->iconName);
        HeroUi::SetText(m_textAttrName.get(), info->attrName);
        HeroUi::SetText(m_textCurVal.get(), info->strVal);
    } else {
        HeroUi::SetText(m_textCurVal.get(), "0");
    }
    std::unique_ptr<AttrDisplayInfo> nextInfo = MasterAttrInfo(next, index);
    if (nextInfo) {
        HeroUi::SetText(m_textNextVal.get(), nextInfo->strVal);
        if (cur == nullptr) {
            HeroUi::SetSprite(m_dimgIcon.get(), nextInfo->iconName);
            HeroUi::SetText(m_textAttrName.get(), nextInfo->attrName);
        }
    }
    // Arrow and next value are switched together, both on and off, because the row widget is
    // reused when another tab is chosen.
    HeroUi::SetActive(m_dimgArrow.get(), nextInfo != nullptr);
    HeroUi::SetActive(m_textNextVal.get(), nextInfo != nullptr);
}

// ---- window ----

void EquipMasterUI::Open(int32_t profession, EquipMasterType type) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window is opened asynchronously, so profession and type are captured by value; the
    // arguments of Open are gone by the time the callback runs.
    mgr->ShowWindowAsync<EquipMasterUI>([profession, type](EquipMasterUI* w) {
        if (w) w->SetMasterType(type, profession);
    });
}

void EquipMasterUI::ScriptGenerator() {
    m_tfCommonBg = FindChild("content/m_tfCommonBg");
    m_tfTapParent = FindChild("content/info/m_tfTapParent");
    m_itemTap = HeroUi::ObjectAt(*this, "content/info/m_tfTapParent/m_itemTap");
    // The template sits under the same parent as the tabs made from it, so left active it would
    // appear as an extra, empty tab.
    HeroUi::SetActive(m_itemTap.get(), false);
    m_dimgIcon = FindChildComponent<WukGame::WukImage>("content/info/pageContent/iconBg/m_dimgIcon");
    m_dimgProgress = FindChildComponent<WukGame::WukImage>("content/info/pageContent/progressBg/m_dimgProgress");
    m_textProgress = FindChildComponent<Engine::Text>("content/info/pageContent/progressBg/m_textProgress");
    m_textLvl = FindChildComponent<Engine::Text>("content/info/pageContent/progressBg/m_textLvl");
    m_textLvlTips = FindChildComponent<Engine::Text>("content/info/pageContent/progressBg/m_textLvlTips");
    m_tfAttr = FindChild("content/info/pageContent/m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "content/info/pageContent/m_tfAttr/m_itemAttr");
    HeroUi::SetActive(m_itemAttr.get(), false);
}

void EquipMasterUI::OnCreate() {
    if (m_tfCommonBg)
        if (auto* bg = CreateWidgetByType<CommonPopUpWindowBG>(m_tfCommonBg.get(), true))
            bg->Init(kTitleText, [this] { Close(); }, CommonPopWindowType::Middle, false);
    InitTabs();
}

void EquipMasterUI::InitTabs() {
    // The list may end up with fewer than three tabs, since one that cannot be created is skipped.
    // An index into m_tabItemLst is therefore not a master type; each tab keeps its own.
    for (int32_t type = 1; type <= 3; ++type) {
        auto* tab = m_itemTap && m_tfTapParent ? CreateWidgetByTemplate<EquipMasterTabItem>(m_itemTap.get(), m_tfTapParent.get()) : nullptr;
        if (tab == nullptr) continue;
        auto rows = EquipConfigMgr::Instance().GetEquipMasterCfg(type);
        // The tab's caption is the GrowName of the first row of its type, or empty when the type
        // has no rows.
        tab->Init(type, rows && !rows->empty() ? rows->front()->GrowName : std::string(), [this](int32_t t) { OnTabClick(t); });
        m_tabItemLst.push_back(tab);
    }
}

void EquipMasterUI::SetMasterType(EquipMasterType type, int32_t profession) {
    // The profession has to be stored first, because OnTabClick redraws at once and reads it. The
    // tabs must exist by then too, or none would be marked as chosen.
    m_heroProfession = profession;
    OnTabClick(static_cast<int32_t>(type));
}

void EquipMasterUI::OnTabClick(int32_t type) {
    for (EquipMasterTabItem* tab : m_tabItemLst) tab->OnClick(type);
    m_masterType = type;
    RefreshUI();
}

void EquipMasterUI::RefreshUI() {
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    m_masterLvl = EquipDataMgr::Instance().GetEquipMasterLevel(m_masterType, m_heroProfession);
    m_curGrowCfg = cfg.GetEquipMasterConfig(m_masterType, m_masterLvl);
    // Without a row for the level the redraw stops here. UpdateProgress depends on this, as its
    // top level branch reads m_curGrowCfg without a check.
    if (m_curGrowCfg == nullptr) return;
    HeroUi::SetSprite(m_dimgIcon.get(), m_curGrowCfg->GrowIcon);
    HeroUi::SetText(m_textLvl.get(), G::R(kLevelText, m_masterLvl));
    m_nextGrowCfg = cfg.GetEquipMasterConfig(m_masterType, m_masterLvl + 1);
    // A row counts as the next one only if its level is exactly one higher. At level 10, a lookup
    // for 11 that yields a row of level 10 is dropped, and the window shows the top level state.
    if (m_nextGrowCfg && m_nextGrowCfg->GrowLevel != m_masterLvl + 1) m_nextGrowCfg = nullptr;
    UpdateProgress();
    UpdateEquipMasterAttrs();
}

std::pair<int32_t, int32_t> EquipMasterUI::Progress(int32_t masterType, int32_t profession, const EquipGrowConfig* cur,
                                                    const EquipGrowConfig* next) {
    // With no next row the value equals the target, so the text reads as complete: 1/1 for
    // quality, otherwise the current row's Param twice, or 0/0 without a row.
    if (next == nullptr) {
        const int32_t top = masterType == kQuality ? 1 : (cur ? cur->Param : 0);
        return {top, top};
    }
    // Quality is all or nothing and shows 0/1 until the next level is reached. The other types
    // compare position levels with the next row's Param: levels 12, 9 and 15 against a Param of 10
    // give 9/10.
    const int32_t target = masterType == kQuality ? 1 : next->Param;
    int32_t v = 0;
    if (masterType != kQuality && EquipConfigMgr::Instance().GetEquipMasterCfg(masterType)) {
        for (int32_t pos = 1; pos <= kEquipPosCount; ++pos) {
            EquipPosEntryPtr slot = EquipDataMgr::Instance().GetEquipPosEntry(profession, pos);
            if (!slot) break;
            // Enhancement compares the position's level; any other type that gets here compares
            // its tempering level.
            const int32_t level = masterType == static_cast<int32_t>(EquipMasterType::Enhancement) ? slot->PosLevel : slot->PosCuiLianLevel;
            // 0 stands for no value yet.
            if (v == 0 || level < v) v = level;
        }
    }
    return {v, target};
}

void EquipMasterUI::UpdateProgress() {
    if (m_nextGrowCfg == nullptr) {
        const auto [v, top] = Progress(m_masterType, m_heroProfession, m_curGrowCfg, nullptr);
        HeroUi::SetText(m_textProgress.get(), std::to_string(v) + "/" + std::to_string(top));
        // The bar is set to full directly rather than by dividing, since the top value can be 0.
        if (m_dimgProgress) m_dimgProgress->SetFillAmount(1);
        HeroUi::SetText(m_textLvlTips.get(), G::R(kTopText, m_curGrowCfg->GrowName));
        return;
    }
    const auto [v, target] = Progress(m_masterType, m_heroProfession, m_curGrowCfg, m_nextGrowCfg);
    HeroUi::SetText(m_textProgress.get(), std::to_string(v) + "/" + std::to_string(target));
    // A target of 0 counts as reached rather than dividing by it.
    if (m_dimgProgress) m_dimgProgress->SetFillAmount(target > 0 ? static_cast<float>(v) / static_cast<float>(target) : 1.0f);
    // All three texts receive the same two arguments in the same order, the row's ParamText and
    // then its GrowLevel, so a replacement text has to accept both.
    const int32_t tips = m_masterType == kQuality ? 21042741 : (m_masterType == 2 ? 21042742 : 21042764);
    HeroUi::SetText(m_textLvlTips.get(), G::R(tips, m_nextGrowCfg->ParamText, m_nextGrowCfg->GrowLevel));
}

void EquipMasterUI::UpdateEquipMasterAttrs() {
    // The next row decides which attributes are listed, so one that first gains a value at the
    // next level already appears. At the top level the current row takes over.
    m_attrDataIndexLst = AttrIndexes(m_nextGrowCfg ? m_nextGrowCfg : m_curGrowCfg);
    AdjustIconNum<EquipMasterAttrItem>(&m_attrItemLst, static_cast<int>(m_attrDataIndexLst.size()), m_tfAttr.get(), m_itemAttr.get());
    // Level 0 can have a row of its own, which supplies icon and name above, but its attributes
    // are not shown as current values. Passing null makes each line start from "0".
    const EquipGrowConfig* cur = m_masterLvl == 0 ? nullptr : m_curGrowCfg;
    // Both sizes are checked so that neither list is read past its end should the number of
    // widgets differ from the number of indexes.
    for (size_t i = 0; i < m_attrItemLst.size() && i < m_attrDataIndexLst.size(); ++i)
        m_attrItemLst[i]->UpdateItem(m_attrDataIndexLst[i], cur, m_nextGrowCfg, i % 2 == 0);
}

// ---- hero page badge ----

void EquipMasterItem::ScriptGenerator() {
    m_rectItem = FindChild("m_rectItem");
    m_imgIcon = FindChildComponent<Engine::Image>("m_rectItem/Bg/m_imgIcon");
    m_btnClick = FindChildComponent<Engine::Button>("m_rectItem/Bg/m_imgIcon/m_btnClick");
    m_textName = FindChildComponent<Engine::Text>("m_rectItem/m_textName");
    m_textLevel = FindChildComponent<Engine::Text>("m_rectItem/m_textLevel");
}

void EquipMasterItem::BindMemberProperty() {
    // Bound once. Click reads the profession and type stored by the latest SetData, so a badge can
    // be given new data without binding again.
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { Click(); });
}

void EquipMasterItem::SetData(const HeroBaseConfig* hero, int32_t masterType) {
    if (hero == nullptr) return;
    m_profession = static_cast<int32_t>(hero->ProfessionID);
    m_masterType = masterType;
    const int32_t level = EquipDataMgr::Instance().GetEquipMasterLevel(masterType, m_profession);
    // Level 0 is the state before the first master level: the icon turns gray, the text says there
    // is no level yet and the name below is dimmed.
    WukGame::UISpriteHelper::SetGray(m_imgIcon.get(), level < 1);
    HeroUi::SetText(m_textLevel.get(), level < 1 ? G::R(kNoLevelText) : G::R(kLevelText, level));
    // The lookup is made for level 0 as well, since that row provides name and icon. The level
    // text is set before it and so stays current even when no row is found.
    const EquipGrowConfig* row = EquipConfigMgr::Instance().GetEquipMasterConfig(masterType, level);
    if (row == nullptr) return;
    HeroUi::SetText(m_textName.get(), std::string("<color=#") + (level < 1 ? "B6B6B6" : "FFFFFF") + ">" + row->GrowName + "</color>");
    HeroUi::SetSprite(m_imgIcon.get(), row->GrowIcon);
    // Has to follow the text changes, because the layout is computed from the sizes the contents
    // have at this moment.
    if (Engine::RectTransform* r = Engine::RectTransform::Of(m_rectItem.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

void EquipMasterItem::Click() { EquipMasterUI::Open(m_profession, static_cast<EquipMasterType>(m_masterType)); }

// ---- level-up popup ----

void EquipMasterLvlUpUI::ScriptGenerator() {
    m_textOldName = FindChildComponent<Engine::Text>("infoBg/lvlInfo/m_textOldName");
    m_textOldLvl = FindChildComponent<Engine::Text>("infoBg/lvlInfo/m_textOldLvl");
    m_textNewName = FindChildComponent<Engine::Text>("infoBg/lvlInfo/m_textNewName");
    m_textNewLvl = FindChildComponent<Engine::Text>("infoBg/lvlInfo/m_textNewLvl");
    m_tfAttr = FindChild("infoBg/m_tfAttr");
    m_itemAttr = HeroUi::ObjectAt(*this, "infoBg/m_tfAttr/m_itemAttr");
    HeroUi::SetActive(m_itemAttr.get(), false);
}

void EquipMasterLvlUpUI::OnCreate() {
    EquipDataMgr& data = EquipDataMgr::Instance();
    // A reference to the manager's own queue, not a copy, so the erase below really consumes the
    // entry.
    std::vector<EquipMasterLvlData>& queue = data.ChangeMasterLvlDataLst();
    if (queue.empty()) return Close();
    // Copied before the erase, which would leave a reference to the front element invalid. The
    // rest of the method reads the member copy.
    m_curMasterLvlData = queue.front();
    queue.erase(queue.begin());
    const EquipMasterLvlData& d = m_curMasterLvlData;
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    const EquipGrowConfig* oldRow = cfg.GetEquipMasterConfig(d.masterType, d.oldLvl);
    const EquipGrowConfig* newRow = cfg.GetEquipMasterConfig(d.masterType, d.newLvl);
    // Called before the rows are checked, so an entry whose popup closes at once for lack of a row
    // is reported too.
    data.HasShowMasterLvlUP(d.professionID, d.masterType, d.newLvl);
    if (!oldRow || !newRow) return Close();
    HeroUi::SetText(m_textOldName.get(), oldRow->GrowName);
    HeroUi::SetText(m_textOldLvl.get(), G::R(kLevelText, d.oldLvl));
    HeroUi::SetText(m_textNewName.get(), newRow->GrowName);
    HeroUi::SetText(m_textNewLvl.get(), G::R(kLevelText, newRow->GrowLevel));
    // Only the new row picks the attributes. An old level of 0 is passed on as null, just as in
    // the main window, so the gains are shown starting from "0".
    m_attrDataIndexLst = AttrIndexes(newRow);
    AdjustIconNum<EquipMasterAttrItem>(&m_attrItemLst, static_cast<int>(m_attrDataIndexLst.size()), m_tfAttr.get(), m_itemAttr.get());
    for (size_t i = 0; i < m_attrItemLst.size() && i < m_attrDataIndexLst.size(); ++i)
        m_attrItemLst[i]->UpdateItem(m_attrDataIndexLst[i], d.oldLvl == 0 ? nullptr : oldRow, newRow, i % 2 == 0);
}

void EquipMasterLvlUpUI::OnDestroy() {
    // With two entries queued, the first popup leaves one behind and raises the event, the second
    // leaves none and the chain ends. This also runs after an early Close, so an entry that cannot
    // be shown does not block those behind it.
    if (!EquipDataMgr::Instance().ChangeMasterLvlDataLst().empty()) RaiseMasterLvlChgLater();
}

// ---- controller ----

void EquipSystemUIController::RegUIMessage() {
    // The handler takes no arguments; the queue tells ShowEquipMasterLvlUpUI whether there is
    // anything to show.
    GameEvent::AddListener(IEquipUI_Event::OnEquipMasterLvlChg(), EventListener::Callable(this, [] { ShowEquipMasterLvlUpUI(); }));
}

void EquipSystemUIController::ShowEquipMasterLvlUpUI() {
    UIManager* mgr = UISys::Mgr();
    // An empty queue is caught here because the popup would only be created to close itself again.
    if (mgr == nullptr || EquipDataMgr::Instance().ChangeMasterLvlDataLst().empty()) return;
    // The tempering result goes first. Returning here leaves the queue untouched, so the entries
    // wait until the event is raised again.
    if (mgr->GetWindow<EquipCuiLianTipsUI>() != nullptr) return;
    mgr->ShowWindowAsync<EquipMasterLvlUpUI>();
}

}  // namespace KyvGame
