/*
 * Declares the child page that shows one hero's level, attributes and skills and carries its
 * level-up, break and link controls. The page keeps the shown hero and, for an Sp hero, a separate
 * link target, and its refresh methods fill the widgets. A press on the level-up button arrives as
 * two calls, OnLevelUpDown and then OnLevelUpUp; the press, click and timer fields carry the state
 * between them. The widget references are public and the state has read accessors, which is how
 * the tests drive the controls and read the outcome.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/kit/UIButton.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/SwitchPageMgr.h"

namespace ResDef {
class AttrDataConfig;
}
namespace WukGame {
class UIButton;
}

namespace KyvGame {

class CostItem;
class DetailSkillItem;
class HeroDetailPageItemGroupAttr;
class HeroItem;
class RedNoteIcon;

// The quick level-up button's state.
enum class UpdateLevelBtnState { None = 0, CanShowUpMaxLvBtn = 1, HideUpMaxLvBtn = 2 };

// The detail tab: level and cap, attributes, skills, and the level-up and break controls with costs;
// for an Sp hero the link controls instead (link a target, confirm, cancel a link).
class HeroDetailPage : public ChildPageBase {
public:
    // Text ids, looked up through TextConfigMgr. Some texts take an argument: the break question
    // gets the star 3 in the tests, the resonance limit text gets 71.
    static constexpr int32_t kLevelUpBtnText = 21041435;
    static constexpr int32_t kAtMaxTip = 21041430;
    static constexpr int32_t kSeveralClicksTip = 21041431;
    static constexpr int32_t kQuickLevelText = 21042675;
    static constexpr int32_t kBelowResonanceText = 21042672;
    static constexpr int32_t kBelowResonanceMaxStarText = 21042673;
    static constexpr int32_t kResonanceLimitText = 21042674;
    static constexpr int32_t kBreakConfirmText = 21041355;
    static constexpr int32_t kBreakCancelText = 20630003;
    static constexpr int32_t kBreakToStarText = 21041356;
    static constexpr int kBreakConfirmLineWidth = 400;
    static constexpr int kBreakConfirmPadding = 80;
    // Largest distance to the reachable level at which a press levels at once. At 35 with 40
    // reachable the quick button stays hidden; at 10 with 20 reachable the first press offers it
    // instead.
    static constexpr uint32_t kQuickLevelGap = 5;
    static constexpr int32_t kNoLinkTargetTip = 21042832;
    static constexpr int32_t kRebirthLevelTip = 21041428;
    static constexpr const char* kLinkedSprite = "yx_lianjie_2";
    static constexpr const char* kNotLinkedSprite = "yx_lianjie";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;
    // Hidden: the attribute rows' change animations stop.
    void OnHidden() override;

    void UpdatePage();
    void UpdateStateShow();
    uint32_t GetCanArrivalMaxLevel() const;
    // A tap needs both calls. A down without its up is a hold, which goes on levelling until a
    // break level ends it.
    void OnLevelUpDown();
    void OnLevelUpUp();
    void OnClickUpMaxLv();
    void OnClickBreak();
    void OnClickInfo();
    // The link part of an Sp hero: its icon, the link state, the chosen target and the buttons.
    void RefreshSpLink();
    // Not linked: pick a target; linked: the list shows the linked hero.
    void OnClickLinkTarget();
    void OnClickLink();
    void OnClickCancelLink();
    // The rebirth window from the rebirth level on (no control opens it here).
    void OnClickRebirthBtn();
    void RefreshRed();
    const HeroDataEntryPtr& LinkTarget() const { return m_linkTarget; }

    const HeroDataEntryPtr& Hero() const { return m_dataEntry; }
    UpdateLevelBtnState QuickState() const { return m_state; }
    bool CanBreak() const { return m_canBreak; }
    bool IsMaxLevel() const { return m_isMaxLevel; }
    // These accessors return references to the page's own vectors, so a caller sees later changes
    // and must not use them after the page is gone.
    const std::vector<DetailSkillItem*>& Skills() const { return m_skillItems; }
    const std::vector<HeroDetailPageItemGroupAttr*>& AttrPairs() const { return m_attrPairs; }
    const std::vector<const ResDef::AttrDataConfig*>& AttrConfigs() const { return m_attrCfgs; }
    const std::vector<CostItem*>& CostItems() const { return m_costItems; }
    bool Pressing() const { return m_pressing; }
    bool LongPress() const { return m_longPress; }

    Engine::Ref<Engine::Button> m_btnInfo;
    Engine::Ref<Engine::Text> m_textLv;
    Engine::Ref<Engine::Text> m_textMaxLv;
    Engine::Ref<Engine::Transform> m_rectCurAttr;
    Engine::Ref<Engine::SceneObject> m_itemGroupAttr;
    Engine::Ref<Engine::Transform> m_rectSkill;
    Engine::Ref<Engine::SceneObject> m_goBtnParent;
    Engine::Ref<Engine::SceneObject> m_goLevelUpPart;
    Engine::Ref<Engine::SceneObject> m_goSpPart;
    Engine::Ref<WukGame::UIButton> m_btnLevelUp;
    Engine::Ref<Engine::Text> m_textLevelUp;
    Engine::Ref<Engine::Button> m_btnBreak;
    Engine::Ref<Engine::Button> m_btnUpMaxLv;
    Engine::Ref<Engine::Text> m_textUpMaxLv;
    Engine::Ref<Engine::Transform> m_rectCost;
    Engine::Ref<Engine::Text> m_textMaxLevel;
    Engine::Ref<Engine::SceneObject> m_goBtnUpRedPoint;
    Engine::Ref<Engine::Transform> m_tfSpHero, m_tfTargetHero, m_tfLinkRed, m_tfTargetRed;
    Engine::Ref<Engine::Image> m_imgLinkState;
    Engine::Ref<Engine::Button> m_btnLinkTarget, m_btnLink, m_btnCancelLink;
    Engine::Ref<Engine::SceneObject> m_goEmptyTarget, m_goLinkMark;

private:
    bool SendLevelUp();
    void StopPress();

    HeroDataEntryPtr m_dataEntry;
    // False for a hero that is not the player's own; the level-up red dot then stays off.
    bool m_isMyHeroDetail = true;
    // Null until a target is picked or the shown hero already has a link. While it is null the
    // link button only gives a tip.
    HeroDataEntryPtr m_linkTarget;
    HeroItem* m_spHeroItem = nullptr;
    HeroItem* m_targetHeroItem = nullptr;
    RedNoteIcon* m_redUpLvIcon = nullptr;
    RedNoteIcon* m_redLinkIcon = nullptr;
    RedNoteIcon* m_redTargetIcon = nullptr;
    std::vector<const ResDef::AttrDataConfig*> m_attrCfgs;
    std::vector<HeroDetailPageItemGroupAttr*> m_attrPairs;
    std::vector<DetailSkillItem*> m_skillItems;
    std::vector<CostItem*> m_costItems;
    // Ends with the release, or earlier when a held press brings the hero to a break level.
    bool m_pressing = false;
    bool m_longPress = false;
    int m_clickCount = 0;
    float m_lastClickTime = 0;
    int m_severalClicks = 0;
    float m_clickWindow = 0;
    float m_holdTime = 0;
    float m_interval = 0;
    // At a break level such as 20 the break button replaces the level-up button; at the cap,
    // m_isMaxLevel, neither shows.
    bool m_canBreak = false;
    bool m_isMaxLevel = false;
    // Back to None after a level-up's refresh, so the next press far from the reachable level
    // offers the quick button again.
    UpdateLevelBtnState m_state = UpdateLevelBtnState::None;
    uint32_t m_reachable = 0;
    // The timers are declared last, so they are destroyed before the state above them.
    ScopedGameTimer m_holdTimer;
    ScopedGameTimer m_repeatTimer;
};

}  // namespace KyvGame
