/*
 * Connects the badge data and windows to the screens that use them, by filling hook slots and
 * registering openers under window names. Install sets the hooks and jump targets and adds the
 * data module if it is absent. Jump targets receive a flat list of numbers, read by position
 * through BadgeParamAt, and then open their window asynchronously. TourStep opens the badge
 * windows largely through those same targets, so Install has to run before it.
 */
#include "app/BadgeWiring.h"

#include "app/WindowTour.h"

#include <optional>
#include <span>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Badge.h"
#include "config/schema/Item.h"
#include "features/badges/BadGeDecomposePage.h"
#include "features/badges/BadGeRecastUI.h"
#include "features/badges/BadgeComposeUI.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeDataMgr.h"
#include "features/badges/BadgeHooks.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeModules.h"
#include "features/badges/BadgeSkillPreviewUI.h"
#include "features/badges/BadgeTipsUI.h"
#include "features/badges/SelectBadgeUI.h"
#include "features/equipment/EquipHooks.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "features/heroes/data/HeroHooks.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Callers may pass short lists: a missing position reads as 0, so index 4 of {0, 1} gives 0. An
// absent value and an explicit 0 look the same.
uint32_t BadgeParamAt(std::span<const uint32_t> p, size_t i) { return i < p.size() ? p[i] : 0u; }

// [window, booty type, item id, count, GID]: the bag badge of the GID, else the badge kind.
void OpenBadgeTips(std::span<const uint32_t> p) {
    // GID 0 means that no particular badge is meant. A GID that finds nothing also falls through
    // to the lookup by item id, and if that fails too, no window opens.
    BadgeParamPtr badge = BadgeParamAt(p, 4) != 0 ? BadgeDataMgr::Instance().GetBadgeParamByItemGID(BadgeParamAt(p, 4)) : nullptr;
    if (!badge) badge = BadgeDataMgr::Instance().GetBadgeParamByItemID(static_cast<int32_t>(BadgeParamAt(p, 2)));
    if (!badge) return;
    // The badge is captured by value because the window may be ready only after this function has
    // returned. The callback also allows for a null window.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BadgeTipsUI>([badge](BadgeTipsUI* w) {
            if (w) w->InitByBadgeParam(badge, false, false);
        });
}

constexpr int32_t kFuncBadge = 707;
constexpr int32_t kTextBadgeDecomposeTab = 21042858;

// Where badges and equipment screens meet: the profession's badge on the hero equipment page, the
// badge tab of the decompose window and the recast window's rule tip.
void InstallEquipmentHooks() {
    BadgeHooks::ShowRuleTips = [](const Engine::Vector3& at, int32_t title, int32_t content) {
        // The position arrives by reference but is copied into the callback, which can outlive the
        // caller's vector.
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<EquipRuleTipsUI>([at, title, content](EquipRuleTipsUI* w) {
                if (w) w->InitUI(at.x, at.y, at.z, title, content);
            }, false, false);
    };
    EquipHooks::BindBadgeDecomposePage = [](SwitchPageMgr& switcher, int tabId) {
        switcher.BindChildPage<BadGeDecomposePage>(tabId, kTextBadgeDecomposeTab);
    };
    // Can be called repeatedly for the same page: the item is created once, then filled again for
    // each profession passed in.
    EquipHooks::ShowBadgeItem = [](UIWindowBase& owner, Engine::Transform* parent, uint32_t profession) {
        BadgeItem* item = nullptr;
        // Finds the item left by an earlier call. Without this search, each change of hero would
        // stack another badge on the page. It takes the first BadgeItem, so the owner should hold
        // no other one.
        for (size_t i = 0; i < owner.ChildCount() && item == nullptr; ++i) item = dynamic_cast<BadgeItem*>(owner.ChildAt(i));
        if (item == nullptr) {
            item = owner.CreateWidgetByType<BadgeItem>(parent, true);
            if (item == nullptr) return;
            // The scale is set only on creation, as a reused item already has it.
            if (Engine::Transform* t = item->transform()) t->SetLocalScale(Engine::Vector3{0.8f, 0.8f, 0.8f});
        }
        // The profession may have no badge; the item is still set up, and its click then leads to
        // the selection window.
        item->Init(BadgeDataMgr::Instance().GetBadgeByHeroType(static_cast<int32_t>(profession)), true, false);
        // The red note node depends on the profession, so a reused item must be bound again to
        // follow the hero now shown.
        item->BindRedNoteIcon(EquipDataMgr::Child(EquipDataMgr::ProfessionNode(static_cast<int32_t>(profession)),
                                                  static_cast<uint64_t>(EquipRedType::RedBadge)),
                              RedNoteType::Note);
        item->SetRedNoteScale(1.2f);
        // The profession is fixed at binding time, but the badge is read from the item at the
        // click, so the handler acts on what the item holds then.
        item->BindClick([profession](BadgeItem* clicked) {
            // With no CheckFuncOpen hook installed, the function counts as open.
            if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncBadge, true)) return;
            UIManager* mgr = UISys::Mgr();
            if (mgr == nullptr) return;
            // A filled slot shows its badge's tip and an empty one offers a choice: profession 3
            // with no badge opens SelectBadgeUI with hero type 3.
            if (BadgeParamPtr badge = clicked->Badge()) {
                mgr->ShowWindowAsync<BadgeTipsUI>([badge](BadgeTipsUI* w) {
                    if (w) w->InitByBadgeParam(badge, false, false);
                });
            } else {
                // The window takes an 8-bit hero type, so profession ids must stay below 256.
                const auto heroType = static_cast<uint8_t>(profession);
                mgr->ShowWindowAsync<SelectBadgeUI>([heroType](SelectBadgeUI* w) {
                    if (w) w->Init(heroType);
                });
            }
        });
    };
}

}  // namespace

void BadgeWiring::Install() {
    InstallEquipmentHooks();
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    // The name check keeps a repeated Install from registering the modules twice; the hooks are
    // simply assigned again.
    if (!registry.ContainsModule("BadgeNetMgr")) BadgeModules::Register(registry);
    PlayerDataHooks::RefreshBadgeData = [](const std::vector<uint32_t>& gids) { BadgeDataMgr::Instance().UpdateBagBadgeData(gids); };
    OtherPlayerDataHooks::UpdateHuiZhangData = [](const net::CSPublicHuiZhangData& data) { BadgeDataMgr::Instance().UpdateOtherPlayerBadgeData(data); };
    HeroHooks::BadgeAttrIds = [](uint32_t profession) -> std::optional<std::vector<int32_t>> {
        BadgeParamPtr worn = BadgeDataMgr::Instance().GetBadgeByHeroType(static_cast<int32_t>(profession));
        // nullopt means that no badge is worn, while an empty list means a worn badge without base
        // attributes. The ids are copied, so the caller's list is independent of the badge data.
        if (!worn) return std::nullopt;
        return std::vector<int32_t>(worn->BaseAttrIDList.begin(), worn->BaseAttrIDList.end());
    };
    // Turns a config row into the hero side's attribute form, so that heroes need not know the
    // badge tables. An id without a row gives nullopt.
    HeroHooks::BadgeAttr = [](int32_t attrId) -> std::optional<ActorAttrImpactData> {
        const ResDef::HuiZhangAttrConfig* row = BadgeConfigMgr::Instance().GetHuiZhangAttrConfig(attrId);
        if (row == nullptr) return std::nullopt;
        ActorAttrImpactData impact;
        impact.UpdateData(static_cast<ActorAttrDataType>(row->AttrData.DataType), static_cast<ActorAttrAddType>(row->AttrData.AddType), row->AttrData.Value);
        return impact;
    };
    // The factory builds a new face on each call, so reward icons do not share one.
    RewardItemFaces::Register(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HUIZHANG), [] { return std::make_unique<BadgeRewardFace>(); });
    UIJumpTargets::Register("BadgeTipsUI", [](std::span<const uint32_t> p, std::function<void()>) { OpenBadgeTips(p); });
    // [window, hero type].
    UIJumpTargets::Register("SelectBadgeUI", [](std::span<const uint32_t> p, std::function<void()> onOpened) {
        const auto heroType = static_cast<uint8_t>(BadgeParamAt(p, 1));
        UISys::Mgr()->ShowWindowAsync<SelectBadgeUI>([heroType, onOpened](SelectBadgeUI* w) {
            // Init runs before onOpened, so the caller is told only after the hero type is set.
            // onOpened is called even when the window is null.
            if (w) w->Init(heroType);
            if (onOpened) onOpened();
        });
    });
    // These two windows need no parameters, so the plain registration is enough.
    UIJumpTargets::RegisterWindow<BadgeComposeUI>("BadgeComposeUI");
    UIJumpTargets::RegisterWindow<BadgeSkillPreviewUI>("BadgeSkillPreviewUI");
}

// The tour is a static built on the first call and kept, so each later call continues where the
// last one stopped.
bool BadgeWiring::TourStep() {
    // A badge kind of the sample tables stands for an owned badge where a window needs one.
    static constexpr int32_t kTourBadge = 50201;
    static WindowTour tour({
        {"badge select", "SelectBadgeUI", [] {
             // Position 1 is the hero type, here 1; the opener does not read position 0.
             const uint32_t params[] = {0, 1};
             UIJumpTargets::Open("SelectBadgeUI", params);
         }},
        {"badge compose", "BadgeComposeUI", [] { UIJumpTargets::Open("BadgeComposeUI", {}); }},
        {"badge skill preview", "BadgeSkillPreviewUI", [] { UIJumpTargets::Open("BadgeSkillPreviewUI", {}); }},
        {"badge tip", "BadgeTipsUI", [] {
             // GID 0 makes OpenBadgeTips skip the bag and look up kind 50201, so the tour needs no
             // owned badge.
             const uint32_t params[] = {0, static_cast<uint32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HUIZHANG), kTourBadge, 1, 0};
             UIJumpTargets::Open("BadgeTipsUI", params);
         }},
        {"badge recast", "BadGeRecastUI", [] {
             // The recast window is not among the jump targets registered above, so this step
             // opens it directly and hands it the badge.
             BadgeParamPtr badge = BadgeDataMgr::Instance().GetBadgeParamByItemID(kTourBadge);
             UISys::Mgr()->ShowWindowAsync<BadGeRecastUI>([badge](BadGeRecastUI* w) {
                 if (w) w->SetValue(badge);
             });
         }},
    });
    return tour.Step();
}

}  // namespace KyvGame
