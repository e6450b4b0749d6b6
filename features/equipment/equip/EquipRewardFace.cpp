#include "features/equipment/equip/EquipRewardFace.h"

#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/equip/EquipTipsUi.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "ui/common/BootyHelper.h"

namespace KyvGame {

void EquipRewardFace::Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs& args) {
    if (m_equip == nullptr) m_equip = item.CreateWidgetByType<EquipItem>(root);
    if (m_equip == nullptr) return;
    const uint32_t equipId = static_cast<uint32_t>(data.ItemId);
    const uint32_t gid = data.GID;
    const bool owned = args.isShowEquipData;
    m_equip->SetData(equipId);
    // The icon opens the equipment tips only for a reward that asks for clicks.
    if (!args.bindClickEvent) {
        m_equip->BindClick(nullptr);
        return;
    }
    m_equip->BindClick([equipId, gid, owned](EquipItem*) {
        EquipEntryPtr entry = owned ? EquipDataMgr::Instance().GetEquipDataByGID(gid) : nullptr;
        if (entry) {
            EquipTipsUi::Open(entry, false);  // the tips of an owned piece, not of the bag
        } else {
            EquipTipsUi::Open(equipId);
        }
    });
}

void EquipRewardFace::SetGray(bool gray) {
    if (m_equip) m_equip->SetGray(gray);
}

}  // namespace KyvGame
