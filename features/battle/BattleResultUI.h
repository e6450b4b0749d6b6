#pragma once

// The result window after a chapter: the outcome, a page by chapter type and outcome with the
// headline and the rewards the server granted, and the double-reward advert for normal chapters.
// Closing it leaves the battle.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/ChapterFlow.h"
#include "ui/common/BootyHelper.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
class Battle;
}
namespace ResDef {
class ChapterConfig;
class ClimbTowerConfig;
class EliteChallengeStarEntry;
class LevelBaseConfig;
class StrengthenWaysConfig;
}
namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

class BattleResultUI;
class RewardItemEx;
class UIActorWidget;

class CommResultWinInfoCom : public UIWindowWidget {
public:
    static constexpr int32_t kTextWorldBossDamage = 21042687;
    static constexpr int32_t kTextLevelTime = 21042688;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const net::CSNotifyFinChapter& finData);
    void OnClickDamage();
    // Index of the hero with the greatest damage, the first of equal damages; -1 without heroes.
    static int BestHero(const net::CSFinChapterData& player);

    Engine::Text* m_textLeft = nullptr;
    Engine::Text* m_textLeftDetail = nullptr;
    Engine::SceneObject* m_goKillNum = nullptr;
    Engine::Text* m_textKillNum = nullptr;
    Engine::SceneObject* m_imgNewRecord = nullptr;
    Engine::Text* m_textHeroName = nullptr;
    Engine::Button* m_btnDamage = nullptr;
    Engine::Transform* m_tfTitle = nullptr;
    Engine::Transform* m_tfEffModel = nullptr;
    Engine::SceneObject* m_goModel = nullptr;
    // Effects 210 and 211 after a win, 212 after a loss.
    static constexpr uint32_t kEffWinModel = 210;
    static constexpr uint32_t kEffWinModel2 = 211;
    static constexpr uint32_t kEffLoseTitle = 212;
    static constexpr int kModelSortingOrder = 8;
    // The effects shown, in creation order (tests and the run's log).
    std::vector<uint32_t> ShownEffects() const { return m_shownEffects; }
    UIActorWidget* ActorModel() const { return m_ActorModel; }
    void OnDestroy() override;
    void OnSortingOrderChg() override;
    WukGame::UIEffectSortingLayer* m_effModelSorting = nullptr;
    WukGame::UIEffectSortingLayer* m_titleSorting = nullptr;

private:
    // False when the hero or its model has no row.
    bool ShowBestHero(uint32_t heroId);

    std::shared_ptr<net::CSNotifyFinChapter> m_finData;
    UIActorWidget* m_ActorModel = nullptr;
    UIEffectPtr m_effGo;
    UIEffectPtr m_effGo2;
    UIEffectPtr m_effLoseGo;
    std::vector<uint32_t> m_shownEffects;
};

class CommResultWinRewardItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(const BootyBaseShowData& bootyData, bool firstPass);
    void ShowDouble();
    // The reveal: the item and its icon's effect root come into view.
    void Reveal();
    int32_t ShownNum() const { return m_bootyData.Num; }
    bool FirstPass() const { return m_firstPass; }
    bool EffectRootShown() const;

private:
    RewardItemEx* m_itemRwd = nullptr;
    Engine::SceneObject* m_goDouble = nullptr;
    BootyBaseShowData m_bootyData;
    int32_t m_bootyNum = 0;
    bool m_firstPass = false;
};

class CommResultWinRewardCom : public UIWindowWidget {
public:
    static constexpr int32_t kTextReward = 20010128;
    static constexpr int32_t kTextTowerReward = 20010129;
    static constexpr float kStartTime = 0.28f;
    static constexpr float kIntervalTime = 0.05f;

    void ScriptGenerator() override;
    void OnUpdate() override;
    void OnDestroy() override { m_rwdItemList.clear(); }
    void Init(const net::CSNotifyFinChapter& finData);
    void ShowDouble();
    // The tip over the rewards.
    static std::string RewardTip(int32_t chapterType, uint8_t isFinChapter);
    // The first-pass awards, then the others; by quality high to low, equal qualities by id.
    struct Entry {
        BootyBaseShowData data;
        bool firstPass = false;
    };
    static std::vector<Entry> SortedRewards(const net::CSNotifyFinChapter& finData);
    const std::vector<CommResultWinRewardItem*>& Items() const { return m_rwdItemList; }
    int Revealed() const { return m_curActiveIndex; }

    Engine::Text* m_textTip = nullptr;
    Engine::Transform* m_tfRewardNode = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;

private:
    std::vector<CommResultWinRewardItem*> m_rwdItemList;
    int m_curActiveIndex = 0;
    bool m_isRewardDataPrepare = false;
    bool m_isAnimDone = false;
    float m_startTimer = 0;
    float m_intervalTimer = 0;
};

// One way to grow stronger after a loss; a click leaves the battle for its screen.
class StrengthenWayItem : public UIEventItem<StrengthenWayItem> {
public:
    void ScriptGenerator() override;
    void InitItem(const ResDef::StrengthenWaysConfig* cfg);
    void OnClick();
    const ResDef::StrengthenWaysConfig* Cfg() const { return m_cfg; }

    Engine::Image* m_imgIcon = nullptr;
    Engine::Text* m_textName = nullptr;

private:
    const ResDef::StrengthenWaysConfig* m_cfg = nullptr;
};

class CommResultLoseStrengthWayCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init();
    const std::vector<StrengthenWayItem*>& Items() const { return m_waysItemList; }

    Engine::Transform* m_tfWaysContent = nullptr;
    Engine::SceneObject* m_itemWayTemp = nullptr;

protected:
    void BindWays(const char* contentPath, const char* templatePath);

private:
    std::vector<StrengthenWayItem*> m_waysItemList;
};

// "{num}.{name}" of the chapter whose id is the notification's level id.
class CommResultWinChapterNameCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(const net::CSNotifyFinChapter& finData);

    Engine::Text* m_textChapterName = nullptr;
    Engine::Transform* m_tfEffect = nullptr;
};
class CommResultLoseChapterNameCom : public CommResultWinChapterNameCom {};

// One elite goal: its star lit when achieved, its description.
class EliteChallengeResultGoalItem : public UIWindowWidget {
public:
    static constexpr const char* kStarAchieved = "jytz_icon_bzxx001";
    static constexpr const char* kStarMissed = "jytz_icon_tzxx002";
    void ScriptGenerator() override;
    // `entry` null: an empty description.
    void Init(const ResDef::EliteChallengeStarEntry* entry, bool isEligibility);
    bool Achieved() const { return m_achieved; }

    Engine::Image* m_imgStar = nullptr;
    Engine::Text* m_textGoalDesc = nullptr;
    // Filled by a host that gives achieved goals an effect; empty by default.
    Engine::SceneObject* m_uiEffect = nullptr;

private:
    bool m_achieved = false;
};

// The elite chapter's three goals, each achieved when its bit of the battle's stars is set.
class CommResultWinEliteGoalCom : public UIWindowWidget {
public:
    static constexpr int kGoalCount = 3;
    void ScriptGenerator() override;
    void Init(const net::CSNotifyFinChapter& finData);
    const std::vector<EliteChallengeResultGoalItem*>& Items() const { return m_goalItemList; }

    Engine::Image* m_imgTitleLeft = nullptr;
    Engine::Image* m_imgTitleRight = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::Transform* m_rectGoals = nullptr;
    Engine::Transform* m_tfGoalLayout = nullptr;
    Engine::SceneObject* m_itemGoal = nullptr;

private:
    std::vector<EliteChallengeResultGoalItem*> m_goalItemList;
};
class CommResultLoseEliteGoalCom : public CommResultWinEliteGoalCom {};

// Decoration only: their templates carry the effects.
class CommResultWinBGCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    Engine::Transform* m_tfBGEffect1 = nullptr;
    Engine::Transform* m_tfBGEffect2 = nullptr;
};
class CommResultLoseInfoCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    Engine::Transform* m_tfTitleEffGd = nullptr;
    Engine::Transform* m_tfBGEffect = nullptr;
};
class CommResultLoseDayCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    Engine::Text* m_textTotalDays = nullptr;
};

// The components a result page places, each on the page's child of its name.
enum class ResultPageCom {
    WinInfo,          // "m_itemWinInfoCom"
    WinReward,        // "m_itemWinRewardCom"
    StrengthWays,     // "m_itemCommStrengthWayCom"
    WinChapterName,   // "m_itemWinChapterCom"
    LoseChapterName,  // "m_itemLoseChapterCom"
    WinBG,            // "m_itemWinBGCom"
    WinEliteGoals,    // "m_itemWinEliteGoalCom"
    LoseEliteGoals,   // "m_itemLoseEliteGoalCom"
    LoseInfo,         // "m_itemLoseInfoCom"
    LoseDays,         // "m_itemLoseDayCom"
};

// The page of a won normal or replica chapter: headline and rewards. The pages of the other outcomes
// and chapter types place their own set of the same components.
class NormalResultPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void Init(const net::CSNotifyFinChapter& finData);
    void ShowDoublePrize();
    CommResultWinRewardCom* Rewards() const { return m_reward; }
    CommResultWinInfoCom* Info() const { return m_info; }
    CommResultLoseStrengthWayCom* StrengthWays() const { return m_strengthWay; }
    CommResultWinChapterNameCom* ChapterName() const { return m_chapterName; }
    CommResultWinEliteGoalCom* EliteGoals() const { return m_eliteGoal; }

protected:
    virtual void OnInit(const net::CSNotifyFinChapter& /*finData*/) {}
    // The components the page places, in creation order.
    virtual std::vector<ResultPageCom> Components() const { return {ResultPageCom::WinInfo, ResultPageCom::WinReward}; }
    // The normal chapters' pages hide their go-tips node.
    virtual bool HidesGoTips() const { return true; }

private:
    CommResultWinChapterNameCom* m_chapterName = nullptr;
    CommResultWinBGCom* m_bg = nullptr;
    CommResultLoseInfoCom* m_loseInfo = nullptr;
    CommResultLoseDayCom* m_loseDay = nullptr;
    CommResultWinInfoCom* m_info = nullptr;
    CommResultLoseStrengthWayCom* m_strengthWay = nullptr;
    CommResultWinRewardCom* m_reward = nullptr;
    CommResultWinEliteGoalCom* m_eliteGoal = nullptr;
};
class NormalWinResultPage : public NormalResultPage {};
class NormalLoseResultPage : public NormalResultPage {
    std::vector<ResultPageCom> Components() const override {
        return {ResultPageCom::WinInfo, ResultPageCom::StrengthWays, ResultPageCom::WinReward};
    }
};
class WorldBossResultPage : public NormalResultPage {
    bool HidesGoTips() const override { return false; }
};
class ClimbTowerLoseResultPage : public NormalResultPage {
    std::vector<ResultPageCom> Components() const override {
        return {ResultPageCom::WinInfo, ResultPageCom::StrengthWays, ResultPageCom::WinReward};
    }
    bool HidesGoTips() const override { return false; }
};
class EliteChallengeWinResultPage : public NormalResultPage {
    std::vector<ResultPageCom> Components() const override {
        return {ResultPageCom::WinChapterName, ResultPageCom::WinBG, ResultPageCom::WinInfo, ResultPageCom::WinReward,
                ResultPageCom::WinEliteGoals};
    }
    bool HidesGoTips() const override { return false; }
};
class EliteChallengeLoseResultPage : public NormalResultPage {
    std::vector<ResultPageCom> Components() const override {
        return {ResultPageCom::LoseChapterName, ResultPageCom::LoseInfo, ResultPageCom::LoseDays, ResultPageCom::LoseEliteGoals,
                ResultPageCom::StrengthWays};
    }
    bool HidesGoTips() const override { return false; }
};

// A won tower floor: where the next pass reward is, and the next floor while attempts or adverts last.
class ClimbTowerWinResultPage : public NormalResultPage {
public:
    static constexpr int32_t kTextTipsLast = 21042956;
    static constexpr int32_t kTextTipsNext = 21042955;
    static constexpr int32_t kTextNextFree = 21042960;
    static constexpr int32_t kTextNextAd = 21042961;
    static constexpr int32_t kTextLeftTimes = 21042980;
    static constexpr int32_t kTextNoWatches = 21042696;
    static constexpr int32_t kAdTypeTower = 17;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Refresh();
    void OnClickNext();

    Engine::Text* m_textTips = nullptr;
    Engine::Button* m_btnEnsure = nullptr;
    Engine::SceneObject* m_goNext = nullptr;
    Engine::Button* m_btnNext = nullptr;
    Engine::SceneObject* m_goNextAd = nullptr;
    Engine::Text* m_textNext = nullptr;
    Engine::Text* m_textLeftTime = nullptr;

protected:
    void OnInit(const net::CSNotifyFinChapter& finData) override;
    bool HidesGoTips() const override { return false; }

private:
    const ResDef::ClimbTowerConfig* m_ctCfg = nullptr;
};

// A daily challenge's page: the headline and the battle's score.
class DailyChallengeResultPage : public NormalResultPage {
public:
    void ScriptGenerator() override;
    Engine::Text* m_textScore = nullptr;

protected:
    virtual const char* ScorePath() const = 0;
    void OnInit(const net::CSNotifyFinChapter& finData) override;
    bool HidesGoTips() const override { return false; }
};
class DailyChallengeWinResultPage : public DailyChallengeResultPage {
    const char* ScorePath() const override { return "content/m_textScore"; }
    std::vector<ResultPageCom> Components() const override { return {ResultPageCom::WinInfo}; }
};
class DailyChallengeLoseResultPage : public DailyChallengeResultPage {
    const char* ScorePath() const override { return "scoreBg/m_textScore"; }
    std::vector<ResultPageCom> Components() const override { return {ResultPageCom::WinInfo, ResultPageCom::StrengthWays}; }
};

// Components for result pages whose templates place them; no page of this window does yet.

// Next normal level: the challenge button once it is unlocked, which leaves the battle and starts it.
class CommResultClimbBtnCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const ResDef::LevelBaseConfig* nextLevelConfig, BattleResultUI* parentUI);
    void OnClickChallenge();

    Engine::Button* m_btnChallenge = nullptr;
    Engine::SceneObject* m_goNeedUnlcok = nullptr;
    Engine::Text* m_textNeedUnlock = nullptr;
    bool IsCloseJumpToMain = true;

private:
    int32_t m_nextLevelId = 0;
    BattleResultUI* m_parentUI = nullptr;
};

class CommResultWinDayCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(const net::CSNotifyFinChapter& finData);
    Engine::SceneObject* m_goNewRecord = nullptr;
    Engine::Text* m_textTotalDays = nullptr;
};
class CommResultWinClimbDayCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    Engine::Text* m_textCurTotalDay = nullptr;
    Engine::Text* m_textMaxTotalDay = nullptr;
};
class CommResultWinWinTitleCom : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    Engine::Transform* m_tfTitleEffect = nullptr;
};
class CommResultWinEndTitleCom : public CommResultWinWinTitleCom {};
// The strengthen ways under a title, as on a lost chapter's page.
class CommResultWinStrengthWayCom : public CommResultLoseStrengthWayCom {
public:
    void ScriptGenerator() override;
    Engine::Text* m_textWayTip = nullptr;
};
class CommResultLoseRewardCom : public CommResultWinRewardCom {};

// A kept technique of the tower: its quality frame, icon and description.
class ClimbTowerResultSkillItem : public UIWindowWidget {
public:
    static constexpr std::array<const char*, 5> kFrameNames = {"jn_frame_skillinf_s_g", "jn_frame_skillinf_s_g", "jn_frame_skillinf_s_b",
                                                               "jn_frame_skillinf_s_p", "jn_frame_skillinf_s_p"};
    void ScriptGenerator() override;
    void Init(uint32_t skillId);

    Engine::Transform* m_rectContainer = nullptr;
    Engine::Image* m_imgmask = nullptr;
    Engine::Image* m_imgIccn = nullptr;
    Engine::Image* m_imgKuang = nullptr;
    Engine::Text* m_textDesc = nullptr;
};

class BattleResultUI : public UIWindow {
public:
    static constexpr int32_t kTextAdCount = 21042779;
    static constexpr int32_t kAdTypeDouble = 10;
    static constexpr float kWinAdPosY = 146;
    static constexpr float kLoseAdPosY = 49;
    static constexpr int32_t kSoundVictoryBgm = 271;
    static constexpr int32_t kSoundLoseBgm = 272;
    static constexpr int32_t kSoundWin = 413;
    static constexpr int32_t kSoundLose = 414;
    static constexpr float kBgmFadeInTime = 1.5f;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // Builds the page; without a notification (a replay or a client-only battle) nothing.
    void InitFrame(const net::CSNotifyFinChapter* finData);
    void OnCloseAction(bool needJumpToMain);
    void SetActionAfterLeaveBattle(std::function<void()> action);
    void ManuallySetCloseBtnActive(bool isActive) { SetModalCloseBtnActive(isActive); }
    void OnAdWatched(int32_t adType);
    bool IsWin() const { return m_isWin; }
    NormalResultPage* Page() const { return m_curChildPage; }
    void RefreshAd();
    // A sound has finished: the result music's end brings the background music back.
    void OnAudioPlayEnd(uint32_t audioGid);
    uint32_t ResultSoundId() const { return m_soundGID; }

    Engine::Transform* m_tfPageNode = nullptr;
    Engine::SceneObject* m_goAd = nullptr;
    Engine::Button* m_btnGetADAward = nullptr;
    Engine::Transform* m_rectAd = nullptr;
    Engine::Text* m_textAd = nullptr;
    Engine::Button* m_btnClose = nullptr;

private:
    std::unique_ptr<net::CSNotifyFinChapter> m_finData;
    const ResDef::ChapterConfig* m_chapterCfg = nullptr;
    bool m_isWin = false;
    BattleCore::Battle* m_currInBattle = nullptr;
    NormalResultPage* m_curChildPage = nullptr;
    ScopedGameTimer m_delayShowAdtimer;
    // The host's touch listener of the first result window of the role.
    uint64_t m_touchSubscribe = 0;
    bool m_isUseAd = false;
    uint32_t m_soundGID = 0;
    bool m_needCloseJumpToMain = true;
    std::function<void()> m_afterBattleAction;
};

}  // namespace KyvGame
