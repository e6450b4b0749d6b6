/*
 * Connects hooks declared by lower layers to the equipment and pill managers, so those layers can
 * ask about equipment without including its code. The hook lambdas capture nothing and look up the
 * manager singletons when called, so an answer reflects the data of that moment and not of
 * installation. Lookups that can miss return an empty optional, which keeps "no such row" apart
 * from a row holding zero. The remaining answers open windows, bind a page or create widgets, and
 * run when the lower layer calls them.
 */
#include "features/equipment/EquipHookAnswers.h"

#include <memory>
#include <optional>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Equip.h"
#include "config/schema/Item.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "features/equipment/equip/EquipRewardFace.h"
#include "features/equipment/equip/EquipTipsUi.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/equipment/equip/HeroEquipPage.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "session/login/LoginHooks.h"
#include "session/player/OtherPlayerData.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/SwitchPageMgr.h"

namespace KyvGame {

namespace {

// Type 0 marks an unused attribute and becomes nullopt, so callers can skip it without looking at
// the value.
std::optional<ActorAttrImpactData> Impact(const ResDef::ResAttrImpactData& a) {
    if (a.DataType == 0) return std::nullopt;
    ActorAttrImpactData d;
    d.UpdateData(static_cast<ActorAttrDataType>(a.DataType), static_cast<ActorAttrAddType>(a.AddType), a.Value);
    return d;
}

void AnswerHeroHooks() {
    HeroHooks::EquipSlot = [](uint32_t profession, int32_t slot) -> std::optional<HeroEquipSlot> {
        // A slot without an entry gives nullopt. Otherwise the fields are copied into a
        // HeroEquipSlot, so the caller holds no pointer into the equipment data.
        EquipPosEntryPtr entry = EquipDataMgr::Instance().GetEquipPosEntry(static_cast<int32_t>(profession), slot);
        if (!entry) return std::nullopt;
        HeroEquipSlot s;
        s.EquipID = entry->EquipData.EquipID;
        s.PosLevel = entry->PosLevel;
        s.PosCuiLianLevel = entry->PosCuiLianLevel;
        s.ExtraAttrIDList.assign(entry->EquipData.ExtraAttrIDList.begin(), entry->EquipData.ExtraAttrIDList.end());
        return s;
    };
    // A record whose base attribute is empty still counts: the slot's extra attributes ride on it.
    HeroHooks::EquipBaseAttr = [](uint32_t equipId) -> std::optional<ActorAttrImpactData> {
        const ResDef::EquipBaseConfig* cfg = EquipConfigMgr::Instance().GetEquipBaseConfig(equipId);
        if (cfg == nullptr) return std::nullopt;
        ActorAttrImpactData d;
        // Built here and not through Impact(), which would turn type 0 into nullopt and make an
        // existing record look like an unknown id.
        d.UpdateData(static_cast<ActorAttrDataType>(cfg->AttrData.DataType),
                     static_cast<ActorAttrAddType>(cfg->AttrData.AddType), cfg->AttrData.Value);
        return d;
    };
    HeroHooks::EquipExtraAttr = [](int32_t extraAttrId) -> std::optional<ActorAttrImpactData> {
        const ResDef::EquipExtraAttrConfig* cfg = EquipConfigMgr::Instance().GetEquipExtraAttrConfig(extraAttrId);
        // Nullopt covers two cases here: no row for the id, and a row whose attribute type is 0.
        return cfg ? Impact(cfg->AttrData) : std::nullopt;
    };
    HeroHooks::EquipPosLevelRatio = [](int32_t posLevel) -> std::optional<float> {
        const ResDef::EquipPosLevelConfig* cfg = EquipConfigMgr::Instance().GetEquipPosLevelConfig(posLevel);
        // A missing level gives nullopt and not 0, so the caller can tell it from a row whose
        // ratio is 0.
        return cfg ? std::optional<float>(cfg->UpAttrRatio) : std::nullopt;
    };
    HeroHooks::EquipCuiLianRatio = [](int32_t cuiLianLevel) -> std::optional<float> {
        const ResDef::EquipPosCuiLianConfig* cfg = EquipConfigMgr::Instance().GetEquipPosCuiLianConfig(cuiLianLevel);
        return cfg ? std::optional<float>(cfg->UpAttrRatio) : std::nullopt;
    };
    HeroHooks::EquipMasterLevel = [](int32_t masterType, uint32_t professionId) {
        return EquipDataMgr::Instance().GetEquipMasterLevel(masterType, static_cast<int32_t>(professionId));
    };
    HeroHooks::EquipMasterRow = [](int32_t masterType, int32_t level) -> std::optional<HeroEquipMasterRow> {
        // The row found may belong to another level than the one asked for: type 2 at level 0 can
        // yield a row with GrowLevel 2. GrowLevel is therefore copied along, and the caller must
        // compare it before counting the attributes.
        const ResDef::EquipGrowConfig* cfg = EquipConfigMgr::Instance().GetEquipMasterConfig(masterType, level);
        if (cfg == nullptr) return std::nullopt;
        HeroEquipMasterRow row;
        row.GrowLevel = static_cast<uint32_t>(cfg->GrowLevel);
        // Only positive types are kept. The test before Impact() also drops negative ones, which
        // Impact() alone would let through.
        for (const ResDef::ResAttrImpactData& a : cfg->AttrDataList)
            if (std::optional<ActorAttrImpactData> d = a.DataType > 0 ? Impact(a) : std::nullopt) row.AttrDataList.push_back(*d);
        return row;
    };
    HeroHooks::UpdateEquipRedState = [] { EquipDataMgr::Instance().UpdateRedState(); };
    HeroHooks::UpdateProfessionEquipRed = [](uint32_t professionId) {
        return EquipDataMgr::Instance().UpdateProfessionRed(static_cast<int32_t>(professionId));
    };
    HeroHooks::DanYaoAttrs = [] {
        HeroHooks::Impacts impacts;
        // The totals are already summed over the pills, so they are passed on one by one; entries
        // without a positive type are left out.
        for (const DanYaoAttrTotal& t : DanYaoDataMgr::Instance().GetAttrDict()) {
            if (t.DataType <= 0) continue;
            ActorAttrImpactData d;
            d.UpdateData(static_cast<ActorAttrDataType>(t.DataType), static_cast<ActorAttrAddType>(t.AddType), t.Value);
            impacts.push_back(d);
        }
        return impacts;
    };
    HeroScreenHooks::BindEquipPage = [](SwitchPageMgr& switcher, int tabId) {
        switcher.BindChildPage<HeroEquipPage>(tabId, HeroEquipPage::kTabText);
        // Runs when the switcher checks the tab, not at binding, so a function that opens later is
        // noticed. With no CheckFuncOpen hook set the tab counts as open, and the short circuit
        // keeps the empty hook from being called.
        switcher.SetTabCheckFunc(tabId, [] { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(EquipDataMgr::kFuncEquip, true); });
    };
}

// The bag cell's equipment icon: one per cell, reused.
void ShowBagEquip(UIWindowBase& cell, Engine::Transform* root, const net::CSEquipEntry& entry) {
    EquipItem* item = nullptr;
    // Only an EquipItem directly under `root` matches, since the cell may own others elsewhere.
    // Without this search each refresh of a recycled cell would add another icon.
    for (size_t i = 0; i < cell.ChildCount() && item == nullptr; ++i)
        if (auto* e = dynamic_cast<EquipItem*>(cell.ChildAt(i)); e && e->transform() && e->transform()->parent() == root) item = e;
    if (item == nullptr) item = cell.CreateWidgetByType<EquipItem>(root);
    if (item == nullptr) return;
    item->SetData(entry);
    // The click keeps the id, not the entry, which is only borrowed for this call. Looking it up
    // again on click means a piece that has since left the bag opens nothing.
    const uint32_t gid = entry.EquipGID;
    item->BindClick([gid](EquipItem*) {
        if (EquipEntryPtr owned = EquipDataMgr::Instance().GetEquipDataByGID(gid)) EquipTipsUi::Open(owned, true);
    });
}

void AnswerWidgetHooks() {
    CommonUiHooks::equipBaseConfig = [](uint32_t equipId) { return EquipConfigMgr::Instance().GetEquipBaseConfig(equipId); };
    ItemWidgetHooks::equipEntries = [] {
        // The list holds shared pointers, so its entries stay alive for the caller even if the bag
        // drops them meanwhile.
        std::vector<std::shared_ptr<const net::CSEquipEntry>> list;
        for (const EquipEntryPtr& e : EquipDataMgr::Instance().GetAllEquipBagEntryLst()) list.push_back(e);
        return list;
    };
    ItemWidgetHooks::equipBefore = [](const net::CSEquipEntry& a, const net::CSEquipEntry& b) {
        // Strictly less than zero, so two equal entries come before each other in neither
        // direction, as a sort predicate requires.
        return EquipConfigMgr::Instance().CompareEquipEntry(a, b) < 0;
    };
    ItemWidgetHooks::showEquipItem = &ShowBagEquip;
    OtherPlayerDataHooks::UpdateEquipData = [](const net::CSPublicEquipData& data) {
        EquipDataMgr::Instance().UpdateOtherPlayerEquippedList(data);
    };
    RewardItemFaces::Register(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO_EQUIP),
                              [] { return std::make_unique<EquipRewardFace>(); });
    // [jump type, tab]: the bag and the badge tip name the badge tab; no tab is the equipment one.
    UIJumpTargets::Register("EquipDecomposeUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        // The size is tested first because the tab is optional. Any second value other than the
        // badge tab also leads to the equipment tab.
        const bool badge = params.size() > 1 && params[1] == static_cast<uint32_t>(DecomposeTabType::BadGe);
        EquipDecomposeUI::Open(badge ? DecomposeTabType::BadGe : DecomposeTabType::Equip);
        // Called straight after Open returns; the callback may be empty.
        if (onOpened) onOpened();
    });
}

}  // namespace

// Has to run before a login for that login to reach the pill refresh. The hooks are plain
// assignments, so installing again after a reset simply fills them anew.
void EquipHookAnswers::Install() {
    AnswerHeroHooks();
    AnswerWidgetHooks();
    LoginHooks::RefreshDanYaoRedNode = [] { DanYaoDataMgr::Instance().RefreshDanYaoRedNode(); };
}

}  // namespace KyvGame
