#pragma once

// The pop-up that describes one piece of equipment: a worn item with its slot bonuses, an owned item,
// or a preview of an item by id with the range of extra attributes it can roll.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class EquipBaseConfig;
class EquipExtraAttrConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

class EquipItem;
class RedNoteIcon;

class EquipTipAttrItem : public UIWindowWidget {
public:
    static constexpr int32_t kProfessionText = 21042816;

    void ScriptGenerator() override;
    void UpdateAttrItem(const ResDef::ResAttrImpactData& minAttrValue, const ResDef::ResAttrImpactData* maxAttrValue,
                        int32_t attrQuality, int32_t level, bool isCuiLian, bool isGet, uint32_t equipHeroType);

    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textVaule;
};

// The lowest and highest roll of one extra attribute of a preview.
struct EquipTipsAttrMMData {
    const ResDef::EquipExtraAttrConfig* minAttrCfg = nullptr;
    const ResDef::EquipExtraAttrConfig* maxAttrCfg = nullptr;
};

class EquipTipsUi : public UIWindow {
public:
    static constexpr int32_t kRatingText = 21042757;
    static constexpr int32_t kPreviewTitleText = 21042799;
    static constexpr int32_t kPosLockedText = 21042912;

    static void Open(const EquipPosEntryPtr& slot, bool isOtherPlayer);
    static void Open(const EquipEntryPtr& entry, bool isOpenFromBag);
    static void Open(uint32_t equipID);

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    void Init(const EquipPosEntryPtr& equipData, bool isOtherPlayer);
    void Init(const EquipEntryPtr& equipData, bool isOpenFromBag);
    void Init(uint32_t equipID);
    void BindCanUpRed(const std::shared_ptr<RedNoteBaseItem>& redNote);

    // The preview groups by (profession, attribute), profession-bound first.
    static std::vector<EquipTipsAttrMMData> PreviewRanges(const ResDef::EquipBaseConfig& cfg);
    // Adds an attribute's value to its type's total; a new total takes the attribute's type and add type.
    static void CheckAttr(std::map<int16_t, ResDef::ResAttrImpactData>& dicAttrData, const ResDef::ResAttrImpactData& attrData);

    void OnClickReplace();
    void OnClickNurtur();
    void OnClickDecompose();
    void OnClickWear();
    const std::vector<EquipTipAttrItem*>& BaseLines() const { return m_attrItemList; }
    const std::vector<EquipTipAttrItem*>& ExtraLines() const { return m_attrExtraItemList; }

    Engine::Ref<Engine::Image> m_imgQuality;
    Engine::Ref<Engine::Transform> m_tfEquip;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textType;
    Engine::Ref<Engine::Text> m_textRating;
    Engine::Ref<Engine::Transform> m_tfBaseAttrContent;
    Engine::Ref<Engine::SceneObject> m_goAttachmentAttrTitle;
    Engine::Ref<Engine::Text> m_textAttachAttr;
    Engine::Ref<Engine::Transform> m_tfAttachmentAttrContent;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::SceneObject> m_goBottom;
    Engine::Ref<Engine::Button> m_btnReplace;
    Engine::Ref<Engine::Button> m_btnNurtur;
    Engine::Ref<Engine::Transform> m_tfCanUpRed;
    Engine::Ref<Engine::Button> m_btnDecompose;
    Engine::Ref<Engine::Button> m_btnWear;

private:
    bool FillCommon(uint32_t equipId);
    void ShowButtons(bool replace, bool nurtur, bool decompose, bool wear, bool bottom);
    void FillBase(int32_t posLevel, bool owned);
    void FillExtras(const net::CSEquipEntry& item, int32_t cuiLianLevel);
    void FillPreview();
    void ShowExtraSection();

    EquipEntryPtr m_equipData;
    const ResDef::EquipBaseConfig* m_cfg = nullptr;
    bool m_isGet = true;
    bool m_isOpenFromBag = false;
    std::vector<EquipTipAttrItem*> m_attrItemList;
    std::vector<EquipTipAttrItem*> m_attrExtraItemList;
    EquipItem* m_equipItem = nullptr;
    RedNoteIcon* m_canUpRedIcon = nullptr;
};

}  // namespace KyvGame
