#pragma once

#include <cstdint>
#include <memory>

#include "features/heroes/data/HeroDataEntry.h"

namespace KyvGame {

// The detail tabs; also the tab ids of the detail area.
enum class HeroDetailPageType : int32_t {
    HEROPAGE_DETAIL = 0,
    HEROPAGE_STARUP = 1,
    HEROPAGE_EQUIP = 2,
    HEROPAGE_SPSKILL = 3,
    HEROPAGE_SKIN = 4,
};

// How a window hands a hero to the detail panel and its tabs.
class HeroDetailUIParam {
public:
    // A hero the player need not own: a display entry at level 1 and its grading's initial star;
    // no entry (and no buttons) without a base row.
    HeroDetailUIParam(uint32_t heroID, uint32_t heroLv);
    HeroDetailUIParam(HeroDataEntryPtr entry, bool bShowBtn) : m_heroData(std::move(entry)), m_isShowBtn(bShowBtn) {}

    void SetCurBattleComposeLv(int32_t composeLv) { m_composeLv = composeLv; }
    void SetCustomLv(uint32_t customLv) { m_customLv = customLv; }
    bool IsShowBtn() const { return m_isShowBtn; }
    int32_t ComposeLv() const { return m_composeLv; }
    uint32_t CustomLv() const { return m_customLv; }
    // The entry, or a new empty one without.
    HeroDataEntryPtr HeroData() const { return m_heroData ? m_heroData : std::make_shared<HeroDataEntry>(); }
    bool HasHero() const { return m_heroData != nullptr; }

    bool IsMyHeroDetail = true;

private:
    HeroDataEntryPtr m_heroData;
    bool m_isShowBtn = false;
    int32_t m_composeLv = 0;
    uint32_t m_customLv = 0;
};

using HeroDetailUIParamPtr = std::shared_ptr<HeroDetailUIParam>;

}  // namespace KyvGame
