/*
 * Declares two windows that undo a hero's growth. HeroRebirthUI handles one level reset with its
 * free count and price, while HeroDecomposeDetialUI puts a level reset and a star rollback on two
 * tabs. Both are opened first and handed their hero through SetData afterwards, and both keep the
 * entry and build the preview icons from it. The level refund comes from GetClearHeroLevelItem,
 * which the rollback preview also appends after its own items. In the two-tab window a press on a
 * reset button only asks for confirmation, and the request leaves from the dialog's action.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class HeroStarRollbackConfig;
}

namespace KyvGame {

class CostItem;
class HeroPlanPageItem;
class RewardItem;
class RewardItemEx;

// What resetting a hero's levels gives back: id and amount, in the order the ids were first added.
using HeroRefundList = std::vector<std::pair<uint32_t, uint32_t>>;
// Adds up what the levels below heroLevel cost, merged by id. Level 3 gives back levels 1 and 2,
// which is {2, 200} and {10, 100}; level 1 has nothing below it and gives an empty list.
HeroRefundList GetClearHeroLevelItem(uint32_t heroLevel);
// One icon per entry: an id of a currency type as that currency, any other as a goods item.
void ShowRefundIcons(RewardItem& icon, uint32_t id, uint32_t amount);

// The level reset with its refund, free count and price.
class HeroRebirthUI : public UIWindow {
public:
    static constexpr int32_t kDescText = 21041436;
    // Takes two numbers, the free resets left and the free total: 1 and 1 before the first reset,
    // 0 and 1 after nine.
    static constexpr int32_t kFreeCountText = 21042540;
    static constexpr int32_t kFreeBtnText = 21041437;
    static constexpr int32_t kPaidBtnText = 21041438;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Needs the created window, since it writes to the bound texts and nodes. While a free reset
    // is left the cost area stays hidden; after that the price replaces it.
    void SetData(const HeroDataEntryPtr& hero);

    const std::vector<RewardItemEx*>& RefundIcons() const { return m_rewardItems; }
    const std::vector<CostItem*>& Costs() const { return m_curCostList; }

    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Transform> m_rectContent;
    Engine::Ref<Engine::SceneObject> m_itemRewar;
    Engine::Ref<Engine::Button> m_btnRecast;
    Engine::Ref<Engine::Text> m_textRecast;
    Engine::Ref<Engine::Transform> m_rectCostInfo;
    Engine::Ref<Engine::Text> m_textTips;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    HeroDataEntryPtr m_dataEntry;
    std::vector<RewardItemEx*> m_rewardItems;
    std::vector<CostItem*> m_curCostList;
};

// none is the state before a tab has been chosen, so the first real tab always differs from it.
enum class DecomposeTabEnum : int32_t { none = 0, btnClearLevelTab = 1, btnClearStarTab = 2 };

// The plan page's reset window: the level reset and the star rollback, each with its preview.
class HeroDecomposeDetialUI : public UIWindow {
public:
    static constexpr int32_t kLevelTabText = 21042638;
    static constexpr int32_t kStarTabText = 21042639;
    static constexpr int32_t kLevelRuleText = 21042643;
    static constexpr int32_t kStarRuleText = 21042644;
    static constexpr int32_t kLevelOneText = 21042642;
    static constexpr int32_t kNotResonanceText = 21042662;
    static constexpr int32_t kNoRollbackText = 21042645;
    static constexpr int32_t kLevelConfirmText = 21042640;
    static constexpr int32_t kStarConfirmText = 21042641;
    static constexpr int32_t kTipTitleText = 20010029;
    static constexpr int32_t kRollbackBtnText = 20830003;
    // A hero of 6 stars can be rolled back; one of 5 stars gets kNoRollbackText, no preview and a
    // grey button.
    static constexpr uint32_t kRollbackMinStar = 6;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    // Leaves the window on the level tab with that tab's preview already filled. isGongMing tells
    // whether the hero is one of the resonance heroes.
    void SetData(const HeroDataEntryPtr& hero, bool isGongMing);
    void SetMaterials(const HeroDataEntryPtr& hero);
    void ChangePage(DecomposeTabEnum tab);
    void OnClickSwitchPlanTab(DecomposeTabEnum tab);
    // Sends nothing by itself: it raises the confirm dialog when the reset is available and does
    // nothing visible when it is refused.
    void OnClickClearLBtn();
    void OnClickClearSBtn();
    // True for a hero above level 1 that is also among the resonance heroes while resonance is
    // open. A level 3 hero outside them is refused with resonance open and offered with it closed.
    bool LevelResetAvailable() const;

    DecomposeTabEnum CurTab() const { return m_curPlanTab; }
    const std::vector<RewardItemEx*>& PreviewIcons() const { return m_rewardItems; }
    // The rollback's returned items, merged by id.
    const std::vector<std::pair<uint32_t, uint32_t>>& AwardData() const { return m_awardDataLst; }
    // One copy for each active stage row: a 6-star hero with row 0 alone returns 1, with rows 0
    // and 1 it returns 2.
    uint32_t RollbackCopies() const { return m_rollbackCopies; }
    // The hero the rollback's first icon shows: its copies as its level.
    const HeroDataEntryPtr& ReturnedHero() const { return m_returnedHero; }
    SwitchTabItem* Tab(DecomposeTabEnum tab) const;

    Engine::Ref<Engine::Transform> m_rectfunctionTab;
    Engine::Ref<Engine::SceneObject> m_itemFunctionTab;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textRule;
    Engine::Ref<Engine::Text> m_textCanot;
    Engine::Ref<Engine::SceneObject> m_tfScrollView;
    Engine::Ref<Engine::Transform> m_tfRewardNode;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::Button> m_btnClearL;
    Engine::Ref<Engine::SceneObject> m_textClearL;
    Engine::Ref<Engine::SceneObject> m_textClearLGray;
    Engine::Ref<Engine::Button> m_btnClearS;
    Engine::Ref<Engine::SceneObject> m_textClearS;
    Engine::Ref<Engine::SceneObject> m_textClearSGray;
    Engine::Ref<Engine::Transform> m_hlayCostInfo;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Button> m_btnBGClose;

private:
    void ShowPreview(const HeroRefundList& list);
    void ShowReturnedCopies(RewardItem& icon, const HeroDataEntry& hero);
    void RefreshCost();
    bool ResonanceOpen() const;

    HeroDataEntryPtr m_dataEntry;
    bool isNowGongMing = false;
    DecomposeTabEnum m_curPlanTab = DecomposeTabEnum::none;
    std::vector<SwitchTabItem*> m_planTabNodeList;
    SwitchTabItem* m_btnClearLevelTab = nullptr;
    SwitchTabItem* m_btnClearStarTab = nullptr;
    std::vector<HeroDataEntryPtr> m_HeroGongMingList;
    const ResDef::HeroStarRollbackConfig* m_starRollBackCfg = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> m_awardDataLst;
    std::vector<RewardItemEx*> m_rewardItems;
    CostItem* m_costItem = nullptr;
    HeroPlanPageItem* m_heroItem = nullptr;
    uint32_t m_rollbackCopies = 0;
    HeroDataEntryPtr m_returnedHero;
    // The confirm dialog may outlive the window.
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};

}  // namespace KyvGame
