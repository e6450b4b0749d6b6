/*
 * Connects the roster, the config managers and the data centre to the picture book and the atlas,
 * so that those callers reach them through function hooks and registered names. Register adds the
 * two book modules and the atlas's logout step, while InstallHeroBookHooks fills the hooks. Both
 * hand out the singletons' state and keep none of their own.
 */
#include "features/heroes/book/HeroBookHooks.h"

#include "config/mgr/ConfigHooks.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/book/HeroPictureBookNetMgr.h"
#include "features/heroes/data/HeroHooks.h"
#include "protocol/schema/HeroData.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

namespace {

// The name check makes a repeated Register harmless. The registry gets a function that returns the
// singleton, so it does not own the module.
template <class M>
void AddBookModule(DataCenterRegistry& registry, const char* name) {
    if (!registry.ContainsModule(name)) registry.RegisterModule(name, []() -> IDataCenterModule& { return M::Instance(); });
}

}  // namespace

void HeroBookModules::Register(DataCenterRegistry& registry) {
    AddBookModule<HeroPictureBookDataMgr>(registry, "HeroPictureBookDataMgr");
    AddBookModule<HeroPictureBookNetMgr>(registry, "HeroPictureBookNetMgr");
    // The atlas is no data-centre module: only the logout clearing reaches it.
    if (registry.LogoutStep("HeroDrawAtlasDataMgr") == nullptr) {
        registry.RegisterLogoutStep("HeroDrawAtlasDataMgr", [] { HeroDrawAtlasDataMgr::Instance().OnRoleLogout(); });
    }
}

void InstallHeroBookHooks() {
    HeroHooks::TuJianMaxStar = [](uint32_t heroId) {
        const net::CSHeroTuJianEntry* e = HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(heroId);
        // An uncollected hero counts as star 0.
        return e ? e->MaxStar : 0u;
    };
    HeroHooks::UpdatePictureBook = [](const net::CSHeroData& data) {
        // The merge comes before the refresh, because the atlas works out its dots from the book's
        // entries.
        HeroPictureBookDataMgr::Instance().UpdateData(data.TuJianList, data.TuJianNum);
        HeroDrawAtlasDataMgr::Instance().RefreshDrawAtlasRedNote();
    };
    HeroHooks::DrawAtlasAttrs = [] {
        HeroHooks::Impacts out;
        for (const DrawAtlasAttr& a : HeroDrawAtlasDataMgr::Instance().GetAllAttrChange()) {
            // Zero types are already dropped by GetAllAttrChange; this also keeps negative ones
            // away from the enum cast.
            if (a.DataType <= 0) continue;
            ActorAttrImpactData impact;
            impact.UpdateData(static_cast<ActorAttrDataType>(a.DataType), static_cast<ActorAttrAddType>(a.AddType), a.Value);
            out.push_back(impact);
        }
        return out;
    };
    ConfigHooks::HasTuJianDataEntry = [](uint32_t heroId) { return HeroPictureBookDataMgr::Instance().CheckTuJianUnlocked(heroId); };
}

}  // namespace KyvGame
