#pragma once

// The equipment masters: the window with one tab per master type, the master badge of the hero
// equipment page, the popup that announces a master level gained, and the controller that opens it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace ResDef {
class EquipGrowConfig;
class HeroBaseConfig;
}  // namespace ResDef

namespace KyvGame {

// A master tab: the kit's button made on its root plays click sound 5 and hands its type to the window.
class EquipMasterTabItem : public UIEventItem<EquipMasterTabItem> {
public:
    static constexpr int kClickSound = 5;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(int32_t type, const std::string& name, std::function<void(int32_t)> onClick);
    void OnClick(int32_t type);
    int32_t TapType() const { return m_tapType; }
    bool Chosen() const;

    Engine::Ref<Engine::SceneObject> m_goChoose;
    Engine::Ref<Engine::Text> m_textTap;
    Engine::Ref<Engine::SceneObject> m_goRedPoint;

private:
    int32_t m_tapType = 0;
    std::function<void(int32_t)> m_onClick;
};

class EquipMasterAttrItem : public AttrChangeRow {
public:
    void UpdateItem(size_t index, const ResDef::EquipGrowConfig* cur, const ResDef::EquipGrowConfig* next, bool evenRow);
};

class EquipMasterUI : public UIWindow {
public:
    static constexpr int32_t kTitleText = 21042765;
    static constexpr int32_t kLevelText = 21042766;
    static constexpr int32_t kTopText = 21042786;

    // Opens the window for the profession on the type's tab.
    static void Open(int32_t profession, EquipMasterType type);

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void InitTabs();
    void SetMasterType(EquipMasterType type, int32_t profession);
    void OnTabClick(int32_t type);
    void RefreshUI();
    // The progress toward the next level: current value and target ("1/1" at the quality top).
    static std::pair<int32_t, int32_t> Progress(int32_t masterType, int32_t profession, const ResDef::EquipGrowConfig* cur,
                                                const ResDef::EquipGrowConfig* next);
    int32_t MasterType() const { return m_masterType; }
    int32_t HeroProfession() const { return m_heroProfession; }
    const std::vector<EquipMasterTabItem*>& Tabs() const { return m_tabItemLst; }
    const std::vector<EquipMasterAttrItem*>& AttrItems() const { return m_attrItemLst; }

    Engine::Ref<Engine::Transform> m_tfCommonBg;
    Engine::Ref<Engine::Transform> m_tfTapParent;
    Engine::Ref<Engine::SceneObject> m_itemTap;
    Engine::Ref<WukGame::WukImage> m_dimgIcon;
    Engine::Ref<WukGame::WukImage> m_dimgProgress;
    Engine::Ref<Engine::Text> m_textProgress;
    Engine::Ref<Engine::Text> m_textLvl;
    Engine::Ref<Engine::Text> m_textLvlTips;
    Engine::Ref<Engine::Transform> m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttr;

    int32_t m_heroProfession = 1;

private:
    void UpdateProgress();
    void UpdateEquipMasterAttrs();

    int32_t m_masterType = 1;
    int32_t m_masterLvl = 0;
    const ResDef::EquipGrowConfig* m_curGrowCfg = nullptr;
    const ResDef::EquipGrowConfig* m_nextGrowCfg = nullptr;
    std::vector<EquipMasterTabItem*> m_tabItemLst;
    std::vector<size_t> m_attrDataIndexLst;
    std::vector<EquipMasterAttrItem*> m_attrItemLst;
};

// The master badge of the hero equipment page.
class EquipMasterItem : public UIWindowWidget {
public:
    static constexpr int32_t kNoLevelText = 21042753;
    static constexpr int32_t kLevelText = 21042754;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetData(const ResDef::HeroBaseConfig* hero, int32_t masterType);
    void Click();

    Engine::Ref<Engine::Transform> m_rectItem;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textLevel;

private:
    int32_t m_profession = 0;
    int32_t m_masterType = 0;
};

class EquipMasterLvlUpUI : public UIWindow {
public:
    static constexpr int32_t kLevelText = 21041362;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    const EquipMasterLvlData& Shown() const { return m_curMasterLvlData; }
    const std::vector<EquipMasterAttrItem*>& AttrItems() const { return m_attrItemLst; }

    Engine::Ref<Engine::Text> m_textOldName;
    Engine::Ref<Engine::Text> m_textOldLvl;
    Engine::Ref<Engine::Text> m_textNewName;
    Engine::Ref<Engine::Text> m_textNewLvl;
    Engine::Ref<Engine::Transform> m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttr;

private:
    EquipMasterLvlData m_curMasterLvlData;
    std::vector<size_t> m_attrDataIndexLst;
    std::vector<EquipMasterAttrItem*> m_attrItemLst;
};

// Opens the master level-up popup while changes are queued and no tempering result is open.
class EquipSystemUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    static void ShowEquipMasterLvlUpUI();
};

// The master level-up popups follow one another 0.2 s apart.
void RaiseMasterLvlChgLater();

}  // namespace KyvGame
