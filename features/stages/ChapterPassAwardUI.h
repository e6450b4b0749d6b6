/*
 * Declares the reward window and its row widget. The window owns the choice of level and the list
 * of rows, while each row keeps its own box and collect state. SetData must run before either
 * shows anything useful, since it supplies the configuration both work from.
 */
#pragma once

// The pass boxes of one main-chapter level with their rewards; a reached box is collected through the
// chapter-box request, and the window follows the first level that still holds a collectable box.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/stages/StagesUiUtil.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class LevelBoxConfig;
}

namespace KyvGame {

class ChapterInfo;
class RedNoteIcon;
class RewardItemEx;

class ChapterPassRewardItem : public StagesUi::OnceRewardRow<ChapterPassRewardItem> {
public:
    static constexpr int32_t kTextTime = 21042702;

    void BindMemberProperty() override;
    void RegisterEvent() override;
    void SetData(const ResDef::LevelBoxConfig& boxCfg, const ChapterInfo* info);
    // Safe to call before SetData, when it returns without drawing.
    void RefreshStatu();
    bool IsCanGet() const { return m_isCanGet; }

    Engine::Ref<Engine::SceneObject> m_itemReward;
    const std::vector<RewardItemEx*>& Rewards() const { return m_rewardItems; }

private:
    // Not owned: points at the configuration row last passed to SetData, null until then.
    const ResDef::LevelBoxConfig* m_boxCfg = nullptr;
    // True only while the box is reached and not yet collected.
    bool m_isCanGet = false;
    std::vector<RewardItemEx*> m_rewardItems;
};

class ChapterPassAwardUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void SetData(int32_t levelId, const ChapterInfo* info);
    void RefreshRewardIsCanGet();
    int32_t ShownLevel() const { return m_nowLevelId; }
    const std::vector<ChapterPassRewardItem*>& Items() const { return m_items; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemAward;

private:
    int32_t m_nowLevelId = 0;
    // Taken from the last chapter record given to SetData and reused when the window moves to
    // another level.
    int32_t m_difficult = 1;
    // The level handed to IsCanGetReward; it becomes m_nowLevelId only through SetData.
    uint32_t m_newLevelId = 0;
    std::vector<ChapterPassRewardItem*> m_items;
};

}  // namespace KyvGame
