/*
 * Declares three groups of windows, with the floor, buff, tip and reward rows they show. Control
 * enters through the framework overrides such as ScriptGenerator, BindMemberProperty,
 * RegisterEvent and OnCreate, while refresh and update methods take config rows or ids. Rows are
 * kept in vectors of raw pointers, which free nothing when a window goes away, and config rows are
 * borrowed through pointers to const. Pointers and counters have in-class defaults, so the
 * read-only accessors give defined values before the first refresh.
 */
#pragma once

// The climb tower's windows: the tower with its floor column, the floor's details and the challenge
// controls; the pass reward and daily reward windows; and the technique change window of a buff.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/stages/StagesUiUtil.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace ResDef {
// Forward declarations are enough because these config types appear here only as pointers and
// references. A member held by value would need the full schema header.
class ClimbTowerConfig;
class GamePlaySkillCfg;
class LevelBaseConfig;
}  // namespace ResDef

namespace KyvGame {

// Both types are used here only as pointers, so code that calls through ZhanLingRedNote() or
// Rewards() has to include their own headers.
class RedNoteIcon;
class RewardItemEx;

// The floor title: the tower's name, then its floor number text.
std::string ClimbTowerFloorTitle(const ResDef::ClimbTowerConfig& cfg);

// One floor of the tower column. UpdateItem receives a floor number rather than a config row,
// while the monster and friend parts take the row itself. It also overrides OnUpdate, so it does
// work of its own between refreshes.
class ClimbTowerItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextTitle = 21042522;
    static constexpr int32_t kTextNoFloor = 21042921;
    static constexpr int32_t kTextOpensIn = 21042922;
    // Typed size_t like m_headItemLst.size(), so the two compare without a cast or a
    // signed/unsigned mix.
    static constexpr size_t kMaxReachFriends = 4;
    static constexpr float kFriendHeadScale = 0.67f;

    void ScriptGenerator() override;
    void OnUpdate() override;
    void UpdateItem(int32_t levelNumber);
    void SetMonsterInfo(const ResDef::ClimbTowerConfig& cfg);
    void UpdateReachFriend(const ResDef::ClimbTowerConfig& cfg);
    void OnClickFriendHead();
    int32_t LevelNumber() const { return m_curLvlNumber; }
    bool IsCurrent() const { return m_current; }
    int32_t OpenTime() const { return m_openTime; }
    const std::vector<UIWindowWidget*>& Heads() const { return m_headItemLst; }

    Engine::Ref<Engine::SceneObject> m_goTitle, m_goMonster, m_goFinish, m_goReachFriend, m_goCantChallenge;
    Engine::Ref<Engine::Text> m_textTitle, m_textCurTitle, m_textTips;
    Engine::Ref<WukGame::WukImage> m_dimgMonster, m_monsterBg, m_towerBg;
    Engine::Ref<Engine::Transform> m_tfFriendHead;

private:
    // Stays 0 until a floor is assigned, so LevelNumber() returning 0 can mean a row that has not
    // been filled yet.
    int32_t m_curLvlNumber = 0;
    int32_t m_reachLevelId = 0;
    // Kept as base class pointers, so a caller of Heads() sees plain widgets and must know the
    // concrete type to do more with them.
    std::vector<UIWindowWidget*> m_headItemLst;
    int32_t m_openTime = 0;
    float m_intervalTime = 10;
    bool m_current = false;
};

class ClimbTowerEventItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    uint32_t SkillID() const { return m_skillID; }

    Engine::Ref<Engine::Button> m_btnBuff;
    Engine::Ref<Engine::Image> m_imgBuff, m_imgBg;
    Engine::Ref<Engine::Text> m_textDesc;
    // Public and writable, so whoever fills the row can set it directly. It reads 0 until then.
    uint32_t m_skillID = 0;
};

class ClimbtowerTipsItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Place and text arrive in one call, so a tip that is reused for another buff cannot keep the
    // text of the last one with the new position.
    void SetTipsPosition(float x, float y, float z, const std::string& text);

    Engine::Ref<Engine::Button> m_btnClosePanel;
    Engine::Ref<Engine::Transform> m_rectTipsBg;
    Engine::Ref<Engine::Text> m_textTips;
};

// The main window keeps separate lists for floors, buffs and rewards, plus a single tip widget
// held in m_tipsItem. RefreshUI is the full refresh, and RefreshZhanLing is public as well, so
// that button and its dot can be redone without touching the rest.
class ClimbTowerUI : public UIWindow {
public:
    static constexpr int32_t kTextFloorNum = 21042923;
    static constexpr int32_t kTextNextOne = 21042953;
    static constexpr int32_t kTextNextFloors = 21042924;
    static constexpr int32_t kTextLeft = 21042980;
    static constexpr int32_t kTextNoChallenge = 21042697;
    static constexpr int32_t kTextNoWatches = 21042696;
    static constexpr int32_t kAdTypeTower = 17;
    static constexpr int32_t kSoundTower = 5;
    static constexpr int32_t kSoundMain = 2;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnVisible() override;
    void OnDestroy() override;
    // The one window in this header that declares itself full screen. The other three override
    // GetModalType instead.
    bool IsFullScreen() const override { return true; }

    void RefreshUI();
    // The battle-pass button while its function and activity are open, with its dot on the
    // activity's child of the battle-pass node.
    void RefreshZhanLing();
    void OnClickChallenge();
    void OnClickAddTimes();

    const std::vector<ClimbTowerItem*>& Floors() const { return m_towerItemLst; }
    const std::vector<ClimbTowerEventItem*>& Events() const { return m_eventItemLst; }
    const std::vector<RewardItemEx*>& Rewards() const { return m_rewardItemLst; }
    int32_t MaxTowerNum() const { return m_maxTowerNum; }
    bool FightValueRed() const { return m_fightRed; }
    RedNoteIcon* ZhanLingRedNote() const { return m_redZhanLing; }

    Engine::Ref<Engine::Transform> m_tfTower, m_tfEvent, m_tfRewardCenter, m_tfContent, m_tfDailyRewardRedPoint, m_tfPassRewardRedPoint,
        m_tfChallengeRedNote, m_tfRedZhanLing;
    Engine::Ref<Engine::SceneObject> m_itemTower, m_itemEvent, m_itemTips, m_goFaceDifficult, m_goFightPressing, m_goChallenge, m_goTopTower,
        m_scrollRewardLeft, m_goTips, m_itemReward;
    Engine::Ref<Engine::Text> m_textName, m_textTowerNum, m_textPlayerLvl, m_textFightVal, m_textBtnTips, m_textNextLevel, m_textLeftTime;
    Engine::Ref<WukGame::WukImage> m_dimgWenZiDi, m_dimgPassReward;
    Engine::Ref<Engine::Button> m_btnChallengeNor, m_btnChallengeGray, m_btnAddTimes, m_btnAddPlayer, m_btnFormat, m_btnReward, m_btnPassReward,
        m_btnRank, m_btnZhanLing, m_btnRule, m_btnClose;

private:
    void RefreshPassRewardBtn();
    void RefreshChallengeBtns();

    // An ordinary member that starts at 4, not a constant. Read it through MaxTowerNum() instead
    // of assuming 4 elsewhere.
    int32_t m_maxTowerNum = 4;
    std::vector<ClimbTowerItem*> m_towerItemLst;
    std::vector<ClimbTowerEventItem*> m_eventItemLst;
    std::vector<RewardItemEx*> m_rewardItemLst;
    int32_t m_curChallengeLevelID = 0;
    // Borrowed and null by default, so test it before use. The row belongs to the config data and
    // must not be deleted here.
    const ResDef::ClimbTowerConfig* m_curCTCfg = nullptr;
    bool m_isFaceDifficult = false;
    bool m_isFightPressing = false;
    bool m_fightRed = false;
    // Null until the widget is created, as is m_redZhanLing below. ZhanLingRedNote() passes that
    // null on to its caller.
    ClimbtowerTipsItem* m_tipsItem = nullptr;
    RedNoteIcon* m_redZhanLing = nullptr;
};

// The row hands its own type to OnceRewardRow, so the base can work in terms of this class. Only
// the binding, the data and the reward list are declared here, and whatever else the row needs
// comes from the base.
class ClimbTowerAwardUIRewardItem : public StagesUi::OnceRewardRow<ClimbTowerAwardUIRewardItem> {
public:
    // The same text id as ClimbTowerUI::kTextFloorNum, so an edit to that text row shows in both
    // places.
    static constexpr int32_t kTextTitle = 21042923;

    void BindMemberProperty() override;
    void SetData(const ResDef::ClimbTowerConfig& cfg);
    int32_t LevelId() const { return m_LevelId; }
    const std::vector<RewardItemEx*>& Rewards() const { return m_rewardItems; }

    Engine::Ref<Engine::SceneObject> m_itemReward;

private:
    const ResDef::ClimbTowerConfig* m_boxCfg = nullptr;
    int32_t m_LevelId = 0;
    bool m_isCanGet = false;
    std::vector<RewardItemEx*> m_rewardItems;
};

// The pass reward window. It keeps the config rows to list in one vector and the widgets that show
// them in another, so a change to one list has to be matched in the other.
class ClimbTowerAwardUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    // The first fill and later updates share this path, so Refresh has to work on a new window
    // whose m_items is still empty.
    void OnCreate() override { Refresh(); }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void Refresh();
    const std::vector<ClimbTowerAwardUIRewardItem*>& Rows() const { return m_items; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemAward;

private:
    std::vector<ClimbTowerAwardUIRewardItem*> m_items;
    std::vector<const ResDef::ClimbTowerConfig*> m_climbTowerHaveRewardCfgLst;
};

// Shows the reward of one tower row beside that of the next, with a countdown driven by a game
// timer. StartTimer and StopTimer form a pair around m_gameTimer, and UpdateTime is the step that
// renews the time text.
class ClimbTowerDailyAwardUI : public UIWindow {
public:
    static constexpr int32_t kTextTakeIn = 21042959;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void Refresh();
    void StartTimer();
    void StopTimer();
    void UpdateTime();
    // Looks the handle up in the timer manager on each call. The answer therefore turns false as
    // soon as the manager no longer knows the timer, with no separate flag to keep in step.
    bool TimerRunning() const { return GameTimerMgr::Instance().Find(m_gameTimer) != nullptr; }
    // Null by default, as is NextCfg(), so a caller must be ready for either side to have no row.
    const ResDef::ClimbTowerConfig* NowCfg() const { return m_nowTowerCfg; }
    const ResDef::ClimbTowerConfig* NextCfg() const { return m_nextTowerCfg; }
    const std::vector<RewardItemEx*>& NowRewards() const { return m_rewardItems; }

    Engine::Ref<WukGame::WukImage> m_dimgNorBg, m_dimgNorTitleBg;
    Engine::Ref<Engine::Image> m_imgTaYesterDay;
    Engine::Ref<Engine::Text> m_textTopLevelTip, m_textTomorrowTip, m_textTopLevel, m_textNowDefault, m_textNextLevel, m_textNextDefault,
        m_textLostTime;
    Engine::Ref<Engine::Transform> m_tfNowRewardNode, m_tfNextRewardNode, m_tfRedPoint;
    Engine::Ref<Engine::SceneObject> m_itemRewardNow, m_itemRewardNext;
    Engine::Ref<Engine::Button> m_btnTake, m_btnDontTake, m_btnCloseBuy, m_btnClose;

private:
    const ResDef::ClimbTowerConfig* m_nowTowerCfg = nullptr;
    const ResDef::ClimbTowerConfig* m_nextTowerCfg = nullptr;
    // Two lists because the two sides have their own parent nodes and their own item templates,
    // and items cannot be shared between them.
    std::vector<RewardItemEx*> m_rewardItems, m_rewardItemsNext;
    GameTimerHandle m_gameTimer;
    bool m_inited = false;
};

class ClimbTowerGongFaItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextLevel = 20430005;
    void ScriptGenerator() override;
    void UpdateItem(uint32_t gongFaID);

    Engine::Ref<WukGame::WukImage> m_dimgQuality, m_dimgSkillIcon;
    Engine::Ref<Engine::SceneObject> m_goIcon;
    Engine::Ref<Engine::Text> m_textGongFa, m_textLvl;
};

// Pairs two ClimbTowerGongFaItem widgets, one for the old id and one for the new, so a single
// UpdateItem call describes the whole replacement. Both pointers are null until the row has been
// built.
class ClimbTowerNewItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void UpdateItem(uint32_t oldGongFaID, uint32_t newGongFaID, bool isLast);

    ClimbTowerGongFaItem* m_oldItem = nullptr;
    ClimbTowerGongFaItem* m_newItem = nullptr;
    Engine::Ref<Engine::SceneObject> m_goLine;
};

class ClimbTowerGongFaUI : public UIWindow {
public:
    void ScriptGenerator() override;
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    // The class declares no OnCreate of its own, so the content comes in here: whoever opens the
    // window has to pass the buff's config row.
    void InitUI(const ResDef::GamePlaySkillCfg& cfg);
    const std::vector<ClimbTowerNewItem*>& Rows() const { return m_gongFaItemLst; }

    Engine::Ref<Engine::Transform> m_rectBg;
    Engine::Ref<Engine::SceneObject> m_itemGongfa;

private:
    std::vector<ClimbTowerNewItem*> m_gongFaItemLst;
};

}  // namespace KyvGame
