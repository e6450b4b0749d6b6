#pragma once

// The equipment tab of the hero detail area: the four positions of the hero's profession, its badge,
// the attribute totals of equipment, masters and badge, and the three master badges.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"

namespace ResDef {
class HeroBaseConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

class EquipItem;
class EquipMasterItem;
class HeroDetailUIAttrItem;
class RedNoteIcon;

class HeroEquipPage : public ChildPageBase {
public:
    static constexpr int32_t kTabText = 21042763;
    static constexpr int32_t kPosLockedText = 21042912;
    static constexpr int32_t kNoEquipText = 21042743;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;

    void OnEquipDataUpdate();
    void RefreshBadge();
    void RefreshAttr();
    void OnClickEquip(EquipItem* item);
    void OnClickWear();
    void OnClickDetails();
    void OnClickAttrInfo();
    void OnClickMasterInfo();

    // Attribute totals of a profession, by data type ascending: each amount is (1 + ratio) x value rounded
    // half to even; only attributes of panel type 1 count.
    static std::map<int16_t, std::pair<uint8_t, int32_t>> AttrTotals(uint32_t profession);
    const std::vector<EquipItem*>& EquipItems() const { return m_equipList; }
    const std::vector<HeroDetailUIAttrItem*>& AttrLines() const { return m_attrItemList; }
    const std::vector<EquipMasterItem*>& Masters() const { return m_equipMasterList; }
    uint32_t Profession() const;

    Engine::Ref<Engine::SceneObject> m_goContent;
    Engine::Ref<Engine::Transform> m_tfEquipContent;
    Engine::Ref<Engine::Transform> m_tfBadgeContent;
    Engine::Ref<Engine::Transform> m_tfExclusiveWeaponsContent;
    Engine::Ref<Engine::Button> m_btnAttrInfo;
    Engine::Ref<Engine::Transform> m_tfAttrEquipContent;
    Engine::Ref<Engine::SceneObject> m_itemAttr;
    Engine::Ref<Engine::Button> m_btnEquipMasterInfo;
    Engine::Ref<Engine::Transform> m_tfEquipMasterContent;
    Engine::Ref<Engine::Button> m_btnWear;
    Engine::Ref<Engine::Transform> m_tfWearRedNote;
    Engine::Ref<Engine::Button> m_btnDetails;
    Engine::Ref<Engine::Transform> m_tfDetaiRedNote;
    Engine::Ref<Engine::SceneObject> m_goNoDeploy;

private:
    void RefreshEquips();
    void RefreshMasters();

    const ResDef::HeroBaseConfig* m_heroCfg = nullptr;
    uint32_t m_heroLevel = 0;
    std::vector<EquipItem*> m_equipList;
    std::vector<HeroDetailUIAttrItem*> m_attrItemList;
    std::vector<EquipMasterItem*> m_equipMasterList;
    RedNoteIcon* m_oneKeyWearRedItem = nullptr;
    RedNoteIcon* m_detaiWearRedItem = nullptr;
};

}  // namespace KyvGame
