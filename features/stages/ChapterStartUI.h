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
#include "features/stages/EmbattleUI.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class BootyConfig;
}

namespace KyvGame {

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

protected:
    virtual EmbattleType Mode() const = 0;
    void OpenEmbattle();

    std::vector<EmbattleHeroItem*> m_planItemList;
};

class ChapterStartUI : public ChapterStartBase {
public:
    // The chapter select page starts main chapters itself; these stay as the template holds them.
    void SetData(uint32_t, int32_t) {}

protected:
    EmbattleType Mode() const override { return EmbattleType::Normal; }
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
    void SetData(int32_t, int32_t) {}
    // The buy dialog for one more attempt, with P bought today; the callback runs after the
    // purchase is sent.
    void BuyCount(int32_t boughtToday, std::function<void()> callback);
    bool CheckActivityOpen() const;

    Engine::Ref<Engine::Transform> m_rectGoalNode;
    Engine::Ref<Engine::SceneObject> m_itemGoal;

protected:
    EmbattleType Mode() const override { return EmbattleType::EliteChallenge; }
};

}  // namespace KyvGame
