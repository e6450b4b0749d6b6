#pragma once

// The talent page: one row per normal talent along the path, the milestone markers and special talents
// beside them, the tip at a clicked node with its unlock button, and the window with the latest
// talent's attributes.

#include <cstdint>
#include <string>
#include <vector>

#include "config/schema/ResCommon.h"
#include "config/schema/Skill.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/profile/talent/TalentDataMgr.h"
#include "ui/framework/EventTriggerBinding.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class CurrencyDisplayBlock;
class RedNoteIcon;

class TalentItem : public UILoopItemWidget {
public:
    static constexpr uint32_t kSoundTalentUpgrade = 280;
    static constexpr uint32_t kEffectNormal1 = 230;
    static constexpr uint32_t kEffectNormal2 = 231;
    static constexpr uint32_t kEffectSpecial1 = 232;
    static constexpr uint32_t kEffectSpecial2 = 233;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Init(const ResDef::NormalTalentConfig* config, int32_t index);
    void SetIsCanShowEffect(bool isNormal, int32_t talentId);
    void SetNormalRed(bool show);
    void SetSpecialRed(bool show);
    Engine::Vector3 GetCurTalentItemTipsPos(bool isNormal) const;
    Engine::Vector3 GetNormalTalentPos() const;

    const ResDef::NormalTalentConfig* NormalConfig() const { return m_normalConfig; }
    const ResDef::SpecialTalentConfig* SpecialConfig() const { return m_specialConfig; }
    bool HasPendingEffect() const { return m_isCanPlayEff; }
    // The badges exist once their dot has been shown.
    bool HasNormalBadge() const { return m_normalRedIcon != nullptr; }
    bool HasSpecialBadge() const { return m_specialRedIcon != nullptr; }

    Engine::Ref<Engine::SceneObject> m_goNormalTalent, m_goSpecialTalent, m_goLevel, m_goSpecialTalentActBg;
    Engine::Ref<Engine::Transform> m_tfNormalEff1, m_tfNormalEff2, m_tfSpecialEff1, m_tfSpecialEff2, m_tfNormalRedPoint,
        m_tfSpecialRedPoint;
    Engine::Ref<Engine::Image> m_imgNormalProcessBg, m_imgNormalProcess, m_imgNormalProcessBgLeft,
        m_imgNormalProcessLeft, m_imgNormalBg, m_imgNormalTalent;
    Engine::Ref<Engine::Image> m_imgSpeccialProcessBg, m_imgSpecialProcess, m_imgSpeccialProcessBgLeft,
        m_imgSpecialProcessLeft, m_imgSpecialTalentBg, m_imgSpecialTalent;
    Engine::Ref<Engine::Image> m_imgLevelProcessBg, m_imgLevelProcess, m_imgLevelProcessBgLeft, m_imgLevelProcessLeft,
        m_imgLevelImage;
    Engine::Ref<Engine::Text> m_textLevel;
    Engine::Ref<Engine::Button> m_btnNormalTalent, m_btnSpecialTalent;

private:
    void ShowSpecial(bool withTalent, uint32_t talentLv);
    void RunEffectStep();
    void ShowRed(Engine::Transform* anchor, RedNoteIcon*& badge, bool show);

    RedNoteIcon* m_normalRedIcon = nullptr;
    RedNoteIcon* m_specialRedIcon = nullptr;
    UIEffectPtr m_normalEff1, m_normalEff2, m_specialEff1, m_specialEff2;
    const ResDef::NormalTalentConfig* m_normalConfig = nullptr;
    const ResDef::SpecialTalentConfig* m_specialConfig = nullptr;
    bool m_isCanPlayEff = false;
    bool m_isNormalEff = false;
    int32_t m_talentId = 0;
};

using TalentLoopList = UIRecycleListViewWidget<TalentItem>;

// The image over the part of the path still locked: its left edge follows the next talent's node.
class TalentBottomBG : public UIWindowWidget {
public:
    static constexpr float TotalAnimTime = 0.8f;
    // Width over the right edge when nothing of the path is locked on screen.
    static constexpr float kOverhang = 40;

    void OnUpdate() override;
    // One frame of the background: who it follows, the marker, the width.
    void Tick(float deltaTime);
    // The background's width this frame from its current one, the width reaching the marker and the list's.
    float StepWidth(float currentWidth, float targetWidth, float listWidth, float deltaTime);
    // From the marker to the right edge of the screen.
    static float TargetWidth(float screenWidth, float markerX) { return screenWidth - (screenWidth * 0.5f + markerX); }
    bool IsInAnim() const { return m_isInAnim; }
    // The followed talent changed: the edge slides to its node.
    void RequestAnim() { m_refreshAnim = true; }

    Engine::Ref<Engine::Transform> Helper;
    Engine::Ref<Engine::Transform> Scroll;
    TalentLoopList* LoopScroll = nullptr;
    bool IsInit = false;
    float ScreenWidth = 0;
    bool ScrollDirty = false;
    TalentItem* FollowTarget = nullptr;
    uint32_t FollowNormalTalentID = 0;
    bool IsFirstTalentActive = true;
    bool IsUp = false;

private:
    void FindFollowTarget();
    float PlaceHelper();

    float m_bottomBgOffset = 0;
    bool m_isInAnim = false;
    bool m_refreshAnim = false;
    float m_curAnimTime = 0;
};

class TalentPropertyTipsWidget : public UIWindowWidget {
public:
    static constexpr int32_t kTextLevelLimit = 21042650;
    static constexpr int32_t kTextNotNext = 21042652;
    static constexpr int32_t kTextSpecialLocked = 21042648;
    static constexpr int32_t kTextSpecialMilestoneLocked = 21042649;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Init(const TalentLoopList* loopList, float screenWidth);
    void RefreshUI(const ResDef::NormalTalentConfig* normalConfig, TalentItem* row);
    void RefreshUI(const ResDef::SpecialTalentConfig* specialConfig, TalentItem* row);
    void RefreshPos();
    void RefreshPos(TalentItem* row);
    void CheckUnlock(bool autoCloseOnUnlock);
    void OnClickUnlock();
    // The cost text in its colour: red when the player owns less than the cost.
    static std::string CostText(uint64_t owned, uint64_t cost, const std::string& amount);

    Engine::Ref<Engine::Transform> m_rectTalentDesc;
    Engine::Ref<Engine::Text> m_textTitle, m_textProperty, m_textDesc, m_textCost;
    Engine::Ref<Engine::SceneObject> m_goLockTip, m_goUnLockTip, m_goUnlockInfo;
    Engine::Ref<Engine::Image> m_imgCost;
    Engine::Ref<Engine::Button> m_btnUnlock, m_btnCost;

private:
    void CheckNormal(bool autoCloseOnUnlock);
    void CheckSpecial(bool autoCloseOnUnlock);
    void Hide();

    const ResDef::NormalTalentConfig* m_normalConfig = nullptr;
    const ResDef::SpecialTalentConfig* m_specialConfig = nullptr;
    uint32_t m_normalTalentID = 0;
    const TalentLoopList* m_loopList = nullptr;
    float m_screenWidth = 0;
};

class TalentAttributeItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Refresh(const TalentAttr* entry);
    Engine::Ref<Engine::Text> m_textAttrName, m_textAttrValue;
    Engine::Ref<Engine::Image> m_imgAttrIcon;
};

class TalentAttributeInfoUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;
    const std::vector<TalentAttributeItem*>& Rows() const { return m_itemList; }

    Engine::Ref<Engine::Button> m_btnBGClose, m_btnClose;
    Engine::Ref<Engine::Text> m_textTitle, m_textLeftLv, m_textRightLv, m_textFight;
    Engine::Ref<Engine::Transform> m_rectAttrList;
    Engine::Ref<Engine::SceneObject> m_itemAttrInfo;

private:
    std::vector<TalentAttributeItem*> m_itemList;
};

class TalentPage : public UIWindow {
public:
    static constexpr int32_t kFuncTalent = 4;
    // Gold, diamonds and talent points.
    static constexpr int32_t kCurrencyMask = 56;
    // Room before the first row, left of the path's start.
    static constexpr float kListTopMargin = 300;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void UpdateInfo();
    void RefreshCanUpActive();
    void MoveLastestNormalTalentToMid();
    // The row at the list's start: the next talent, or the first of the milestone whose special talent
    // can be unlocked, five rows in.
    static int32_t CentreStartIndex(bool specialUnlockable, int32_t milestoneIndex, int32_t activeNormalCount);
    // The row at the list's start after the last centring.
    int32_t StartIndex() const { return m_startIndex; }
    // Every row object the list has made, shown or pooled.
    std::vector<TalentItem*> Rows() const;
    // The shown rows in index order.
    std::vector<TalentItem*> ShownRows() const;
    TalentPropertyTipsWidget* Tips() const { return m_tipsWidget; }
    TalentBottomBG* BottomBG() const { return m_talentBootomBG; }
    bool HasDragScroll() const { return m_hasDragScroll; }

    Engine::Ref<Engine::Transform> m_tfRoot, m_rectScrollView, m_rectBottomBGHelper, m_rectCurrency;
    Engine::Ref<Engine::Button> m_btnViewPort, m_btnAttrInfo, m_btnClose;
    Engine::Ref<Engine::SceneObject> m_itemTalent, m_itemProperty, m_imgBottomBG;

private:
    void ShowTips();
    Engine::LoopListViewItem* CreateItem(Engine::LoopListView* list, int32_t index);

    TalentPropertyTipsWidget* m_tipsWidget = nullptr;
    TalentLoopList* m_loopScrollWidget = nullptr;
    TalentBottomBG* m_talentBootomBG = nullptr;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    EventTriggerBinding m_dragTrigger;
    int32_t m_normalTalentCnt = 0;
    int32_t m_lastCreateIndex = 0;
    int32_t m_startIndex = 0;
    bool m_initLoopList = false;
    bool m_hasDragScroll = false;
};

class TalentPageController : public IUiController {
public:
    void RegUIMessage() override {}
};

}  // namespace KyvGame
