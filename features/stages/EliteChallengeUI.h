/*
 * Declares the overview window, the chapter window and the widgets they fill. The overview owns
 * the lists and the star total, passes configs and totals down to its recycled cells and rewards,
 * and gets a chapter's rise back through an event. Widgets find their children first, bind
 * listeners next and take data through RefreshConfig or Init, which can run many times on the same
 * object. Configs are held as plain pointers that belong to the config managers.
 */
#pragma once

// The elite challenge windows: the overview with the unlocked elite chapters two per row, the
// three-star filter, the attempt line with its buy button, the star total and the strip of
// cumulative-star rewards; and one chapter with its stars, goals, attempt line and challenge button.
// A chapter whose stars rose in the last battle replays them and sends one star to the total.

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class ChapterConfig;
class EliteChallengeBootyCfg;
class EliteChallengeConfig;
class EliteChallengeStarEntry;
}  // namespace ResDef

namespace KyvGame {

class PlayerData;
class RewardItem;

// One chapter cell of the grid. RefreshConfig either draws the stars at once or schedules
// ShowStarEffect; both ways end in SetState, which decides the overlays and whether a click opens
// the chapter.
class EliteChallengeChapterItem : public UIWindowWidget {
public:
    // The delays add up: this one passes before the rise starts and again before its first star,
    // NextStarShowTime is added per lit star, and WaitFlyStarTime separates the last star from the
    // flight.
    static constexpr float StartShowStarTime = 0.2f;
    static constexpr float NextStarShowTime = 0.06f;
    static constexpr float WaitFlyStarTime = 0.13f;
    static constexpr int32_t kTextLocked = 20010117;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override { CancelDelayedCalls(); }

    void RefreshConfig(const ResDef::EliteChallengeConfig* config);
    // Shows star object i for bit i of the mask; the number shown.
    int32_t RefreshStar(int32_t mask);
    // Expects the number of stars, not the mask: 3 or more is perfect.
    void SetState(int32_t count);
    void OnClickChapter();
    void ShowStarEffect(int32_t mask);
    void ShowFlyEffect(int32_t index);

    const ResDef::EliteChallengeConfig* Config() const { return m_config; }
    bool CanChallenge() const { return m_canChallenge; }
    const std::vector<Engine::SceneObject*>& Stars() const { return m_starList; }
    // True while the new stars' effect is still to show or showing.
    bool StarEffectPlaying() const;

    Engine::Ref<Engine::Image> m_imgChapterIcon, m_imgMask, m_imgPass;
    Engine::Ref<Engine::Text> m_textChapterName;
    Engine::Ref<Engine::Transform> m_goStar;
    Engine::Ref<Engine::SceneObject> m_goLock;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    void CancelDelayedCalls();

    const ResDef::EliteChallengeConfig* m_config = nullptr;
    const ResDef::ChapterConfig* m_chapterConfig = nullptr;
    std::vector<Engine::SceneObject*> m_starList;
    // False until SetState or ShowStarEffect has run. It chooses between opening the chapter and
    // showing the unlock tip.
    bool m_canChallenge = false;
    // LT1 waits for the start of the rise and LT2 for its end; StarEffectPlaying looks at these
    // two, as the star hits fall between them.
    GameTimerHandle m_showEffectLT1, m_showEffectLT2;
    std::vector<GameTimerHandle> m_starHits;
};

class EliteChallengeChapterRowItem : public UILoopItemWidget {
public:
    // Used for the row count, for a row's first config and for the opening row, while the left and
    // right cells are fixed members; a change here needs new cells in the row as well.
    static constexpr int COUNT_IN_ROW = 2;

    void ScriptGenerator() override;

    EliteChallengeChapterItem* m_leftItem = nullptr;
    EliteChallengeChapterItem* m_rightItem = nullptr;
};

// One reward of the strip. RefreshConfig has to come before RefreshData, which does nothing
// without a config.
class EliteChallengeBootyItem : public UILoopItemWidget {
public:
    static constexpr uint32_t kEffectRedPoint = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RefreshConfig(const ResDef::EliteChallengeBootyCfg* cfg, int index);
    void RefreshData(int32_t totalStarCount);
    void OnClickGet();

    bool CanGet() const { return m_canGet; }
    const ResDef::EliteChallengeBootyCfg* Config() const { return m_config; }
    RewardItem* RewardIcon() const { return m_rewardItem; }

    Engine::Ref<Engine::Text> m_textStarCount;
    Engine::Ref<Engine::Image> m_imgLock;
    Engine::Ref<Engine::SceneObject> m_goGotBooty;
    Engine::Ref<Engine::Button> m_btnGet;
    Engine::Ref<Engine::Transform> m_tfRedPoint;

private:
    RewardItem* m_rewardItem = nullptr;
    Engine::Ref<Engine::Graphic> m_graphicGet;
    const ResDef::EliteChallengeBootyCfg* m_config = nullptr;
    int m_index = 0;
    // Kept from the last RefreshData and tested again at the click, so a reward that is locked or
    // taken sends no request.
    bool m_canGet = false;
    UIEffectPtr m_effRedPoint;
};

class EliteChallengeUI : public UIWindow {
public:
    static constexpr float StarFlyEffectTime = 0.6f;
    static constexpr int32_t kRankElite = 207;
    static constexpr float kRowSpacing = 100;
    static constexpr float kBootySpacing = 10;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    bool IsFullScreen() const override { return true; }

    void RefreshData();
    // Moves the stored old total forward while a rise is pending, so the old value can be shown
    // from one call only.
    void RefreshTotalChapterStarCount();
    void RefreshRowList();
    void RefreshBootyList();
    int GetDefaultBootyIndex() const;
    // Waits for the interval and then calls StartShowUpStarEffect, which moves the star.
    void ShowUpStarEffect(const Engine::Vector3& startPos, float interval);
    void StartShowUpStarEffect(const Engine::Vector3& startPos);
    // The buy dialog of one more attempt, shared with the chapter window.
    static void ShowBuyDialog();

    // The rows and rewards shown now, in list order.
    std::vector<EliteChallengeChapterRowItem*> Rows() const;
    std::vector<EliteChallengeBootyItem*> Booties() const;
    UIRecycleListViewWidget<EliteChallengeChapterRowItem>* RowList() const { return m_rowRecycleListViewWidget; }
    UIRecycleListViewWidget<EliteChallengeBootyItem>* BootyList() const { return m_bootyRecycleListViewWidget; }
    const std::vector<const ResDef::EliteChallengeConfig*>& RowConfigs() const { return m_rowConfigList; }
    int FirstRow() const { return m_firstRow; }
    int FirstBooty() const { return m_firstBooty; }
    int32_t TotalStarShown() const { return m_totalStarCount; }
    // True while a chapter's new stars show or fly to the total.
    bool UpStarEffectPlaying() const;

    Engine::Ref<Engine::Button> m_btnClose, m_btnAddChallengeCount, m_btnRank;
    Engine::Ref<Engine::Toggle> m_toggleFilterThreeStar;
    Engine::Ref<Engine::Text> m_textChallengeCount, m_textTotalStar;
    Engine::Ref<Engine::Transform> m_scrollChapter, m_scrollBooty;
    Engine::Ref<Engine::SceneObject> m_itemChapterRow, m_itemScrollReward, m_goStarImg, m_goFlyStarNode;

private:
    Engine::LoopListViewItem* BuildRow(int row);
    // Callback of the reward strip; its index is also the position in m_bootyConfigList.
    Engine::LoopListViewItem* BuildBooty(int index);
    int RowCount() const;

    UIRecycleListViewWidget<EliteChallengeChapterRowItem>* m_rowRecycleListViewWidget = nullptr;
    // The list after filtering, which rows are cut from: row r shows the entries 2r and 2r + 1. It
    // can hold locked chapters, as RowCount and BuildRow leave those out.
    std::vector<const ResDef::EliteChallengeConfig*> m_rowConfigList;
    UIRecycleListViewWidget<EliteChallengeBootyItem>* m_bootyRecycleListViewWidget = nullptr;
    std::vector<const ResDef::EliteChallengeBootyCfg*> m_bootyConfigList;
    PlayerData* m_playerData = nullptr;
    bool m_isFilterThreeStar = false;
    // Set at the end of OnCreate. Before that, the refresh methods scroll to the opening position
    // and RefreshData leaves the total alone.
    bool m_inited = false;
    // The total on display, which lags behind the real one until the star has landed. Rewards are
    // judged by it and not by the data manager's value.
    int32_t m_totalStarCount = 0;
    // True from opening with risen stars until the landing; it keeps the old total on display.
    bool m_bPlayUpStarEffect = false;
    int m_firstRow = 0;
    int m_firstBooty = 0;
    // The wait before the flight and the flight itself; UpStarEffectPlaying reports a rise while
    // either is set.
    GameTimerHandle m_delayFly, m_flyDone;
};

class EliteChallengeChapterGoalItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(const ResDef::EliteChallengeStarEntry* entry, bool isEligible);

    Engine::Ref<Engine::Image> m_imgStar;
    Engine::Ref<Engine::Text> m_textGoalDesc;
};

// Shows one chapter at a time; the arrows rebind the same window through RefreshConfig and do not
// open another.
class EliteChallengeChapterUI : public UIWindow {
public:
    static constexpr int32_t kTextAttempts = 21041382;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    bool IsFullScreen() const override { return true; }

    void RefreshConfig(const ResDef::EliteChallengeConfig* config);
    // Also the handler for data updates, so a bought or used attempt shows without redrawing the
    // chapter.
    void SetChallengeNum();
    void OnClickChallenge();
    const ResDef::EliteChallengeConfig* Config() const { return m_config; }
    const std::vector<EliteChallengeChapterGoalItem*>& Goals() const { return m_goalList; }

    Engine::Ref<Engine::Text> m_textTitle, m_textChallengeCount;
    Engine::Ref<Engine::Image> m_imgChapterIcon;
    Engine::Ref<Engine::Button> m_btnLeft, m_btnRight, m_btnAddChallengeCount, m_btnChallenge, m_btnClose;
    Engine::Ref<Engine::Transform> m_tfStarContent, m_tfGoalLayout;
    Engine::Ref<Engine::SceneObject> m_itemGoal;

private:
    // The neighbour chapter's config when the player may fight it; none otherwise.
    const ResDef::EliteChallengeConfig* Neighbour(int32_t step) const;

    const ResDef::EliteChallengeConfig* m_config = nullptr;
    // Goal lines reused from chapter to chapter; line i belongs to bit i of the star mask.
    std::vector<EliteChallengeChapterGoalItem*> m_goalList;
};

}  // namespace KyvGame
