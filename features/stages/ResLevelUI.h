/*
 * Declares a main window, a confirmation window and a prize window, with the tab and row widgets
 * they list. The main and prize windows share one shape: a page index, the challenge entries
 * behind the tabs, and the level configs of the current page, shown again through RefreshPage.
 * Level configs are held by plain pointer throughout. Server records are copied into unique_ptrs
 * in the main window, its rows and the tabs, but only pointed at in the prize window. The
 * confirmation window receives its numbers through SetData and keeps the player's buy choice
 * itself.
 */
#pragma once

// The resource-level windows: one tab per resource challenge with its chapters to fight, sweep or
// unlock, the sweeps left, the one-key sweep and its confirmation, and the box rewards of the passed
// chapters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/ChallengeTower.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
// Declared but not defined here, which is enough because the header holds and passes it only by
// pointer; code that reads its fields must include the full definition.
class LevelBaseConfig;
}

namespace KyvGame {

// Both widget types appear below only as raw pointers, and none of the classes here declares a
// destructor that would delete them.
class RedNoteIcon;
class RewardItemEx;

// The unique_ptr member makes a tab impossible to copy, so the windows list tabs by pointer. m_cfg
// is null until a challenge has been set.
class ResLevelTab : public SwitchTabItem {
public:
    void SetCfg(const net::CSChallengeActivityEntry* cfg);
    void RefreshOpenState();
    // Its own copy of the challenge it stands for (see ResLevelItem).
    std::unique_ptr<net::CSChallengeActivityEntry> m_cfg;
};

// Adds no state or behaviour, so SetCfg and RefreshOpenState act on m_cfg as in the base. The
// distinct type keeps the prize window's tab list from being mixed up with the main window's.
class ResLevelGainPrizeTab : public ResLevelTab {};

class ResLevelItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextRecommend = 21042667;
    static constexpr int32_t kTextLowFightTitle = 20010029;
    static constexpr int32_t kTextLowFight = 21042567;
    static constexpr int32_t kTextCancel = 20010002;
    static constexpr int32_t kTextConfirm = 20010001;
    static constexpr int32_t kTextNoBuys = 21041349;
    static constexpr int32_t kTextBuyOffer = 21041480;
    static constexpr int32_t kTextShowOnce = 20010063;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The two server records have owned counterparts in m_entry and m_nowPageCfg, while levelCfg
    // has only a plain pointer, so the config must outlive the row or be set again.
    void SetCfg(const ResDef::LevelBaseConfig* levelCfg, const net::CSReplicaChallengeEntry* entry, const net::CSChallengeActivityEntry* nowPageCfg,
                int64_t fightVal, bool isShowSweepBtn, int index);
    void OnClickChallenge();
    void OnClickSweep();
    bool ChenkCanStartChapter();
    void BindRed(int32_t challengeId);

    // Starts false, so a row that has not been given a chapter yet reads as locked.
    bool IsUnlock = false;
    int32_t VIPAddCount = 0;
    // Returns the row's own vector by reference: a caller sees later changes to the list and must
    // not keep the reference beyond the row's life.
    const std::vector<RewardItemEx*>& Rewards() const { return m_itemList; }

    Engine::Ref<Engine::Transform> m_tfRewardContent;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_goHasPass, m_goSweepRed, m_goSweepCost;
    Engine::Ref<Engine::Button> m_btnChallenge, m_btnSweep, m_btnLock;
    Engine::Ref<Engine::Text> m_textSweep, m_textSweepCost, m_textUnlockTips, m_textFightValue, m_textLevel;
    Engine::Ref<Engine::Image> m_imgSweepCost;

private:
    void BuyOne();

    std::vector<RewardItemEx*> m_itemList;
    int32_t m_buyMaxNum = 0;
    // Borrowed and null until the row is given a chapter, in contrast to the two owned copies that
    // follow.
    const ResDef::LevelBaseConfig* m_levelCfg = nullptr;
    // Copies of the challenge and of its data: a notice that closes the challenge group or shortens it
    // replaces the records and leaves the rows as they are, still sweeping and buying for what they show.
    std::unique_ptr<net::CSChallengeActivityEntry> m_nowPageCfg;
    std::unique_ptr<net::CSReplicaChallengeEntry> m_entry;
    RedNoteIcon* m_redIcon = nullptr;
};

class ResLevelUI : public UIWindow {
public:
    static constexpr int32_t kPrivilegeBuyCount = 10;
    static constexpr int32_t kTextSweepsLeft = 21042703;
    static constexpr int32_t kTextBuysLeft = 21042704;
    static constexpr int32_t kTextNothingPassed = 21042564;
    static constexpr int32_t kTextNothingLeft = 21042566;
    static constexpr int32_t kClickSound = 5;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    // Of the three windows declared here this is the only one to override the answer; the
    // confirmation and prize windows keep what UIWindow returns.
    bool IsFullScreen() const override { return true; }

    void InitUI(int page);
    void RefreshPage(int page);
    void RefreshRed();
    void OnClickOneKeySweep();

    int Page() const { return m_page; }
    RedNoteIcon* RedPrizeIcon() const { return m_redPrizeIcon; }
    // The two list accessors hand out references to the live vectors, not snapshots, so iterating
    // one while a refresh changes it is not allowed.
    const std::vector<ResLevelItem*>& Items() const { return m_resLevelItemList; }
    const std::vector<ResLevelTab*>& Tabs() const { return m_tabList; }
    float ScrollPosition() const { return m_scrollPosition; }

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Text> m_textFight, m_textLeftSweepTimes;
    Engine::Ref<Engine::Transform> m_tfItemContent, m_tfTabNode, m_goCanGainPrizeRed, m_goOneKeyRed;
    Engine::Ref<Engine::SceneObject> m_itemNode, m_itemTab;
    Engine::Ref<Engine::Button> m_btnGainPrize, m_btnOneKeySweep, m_btnClose, m_btnTips;

private:
    void InitTab();

    // Borrowed records: m_groupCfg and the entries of m_cfgList belong to someone else, whereas
    // the page's own challenge and data are copied just below.
    const net::CSChallengeActivityEntry* m_groupCfg = nullptr;
    std::vector<const net::CSChallengeActivityEntry*> m_cfgList;
    // Copies of the page's challenge and data, as the rows keep theirs.
    std::unique_ptr<net::CSChallengeActivityEntry> m_nowPageCfg;
    std::unique_ptr<net::CSReplicaChallengeEntry> m_nowPageEntry;
    std::vector<const ResDef::LevelBaseConfig*> m_nowPageChapterCfgs;
    std::vector<ResLevelTab*> m_tabList;
    std::vector<ResLevelItem*> m_resLevelItemList;
    int m_page = 0;
    int32_t m_vipAddBuyCount = 0;
    int64_t m_fightVal = 0;
    RedNoteIcon* m_redOneKeyIcon = nullptr;
    RedNoteIcon* m_redPrizeIcon = nullptr;
    int32_t m_nowMaxPassChatperId = 0;
    float m_scrollPosition = 0;
};

class ResLevelTipUI : public UIWindow {
public:
    static constexpr int32_t kTextBuyAndSweep = 21041482;
    static constexpr int32_t kTextSweep = 21041483;
    static constexpr int32_t kTextBuyOnly = 21041484;
    static constexpr int32_t kTextCannotUntick = 21042563;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // Carries everything the text and the confirmation need except the buy choice, which is not a
    // parameter and lives in m_isBuy. The currency name is stored as a string of its own, so the
    // caller's may go away.
    void SetData(int32_t chapterType, int32_t challengeId, int32_t battleCount, int32_t buyNum, int32_t currencyType, int32_t useCurrencyCount,
                 const std::string& currencyName);
    void UpdateContent();
    void OnClickConfirm();
    bool IsBuy() const { return m_isBuy; }

    Engine::Ref<Engine::Text> m_textContent;
    Engine::Ref<Engine::Toggle> m_toggleBtn;
    Engine::Ref<Engine::Button> m_btnConfirm, m_btnClose;

private:
    void OnToggle(bool isOn);

    // Buying is on from the start, so IsBuy is already true before the toggle has reported any
    // change.
    bool m_isBuy = true;
    int32_t m_chapterType = 0, m_battleCount = 0, m_buyNum = 0, m_currencyType = 0, m_useCurrencyCount = 0, m_challengeId = 0;
    std::string m_currencyName;
};

// A row of a recycling list, so one object can stand for different chapters as the list scrolls.
// SetCfg therefore has to set each visible part again, including those a previous chapter had
// switched on.
class ResLevelGainPrizeItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextLevel = 21042668;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetCfg(const ResDef::LevelBaseConfig* levelCfg);

    Engine::Ref<Engine::Text> m_textLevelId;
    Engine::Ref<Engine::Transform> m_tfRewardContent, m_tfRed;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_goHasGain, m_goLock;
    Engine::Ref<Engine::Button> m_btnGain, m_btnGo;
    int32_t ChallengeId() const { return m_challengeId; }
    uint32_t LevelId() const { return m_levelId; }

private:
    std::vector<RewardItemEx*> m_itemList;
    // Both ids are 0 until SetCfg. They differ in signedness, so comparing one with the other
    // converts the signed one to unsigned.
    int32_t m_challengeId = 0;
    uint32_t m_levelId = 0;
    RedNoteIcon* m_redIcon = nullptr;
};

class ResLevelGainPrizeUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void InitUI(int page);
    void RefreshPage(int page);
    // The rows shown now, in list order.
    std::vector<ResLevelGainPrizeItem*> Items() const;
    const std::vector<ResLevelGainPrizeTab*>& Tabs() const { return m_tabList; }
    // Null until the list widget has been created; Items also depends on that widget, since the
    // rows belong to the recycling list and not to a vector here.
    UIRecycleListViewWidget<ResLevelGainPrizeItem>* RecycleList() const { return m_recycleListViewWidget; }

    Engine::Ref<Engine::Transform> m_scrollRect, m_tfTabNode;
    Engine::Ref<Engine::SceneObject> m_itemNode, m_itemTab;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    void InitTab();
    // Called back for the row at a list position, so index refers to m_nowPageChapterCfgs, and
    // that vector has to be filled before the list is asked to show rows.
    Engine::LoopListViewItem* OnGetItemByIndex(int index);

    UIRecycleListViewWidget<ResLevelGainPrizeItem>* m_recycleListViewWidget = nullptr;
    std::vector<const ResDef::LevelBaseConfig*> m_nowPageChapterCfgs;
    const net::CSReplicaChallengeEntry* m_nowPageEntry = nullptr;
    int m_page = 0;
    const net::CSChallengeActivityEntry* m_nowPageCfg = nullptr;
    std::vector<const net::CSChallengeActivityEntry*> m_cfgList;
    std::vector<ResLevelGainPrizeTab*> m_tabList;
    const net::CSChallengeActivityEntry* m_groupCfg = nullptr;
};

}  // namespace KyvGame
