/*
 * Fills another player's hero page with that player's treasures, equipment and badge, and opens
 * their tips on a tap. Install hands the three Show functions to HeroScreenHooks, and the page
 * calls them with itself as owner and a parent node for the slots. Each takes its slots from
 * WidgetsOf, which reuses the owner's existing widgets, so showing another hero refills slots
 * instead of adding more. A reused slot therefore has to be set completely each time, its empty
 * state included.
 */
#include "app/OtherPlayerHeroWiring.h"

#include "app/WindowTour.h"

#include <vector>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Treasure.h"
#include "engine/Math.h"
#include "features/badges/BadgeDataMgr.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeTipsUI.h"
#include "features/equipment/equip/EquipTipsUi.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/PlayerHeroDetailPage.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureHooks.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr size_t kTreasureSlots = 5;
constexpr float kTreasureScale = 0.62f;
constexpr float kEmptyTreasureScale = 0.73f;
constexpr int32_t kEquipPositions = 4;
constexpr float kEquipScale = 0.8f;
constexpr float kBadgeScale = 0.8f;

void Scale(UIWindowBase* widget, float s) {
    if (widget != nullptr && widget->transform() != nullptr) widget->transform()->SetLocalScale(Engine::Vector3{s, s, s});
}

// The owner's widgets of one type, topped up to `count` under `parent`.
template <class T>
std::vector<T*> WidgetsOf(UIWindowBase& owner, Engine::Transform* parent, size_t count) {
    // Widgets already there come first, in child order, and only the shortfall is created: a first
    // show of treasures makes five, a second finds five and makes none.
    std::vector<T*> out;
    for (size_t i = 0; i < owner.ChildCount(); ++i)
        if (auto* w = dynamic_cast<T*>(owner.ChildAt(i))) out.push_back(w);
    while (out.size() < count) {
        T* w = owner.CreateWidgetByType<T>(parent, true);
        // Without this exit a failed creation would loop forever. The result can thus be shorter
        // than `count`, which is why callers go by its size.
        if (w == nullptr) break;
        out.push_back(w);
    }
    return out;
}

void OpenTreasure(uint32_t faBaoId) {
    // The window arrives through a callback, so the id is captured by value and outlives this
    // call.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoMiJiUI>([faBaoId](FaBaoMiJiUI* w) {
            if (w) w->Init(faBaoId, false, true);
        });
}

void ShowTreasures(UIWindowBase& owner, Engine::Transform* parent, uint32_t profession) {
    const std::vector<FaBaoEntryPtr> entries = FaBaoNewDataMgr::Instance().GetOtherPlayerFaBaoNewDataListByProfession(profession);
    const std::vector<FaBaoHeadItem*> slots = WidgetsOf<FaBaoHeadItem>(owner, parent, kTreasureSlots);
    for (size_t i = 0; i < slots.size(); ++i) {
        FaBaoHeadItem* slot = slots[i];
        // A treasure the tables lack, or one past the five slots, is not shown.
        const ResDef::FaBaoNewBaseConfig* cfg = i < entries.size() ? FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(entries[i]->FaBaoID) : nullptr;
        // The slot may still hold the treasure of the hero shown before, so picture, stars, scale
        // and click are all reset. With two entries, slots 2 to 4 end here; an entry missing from
        // the tables leaves a gap at its own place, and later ones do not move up.
        if (cfg == nullptr) {
            Scale(slot, kEmptyTreasureScale);
            slot->InitNull();
            slot->RefreshStar(0);
            slot->BindClick(nullptr);
            continue;
        }
        Scale(slot, kTreasureScale);
        slot->InitOther(cfg, false, true, true, false);
        slot->RefreshStar(entries[i]->Star);
        slot->SetGary(false);
        // The handler asks the tapped slot for its treasure instead of capturing `cfg`, so it
        // follows what the slot holds at the time of the tap.
        slot->BindClick([](FaBaoHeadItem* tapped) {
            if (tapped->FaBaoCfg() != nullptr) OpenTreasure(tapped->FaBaoCfg()->FaBaoID);
        });
    }
}

void ShowEquips(UIWindowBase& owner, Engine::Transform* parent, const ResDef::HeroBaseConfig& hero, uint32_t heroLevel) {
    const std::vector<EquipItem*> items = WidgetsOf<EquipItem>(owner, parent, kEquipPositions);
    for (size_t i = 0; i < items.size(); ++i) {
        EquipItem* item = items[i];
        Scale(item, kEquipScale);
        // Positions count from 1 while the index counts from 0: the first item shows position 1,
        // the last position 4.
        item->SetData(&hero, static_cast<int32_t>(i) + 1, heroLevel, true);
        // Only a position holding equipment opens its tips.
        item->BindClick([](EquipItem* tapped) {
            if (EquipPosEntryPtr slot = tapped->EquipPosData()) EquipTipsUi::Open(slot, true);
        });
    }
}

void ShowBadge(UIWindowBase& owner, Engine::Transform* parent, uint32_t profession) {
    const std::vector<BadgeItem*> items = WidgetsOf<BadgeItem>(owner, parent, 1);
    if (items.empty()) return;
    BadgeItem* item = items.front();
    Scale(item, kBadgeScale);
    // Init runs even when the profession has no badge, so a reused item drops the badge of the
    // previous hero.
    item->Init(BadgeDataMgr::Instance().GetOtherPlayerBadgeByHeroType(static_cast<int32_t>(profession)), true, true);
    item->BindClick([](BadgeItem* tapped) {
        BadgeParamPtr badge = tapped->Badge();
        UIManager* mgr = UISys::Mgr();
        if (!badge || mgr == nullptr) return;
        // The callback keeps its own copy of the pointer, so refilling the slot before the window
        // arrives does not change which badge it is given.
        mgr->ShowWindowAsync<BadgeTipsUI>([badge](BadgeTipsUI* w) {
            if (w) w->InitByBadgeParam(badge, false, true);
        });
    });
}

}  // namespace

void OtherPlayerHeroWiring::Install() {
    HeroScreenHooks::ShowOtherPlayerTreasures = ShowTreasures;
    HeroScreenHooks::ShowOtherPlayerEquips = ShowEquips;
    HeroScreenHooks::ShowOtherPlayerBadge = ShowBadge;
    TreasureHooks::OtherPlayerHeroPageOpen = [] {
        UIManager* mgr = UISys::Mgr();
        // Looked up at every call, so the answer follows the window as it opens and closes;
        // without a window manager it is false.
        return mgr != nullptr && mgr->GetWindow<PlayerHeroDetailPage>() != nullptr;
    };
}

bool OtherPlayerHeroWiring::TourStep() {
    // Static, because the tour advances by one step per call and has to remember its progress
    // between calls.
    static WindowTour tour({
        {"another player's hero", "PlayerHeroDetailPage", [] {
             const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
             if (player == nullptr) return;
             RoleDetailNet::RequestRoleDetail(player->roleid, [](std::shared_ptr<OtherPlayerData> other) {
                 // The window opens only from the answer's callback; an empty answer opens
                 // nothing.
                 if (other) PlayerHeroDetailPage::Open(*other, 0);
             });
         }},
    });
    return tour.Step();
}

}  // namespace KyvGame
