#pragma once

// The suits tab and the fusion window (suit stars and their bonuses), and the line-up tab (battle
// slots per profession, filled by holding and dragging a treasure).

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/treasure/FaBaoMainUI.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class PointerEventData;
}  // namespace Engine

namespace ResDef {
class FaBaoNewSuitConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

class CurrencyDisplayBlock;
class FaBaoItem;
class GongFaItem;

class FaBaoWuDaoShanAttrDescItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RefreshData(const ResDef::ResAttrImpactData& attrData, bool isActiveStar);
    Engine::Ref<Engine::Text> m_textEffect;
};

namespace FaBaoUi {
// The members the suit row demands at least its star of: (reached, total); a member demanded at star
// 0 counts as reached when owned, never in the total.
std::pair<int, int> SuitProgress(const ResDef::FaBaoNewSuitConfig& row);
// The bonus lines of a suit row: as many as its filled attribute entries, line i taking entry i (the table
// keeps filled entries first; a row that does not is named when it loads).
std::vector<const ResDef::ResAttrImpactData*> SuitBonuses(const ResDef::FaBaoNewSuitConfig& row);
}  // namespace FaBaoUi

class FaBaoRongHuiAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RefreshAttr(uint32_t suitId, int star);
    bool Active() const { return m_active; }
    const std::vector<FaBaoWuDaoShanAttrDescItem*>& Lines() const { return m_attrList; }

    Engine::Ref<Engine::SceneObject> m_goActive, m_goNoActive, m_itemAttrDesc;
    Engine::Ref<Engine::Text> m_textActiveName, m_textNoActiveName;
    Engine::Ref<Engine::Transform> m_tfAttrDesc;

private:
    std::vector<FaBaoWuDaoShanAttrDescItem*> m_attrList;
    bool m_active = false;
};

class FaBaoRongHuiUI : public UIWindow {
public:
    static constexpr int32_t kTextStar = 21042935;

    void ScriptGenerator() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void Init(uint32_t selectFaBaoId);
    const std::vector<FaBaoItem*>& Members() const { return m_faBaoList; }
    const std::vector<FaBaoRongHuiAttrItem*>& Rows() const { return m_faBaoAttrList; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfSkillContent, m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttr;

private:
    std::vector<FaBaoItem*> m_faBaoList;
    std::vector<FaBaoRongHuiAttrItem*> m_faBaoAttrList;
    std::vector<uint32_t> m_fabaoIdList;
    uint32_t m_suitId = 0;
};

class FaBaoWuDaoShanAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RefreshAttr(uint32_t suitId, int star);
    const std::vector<FaBaoWuDaoShanAttrDescItem*>& Lines() const { return m_attrList; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttrDesc;

private:
    std::vector<FaBaoWuDaoShanAttrDescItem*> m_attrList;
};

class FaBaoWuDaoShanZhenRongItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(uint32_t suitId);
    const std::vector<FaBaoWuDaoShanAttrItem*>& Blocks() const { return m_attrList; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfSkillIconContent, m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttrContent;

private:
    uint32_t m_suitId = 0;
    const ResDef::FaBaoNewSuitConfig* m_baseSuitConfig = nullptr;  // the suit's star-1 row
    std::vector<FaBaoItem*> m_faBaoList;
    std::vector<FaBaoWuDaoShanAttrItem*> m_attrList;
    std::vector<uint32_t> m_fabaoIdList;
};

class FaBaoWuDaoShanPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnPageShowed(int, int) override { Refresh(); }
    void Refresh();
    const std::vector<FaBaoWuDaoShanZhenRongItem*>& Suits() const { return m_zhenRongList; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfWuDanShanZhenRong, m_rectCurrency;
    Engine::Ref<Engine::SceneObject> m_itemWuDaoShanZhenRong;

private:
    std::vector<uint32_t> m_suitIdList;
    std::vector<FaBaoWuDaoShanZhenRongItem*> m_zhenRongList;
};

class YanWuGuanFaBaoItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetLightState(bool isOn);
    void SetLock(bool state, const std::string& lockText);
    Engine::Transform* GetCreateFaBaoTransform() const { return m_tfFaBao.get(); }

    Engine::Ref<Engine::SceneObject> m_goLight, m_goAdd, m_goLock;
    Engine::Ref<Engine::Text> m_textTips;
    Engine::Ref<Engine::Transform> m_tfFaBao;
};

class FaBaoYanWuChang : public ChildPageBase {
public:
    static constexpr int32_t kTextLock = 21042936;
    // The scales of a listed icon and of the icon being dragged.
    static constexpr float FaBaoScale = 0.65f, FaBaoSmallScale = 0.57f;
    static constexpr float kHold = 0.2f;
    static constexpr int kDragOrder = 1104;
    static constexpr uint32_t kSoundClick = 200;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnVisible() override;

    void PlayFullEffect();
    void OnClickSwitchRaceTab(const ResDef::HeroProfessionConfig* row);
    void RefreshSlotLockState();
    void RefreshProfessionData();
    // Hold, tap and drag of a list or slot icon.
    void OnPress(FaBaoItem* item, bool down);
    // Moves over the given hits (first hit first); the drop target follows.
    void OnDragOver(FaBaoItem* item, const std::vector<Engine::SceneObject*>& hits);
    void OnEndDrag(FaBaoItem* item);
    void TryBattle(const ResDef::FaBaoNewBaseConfig* cfg);

    uint32_t CurProfession() const { return m_curProfessionType; }
    int Target() const { return m_itemSlot; }
    bool Holding() const { return m_dragItem != nullptr; }
    FaBaoItem* DragItem() const { return m_dragItem; }
    // The drag icon to the page's point under a screen point.
    void MoveDragItem(Engine::Vector2 screenPos);
    const std::vector<FaBaoItem*>& ListItems() const { return m_fabaoItemList; }
    const std::vector<FaBaoItem*>& SlotItems() const { return m_fabaoBattleItemList; }
    const std::vector<YanWuGuanFaBaoItem*>& Slots() const { return m_fabaoList; }
    const std::vector<uint32_t>& LockedSlots() const { return m_currLockSlotList; }
    const FaBaoRaceTabs& RaceTabs() const { return m_raceabList; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfFaBao, m_tfRaceTabNode, m_tfFullEffect1, m_tfFullEffect2, m_tfBaseSkill,
        m_tfFireEffect, m_tfCurrency;
    Engine::Ref<Engine::Transform> m_tfFaBao1, m_tfFaBao2, m_tfFaBao3, m_tfFaBao4, m_tfFaBao5;  // the slots' places, in slot order
    Engine::Ref<Engine::SceneObject> m_goBattleFrame, m_itemRaceHeroTab, m_goEffect, m_itemFaBao;
    Engine::Ref<Engine::Text> m_textTips, m_textSkillName;
    Engine::Ref<Engine::Image> m_imgSkillProfessional;

private:
    void BindIcon(FaBaoItem* item);
    void ClearLights();

    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
    std::vector<YanWuGuanFaBaoItem*> m_fabaoList;
    GongFaItem* m_baseSkillItem = nullptr;
    FaBaoRaceTabs m_raceabList;  // the profession tabs
    uint32_t m_curProfessionType = 0;
    const ResDef::HeroProfessionConfig* m_curSelectRace = nullptr;
    std::vector<FaBaoItem*> m_fabaoItemList;
    std::vector<FaBaoItem*> m_fabaoBattleItemList;
    std::vector<uint32_t> m_currLockSlotList;
    UIEffectPtr m_effect1, m_effect2, m_effect3;  // fire, then the two slots-full effects
    FaBaoItem* m_dragItem = nullptr;
    ScopedGameTimer m_clickTimer;
    int m_itemSlot = 0;
};

}  // namespace KyvGame
