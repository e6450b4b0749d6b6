#pragma once

// The result window after a chapter: the outcome, a page by chapter type and outcome with the
// headline and the rewards the server granted, and the double-reward advert for normal chapters.
// Closing it leaves the battle.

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
class StrengthenWaysConfig;
}

namespace KyvGame {

class BattleResultUI;
class RewardItemEx;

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

private:
    std::shared_ptr<net::CSNotifyFinChapter> m_finData;
};

class CommResultWinRewardItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(const BootyBaseShowData& bootyData, bool firstPass);
    void ShowDouble();
    int32_t ShownNum() const { return m_bootyData.Num; }
    bool FirstPass() const { return m_firstPass; }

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

private:
    std::vector<StrengthenWayItem*> m_waysItemList;
};

// The page of a normal or replica chapter: headline and rewards. The pages of the other chapter types
// place the same components where their templates have them.
class NormalResultPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void Init(const net::CSNotifyFinChapter& finData);
    void ShowDoublePrize();
    CommResultWinRewardCom* Rewards() const { return m_reward; }
    CommResultWinInfoCom* Info() const { return m_info; }
    CommResultLoseStrengthWayCom* StrengthWays() const { return m_strengthWay; }

protected:
    virtual void OnInit(const net::CSNotifyFinChapter& /*finData*/) {}

private:
    CommResultWinInfoCom* m_info = nullptr;
    CommResultWinRewardCom* m_reward = nullptr;
    CommResultLoseStrengthWayCom* m_strengthWay = nullptr;
};
class NormalWinResultPage : public NormalResultPage {};
class NormalLoseResultPage : public NormalResultPage {};
class WorldBossResultPage : public NormalResultPage {};
class ClimbTowerLoseResultPage : public NormalResultPage {};

// A daily challenge's page: the headline and the battle's score.
class DailyChallengeResultPage : public NormalResultPage {
public:
    void ScriptGenerator() override;
    Engine::Text* m_textScore = nullptr;

protected:
    virtual const char* ScorePath() const = 0;
    void OnInit(const net::CSNotifyFinChapter& finData) override;
};
class DailyChallengeWinResultPage : public DailyChallengeResultPage {
    const char* ScorePath() const override { return "content/m_textScore"; }
};
class DailyChallengeLoseResultPage : public DailyChallengeResultPage {
    const char* ScorePath() const override { return "scoreBg/m_textScore"; }
};

class BattleResultUI : public UIWindow {
public:
    static constexpr int32_t kTextAdCount = 21042779;
    static constexpr int32_t kAdTypeDouble = 10;
    static constexpr float kWinAdPosY = 146;
    static constexpr float kLoseAdPosY = 49;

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
    void OnAdWatched(int32_t adType);
    bool IsWin() const { return m_isWin; }
    NormalResultPage* Page() const { return m_curChildPage; }
    void RefreshAd();

    Engine::Transform* m_tfPageNode = nullptr;
    Engine::SceneObject* m_goAd = nullptr;
    Engine::Button* m_btnGetADAward = nullptr;
    Engine::Text* m_textAd = nullptr;
    Engine::Button* m_btnClose = nullptr;

private:
    std::unique_ptr<net::CSNotifyFinChapter> m_finData;
    const ResDef::ChapterConfig* m_chapterCfg = nullptr;
    bool m_isWin = false;
    BattleCore::Battle* m_currInBattle = nullptr;
    NormalResultPage* m_curChildPage = nullptr;
    ScopedGameTimer m_delayShowAdtimer;
    bool m_isUseAd = false;
    bool m_needCloseJumpToMain = true;
    std::function<void()> m_afterBattleAction;
};

}  // namespace KyvGame
