#include "features/heroes/book/HeroBookHooks.h"

#include "config/mgr/ConfigHooks.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/data/HeroHooks.h"
#include "protocol/schema/HeroData.h"

namespace KyvGame {

void InstallHeroBookHooks() {
    HeroHooks::TuJianMaxStar = [](uint32_t heroId) {
        const net::CSHeroTuJianEntry* e = HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(heroId);
        return e ? e->MaxStar : 0u;
    };
    HeroHooks::UpdatePictureBook = [](const net::CSHeroData& data) {
        HeroPictureBookDataMgr::Instance().UpdateData(data.TuJianList, data.TuJianNum);
        HeroDrawAtlasDataMgr::Instance().RefreshDrawAtlasRedNote();
    };
    HeroHooks::DrawAtlasAttrs = [] {
        HeroHooks::Impacts out;
        for (const DrawAtlasAttr& a : HeroDrawAtlasDataMgr::Instance().GetAllAttrChange()) {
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
