#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/player/ClientAttrImpact.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class HeroStarGrowUpConfig;
}

namespace KyvGame {

class CommonPopUpWindowBG;
class HeroPlanHeroItem;
class RedNoteIcon;

class CostItem;
class HeroItem;

// One attribute line of the stage window.
class HeroUpMinStarAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void UpdateItem(const std::string& text);
    Engine::Ref<Engine::Text> m_textChangeAttr;
};

// One stage step: active or not, its name and red dot; a press opens the stage window.
class HeroStarUpStageStepItem : public UIWindowWidget {
public:
    static constexpr std::string_view m_actImg = "yx_shengxing_liang_bg";
    static constexpr std::string_view m_noActImg = "yx_shengxing_bg";
    static constexpr std::string_view m_actImg1 = "yx_shengxing_liang";
    static constexpr std::string_view m_noActImg1 = "yx_shengxing_hui";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Init(uint32_t stage, const HeroDataEntryPtr& hero);
    void ChangeRotation(bool mirrored);
    void RefreshState();
    void InitRedNode();
    std::string GetStageText() const;
    void OnClickOnClickBtn();
    bool IsAct() const { return m_isAct; }
    uint32_t Stage() const { return m_stage; }
    RedNoteIcon* StarUpRedIcon() const { return m_redStarUpNoteIcon; }

    Engine::Ref<Engine::Button> m_btnOnClick;
    Engine::Ref<Engine::Image> m_imgStage;
    Engine::Ref<Engine::Image> m_imgStage1;
    Engine::Ref<Engine::Text> m_textStageText;
    Engine::Ref<Engine::SceneObject> m_tfRedNode;

private:
    uint32_t m_stage = 0;
    HeroDataEntryPtr m_herodataEntry;
    bool m_isAct = false;
    RedNoteIcon* m_redStarUpNoteIcon = nullptr;
};

// The stage row of the star-up page in stage mode: the hero and its four steps.
class HeroStarUpStageItem : public UIWindowWidget {
public:
    static constexpr int m_maxStepItemNum = 4;
    static constexpr float kMirroredX = 12;

    void ScriptGenerator() override;
    void Init(const HeroDataEntryPtr& hero);
    const std::vector<HeroStarUpStageStepItem*>& Steps() const { return m_heroStarUpStageStepItems; }

    Engine::Ref<Engine::Transform> m_tfHeroItem;
    Engine::Ref<Engine::Transform> m_tfStarUpStageInfo;
    Engine::Ref<Engine::SceneObject> m_itemStarUpStage;

private:
    std::vector<HeroStarUpStageStepItem*> m_heroStarUpStageStepItems;
    HeroPlanHeroItem* m_heroPlanHeroItem = nullptr;
};

// One stage: its attributes and, while not active, its materials and the activate button.
class HeroStarUpStageUI : public UIWindow, public HeroMaterialOwner {
public:
    static constexpr int32_t kAttrLineText = 21042830;
    static constexpr int32_t kCostShortTip = 21041374;
    static constexpr int32_t kMaterialShortTip = 21041373;
    static constexpr float kSlotScale = 0.65f;
    static constexpr int32_t kTitleText = 21042831;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void RegisterEvent() override;
    void Init(const HeroDataEntryPtr& hero, uint32_t stage);
    void SetIsActState(bool active);
    void UpdatePage();
    void UpdateAttrLst();
    void RefreshRedNode();
    bool IsEnoughStarUp() const;
    void OnClickConfirmBtn();
    void OnClickCloseBtn();
    CommonPopUpWindowBG* Popup() const { return m_popup; }

    std::vector<uint32_t> GetCurTypeNeedFilterHeroMts(int gridIndex) const override;
    std::map<uint32_t, uint32_t> GetCurTypeNeedFilterItemId(int gridIndex) const override;

    const std::vector<HeroStarUpGridPtr>& Grids() const { return m_pickGridInfo; }
    RedNoteIcon* StarUpRedIcon() const { return m_redStarUpNoteIcon; }
    const std::vector<HeroStarLvUpMtItem*>& Slots() const { return m_starLvUpMts; }
    const std::vector<HeroUpMinStarAttrItem*>& AttrLines() const { return m_attrItemLst; }

    Engine::Ref<Engine::Transform> m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttr;
    Engine::Ref<Engine::SceneObject> m_goNoActivate;
    Engine::Ref<Engine::Transform> m_hlayCostInfo;
    Engine::Ref<Engine::Button> m_btnConfirm;
    Engine::Ref<Engine::SceneObject> m_tfRedNode;
    Engine::Ref<Engine::Transform> m_tfMaterialInfo;
    Engine::Ref<Engine::SceneObject> m_goActivate;
    Engine::Ref<Engine::Transform> m_tfCommon;

private:
    std::vector<HeroStarUpGridPtr> m_pickGridInfo;
    std::vector<HeroStarLvUpMtItem*> m_starLvUpMts;
    HeroDataEntryPtr m_herodataEntry;
    uint32_t m_stage = 0;
    const ResDef::HeroStarGrowUpConfig* m_heroStarGrowUpConfig = nullptr;
    std::vector<HeroUpMinStarAttrItem*> m_attrItemLst;
    ActorAttrImpactMgr m_nextMinStarAttrMgr{"NextMinStarUp"};
    CostItem* m_costItem = nullptr;
    RedNoteIcon* m_redStarUpNoteIcon = nullptr;
    CommonPopUpWindowBG* m_popup = nullptr;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};

// One attribute of a stage reached: before and after.
class HeroMinStarAttrItem : public AttrChangeRow {
public:
    void UpdateItem(int32_t attrId, float before, float after, bool even);
};

// The popup after a stage activation: the stage's name and how its attributes changed.
class HeroMinStarReachUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    // The hero record may not carry the new stage yet: "after" counts it in either way.
    void InitUI(const HeroDataEntryPtr& hero, uint32_t stage);
    const std::vector<HeroMinStarAttrItem*>& Lines() const { return m_attrItemLst; }

    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Transform> m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttr;

private:
    std::vector<HeroMinStarAttrItem*> m_attrItemLst;
    ActorAttrImpactMgr m_lastMinStarAttrMgr{"LastMinStar"};
    ActorAttrImpactMgr m_nowMinStarAttrMgr{"NowMinStar"};
};

// Whether every filled cost entry of `cfg` has a complete grid at its position.
bool GridsCoverCosts(const ResDef::HeroStarGrowUpConfig& cfg, const std::vector<HeroStarUpGridPtr>& grids);
// A star-up or stage activation from grids: the cost item first (a short one opens its get-item window
// and shows 21041374), then the grids (incomplete: 21041373), then the request with one group per grid.
bool SendGridStarUp(uint32_t heroNo, const ResDef::HeroStarGrowUpConfig& cfg, const std::vector<HeroStarUpGridPtr>& grids,
                    std::function<void()> onSuccess, uint32_t stage);

}  // namespace KyvGame
