#pragma once

// The fold-out panel of battle consumables: each one with its bag count and the free copies gained in
// this battle; a tap leads to the quick buy or to a use confirmation, and a confirmed use asks the
// server before the battle gets the command.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/frame/StartLevelParam.h"
#include "battle/player/PlayerCreateParam.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Animator;
}
namespace ResDef {
class GoodsConfig;
}

namespace KyvGame {

class BattleUsePropUI;
class RewardItem;

class BattlePropItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextFreeCount = 21041404;
    static constexpr int32_t kTextFreeLeft = 21041405;
    static constexpr int32_t kTextUseLeft = 21041324;
    static constexpr int32_t kTextNoUseLeft = 21041325;
    static constexpr int32_t kTextBuy = 20630002;
    static constexpr int32_t kTextCancel = 20630003;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void InitItem(BattleUsePropUI* parent, const ResDef::GoodsConfig* cfg, int32_t cnt);
    void SetBattleHaveFreeProp(uint32_t itemCnt);
    void SetGray(bool isGray);
    // True while uses remain.
    bool IsCurPropOverUseLimit(const std::optional<BattleCore::BattleFreqLimitCfg>& cfg, int32_t propId, int32_t& remainCnt,
                               int32_t& maxCnt);
    void OnClick(int32_t bagCnt);
    void OnShowAddPropUI(const BattleCore::BattleDropItemData* data);
    // The confirmation's use button.
    void UseProp();
    int32_t FreeCount() const { return m_haveBtlFreePropCnt; }
    int32_t PropId() const;
    uint32_t GpSkillId() const;
    RewardItem* Icon() const { return m_rewardItem; }

    Engine::Transform* m_rectIconNode = nullptr;
    Engine::Image* m_imgBg = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Image* m_imgAdd = nullptr;

private:
    void Refresh(int32_t cnt);
    void OpenQuickBuy(uint32_t shareId) const;
    uint32_t ShareId() const;

    const ResDef::GoodsConfig* m_goodCfg = nullptr;
    std::optional<BattleCore::BattleFreqLimitCfg> m_batlFrqLimtCfg;
    RewardItem* m_rewardItem = nullptr;
    BattleUsePropUI* m_parentUI = nullptr;
    std::optional<BattleCore::BattleDropItemData> m_haveBtlFreePropData;
    int32_t m_haveBtlFreePropCnt = 0;
};

class BattleUsePropUI : public UIWindowWidget {
public:
    // The list makes items up to 645 past its far end and lets them go beyond 695.
    static constexpr float kCreateDistance = 645;
    static constexpr float kRecycleDistance = 695;
    static constexpr int32_t kSoundFold = 310;
    static constexpr int32_t kSoundUnfold = 309;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void InitUI(const Engine::Vector3& btnPos);
    void OnClickCloseBtn();
    bool IsClose() const { return m_isClose; }
    const std::vector<const ResDef::GoodsConfig*>& Props() const { return m_totalPropCfgs; }
    // The item shown for a consumable, or null.
    BattlePropItem* ItemAt(int index) const;
    Engine::LoopListView* ListView() const { return m_loopScrollWidget ? m_loopScrollWidget->LoopRectView() : nullptr; }

    Engine::Transform* m_rectContent = nullptr;
    Engine::Image* m_imgBg = nullptr;
    Engine::SceneObject* m_rectPorpScroll = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Image* m_imgBtnBg = nullptr;

private:
    Engine::LoopListViewItem* GetItem(int index);

    Engine::Animator* m_animator = nullptr;
    UIRecycleListViewWidget<BattlePropItem>* m_loopScrollWidget = nullptr;
    std::vector<const ResDef::GoodsConfig*> m_totalPropCfgs;
    bool m_loaded = false;
    bool m_isClose = false;
};

}  // namespace KyvGame
