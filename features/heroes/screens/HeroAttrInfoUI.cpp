/*
 * Collects attribute values and shows them in a basic and a special block, from a hero's entry,
 * from a hero's entry overlaid with a server list, or from the summed equipment, badge and
 * treasure bonuses of a profession. Each route sorts the configured attributes into basic, special
 * and percent lists, stores the percent values in m_percentValues and then calls Fill. Fill cuts
 * the lists into groups, groups hand values to rows, and a row asks back through a callback for
 * the percent twin of its attribute. The pairs behind that callback are loaded in OnCreate, which
 * must run before any Init.
 */
#include "features/heroes/screens/HeroAttrInfoUI.h"

#include <algorithm>
#include <cmath>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/ResCommon.h"
#include "config/schema/Treasure.h"
#include "core/util/NumericCast.h"
#include "core/util/StringFormat.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/HeroData.h"
#include "ui/common/AttrHelper.h"

namespace KyvGame {

namespace {

using CombineFn = std::function<std::optional<ResAttrImpactValue>(int32_t)>;

// Upper limits on the entries read from a treasure's star row and level row. addRows also stops at
// the end of the row itself.
constexpr size_t kStarAttrs = 7;
constexpr size_t kLevelAttrs = 4;

// The type is narrowed to 16 bits, so attribute ids must fit into int16_t. AddType is fixed at 1.
ResAttrImpactValue ValueOf(int32_t type, float value) { return {static_cast<int16_t>(type), 1, value}; }

}  // namespace

// ---- row ----

void HeroAttrInfoAttrItem::ScriptGenerator() {
    // The object and the image come from the same node: one is used to show or hide it, the other
    // to set its sprite.
    m_goAttrIcon = HeroUi::ObjectAt(*this, "nameAndIcon/m_goAttrIcon");
    m_imgAttrIcon = FindChildComponent<Engine::Image>("nameAndIcon/m_goAttrIcon");
    m_textAttrName = FindChildComponent<Engine::Text>("nameAndIcon/m_textAttrName");
    m_textAttrVal = FindChildComponent<Engine::Text>("m_textAttrVal");
}

// Joins a value with its percent twin: if the formatted texts are "120" and "5%", the row reads
// "120 | 5%".
void HeroAttrInfoAttrItem::InitAttr(const ResAttrImpactValue& data, const CombineFn& getCombine, bool isShowIcon, bool isPureCfg) {
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(data.DataType, data.Value, data.AddType, isPureCfg);
    // Without display info the row keeps whatever it showed before.
    if (!info) return;
    HeroUi::SetText(m_textAttrName.get(), StringFormat::Format("{0}：", info->attrName));
    std::string value = info->strVal;
    // Calling an empty std::function throws, so the callback is tested before use. A twin that is
    // absent or has no display info leaves the plain value.
    if (getCombine) {
        if (std::optional<ResAttrImpactValue> twin = getCombine(data.DataType)) {
            std::unique_ptr<AttrDisplayInfo> twinInfo = AttrHelper::GetAttrDisplayInfo(twin->DataType, twin->Value, twin->AddType, isPureCfg);
            if (twinInfo) value = StringFormat::Format("{0} | {1}", info->strVal, twinInfo->strVal);
        }
    }
    HeroUi::SetText(m_textAttrVal.get(), value);
    HeroUi::SetActive(m_goAttrIcon.get(), isShowIcon);
    if (isShowIcon) HeroUi::SetSprite(m_imgAttrIcon.get(), info->iconName);
}

// The entry's own value only goes into the lookup of icon and name; the number shown is the one in
// attr. No twin is added on this route.
void HeroAttrInfoAttrItem::Init(const HeroDataEntryPtr& entry, const net::CSPublicAttrImpactData& attr) {
    if (!entry) return;
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(attr.DataType, entry->GetCurAttrValue(attr.DataType), 1, false);
    if (!info) return;
    HeroUi::SetSprite(m_imgAttrIcon.get(), info->iconName, true);
    HeroUi::SetText(m_textAttrName.get(), StringFormat::Format("{0}：", info->attrName));
    // floor goes towards the lower number: 12.9 shows as 12 and -0.5 as -1, where the cast alone
    // would give 0. The cast then drops the decimals that to_string would print for a float.
    HeroUi::SetText(m_textAttrVal.get(), std::to_string(static_cast<int64_t>(std::floor(attr.Value))));
}

// ---- group ----

void HeroAttrInfoAttrGroupItem::ScriptGenerator() {
    m_goBg = HeroUi::ObjectAt(*this, "m_goBg");
    m_tfContent = FindChild("m_tfContent");
    m_itemHeroAttr = HeroUi::ObjectAt(*this, "m_tfContent/m_itemHeroAttr");
    // The template row stays hidden; it only serves as the model handed to AdjustIconNum.
    HeroUi::SetActive(m_itemHeroAttr.get(), false);
}

void HeroAttrInfoAttrGroupItem::Init(std::span<const ResAttrImpactValue> dataList, const CombineFn& getCombine, bool isShowBg,
                                     bool isShowAttrIcon, bool isPureCfg) {
    HeroUi::SetActive(m_goBg.get(), isShowBg);
    AdjustIconNum(&m_rows, static_cast<int>(dataList.size()), m_tfContent.get(), m_itemHeroAttr.get());
    // Both sizes bound the loop, so it stays in range even if the number of rows differs from the
    // number of values.
    for (size_t i = 0; i < m_rows.size() && i < dataList.size(); ++i) m_rows[i]->InitAttr(dataList[i], getCombine, isShowAttrIcon, isPureCfg);
}

void HeroAttrInfoAttrGroupItem::UpdateAttrItem(size_t slot, const HeroDataEntryPtr& entry, const net::CSPublicAttrImpactData& attr) {
    // Rows are only added here, never removed: slot 1 on an empty group asks for two rows, while
    // slot 0 on a group of two changes nothing.
    if (m_rows.size() < slot + 1) AdjustIconNum(&m_rows, static_cast<int>(slot + 1), m_tfContent.get(), m_itemHeroAttr.get());
    if (slot < m_rows.size()) m_rows[slot]->Init(entry, attr);
}

// ---- window ----

void HeroAttrInfoUI::ScriptGenerator() {
    // Both blocks use this one hidden template for their groups.
    m_itemHeroAttrGroup = HeroUi::ObjectAt(*this, "m_rectContent/GoTemplateItem/m_itemHeroAttrGroup");
    HeroUi::SetActive(m_itemHeroAttrGroup.get(), false);
    m_tfBasicAttrNode = FindChild("m_rectContent/BasicAttrGroup/m_tfBasicAttrNode");
    m_tfSpecAttrNode = FindChild("m_rectContent/m_goSpecAttrGroup/m_tfSpecAttrNode");
}

void HeroAttrInfoUI::OnCreate() {
    // Maps a fixed-value attribute to its percent attribute. If a fixed id occurs twice, the later
    // row wins.
    for (const auto& row : AttrDataConfigMgr::Instance().GetAttrCombineShowCfgLst()) m_combine[row->FixedValueAtrrID] = row->PercentValueAttrID;
}

// The group lists hold raw pointers, so clearing them forgets the widgets without deleting them.
void HeroAttrInfoUI::OnDestroy() {
    m_basicGroups.clear();
    m_specialGroups.clear();
    m_combine.clear();
}

HeroAttrInfoUI::Lists HeroAttrInfoUI::SortAttrs() const {
    Lists out;
    for (const ResDef::AttrDataConfig* cfg : AttrDataConfigMgr::Instance().GetAllShowAttrCfg()) {
        // The twin check comes first, so an attribute used as a percent twin never gets a row of
        // its own, whatever its AttrPanelShowType. Types other than 1 and 2 are left out.
        const bool twin = std::any_of(m_combine.begin(), m_combine.end(), [cfg](const auto& e) { return e.second == cfg->AttrID; });
        if (twin) {
            out.percent.push_back(cfg);
        } else if (cfg->AttrPanelShowType == 1) {
            out.basic.push_back(cfg);
        } else if (cfg->AttrPanelShowType == 2) {
            out.special.push_back(cfg);
        }
    }
    // The sort is stable, so special attributes with equal sort values keep their configured
    // order. The basic list is not sorted at all.
    std::stable_sort(out.special.begin(), out.special.end(),
                     [](const ResDef::AttrDataConfig* a, const ResDef::AttrDataConfig* b) { return a->SpecialAttrSortVal < b->SpecialAttrSortVal; });
    return out;
}

// Gives nothing both when the attribute has no pair and when its twin has no value in
// m_percentValues, so that list must be current before rows are filled.
std::optional<ResAttrImpactValue> HeroAttrInfoUI::GetCombineData(int32_t attrId) const {
    auto it = m_combine.find(attrId);
    if (it == m_combine.end()) return std::nullopt;
    for (const ResAttrImpactValue& v : m_percentValues)
        if (v.DataType == it->second) return v;
    return std::nullopt;
}

void HeroAttrInfoUI::Fill(const std::vector<ResAttrImpactValue>& basic, const std::vector<ResAttrImpactValue>& special, bool pure) {
    const CombineFn combine = [this](int32_t id) { return GetCombineData(id); };
    auto fill = [&](std::vector<HeroAttrInfoAttrGroupItem*>& groups, Engine::Transform* node, const std::vector<ResAttrImpactValue>& list,
                    bool icons) {
        // Rounds up: five attributes give (5 + 1) / 2 = 3 groups, the last with one row, and an
        // empty list gives none.
        const size_t n = (list.size() + kAttrsPerGroup - 1) / kAttrsPerGroup;
        AdjustIconNum(&groups, static_cast<int>(n), node, m_itemHeroAttrGroup.get());
        // The bound n matters as well as the group count: past it, list.size() - first would wrap
        // around, as both are unsigned.
        for (size_t i = 0; i < groups.size() && i < n; ++i) {
            const size_t first = i * kAttrsPerGroup;
            const size_t count = std::min(kAttrsPerGroup, list.size() - first);
            // Every second group gets the background, starting with the first, which makes the
            // stripes. Only the basic block shows icons.
            groups[i]->Init(std::span<const ResAttrImpactValue>(list.data() + first, count), combine, i % 2 == 0, icons, pure);
        }
    };
    fill(m_basicGroups, m_tfBasicAttrNode.get(), basic, true);
    fill(m_specialGroups, m_tfSpecAttrNode.get(), special, false);
}

void HeroAttrInfoUI::Init(const HeroDataEntryPtr& entry) {
    if (!entry) return;
    const Lists lists = SortAttrs();
    // The percent values are replaced before Fill, because the rows look up their twins while Fill
    // runs.
    m_percentValues.clear();
    for (const ResDef::AttrDataConfig* cfg : lists.percent) m_percentValues.push_back(ValueOf(cfg->AttrID, entry->GetCurAttrValue(cfg->AttrID)));
    std::vector<ResAttrImpactValue> basic, special;
    for (const ResDef::AttrDataConfig* cfg : lists.basic) basic.push_back(ValueOf(cfg->AttrID, entry->GetCurAttrValue(cfg->AttrID)));
    for (const ResDef::AttrDataConfig* cfg : lists.special) special.push_back(ValueOf(cfg->AttrID, entry->GetCurAttrValue(cfg->AttrID)));
    Fill(basic, special, false);
}

void HeroAttrInfoUI::Init(std::span<const net::CSPublicAttrImpactData> baseAttrList, const HeroDataEntryPtr& entry) {
    if (!entry) return;
    // The full fill comes first and supplies the special block; the basic block is then rebuilt
    // from the server's entries.
    Init(entry);
    // The basic block shows the server's first three entries: two in the first group, one in the second.
    const size_t shown = std::min<size_t>(baseAttrList.size(), 3);
    AdjustIconNum(&m_basicGroups, shown > 2 ? 2 : (shown > 0 ? 1 : 0), m_tfBasicAttrNode.get(), m_itemHeroAttrGroup.get());
    // The groups are reset in a loop of their own, because Init with an empty list asks for zero
    // rows. In a single loop, the reset for i = 1 would drop the row just filled for i = 0.
    for (size_t i = 0; i < shown; ++i) {
        HeroAttrInfoAttrGroupItem* group = m_basicGroups[i / 2];
        group->Init({}, nullptr, i / 2 == 0, true, false);
    }
    // Index 2 lands in group 1, slot 0.
    for (size_t i = 0; i < shown; ++i) m_basicGroups[i / 2]->UpdateAttrItem(i % 2, entry, baseAttrList[i]);
}

void HeroAttrInfoUI::CheckAttr(std::vector<ResAttrImpactValue>& totals, int32_t type, uint8_t addType, float value, float ratio) {
    const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(type);
    // An attribute without a config row is dropped from the totals.
    if (cfg == nullptr) return;
    // A value of 10 with ratio 0.25 gives 12.5, which becomes 12 in the default rounding mode.
    // Each contribution is rounded before it is added, so two of them make 24, not 25.
    float amount = (1.0f + ratio) * value;
    // Percent attributes keep their fraction: rounding them would show 0%.
    if (cfg->IsShowPercent != 1) amount = std::nearbyint(amount);
    auto it = std::find_if(totals.begin(), totals.end(), [type](const ResAttrImpactValue& v) { return v.DataType == type; });
    if (it != totals.end()) {
        // Only the amount grows; the entry keeps the AddType of the first contribution.
        it->Value += amount;
    } else {
        totals.push_back({static_cast<int16_t>(type), addType, amount});
    }
}

// Sums all sources into totals first and sorts them into the window's lists at the end. The hooks
// may be unset, so each is tested before it is called.
void HeroAttrInfoUI::InitHeroEquip(uint32_t professionId) {
    std::vector<ResAttrImpactValue> totals;
    auto add = [&totals](const ActorAttrImpactData& a, float ratio) {
        CheckAttr(totals, static_cast<int32_t>(a.m_dataType), static_cast<uint8_t>(a.m_addType), a.m_value, ratio);
    };
    // A missing, zero or negative ratio counts as 0, which leaves the attribute at its plain
    // value.
    auto positive = [](const std::optional<float>& r) { return r && *r > 0 ? *r : 0.0f; };
    for (int32_t pos = 1; pos <= 4 && HeroHooks::EquipSlot; ++pos) {
        std::optional<HeroEquipSlot> slot = HeroHooks::EquipSlot(professionId, pos);
        std::optional<ActorAttrImpactData> base = slot && HeroHooks::EquipBaseAttr ? HeroHooks::EquipBaseAttr(slot->EquipID) : std::nullopt;
        // Without a base attribute the whole slot is skipped, its extra attributes included.
        if (!base) continue;
        add(*base, positive(HeroHooks::EquipPosLevelRatio ? HeroHooks::EquipPosLevelRatio(slot->PosLevel) : std::nullopt));
        // Extra attributes are scaled by the slot's PosCuiLianLevel, not by the PosLevel ratio
        // used for the base attribute.
        const float temper = positive(HeroHooks::EquipCuiLianRatio ? HeroHooks::EquipCuiLianRatio(slot->PosCuiLianLevel) : std::nullopt);
        for (int32_t extra : slot->ExtraAttrIDList)
            if (extra > 0 && HeroHooks::EquipExtraAttr)
                if (std::optional<ActorAttrImpactData> e = HeroHooks::EquipExtraAttr(extra)) add(*e, temper);
    }
    for (int32_t type = 1; type <= 3 && HeroHooks::EquipMasterLevel && HeroHooks::EquipMasterRow; ++type) {
        const int32_t level = HeroHooks::EquipMasterLevel(type, professionId);
        std::optional<HeroEquipMasterRow> row = HeroHooks::EquipMasterRow(type, level);
        // The row counts only if it is for exactly the level asked for.
        if (!row || static_cast<int32_t>(row->GrowLevel) != level) continue;
        for (const ActorAttrImpactData& a : row->AttrDataList)
            if (static_cast<int32_t>(a.m_dataType) > 0) add(a, 0);
    }
    if (HeroHooks::BadgeAttrIds && HeroHooks::BadgeAttr)
        if (std::optional<std::vector<int32_t>> ids = HeroHooks::BadgeAttrIds(professionId))
            for (int32_t id : *ids)
                if (id > 0)
                    if (std::optional<ActorAttrImpactData> a = HeroHooks::BadgeAttr(id)) add(*a, 0);
    // Active treasures of the profession: the star row's attributes as they are, the level row's raised
    // by the star's ratio; then every suit the player has.
    FaBaoNewConfigMgr& faBao = FaBaoNewConfigMgr::Instance();
    // Entries with type 0 or value 0 are skipped, so they create no entry in the totals.
    auto addRows = [&totals](std::span<const ResDef::ResAttrImpactData> rows, size_t first, float ratio) {
        for (size_t i = 0; i < rows.size() && i < first; ++i)
            if (rows[i].DataType != 0 && rows[i].Value != 0)
                CheckAttr(totals, rows[i].DataType, static_cast<uint8_t>(rows[i].AddType), rows[i].Value, ratio);
    };
    if (HeroHooks::FaBaoEntries) {
        for (const HeroFaBaoEntry& e : HeroHooks::FaBaoEntries(professionId)) {
            if (!e.IsActive) continue;
            const ResDef::FaBaoNewBaseConfig* fbBase = faBao.GetFaBaoBaseConfig(e.FaBaoID);
            const ResDef::FaBaoNewUpStarConfig* star = fbBase ? faBao.GetCurrentFaBaoNewUpStarConfig(e.FaBaoID) : nullptr;
            // A null at any step carries through to level, so the one check below also covers
            // fbBase and star.
            const ResDef::FaBaoNewUpQualityConfig* level = star ? faBao.GetFaBaoUpgradeConfig(fbBase->FaBaoLevel, e.FaBaoID, e.Level) : nullptr;
            if (level == nullptr) continue;
            addRows(star->FaBaoAttr, kStarAttrs, 0);
            // With an UpStarBaseRatio of 0.5, a level value of 200 adds 300.
            addRows(level->FaBaoAttr, kLevelAttrs, star->UpStarBaseRatio);
        }
    }
    if (HeroHooks::FaBaoSuitIds) {
        // The suits are asked for without the profession, unlike the treasures above.
        for (uint32_t suitId : HeroHooks::FaBaoSuitIds())
            for (const ResDef::ResAttrImpactData* a : faBao.GetSuitAllAttr(suitId))
                if (a != nullptr) CheckAttr(totals, a->DataType, static_cast<uint8_t>(a->AddType), a->Value, 0);
    }
    const Lists lists = SortAttrs();
    // An attribute that no source raised is shown as 0 instead of being left out, so the set of
    // rows does not depend on the equipment.
    auto valueOf = [&totals](int32_t id) {
        auto it = std::find_if(totals.begin(), totals.end(), [id](const ResAttrImpactValue& v) { return v.DataType == id; });
        return ValueOf(id, it != totals.end() ? it->Value : 0.0f);
    };
    m_percentValues.clear();
    for (const ResDef::AttrDataConfig* cfg : lists.percent) m_percentValues.push_back(valueOf(cfg->AttrID));
    std::vector<ResAttrImpactValue> basic, special;
    for (const ResDef::AttrDataConfig* cfg : lists.basic) basic.push_back(valueOf(cfg->AttrID));
    for (const ResDef::AttrDataConfig* cfg : lists.special) special.push_back(valueOf(cfg->AttrID));
    // The last argument marks the values as pure config for the display lookup, whereas the hero
    // route passes false.
    Fill(basic, special, true);
}

}  // namespace KyvGame
