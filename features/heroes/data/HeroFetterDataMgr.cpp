/*
 * Keeps the player's fetters in a flat list with one entry for each type, searched from the front.
 * Hero records update or append entries, so a fetter missing from a later record stays until
 * logout empties the list.
 */
#include "features/heroes/data/HeroFetterDataMgr.h"

#include <algorithm>

#include "features/heroes/data/HeroDataUtil.h"
#include "protocol/schema/HeroData.h"

namespace KyvGame {

void HeroFetterDataMgr::OnRoleLogout() {
    m_heroFetterDataList.clear();
    m_allFetterAttrMgr.ClearImpact();
}

void HeroFetterDataMgr::UpdateHeroFetterData(const net::CSHeroData& data) {
    // The count comes with the message, so it is limited to the array it describes.
    const size_t n = std::min<size_t>(data.FetterNum, data.FetterList.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSHeroFetterEntry& entry = data.FetterList[i];
        auto it = std::find_if(m_heroFetterDataList.begin(), m_heroFetterDataList.end(),
                               [&entry](const HeroFetterData& f) { return f.FetterType == entry.FetterType; });
        // insert returns the position of the new entry, which stays usable even if the list had to
        // move.
        if (it == m_heroFetterDataList.end()) it = m_heroFetterDataList.insert(m_heroFetterDataList.end(), HeroFetterData{entry.FetterType});
        it->FetterLv = entry.FetterLv;
        it->Awarded = entry.AwardTime != 0;
    }
}

// The pointer leads into the list: a later append or a logout can leave it dangling, so don't
// store it.
const HeroFetterData* HeroFetterDataMgr::GetHeroFetterData(uint32_t fetterType) const {
    auto it = std::find_if(m_heroFetterDataList.begin(), m_heroFetterDataList.end(),
                           [fetterType](const HeroFetterData& f) { return f.FetterType == fetterType; });
    return it != m_heroFetterDataList.end() ? &*it : nullptr;
}

bool HeroFetterDataMgr::CheckReceiveRewaredByType(uint32_t fetterType) const {
    const HeroFetterData* f = GetHeroFetterData(fetterType);
    return f != nullptr && f->Awarded;
}

bool HeroFetterDataMgr::CheckCanGetRewardByType(uint32_t fetterType) const {
    const HeroFetterData* f = GetHeroFetterData(fetterType);
    // An unknown fetter answers false here and in the check above.
    return f != nullptr && !f->Awarded;
}

bool HeroFetterDataMgr::CheckHasCanRecvReward() const {
    if (HeroCurPlayer() == nullptr) return false;
    return std::any_of(m_heroFetterDataList.begin(), m_heroFetterDataList.end(), [](const HeroFetterData& f) { return !f.Awarded; });
}

}  // namespace KyvGame
