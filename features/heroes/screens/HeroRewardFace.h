#pragma once

#include "ui/common/RewardItem.h"

namespace KyvGame {

class HeroItem;

// The hero icon inside the common reward icon (booty type hero): the hero of the reward's id with its
// grading and first stars, one star more for a star-up reward; made under the reward's hero root on
// first use and owned by the reward icon.
class HeroRewardFace final : public IRewardItemFace {
public:
    void Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs& args) override;
    // An owned hero: the icon filled from its roster entry, without the black background.
    uint32_t FillHeroData(RewardItem& item, Engine::Transform* root, const std::shared_ptr<HeroDataEntry>& heroData) override;
    void SetGray(bool gray) override;
    UIWindowWidget* Widget() const override;
    HeroItem* Hero() const { return m_hero; }

private:
    HeroItem* m_hero = nullptr;
};

}  // namespace KyvGame
