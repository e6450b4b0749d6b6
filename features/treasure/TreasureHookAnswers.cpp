/*
 * Binds the hooks of the config, hero and other-player layers to the one FaBaoNewDataMgr instance.
 * Nothing is copied at install time: each call queries the manager again, so answers follow its
 * current data. Results are converted to the small types the hooks declare, and running Install
 * again simply replaces the bindings.
 */
#include "features/treasure/TreasureHookAnswers.h"

#include <optional>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "session/player/OtherPlayerData.h"

namespace KyvGame {

namespace {

// A null entry becomes nullopt, which keeps "no entry" distinct from an entry whose IsActive is 0.
std::optional<FaBaoNewEntryInfo> EntryInfo(const FaBaoEntryPtr& e) {
    if (!e) return std::nullopt;
    return FaBaoNewEntryInfo{e->Star, e->IsActive};
}

}  // namespace

void TreasureHookAnswers::Install() {
    // The lambdas refer to the singleton itself through this reference, so they stay valid after
    // Install returns.
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    ConfigHooks::GetFaBaoNewData = [&data](uint32_t id) { return EntryInfo(data.GetFaBaoNewData(id)); };
    ConfigHooks::GetOtherPlayerFaBaoNewData = [&data](uint32_t id) { return EntryInfo(data.GetOtherPlayerFaBaoNewData(id)); };
    ConfigHooks::GetFaBaoNewSuitStar = [&data](uint32_t suitId) -> std::optional<uint8_t> {
        const net::CSFaBaoNewSuitEntry* s = data.GetFaBaoNewSuitData(static_cast<int32_t>(suitId));
        if (s == nullptr) return std::nullopt;
        return s->Star;
    };
    ConfigHooks::CanActiveFaBao = [&data](uint32_t id) { return data.CanActive(id); };
    ConfigHooks::CanLvUpFaBao = [&data](uint32_t id) { return data.CanLvUp(id); };
    ConfigHooks::CanStarUpFaBao = [&data](uint32_t id) { return data.CanStarUp(id); };
    OtherPlayerDataHooks::UpdateFaBaoData = [&data](const net::CSPublicFabaoNewData& d) { data.UpdateOtherPlayerFaBaoData(d); };
    HeroHooks::FaBaoEntries = [&data](uint32_t profession) {
        std::vector<HeroFaBaoEntry> out;
        for (const FaBaoEntryPtr& e : data.GetFaBaoNewDataListByProfession(profession))
            out.push_back(HeroFaBaoEntry{e->FaBaoID, e->Star, e->Level, e->IsActive != 0});
        return out;
    };
    HeroHooks::FaBaoSuitIds = [&data] {
        std::vector<uint32_t> ids;
        // Ids of zero or below are dropped before the unsigned cast; -1 would otherwise become
        // 4294967295.
        for (const auto& s : data.FaBaoNewSuitList())
            if (s->SuitID > 0) ids.push_back(static_cast<uint32_t>(s->SuitID));
        return ids;
    };
}

}  // namespace KyvGame
