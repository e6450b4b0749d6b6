#pragma once

// The equipment icon (an item, a slot, an empty or a locked slot), the cost line of the growth pages
// and the before-and-after attribute row of the growth screens.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class EquipBaseConfig;
class HeroBaseConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

class StarItemGroup;

class EquipItem : public UIWindowWidget {
public:
    static constexpr const char* kEmptyFrame = "com_board_daojukuang10";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    // The item's look; a null row changes nothing. Every look leaves the icon unclickable.
    void SetData(const ResDef::EquipBaseConfig* cfg);
    void SetData(uint32_t equipID);
    void SetData(const net::CSEquipEntry& equipData);
    // A slot: its worn item with the slot and tempering levels, or the empty look of the position.
    void SetData(const EquipPosEntryPtr& equipPosData, int32_t equipPosType);
    // The slot of the hero's profession (the player's own, or the viewed other player's), with its lock.
    void SetData(const ResDef::HeroBaseConfig* heroCfg, int32_t equipPosType, uint32_t heroLevel, bool isOther = false);
    void BindClick(std::function<void(EquipItem*)> callback);
    void SetGray(bool gray);
    void SetUpArrowVisible(bool visible);
    void BindRedNoteIcon(const std::shared_ptr<RedNoteBaseItem>& item, RedNoteType type);
    void SetRedNoteScale(float scaleVal);
    int32_t GetEquipPosType() const { return m_equipPosType; }
    const EquipPosEntryPtr& EquipPosData() const { return m_equipData; }
    bool IssLock = false;
    bool Clickable() const;
    void Click();
    RedNoteIcon* RedIcon() const { return m_redIcon; }

    Engine::Ref<Engine::Image> m_imgQuality;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Image> m_imgProfession;
    Engine::Ref<Engine::Transform> m_tfStarNode;
    Engine::Ref<Engine::Text> m_textEnhancementLevel;
    Engine::Ref<Engine::SceneObject> m_goLevelBg;
    Engine::Ref<Engine::Text> m_textTemperingLevel;
    Engine::Ref<Engine::SceneObject> m_goUP;
    Engine::Ref<Engine::Transform> m_tfRedNote;
    Engine::Ref<Engine::Image> m_imgLock;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    void ShowSlotParts(bool shown);

    int32_t m_equipPosType = 0;
    EquipPosEntryPtr m_equipData;
    std::function<void(EquipItem*)> m_clickAction;
    StarItemGroup* m_starGroup = nullptr;
    RedNoteIcon* m_redIcon = nullptr;
};

// One cost line: the currency's icon and the amount.
class EquipUpCurrencyItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetData(const EquipCost& data);

    Engine::Ref<Engine::Image> m_imgUpIcon;
    Engine::Ref<Engine::Text> m_textUpPrice;
};

// An attribute before and after a growth step.
class EquipAttrUpItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // Values are (1 + ratio) x value in single precision, truncated toward zero.
    void SetData(const ResDef::ResAttrImpactData& attr, float curRatio, float nextRatio, bool isMax, bool isCuiLian,
                 uint32_t profession, bool changePos, bool showBg);
    void SetData(float curRatio, float nextRatio, bool isMax);
    // The value a ratio gives, as the row shows it.
    static int32_t ShownValue(float value, float ratio);

    Engine::Ref<Engine::Image> m_imgBG;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textOldVal;
    Engine::Ref<Engine::SceneObject> m_goArrow;
    Engine::Ref<Engine::Text> m_textNewVal;
};

}  // namespace KyvGame
