#pragma once

// The two windows in front of a chapter battle, main and elite: the line-up (a tap opens the line-up
// editor in the window's mode); and the elite window's buy dialog and function check.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Selectable.h"
#include "features/stages/EmbattleUI.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class BootyConfig;
class EliteChallengeStarEntry;
}

namespace net {
class CSChallengeActivityEntry;
}

namespace KyvGame {

class PlayerData;
class RewardItemEx;
class SwitchTabItem;

// One day of a chapter's progress: its time, the icon grey until it is complete.
class ChapterItemDay : public UIEventItem<ChapterItemDay> {
public:
    static constexpr int32_t kTextSeconds = 21041328;
    void ScriptGenerator() override;
    void SetData(float time, bool isComplete);

    Engine::Ref<Engine::Image> m_imgDayIcon;
    Engine::Ref<Engine::Text> m_textDay;
};

// One star goal of an elite chapter.
class ChapterItemGoal : public UIEventItem<ChapterItemGoal> {
public:
    void ScriptGenerator() override;
    void RefreshData(const ResDef::EliteChallengeStarEntry& entry, bool isEligible, int32_t starIndex);
    // The star picture of a place in the sorted list (3, 2, else 1), grey when not reached.
    void RefreshStar(int32_t star);
    int32_t GetStarIndex() const { return m_starIndex; }
    bool IsEligible() const { return m_isEligible; }
    static const char* StarSprite(int32_t star);

    Engine::Ref<Engine::Image> m_imgGoalIcon;
    Engine::Ref<Engine::Text> m_textGoal;

private:
    int32_t m_starIndex = 0;
    bool m_isEligible = false;
};

class ChapterStartBase : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void OnRefreshHeroList();
    // One reward of a reward kind, for a reward row.
    static std::unique_ptr<ResDef::BootyConfig> GetBootyConfig(int32_t bootyItemType, int32_t count);
    const std::vector<EmbattleHeroItem*>& PlanItems() const { return m_planItemList; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfHeroContent, m_tfAttrsContent, m_tfProcessBar, m_rectContent;
    Engine::Ref<Engine::Text> m_textTitle, m_textTipsNoAttrs;
    Engine::Ref<Engine::Button> m_btnClose, m_btnStart, m_btnEmbattle;
    Engine::Ref<Engine::SceneObject> m_itemStrategyAttrs, m_goProNode, m_itemReward;
    Engine::Ref<Engine::Slider> m_sliderProcess;

protected:
    virtual EmbattleType Mode() const = 0;
    void OpenEmbattle();

    std::vector<EmbattleHeroItem*> m_planItemList;
};

class ChapterStartUI : public ChapterStartBase {
public:
    void ScriptGenerator() override;
    // The chapter select page starts main chapters itself; these stay as the template holds them.
    void SetData(uint32_t, int32_t) {}

    // The plan tabs and the day rows, left as the template holds them.
    Engine::Ref<Engine::Transform> m_rectPlanTab, m_rectDayNode;
    Engine::Ref<Engine::SceneObject> m_itemPlanTab, m_itemDay;

protected:
    EmbattleType Mode() const override { return EmbattleType::Normal; }

private:
    uint32_t m_levelID = 0;
    int32_t m_difficultType = 0;
    std::vector<ChapterItemDay*> m_chapterDayItems;
    std::vector<RewardItemEx*> m_chapterDayRewardItems;
    std::vector<SwitchTabItem*> m_planTabList;
};

class EliteChapterStartUI : public ChapterStartBase {
public:
    static constexpr int32_t kTextNoBuys = 21041349;
    static constexpr int32_t kTextNoPrice = 20010118;
    static constexpr int32_t kTextTitle = 20010029;
    static constexpr int32_t kTextBuy = 21041350;
    static constexpr int32_t kTextCancel = 20010002;
    static constexpr int32_t kTextConfirm = 20010001;
    static constexpr int32_t kFuncElite = 121;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetData(int32_t, int32_t) {}
    // The buy dialog for one more attempt, with P bought today; the callback runs after the
    // purchase is sent.
    void BuyCount(int32_t boughtToday, std::function<void()> callback);
    // The dialog that buys one more elite attempt at the ladder price of purchase `bought` + 1, showing
    // `left` purchases (a tip instead at none left or without a price); the confirm sends the
    // purchase, then runs `then`.
    static void ShowBuyDialog(const net::CSChallengeActivityEntry& entry, int32_t bought, int32_t left,
                              std::function<void()> then);
    // The buy dialog with today's purchases.
    void BuyCount(std::function<void()> callback);
    // With today's battles at the free attempts and at the bought ones too, the buy dialog;
    // otherwise the callback at once.
    void CheckChallengeNum(std::function<void()> callback);
    bool CheckActivityOpen() const;
    // The chapter's three star goals, reached ones first, each by its star index.
    void RefreshGoalData(int32_t chapterID, int32_t difficultType);
    const std::vector<ChapterItemGoal*>& Goals() const { return m_chapterGoalItems; }

    Engine::Ref<Engine::Transform> m_rectGoalNode;
    Engine::Ref<Engine::SceneObject> m_itemGoal;

private:
    const PlayerData* m_playerData = nullptr;
    int32_t m_chapterID = 0;
    int32_t m_difficultType = 0;
    std::vector<ChapterItemGoal*> m_chapterGoalItems;

protected:
    EmbattleType Mode() const override { return EmbattleType::EliteChallenge; }
};

}  // namespace KyvGame
