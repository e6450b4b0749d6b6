#pragma once

#include "ui/common/RewardItem.h"

namespace KyvGame {

class EquipItem;

// The equipment icon inside the common reward icon (booty type equipment): the piece of the reward's
// id; a click opens the owned piece's tips when the reward names one, the preview otherwise.
class EquipRewardFace final : public IRewardItemFace {
public:
    void Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs& args) override;
    void SetGray(bool gray) override;
    EquipItem* Equip() const { return m_equip; }

private:
    EquipItem* m_equip = nullptr;
};

}  // namespace KyvGame
