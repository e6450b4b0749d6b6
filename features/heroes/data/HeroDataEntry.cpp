/*
 * Builds a hero's client-side state from a server record or from a bare id, and computes its
 * attributes. Record fields are copied first, then the design rows for id, level and star are
 * looked up, then the card picture is chosen. Attributes are a separate step: GetHeroAttrData
 * clears a manager, feeds it impacts from each source in turn, and resolves the total once at the
 * end. Sources kept by other features arrive through HeroHooks, and an unset hook simply adds
 * nothing. Updating the record or the table data does not recompute attributes, so UpdateAttr or
 * UpdateCurAttr has to follow.
 */
#include "features/heroes/data/HeroDataEntry.h"

#include <cmath>
#include <span>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
#include "config/schema/ResCommon.h"
#include "config/schema/Treasure.h"
#include "core/util/WukMath.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroRoleData.h"
#include "protocol/schema/HeroData.h"

namespace KyvGame {

namespace {

// The cut is on the absolute value, so -0.5 is kept as a penalty while 0.0005 and -0.0005 are both
// dropped.
constexpr float kMinImpact = 0.001f;

// Every source goes through here: data type 0 and magnitudes below 0.001 are dropped.
void AddImpact(ActorAttrImpactMgr& mgr, int32_t dataType, int32_t addType, float value) {
    if (dataType <= 0 || std::fabs(value) < kMinImpact) return;
    mgr.AddAttrImpact(static_cast<ActorAttrDataType>(dataType), static_cast<ActorAttrAddType>(addType), value);
}

void AddRows(ActorAttrImpactMgr& mgr, std::span<const ResDef::ResAttrImpactData> rows) {
    for (const ResDef::ResAttrImpactData& r : rows) AddImpact(mgr, r.DataType, r.AddType, r.Value);
}

void AddImpacts(ActorAttrImpactMgr& mgr, const std::vector<ActorAttrImpactData>& impacts) {
    for (const ActorAttrImpactData& i : impacts)
        AddImpact(mgr, static_cast<int32_t>(i.m_dataType), static_cast<int32_t>(i.m_addType), i.m_value);
}

// Calls a hook that takes no arguments, or returns an empty value of its result type when it is
// unset, so callers can loop over the answer without a check.
template <class F>
auto Ask(const F& hook) {
    using R = decltype(hook());
    return hook ? hook() : R{};
}

// Adds the four equipment slots, then the master bonuses. Without the EquipSlot hook it returns at
// once, so the master bonuses are left out as well.
void AddEquipment(ActorAttrImpactMgr& mgr, uint32_t profession) {
    if (!HeroHooks::EquipSlot) return;
    for (int32_t slot = 1; slot <= 4; ++slot) {
        std::optional<HeroEquipSlot> pos = HeroHooks::EquipSlot(profession, slot);
        if (!pos) continue;
        if (auto base = HeroHooks::EquipBaseAttr ? HeroHooks::EquipBaseAttr(pos->EquipID) : std::nullopt;
            base && base->m_dataType != ActorAttrDataType::None) {
            std::optional<float> ratio = HeroHooks::EquipPosLevelRatio ? HeroHooks::EquipPosLevelRatio(pos->PosLevel)
                                                                       : std::nullopt;
            // The ratio is an increase on top of the base value: a ratio of 0.25 turns a base of
            // 200 into 250. With no ratio the factor is 1 and the base counts unchanged.
            const float factor = ratio ? 1.0f + *ratio : 1.0f;
            AddImpact(mgr, static_cast<int32_t>(base->m_dataType), static_cast<int32_t>(base->m_addType),
                      base->m_value * factor);
        }
        // Extra attributes scale with the slot's PosCuiLianLevel, not with the PosLevel used for
        // the base attribute, so the two parts of a slot grow independently.
        for (int32_t extraId : pos->ExtraAttrIDList) {
            if (extraId <= 0 || !HeroHooks::EquipExtraAttr) continue;
            std::optional<ActorAttrImpactData> extra = HeroHooks::EquipExtraAttr(extraId);
            if (!extra) continue;
            std::optional<float> ratio = HeroHooks::EquipCuiLianRatio ? HeroHooks::EquipCuiLianRatio(pos->PosCuiLianLevel)
                                                                      : std::nullopt;
            const float factor = ratio ? 1.0f + *ratio : 1.0f;
            AddImpact(mgr, static_cast<int32_t>(extra->m_dataType), static_cast<int32_t>(extra->m_addType),
                      extra->m_value * factor);
        }
    }
    // Master bonuses are looked up per type for the whole profession, not per slot.
    for (int32_t type = 1; type <= 3; ++type) {
        const int32_t level = HeroHooks::EquipMasterLevel ? HeroHooks::EquipMasterLevel(type, profession) : 0;
        if (!HeroHooks::EquipMasterRow) continue;
        std::optional<HeroEquipMasterRow> row = HeroHooks::EquipMasterRow(type, level);
        // The row counts only if its GrowLevel equals the level asked for; a row returned for a
        // different level adds nothing.
        if (row && static_cast<int64_t>(row->GrowLevel) == level) AddImpacts(mgr, row->AttrDataList);
    }
}

void AddBadge(ActorAttrImpactMgr& mgr, uint32_t profession) {
    if (!HeroHooks::BadgeAttrIds) return;
    std::optional<std::vector<int32_t>> ids = HeroHooks::BadgeAttrIds(profession);
    if (!ids) return;
    for (int32_t id : *ids) {
        if (id <= 0 || !HeroHooks::BadgeAttr) continue;
        if (std::optional<ActorAttrImpactData> attr = HeroHooks::BadgeAttr(id)) AddImpacts(mgr, {*attr});
    }
}

// Adds active treasures of the profession, then the suit bonuses. A treasure missing its base,
// star or quality row is skipped whole, so it never counts in part.
void AddTreasures(ActorAttrImpactMgr& mgr, uint32_t profession) {
    FaBaoNewConfigMgr& cfg = FaBaoNewConfigMgr::Instance();
    if (HeroHooks::FaBaoEntries) {
        for (const HeroFaBaoEntry& e : HeroHooks::FaBaoEntries(profession)) {
            if (!e.IsActive) continue;
            const ResDef::FaBaoNewBaseConfig* base = cfg.GetFaBaoBaseConfig(e.FaBaoID);
            if (base == nullptr) continue;
            const ResDef::FaBaoNewUpStarConfig* star = cfg.GetCurrentFaBaoNewUpStarConfig(e.FaBaoID);
            if (star == nullptr) continue;
            const ResDef::FaBaoNewUpQualityConfig* quality = cfg.GetFaBaoUpgradeConfig(base->FaBaoLevel, e.FaBaoID, e.Level);
            if (quality == nullptr) continue;
            // Star attributes go in as they stand; only the quality attributes below are scaled by
            // the star row.
            for (const ResDef::ResAttrImpactData& a : star->FaBaoAttr) {
                if (a.DataType != 0 && a.Value != 0) AddImpact(mgr, a.DataType, a.AddType, a.Value);
            }
            for (const ResDef::ResAttrImpactData& a : quality->FaBaoAttr) {
                if (a.DataType == 0 || a.Value == 0) continue;
                // The star ratio raises each quality value, and the product is rounded to a whole
                // number before it is added. With a ratio of 0.2 a value of 57 becomes 68.4 and
                // counts as 68.
                const float factor = 1.0f + star->UpStarBaseRatio;
                const float scaled = factor * a.Value;
                AddImpact(mgr, a.DataType, a.AddType, static_cast<float>(WukMath::RoundToInt(scaled)));
            }
        }
    }
    // Suits are asked for without a profession and outside the treasure loop, so they apply even
    // when the profession has no active treasure.
    for (uint32_t suitId : Ask(HeroHooks::FaBaoSuitIds)) {
        for (const ResDef::ResAttrImpactData* a : cfg.GetSuitAllAttr(suitId))
            if (a != nullptr) AddImpact(mgr, a->DataType, a->AddType, a->Value);
    }
}

}  // namespace

HeroDataEntry::HeroDataEntry() = default;

// Stage 0 needs no activation, so rows with a MinStarLevel of 0 always apply. Any other stage must
// be in the list itself: with a list of 1 and 3, stage 2 is not active.
bool HeroDataEntry::HeroStarUpStageIsActivate(uint32_t stage, const std::vector<uint32_t>& list) {
    if (stage == 0) return true;
    for (uint32_t s : list)
        if (s == stage) return true;
    return false;
}

const ResDef::HeroBaseConfig* HeroDataEntry::BaseCfg() {
    if (m_baseCfg == nullptr && HeroId != 0) m_baseCfg = HeroConfigMgr::Instance().GetHeroBaseConfig(HeroId);
    return m_baseCfg;
}

// Looks the row up without storing it, since a const entry cannot fill the cache. The result is
// the same; only the repeated lookup differs.
const ResDef::HeroBaseConfig* HeroDataEntry::BaseCfg() const {
    if (m_baseCfg != nullptr || HeroId == 0) return m_baseCfg;
    return HeroConfigMgr::Instance().GetHeroBaseConfig(HeroId);
}

bool HeroDataEntry::IsSp() const {
    const ResDef::HeroBaseConfig* cfg = BaseCfg();
    return cfg != nullptr && cfg->Grading == kSpGrading;
}

HeroDataMgr& HeroDataEntry::HeroDataMgrOf() const { return HeroRoleData::RosterOrEmpty(); }

void HeroDataEntry::UpdateEntry(const net::CSHeroEntry* entry, bool isOther, uint32_t wearingSkinId) {
    if (entry != nullptr) {
        // The cached row belongs to the old id. It must be dropped before BaseCfg runs again, or
        // the new hero would show the previous hero's name, grading and attributes.
        if (HeroId != entry->HeroID) m_baseCfg = nullptr;
        HeroId = entry->HeroID;
        HeroLv = entry->Level;
        HeroNO = entry->HeroNO;
        HeroSpSkillLv = entry->SpJieJi;
        SpLinkHeroNo = entry->LinkHeroNO;
        IsLinkTarget = entry->LinkHeroNO != 0;
        LastFightVal = entry->LastFightVal;
        Star = entry->Star;
        IsOther = isOther;
        // For another player's hero the skin comes from the caller and the shown fight value is
        // the record's LastFightVal. For an own hero the skin is asked from the hook, by the
        // HeroId just copied.
        if (isOther) {
            FightVal = entry->LastFightVal;
            SkinId = wearingSkinId;
        } else {
            FightVal = entry->FightVal;
            SkinId = HeroHooks::WearingSkinId ? HeroHooks::WearingSkinId(HeroId) : 0;
        }
        // The count is capped by the real list size, so a MinStarCnt of 5 with three elements
        // copies three and never reads past the end.
        const size_t n = std::min<size_t>(entry->MinStarCnt, entry->MinStarList.size());
        m_minStarList.assign(entry->MinStarList.begin(), entry->MinStarList.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // Runs for a null record too, which refreshes the table data from the fields already held.
    UpdateData();
}

void HeroDataEntry::UpdateData() {
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    const ResDef::HeroBaseConfig* base = BaseCfg();
    // With an unknown id the method stops here, and the earlier rows, name and icon stay as they
    // were.
    if (base == nullptr) return;
    // Level 0 is raised to 1 before the lookups, so the level row is never searched for level 0.
    if (HeroLv == 0) HeroLv = 1;
    Quality = static_cast<ColorQuality>(base->Grading);
    m_lvUpCfg = cfg.GetLevelUpConsumedCfg(HeroLv);
    m_starCfg = cfg.GetStarQualityCfg(Star);
    m_heroStarGrowUpCfg = cfg.GetHeroStarGrowUpConfig(HeroId, Star, 0);
    m_heroStarGrowUpNxtCfg = cfg.GetHeroStarGrowUpConfig(HeroId, Star + 1, 0);
    ViewStarCount = m_starCfg ? m_starCfg->ShowNum : 0;
    Name = base->Name;
    CardPicture();
}

// Sets Icon and returns true on success; on failure Icon keeps its earlier value. A worn skin
// takes precedence, and when no skin picture is found there is no fallback to the model's picture.
bool HeroDataEntry::CardPicture() {
    const ResDef::HeroBaseConfig* base = BaseCfg();
    if (base == nullptr) return false;
    if (SkinId != 0) {
        std::optional<std::string> pic = HeroHooks::SkinCardPic ? HeroHooks::SkinCardPic(HeroId, SkinId) : std::nullopt;
        if (!pic) return false;
        Icon = *pic;
        return true;
    }
    if (base->ModelID == 0) return false;
    const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base->ModelID);
    if (model == nullptr) return false;
    m_modelCfg = model;
    Icon = model->CardImageName;
    return true;
}

void HeroDataEntry::UpdateSkinInfo() {
    // Another player's skin came with its record; asking the hook here would replace it with the
    // local player's skin for the same hero.
    if (IsOther) return;
    SkinId = HeroHooks::WearingSkinId ? HeroHooks::WearingSkinId(HeroId) : 0;
    CardPicture();
}

void HeroDataEntry::UpdateNoActiveHero(uint32_t heroID, uint32_t heroLv, uint32_t star, bool isDecompose) {
    if (HeroId != heroID) m_baseCfg = nullptr;
    HeroId = heroID;
    HeroSpSkillLv = 0;
    SpLinkHeroNo = 0;
    IsLinkTarget = false;
    const ResDef::HeroBaseConfig* base = BaseCfg();
    if (base == nullptr) return;
    // The given level counts only for a decompose entry; otherwise the hero is shown at level 1.
    // UpdateData also lifts a given 0 to 1.
    HeroLv = isDecompose ? heroLv : 1;
    const ResDef::HeroGradingConfig* grading = HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading);
    // A hero is never shown below its grading's starting star: with an InitStar of 3, a star of 0
    // becomes 3 and a star of 5 stays 5.
    Star = std::max(star, grading ? grading->InitStar : 0u);
    UpdateData();
}

HeroActorAttrData HeroDataEntry::GetHeroAttrData(ActorAttrImpactMgr& attrMgr, uint32_t heroId, uint32_t heroLevel,
                                                 uint32_t heroStar, const std::vector<uint32_t>& minStarLst) const {
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    // Managers are reused between calculations, so old impacts must go first or they would be
    // counted twice.
    attrMgr.ClearImpact();
    const ResDef::HeroBaseConfig* base = heroId == HeroId ? BaseCfg() : cfg.GetHeroBaseConfig(heroId);
    HeroActorAttrData result;
    if (base == nullptr) return result;
    AddRows(attrMgr, base->BeginAttrList);
    const ResDef::HeroGradingConfig* grading = cfg.GetHeroGradingConfig(base->Grading);
    if (grading != nullptr) AddRows(attrMgr, grading->BeginAttrList);
    const ResDef::StarQualityConfig* starCfg = cfg.GetStarQualityCfg(heroStar);
    if (starCfg != nullptr) AddRows(attrMgr, starCfg->BeginAttrList);
    if (auto rows = cfg.GetHeroStarGrowUpCfgs(heroId, heroStar)) {
        for (const ResDef::HeroStarGrowUpConfig* row : *rows)
            if (HeroStarUpStageIsActivate(row->MinStarLevel, minStarLst)) AddRows(attrMgr, row->AttrList);
    }
    if (grading != nullptr) {
        // Level 1 has no growth. Converting to float before subtracting keeps level 0 at -1 step
        // instead of wrapping the unsigned value.
        const float steps = static_cast<float>(heroLevel) - 1.0f;
        for (size_t i = 0; i < grading->GrowAttrList.size(); ++i) {
            const ResDef::ResAttrImpactData& g = grading->GrowAttrList[i];
            if (g.DataType <= 0) continue;
            // Star growth is matched to grading growth by index, so both lists must keep the same
            // order. The type comes from the grading row. With 3 per level, 0.5 from the star and
            // level 11, the impact is 3.5 times 10, or 35.
            const float starGrow = starCfg != nullptr && i < starCfg->GrowAttrList.size() ? starCfg->GrowAttrList[i].Value : 0.0f;
            const float perLevel = g.Value + starGrow;
            AddImpact(attrMgr, g.DataType, g.AddType, perLevel * steps);
        }
    }
    HeroDataMgr& roster = HeroDataMgrOf();
    // Heroes in the current plan share their CommAttrList with whichever hero is calculated, each
    // judged by its own star and activated stages.
    for (const HeroDataEntryPtr& plan : roster.GetCurFightPlanList()) {
        if (!plan) continue;
        if (auto rows = cfg.GetHeroStarGrowUpCfgs(plan->HeroId, plan->Star)) {
            for (const ResDef::HeroStarGrowUpConfig* row : *rows)
                if (plan->HeroStarUpStageIsActivate(row->MinStarLevel)) AddRows(attrMgr, row->CommAttrList);
        }
    }
    AddImpacts(attrMgr, Ask(HeroHooks::TalentAttrs));
    AddImpacts(attrMgr, Ask(HeroHooks::DanYaoAttrs));
    if (HeroHooks::OwnedSkinAttrs) AddImpacts(attrMgr, HeroHooks::OwnedSkinAttrs(base->ProfessionID));
    // This test uses the entry's own HeroNO, not the heroId argument. The sources inside count
    // only while this entry is in the fight plan.
    if (HeroNO != 0 && roster.CheckHeroIsInFightPlan(HeroNO)) {
        AddImpacts(attrMgr, Ask(HeroHooks::DrawAtlasAttrs));
        AddImpacts(attrMgr, Ask(HeroHooks::OfficerAttrs));
        if (HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING, false) && roster.HasGongMingData()) {
            if (const ResDef::HeroGongMingConfig* g = cfg.GetHeroLvByHeroGongMingLv(roster.GongMingData().GongMingLv))
                AddRows(attrMgr, g->AttrList);
        }
        if (HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_EQUIP, false)) AddEquipment(attrMgr, base->ProfessionID);
        if (HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_BADGE, false)) AddBadge(attrMgr, base->ProfessionID);
        AddTreasures(attrMgr, base->ProfessionID);
    }
    // Resolves the collected impacts into the result, so it must come after the last source.
    attrMgr.RefreshFinalAttr(result);
    return result;
}

void HeroDataEntry::UpdateAttr() {
    if (BaseCfg() == nullptr) return;
    m_baseAttrData = GetHeroAttrData(m_baseAttrMgr, HeroId, HeroLv, Star, m_minStarList);
    m_nextLvAttrData = GetHeroAttrData(m_nextAttrMgr, HeroId, HeroLv + 1, Star, m_minStarList);
    // Level 0 and star 0 never step below 0.
    m_lastLvAttrData = GetHeroAttrData(m_lastAttrMgr, HeroId, HeroLv > 0 ? HeroLv - 1 : 0, Star, m_minStarList);
    m_lastStarAttrData = GetHeroAttrData(m_lastStarAttrMgr, HeroId, HeroLv, Star > 0 ? Star - 1 : 0, m_minStarList);
    const ResDef::HeroGradingConfig* grading = HeroConfigMgr::Instance().GetHeroGradingConfig(BaseCfg()->Grading);
    // At the grading's top star, or without a grading row, the next star is the current one, so a
    // comparison shows no gain.
    const uint32_t nextStar = grading != nullptr && Star < grading->MaxStar ? Star + 1 : Star;
    // Reuses the next-level manager, which is possible because that result was already stored.
    // Afterwards the manager holds the next-star impacts.
    m_nextStarAttrData = GetHeroAttrData(m_nextAttrMgr, HeroId, HeroLv, nextStar, m_minStarList);
}

// Refreshes only the current set at a fifth of the calculations; the neighbouring level and star
// sets keep their last values.
void HeroDataEntry::UpdateCurAttr() {
    if (BaseCfg() == nullptr) return;
    m_baseAttrData = GetHeroAttrData(m_baseAttrMgr, HeroId, HeroLv, Star, m_minStarList);
}

}  // namespace KyvGame
