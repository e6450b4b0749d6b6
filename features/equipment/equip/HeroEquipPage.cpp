/*
 * Shows the equipment of the hero selected in the detail window: slots, badge, master rows and the
 * summed attributes. Showing the page takes the hero from the shared parameter and stores its
 * config and level, which the refresh and click methods then rely on. The content is drawn only
 * for a hero with IsFight set; others get the m_goNoDeploy object instead. Equipment events redraw
 * the whole content, while badge events redraw just the badge and the totals. Clicks read the same
 * stored hero and open other windows or send the one-key wear request.
 */
#include "features/equipment/equip/HeroEquipPage.h"

#include <any>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Equip.h"
#include "config/schema/Hero.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukMath.h"
#include "features/equipment/EquipHooks.h"
#include "features/equipment/equip/EquipBagUi.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipMasterUI.h"
#include "features/equipment/equip/EquipNetMgr.h"
#include "features/equipment/equip/EquipTipsUi.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using namespace ResDef;

namespace {

using Totals = std::map<int16_t, std::pair<uint8_t, int32_t>>;

// A zero or negative ratio counts as no bonus, so a config row cannot push an attribute below its
// base value.
float PositiveRatio(float r) { return r > 0 ? r : 0.0f; }

// Adds one contribution to its attribute type, skipping types without a config row or whose
// AttrPanelShowType is not 1. Rounding happens per contribution, before the sum: two values of
// 10.4 give 10 + 10 = 20, not the 21 that rounding 20.8 would give.
void AddTotal(Totals& totals, int16_t dataType, uint8_t addType, float value, float ratio) {
    const AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(dataType);
    if (attr == nullptr || attr->AttrPanelShowType != 1) return;
    const int32_t amount = WukMath::RoundToInt((1.0f + ratio) * value);
    // An existing entry is left as it is, so the first contribution fixes the add type shown for
    // the total and later ones add only their amount.
    auto [it, fresh] = totals.try_emplace(dataType, addType, 0);
    it->second.second += amount;
}

}  // namespace

void HeroEquipPage::ScriptGenerator() {
    m_goContent = HeroUi::ObjectAt(*this, "m_goContent");
    m_tfEquipContent = FindChild("m_goContent/AllEquip/Equip/m_tfEquipContent");
    m_tfBadgeContent = FindChild("m_goContent/AllEquip/BadgeAndWeapon/Badge/m_tfBadgeContent");
    m_tfExclusiveWeaponsContent = FindChild("m_goContent/AllEquip/BadgeAndWeapon/ExclusiveWeapons/m_tfExclusiveWeaponsContent");
    m_btnAttrInfo = FindChildComponent<Engine::Button>("m_goContent/AttrTitleBg/TextEquip/m_btnAttrInfo");
    m_tfAttrEquipContent = FindChild("m_goContent/m_tfAttrEquipContent");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_goContent/m_tfAttrEquipContent/m_itemAttr");
    // This object is the template RefreshAttr passes on for its rows, so it stays hidden itself.
    HeroUi::SetActive(m_itemAttr.get(), false);
    m_btnEquipMasterInfo = FindChildComponent<Engine::Button>("m_goContent/EquipMasterTitleBg/TextEquipMaster/m_btnEquipMasterInfo");
    m_tfEquipMasterContent = FindChild("m_goContent/m_tfEquipMasterContent");
    m_btnWear = FindChildComponent<Engine::Button>("m_goContent/Btns/m_btnWear");
    m_tfWearRedNote = FindChild("m_goContent/Btns/m_btnWear/m_tfWearRedNote");
    m_btnDetails = FindChildComponent<Engine::Button>("m_goContent/Btns/m_btnDetails");
    m_tfDetaiRedNote = FindChild("m_goContent/Btns/m_btnDetails/m_tfDetaiRedNote");
    m_goNoDeploy = HeroUi::ObjectAt(*this, "m_goNoDeploy");
}

void HeroEquipPage::BindMemberProperty() {
    if (m_btnWear) m_btnWear->onClick.AddListener([this] { OnClickWear(); });
    if (m_btnDetails) m_btnDetails->onClick.AddListener([this] { OnClickDetails(); });
    if (m_btnAttrInfo) m_btnAttrInfo->onClick.AddListener([this] { OnClickAttrInfo(); });
    if (m_btnEquipMasterInfo) m_btnEquipMasterInfo->onClick.AddListener([this] { OnClickMasterInfo(); });
}

void HeroEquipPage::RegisterEvent() {
    AddUIEvent(IEquipUI_Event::OnEquipDataUpdate(), [this] { OnEquipDataUpdate(); });
    AddUIEvent(IBadgeUI_Event::OnNotifyBadgeData(), [this] { RefreshBadge(); });
}

void HeroEquipPage::OnCreate() {
    if (m_tfWearRedNote) m_oneKeyWearRedItem = CreateWidgetByType<RedNoteIcon>(m_tfWearRedNote.get());
    if (m_tfDetaiRedNote) m_detaiWearRedItem = CreateWidgetByType<RedNoteIcon>(m_tfDetaiRedNote.get());
}

// Both arguments are ignored: each showing reads the hero afresh, which also picks up changes that
// arrived while the content was inactive.
void HeroEquipPage::OnPageShowed(int, int) { RefreshCurrentChildPage(); }

// Gives 0 until a hero has been taken from the shared parameter.
uint32_t HeroEquipPage::Profession() const { return m_heroCfg ? m_heroCfg->ProfessionID : 0; }

void HeroEquipPage::RefreshCurrentChildPage() {
    // The pointer form of any_cast returns null for a different type instead of throwing; the
    // second test covers a parameter pointer that is itself empty.
    const auto* param = std::any_cast<HeroDetailUIParamPtr>(&ShareData1());
    if (param == nullptr || !*param) return;
    HeroDataEntryPtr hero = (*param)->HeroData();
    const HeroBaseConfig* cfg = hero->BaseCfg();
    if (cfg == nullptr) return;
    // Stored before the visibility changes because the refresh below works from these two fields,
    // not from the hero entry.
    m_heroCfg = cfg;
    m_heroLevel = hero->HeroLv;
    HeroUi::SetActive(m_goContent.get(), hero->IsFight);
    HeroUi::SetActive(m_goNoDeploy.get(), !hero->IsFight);
    // The content has to be active by now, since OnEquipDataUpdate returns early when it is not.
    if (hero->IsFight) OnEquipDataUpdate();
}

void HeroEquipPage::OnEquipDataUpdate() {
    // An event can arrive before a hero is known or while the hero is not in the fight; it is
    // dropped then, and the next showing redraws from current data.
    if (m_heroCfg == nullptr || !HeroUi::IsActive(m_goContent.get())) return;
    RefreshEquips();
    // Ends in RefreshAttr, so the totals need no call of their own here.
    RefreshBadge();
    RefreshMasters();
    // Watches one node for the whole profession, unlike the slot icons, which are each bound to
    // the node of their own position.
    if (m_detaiWearRedItem)
        m_detaiWearRedItem->Bind(EquipDataMgr::Child(EquipDataMgr::ProfessionNode(static_cast<int32_t>(Profession())),
                                                     static_cast<uint64_t>(EquipRedType::RedAnyEquipCanGrow)),
                                 RedNoteType::All);
}

void HeroEquipPage::RefreshEquips() {
    // Icons are kept between refreshes, so each pass below has to reset everything that depends on
    // the hero.
    AdjustIconNum<EquipItem>(&m_equipList, kEquipPosCount, m_tfEquipContent.get());
    const int32_t prof = static_cast<int32_t>(Profession());
    for (size_t i = 0; i < m_equipList.size(); ++i) {
        EquipItem* item = m_equipList[i];
        // Positions count from 1: list index 0 is position 1.
        const int32_t pos = static_cast<int32_t>(i) + 1;
        HeroUi::SetScale(item->transform(), 0.8f);
        item->SetData(m_heroCfg, pos, m_heroLevel);
        // Has to come after SetData on every refresh, because SetData leaves the button off. It
        // applies to empty and locked slots as well, as OnClickEquip has an answer for both.
        item->BindClick([this](EquipItem* e) { OnClickEquip(e); });
        item->BindRedNoteIcon(EquipDataMgr::PositionNode(prof, pos), RedNoteType::Note);
        // Comes after the bind, which creates the red icon; before that there is nothing to scale.
        item->SetRedNoteScale(1.2f);
    }
}

void HeroEquipPage::RefreshBadge() {
    // The badge event leads straight here and may come before any hero is set.
    if (m_heroCfg == nullptr) return;
    if (EquipHooks::ShowBadgeItem) EquipHooks::ShowBadgeItem(*this, m_tfBadgeContent.get(), Profession());
    // Runs even without the badge hook, because the totals also cover slots and masters.
    RefreshAttr();
}

void HeroEquipPage::RefreshMasters() {
    AdjustIconNum<EquipMasterItem>(&m_equipMasterList, 3, m_tfEquipMasterContent.get());
    // Master types are 1 to 3, the same range AttrTotals sums.
    for (size_t i = 0; i < m_equipMasterList.size(); ++i) m_equipMasterList[i]->SetData(m_heroCfg, static_cast<int32_t>(i) + 1);
}

// Sums the player's own slots, master levels and badges for one profession. Slot level raises only
// an item's base attribute and tempering only its extra ones; masters and badges count unscaled.
// With ratios 0.1 and 0.2, a base of 200 and an extra of 50 of the same type give 220 + 60 = 280.
// The map orders the result by attribute type.
Totals HeroEquipPage::AttrTotals(uint32_t profession) {
    Totals totals;
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    EquipDataMgr& data = EquipDataMgr::Instance();
    const int32_t prof = static_cast<int32_t>(profession);
    for (int32_t pos = 1; pos <= kEquipPosCount; ++pos) {
        EquipPosEntryPtr slot = data.GetEquipPosEntry(prof, pos);
        if (!slot) continue;
        const EquipBaseConfig* base = cfg.GetEquipBaseConfig(slot->EquipData.EquipID);
        // An item without a config row drops out entirely, its extra attributes included.
        if (base == nullptr) continue;
        const EquipPosLevelConfig* lv = cfg.GetEquipPosLevelConfig(slot->PosLevel);
        // A slot level without a config row counts the base value unscaled.
        AddTotal(totals, base->AttrData.DataType, base->AttrData.AddType, base->AttrData.Value, lv ? PositiveRatio(lv->UpAttrRatio) : 0.0f);
        const EquipPosCuiLianConfig* cl = cfg.GetEquipPosCuiLianConfig(slot->PosCuiLianLevel);
        const float rc = cl ? PositiveRatio(cl->UpAttrRatio) : 0.0f;
        for (int32_t id : slot->EquipData.ExtraAttrIDList)
            if (id > 0)
                if (const EquipExtraAttrConfig* extra = cfg.GetEquipExtraAttrConfig(id))
                    AddTotal(totals, extra->AttrData.DataType, extra->AttrData.AddType, extra->AttrData.Value, rc);
    }
    for (int32_t type = 1; type <= 3; ++type) {
        const int32_t level = data.GetEquipMasterLevel(type, prof);
        // The look-up falls back to the type's last row; only the row of the level itself counts.
        const EquipGrowConfig* row = cfg.GetEquipMasterConfig(type, level);
        // Suppose the level is 0 and the last row is for level 10: without the level test, a
        // fallback to that row would credit the level 10 attributes to a player who has none.
        if (row == nullptr || row->GrowLevel != level) continue;
        for (const ResAttrImpactData& a : row->AttrDataList)
            if (a.DataType > 0) AddTotal(totals, a.DataType, a.AddType, a.Value, 0.0f);
    }
    // Both hooks are needed: one lists the badge attribute ids, the other resolves each of them.
    // If either is unset, badges add nothing.
    if (HeroHooks::BadgeAttrIds && HeroHooks::BadgeAttr)
        if (std::optional<std::vector<int32_t>> ids = HeroHooks::BadgeAttrIds(profession))
            for (int32_t id : *ids)
                if (id > 0)
                    if (std::optional<ActorAttrImpactData> a = HeroHooks::BadgeAttr(id))
                        AddTotal(totals, static_cast<int16_t>(a->m_dataType), static_cast<uint8_t>(a->m_addType), a->m_value, 0.0f);
    return totals;
}

void HeroEquipPage::RefreshAttr() {
    const Totals totals = AttrTotals(Profession());
    AdjustIconNum<HeroDetailUIAttrItem>(&m_attrItemList, static_cast<int>(totals.size()), m_tfAttrEquipContent.get(), m_itemAttr.get());
    size_t i = 0;
    for (const auto& [type, total] : totals) {
        // Keeps the index inside the list should fewer rows exist than there are totals.
        if (i >= m_attrItemList.size()) break;
        ResAttrImpactData attr;
        attr.DataType = type;
        attr.AddType = total.first;
        // The ratios are already worked into the total, so the row gets a finished value.
        attr.Value = static_cast<float>(total.second);
        m_attrItemList[i++]->UpdateAttrItem(attr);
    }
}

void HeroEquipPage::OnClickEquip(EquipItem* item) {
    if (item == nullptr || m_heroCfg == nullptr) return;
    const int32_t pos = item->GetEquipPosType();
    const int32_t prof = static_cast<int32_t>(Profession());
    // Tested first because a locked icon carries no slot entry and would otherwise fall through to
    // the bag like an empty one.
    if (item->IssLock) {
        CoreHooks::ShowTip(G::R(kPosLockedText, EquipConfigMgr::Instance().UnlockLevel(pos)));
    } else if (EquipPosEntryPtr slot = item->EquipPosData()) {
        // The window arrives asynchronously, so the callback holds shared copies of slot and node
        // instead of reaching back to the page or icon.
        std::shared_ptr<RedNoteBaseItem> grow = EquipDataMgr::GrowNode(prof, pos);
        UIManager* mgr = UISys::Mgr();
        if (mgr)
            mgr->ShowWindowAsync<EquipTipsUi>([slot, grow](EquipTipsUi* w) {
                if (w == nullptr) return;
                w->Init(slot, false);
                w->BindCanUpRed(grow);
            });
    } else {
        EquipBagUi::Open(prof, EquipTabType::Bag, pos);
    }
}

void HeroEquipPage::OnClickWear() {
    if (m_heroCfg == nullptr) return;
    // With nothing to wear for this profession the player gets a tip and no request goes out.
    if (!EquipDataMgr::Instance().CheckEquip(Profession())) return CoreHooks::ShowTip(G::R(kNoEquipText));
    EquipNetMgr::Instance().EquipOneKeyWearReq(static_cast<int32_t>(Profession()));
}

void HeroEquipPage::OnClickDetails() {
    // Starts at the weapon position whichever slots are filled; an empty slot's click opens the
    // bag tab at its own position instead.
    if (m_heroCfg) EquipBagUi::Open(static_cast<int32_t>(Profession()), EquipTabType::Enhance, static_cast<int32_t>(EquipPosType::Weapon));
}

void HeroEquipPage::OnClickAttrInfo() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || m_heroCfg == nullptr) return;
    // Copied out so that the callback does not depend on the page still existing when the window
    // is ready.
    const uint32_t prof = Profession();
    mgr->ShowWindowAsync<HeroAttrInfoUI>([prof](HeroAttrInfoUI* w) {
        if (w) w->InitHeroEquip(prof);
    });
}

void HeroEquipPage::OnClickMasterInfo() {
    if (m_heroCfg) EquipMasterUI::Open(static_cast<int32_t>(Profession()), EquipMasterType::Quality);
}

}  // namespace KyvGame
