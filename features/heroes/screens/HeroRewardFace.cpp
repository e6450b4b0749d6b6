/*
 * Puts a hero icon into the common reward icon. The icon is created on the first fill through
 * either entry point and reused afterwards: Fill shows a hero by id from the config, FillHeroData
 * an owned hero from its entry.
 */
#include "features/heroes/screens/HeroRewardFace.h"

#include <cstdint>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/screens/HeroItem.h"

namespace KyvGame {

void HeroRewardFace::Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs& args) {
    if (m_hero == nullptr) m_hero = item.CreateWidgetByType<HeroItem>(root);
    if (m_hero == nullptr) return;
    const uint32_t heroId = static_cast<uint32_t>(data.ItemId);
    m_hero->RefreshData(heroId, false, true, args.isSeven, args.isFirstRefresh, 0);
    if (args.isUpHeroStar) {
        HeroConfigMgr& cfg = HeroConfigMgr::Instance();
        const ResDef::HeroBaseConfig* base = cfg.GetHeroBaseConfig(heroId);
        const ResDef::HeroGradingConfig* grading = base ? cfg.GetHeroGradingConfig(base->Grading) : nullptr;
        // One star above the grading's first stars: an InitStar of 3 shows 4. Without a config row
        // the stars set by RefreshData stay.
        if (grading != nullptr) m_hero->RefreshStar(static_cast<int32_t>(grading->InitStar) + 1);
    }
    m_hero->ActiveBlackBG(false);
}

uint32_t HeroRewardFace::FillHeroData(RewardItem& item, Engine::Transform* root, const std::shared_ptr<HeroDataEntry>& heroData) {
    if (m_hero == nullptr) m_hero = item.CreateWidgetByType<HeroItem>(root);
    // 0 tells the caller that no hero was shown, either for lack of an entry or because the icon
    // could not be created.
    if (m_hero == nullptr || !heroData) return 0;
    m_hero->RefreshData(heroData);
    m_hero->ActiveBlackBG(false);
    return heroData->HeroId;
}

UIWindowWidget* HeroRewardFace::Widget() const { return m_hero; }

void HeroRewardFace::SetGray(bool gray) {
    if (m_hero) m_hero->SetGray(gray);
}

}  // namespace KyvGame
