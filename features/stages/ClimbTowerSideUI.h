#pragma once

// The climb tower's side windows: the controller that opens them on tower events, the shortcut window
// with its tour, skills and reward preview pages, and the rest-switch window of a newly reached stage.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSNotifyFinChapter;
}
namespace ResDef {
class LevelBaseConfig;
}
namespace Engine {
class LoopListViewItem;
}

namespace KyvGame {

enum class ClimbTowerSubPage : int32_t { GO_TOUR = 0, GOT_SKILL = 1, PREVIEW_RWD = 2 };

class ClimbTowerTourPage : public ChildPageBase {
public:
    static constexpr int32_t kTextNoTour = 21041386;
    static constexpr uint32_t kEffectRedNode = 4;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;
    const UIEffectPtr& RedNodeEffect() const { return m_redNodeEffect; }

    Engine::Ref<Engine::Button> m_btnGoTour;
    Engine::Ref<Engine::Transform> m_tfRedNode, m_tfRewardNode;
    Engine::Ref<Engine::Text> m_textRecord, m_textLeftTourCnt;

private:
    // Nothing sets these: the tour page never holds a level to tour.
    bool m_isCanTour = false;
    const ResDef::LevelBaseConfig* m_curLevelCfg = nullptr;
    std::vector<RewardItemEx*> m_rewardItems;
    UIEffectPtr m_redNodeEffect;
};

// One technique of the skills page: its icon and its description.
class ClimbTowerSkillDescItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    void RefreshDescItem(uint32_t gpSkillId);
    GamePlaySkillItem* SkillItem() const { return m_gpSkillItem; }

    Engine::Ref<Engine::Transform> m_tfSkillNode;
    Engine::Ref<Engine::Text> m_textSkillDesc;

private:
    GamePlaySkillItem* m_gpSkillItem = nullptr;
};

// The techniques the tower gave and the next one; nothing fills it.
class ClimbTowerCheckSkillPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init() {}
    const std::vector<ClimbTowerSkillDescItem*>& DescItems() const { return m_gpDescSkillItems; }

    Engine::Ref<Engine::SceneObject> m_goTopPart, m_itemSkillDesc, m_goEmptyTips;
    Engine::Ref<Engine::Text> m_textNxtSkillTitle, m_textNxtSkillDesc;
    Engine::Ref<Engine::Transform> m_tfNxtSkillNode, m_tfSkilDescNode;

private:
    std::vector<ClimbTowerSkillDescItem*> m_gpDescSkillItems;
    std::vector<uint32_t> m_curHaveGpSkill;
    ClimbTowerSkillDescItem* m_nxtGpSkillItem = nullptr;
};

// One level's reward preview: its title, its rewards and whether they were taken.
class CbTwrRewardPreviewItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfRewardNode;
    Engine::Ref<Engine::SceneObject> m_goIsGot;

private:
    std::vector<RewardItem*> m_rewardItems;
};

// A row of the preview list: one preview per child of its "itemRoot" node.
class CbTwrRewardItemGroup : public UILoopItemWidget {
public:
    void BindMemberProperty() override;
    // Null past the end.
    CbTwrRewardPreviewItem* GetItem(int index) const;
    // Indexes past the end are ignored.
    void ShowItem(int index);
    void HideItem(int index);
    int Count = 0;

private:
    std::vector<CbTwrRewardPreviewItem*> m_rewardPrvItems;
};

class ClimbTowerRewardPage : public ChildPageBase {
public:
    static constexpr int COUNT_IN_GROUP = 2;
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    // Rows of two entries; a row exists only while its first entry does.
    Engine::LoopListViewItem* GetRow(int row);
    size_t EntryCount() const { return m_allLevelCfgData.size(); }

    Engine::Ref<Engine::SceneObject> m_goEmptyTips, m_itemGroup;
    Engine::Ref<Engine::Transform> m_scrollRewardNode;

private:
    // Nothing fills the preview list.
    std::vector<const ResDef::LevelBaseConfig*> m_allLevelCfgData;
    UIRecycleListViewWidget<CbTwrRewardItemGroup>* m_loopList = nullptr;
};

// A level's first-pass rewards as a tip.
class ClimbTowerBoxTipsUI : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    void InitUI(const ResDef::LevelBaseConfig* cfg, std::function<void()> closeAct);
    void SetDescTipsYPos(float y);
    const std::vector<RewardItem*>& Rewards() const { return m_rewardItems; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_rectTips, m_tfRewardNode;
    Engine::Ref<Engine::SceneObject> m_goSkillNode;

private:
    std::vector<RewardItem*> m_rewardItems;
    std::function<void()> m_closeAct;
};

class ClimbTowerShortcutUI : public UIWindow {
public:
    static constexpr const char* NORMAL_BG = "common_img_tanchuan3ji";
    static constexpr const char* SPEC_BG = "pt_img_tcdi03";
    static constexpr const char* REWARD_PREVIEW_BG = "pt_bk_beijing13";
    static constexpr const char* SKILL_PREVIEW_BG = "pt_bk_beijing14";
    static constexpr int32_t kTextTour = 21041384;
    static constexpr int32_t kTextSkill = 21041385;
    static constexpr int32_t kTextReward = 21042529;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void InitCommonPage(ClimbTowerSubPage style);
    ChildPageBase* CurPage() const { return m_curChildPage; }

    Engine::Ref<Engine::Transform> m_rectContent, m_tfPageNode;
    Engine::Ref<Engine::VerticalLayoutGroup> m_vrtLygpPageNode;
    Engine::Ref<Engine::Image> m_imgBg, m_imgTopBg;
    Engine::Ref<Engine::SceneObject> m_goBtmImgBg, m_goImgTitleBg;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    ChildPageBase* m_curChildPage = nullptr;
};

class ClimbTowerRestSwitchUI : public UIWindow {
public:
    static constexpr int32_t kTextNextStart = 21042528;
    void ScriptGenerator() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void RefreshUI(uint32_t unlockStage, const net::CSNotifyFinChapter& finData);

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfTitleEffect;
    Engine::Ref<Engine::Text> m_textNextStart;
};

class ClimbTowerUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    static void OnShowClimbTowerCommonPage(ClimbTowerSubPage subPageType);
    static void OnShowClimbTowerRestSwitchUI(const std::shared_ptr<net::CSNotifyFinChapter>& finData);
};

}  // namespace KyvGame
