/*
 * Draws a prize wheel from server records and turns a server answer into a pointer position. The
 * page holds the shared state; the cell and box widgets draw one record each, redrawn from
 * configuration by RefreshConfig and from player data by RefreshData. A turn begins in
 * OnClickLotteryBtn, continues in OnTurnTableSucc when the answer arrives, and ends in
 * OnSpinCompleted. Pushes that arrive in between may be put off, so what is on screen can lag
 * behind the data.
 */
#pragma once

// The lucky wheel page of the super-welfare window: twelve prize cells around a pointer, the turn
// button with the next turn's ladder price, tickets, the activity countdown, the row of reward boxes
// with its progress bar, the free box, the rule window and the skip-animation toggle. A turn spins
// the pointer to the cell the server's answer names, then shows the reward.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "ui/framework/RouletteUIHelper.h"
#include "ui/framework/ScrollSwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSBootyAwardList;
class CSTurnTableBoxBootyCfgEntry;
class CSTurnTableCellEntry;
class CSTurntableTurnRes;
}  // namespace net

namespace KyvGame {

class RewardItem;

namespace WheelText {
// Ids for TextConfigMgr::GetText. kTurnsMade also takes the total turn count as an argument, as in
// GetText(kTurnsMade, 6).
inline constexpr int32_t kTurnsMade = 20660002;
inline constexpr int32_t kSpinning = 20660003;
inline constexpr int32_t kNotOpen = 20660004;
inline constexpr int32_t kBoxTurns = 20660008;
inline constexpr int32_t kTurn = 20660009;
inline constexpr int32_t kAllHitCaption = 20660010;
inline constexpr int32_t kAllHit = 20660012;
inline constexpr int32_t kFree = 20010107;
inline constexpr int32_t kTimeLeft = 20010110;
inline constexpr int32_t kEnded = 20310002;
inline constexpr int32_t kBagFullContent = 21041445;
inline constexpr int32_t kBagFullTitle = 21041446;
}  // namespace WheelText

class SuperWelfareWheelTabelRewardItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RefreshConfig(const net::CSTurnTableCellEntry& entry, int index, uint32_t type);
    void RefreshData();
    uint32_t GetCellID() const { return m_cellID; }
    // Tells what the cell draws, not what the data says: after a push that lists all twelve cells
    // as hit it still returns false until a spin ends or the page is opened again.
    bool ShowsTaken() const;

    Engine::Ref<Engine::Transform> m_tfHeroRoot, m_tfEffectRoot;
    Engine::Ref<Engine::SceneObject> m_goComm, m_goGot, m_imgRareReward;
    Engine::Ref<Engine::Image> m_imgQuality, m_imgIcon, m_imgMask, m_imgGotIcon;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Button> m_btnInfo;

private:
    // Not owned, unlike the box item's record, so the entry has to stay alive for as long as the
    // cell reads it.
    const net::CSTurnTableCellEntry* m_curEntry = nullptr;
    uint32_t m_cellID = 0;
    uint32_t m_curTurnTableType = 1;
    int m_index = 0;
};

class SuperWelfareWheelRewardBoxItem : public UIWindowWidget {
public:
    // None holds until the first refresh. With 6 turns made, an untaken box that needs 5 is CanGet
    // and one that needs 10 is CanNotGet.
    enum class RewardBoxState { None = 0, CanGet = 1, HasGot = 2, CanNotGet = 3 };
    static constexpr const char* CAN_GET_IMG_BG = "hd_mj_bg_bottom5";
    static constexpr const char* CAN_NOT_GET_IMG_BG = "hd_mj_bg_bottom3";

    void ScriptGenerator() override;
    void RefreshConfig(const net::CSTurnTableBoxBootyCfgEntry* entry, int index, uint32_t type);
    void RefreshData();
    void OnClickInfoBtn();
    RewardBoxState State() const { return m_state; }
    bool HasRedPointEffect() const { return m_effRedPoint != nullptr; }

    Engine::Ref<Engine::Text> m_textLotteryNum, m_textRewardNum;
    Engine::Ref<Engine::SceneObject> m_imgCanGet, m_imgCanNotGet, m_imgHasGot, m_imgIconBGMask, m_goRedPoint;
    Engine::Ref<Engine::Image> m_imgIconBG, m_imgIcon;
    Engine::Ref<Engine::Button> m_btnInfo;

private:
    void Apply(RewardBoxState state, bool canGet, bool hasGot);
    // Its own copy: a configuration the page holds back while a turn is answered may replace the record.
    std::unique_ptr<net::CSTurnTableBoxBootyCfgEntry> m_config;
    uint32_t m_curTurnTableType = 1;
    RewardBoxState m_state = RewardBoxState::None;
    // Made under the red point the first time the box can be taken.
    UIEffectPtr m_effRedPoint;
};

class SuperWelfareWheelUIBoxTips : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnShowBoxInnerReward(const std::shared_ptr<net::CSBootyAwardList>& list, const Engine::Vector3& pos);
    size_t RewardCount() const { return m_rewardItemList.size(); }

    Engine::Ref<Engine::Button> m_btnClosePanel;
    Engine::Ref<Engine::Transform> m_imgArrow, m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;

private:
    std::vector<RewardItem*> m_rewardItemList;
};

class SuperWelfareWheelRuleUI : public UIWindow {
public:
    void ScriptGenerator() override;

    Engine::Ref<Engine::Button> m_btnBGClose, m_btnClose;
    Engine::Ref<Engine::Transform> m_rectContainer;
    Engine::Ref<Engine::Text> m_textTitle;
};

class SuperWelfareWheelPage : public ScrollChildPageBase {
public:
    static constexpr int TOTAL_REWARD_NUM = 12;
    // Degrees per cell. It must stay 360 / TOTAL_REWARD_NUM, so change both together: index 3 lies
    // 3 * 30 = 90 degrees from the first cell.
    static constexpr int ANGLE = 30;
    static constexpr int CIRCLE_CNT = 3;
    static constexpr uint32_t kSoundWheel = 295;

    ~SuperWelfareWheelPage() override;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshConfig();
    void RefreshData();
    void RefreshTableRewardData();
    void RefreshBoxRewardConfig();
    void RefreshTurnTableConfig();
    void RefreshBoxData();
    void RefreshTurnTableNumData();
    void RefreshCostData();
    // Follows the number of cells already hit, not the total turn count. With ladder prices 10, 20
    // and 40 for turns 1 to 3, no hits give 10, one gives 20, two give 40, and five still give 40
    // because the ladder stops at its last number.
    uint32_t GetPrice() const;
    // One equal segment per box widget, whatever the turn gaps.
    float BoxProgress(uint32_t totalTurns) const;
    // Refuses with a tip while the pointer spins or once every cell is hit. If the wheel holds a
    // hero and the hero bag is full, it opens a dialog and sends no request.
    void OnClickLotteryBtn();
    void OnClickFreeRewardBtn();
    void OnClickRuleBtn();
    void OnClickAddLotteryBtn();
    void OnToggleSkipAnimChange(bool isOn);
    // Looks the answered cell id up among the cells. An id the wheel lacks starts no spin, because
    // nothing would ever end it; the reward shows at once, as it does when the animation is
    // skipped.
    void OnTurnTableSucc(const std::shared_ptr<net::CSTurntableTurnRes>& answer);

    const std::vector<SuperWelfareWheelTabelRewardItem*>& Cells() const { return m_tabelRewardItems; }
    // The free box, which needs 0 turns, has no entry here: needs of 0, 5, 10 and 20 give three
    // widgets, and index 0 is the box of 5 turns.
    const std::vector<SuperWelfareWheelRewardBoxItem*>& Boxes() const { return m_boxRewardItems; }
    SuperWelfareWheelUIBoxTips* BoxTips() const { return m_boxTips; }
    bool HasFreeRewardRedPoint() const { return m_freeRewardRedPoint != nullptr; }
    // Turns true with the answer, not with the press, so it is still false while a request waits
    // for its reply.
    bool IsTurning() const { return m_isTurning; }
    int CurrentAwardIndex() const { return m_currentAwardIndex; }
    // Award index times ANGLE, counted against the engine's z rotation: cell 6 has index 5 and
    // gives 150, while the pointer's Euler z reads 360 - 150 = 210.
    float LastAngle() const { return m_lastAngle; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfFreeRewardRedPoint, m_tfBoxContent, m_tfPoint, m_tfAreaParent, m_tfArrowParent,
        m_tfNodeContent;
    Engine::Ref<Engine::Image> m_imgStaticBG, m_imgFreeRewardMask, m_imgFreeBoxHasGot, m_imgCurSelectRewardArea, m_imgArrow;
    Engine::Ref<Engine::Text> m_textHaveLotteryNum, m_textLotteryCostNum, m_textLottery, m_textActivityTime, m_textCurLotteryNum;
    Engine::Ref<Engine::Toggle> m_toggleSkipAnim;
    Engine::Ref<Engine::SceneObject> m_goFreeReward, m_itemBoxReward, m_itemBoxInfo;
    Engine::Ref<Engine::Button> m_btnFreeReward, m_btnLottery, m_btnRule, m_btnAddLottery;
    // Runs from 0 to 1. With boxes at 5, 10 and 20 turns, 15 turns fill two segments and half of
    // the third, about 0.833; 20 turns or more give 1.
    Engine::Ref<Engine::Slider> m_sliderBoxProgress;

private:
    void StartTimer();
    void UpdateTime();
    void StopTimer();
    // The reward, the taken marks and the put-off refresh wait for this point, so that they do not
    // give the result away during the spin.
    void OnSpinCompleted();
    void SetPointer(int degrees);
    void ShowTimeText();

    uint32_t m_curTurnTableType = 1;
    uint32_t m_maxBoxLotteryNum = 1;
    int m_curTurnLotteryNum = 0;
    int m_curTurnMaxLotteryNum = 0;
    bool m_isSkipAnim = false;
    std::vector<SuperWelfareWheelTabelRewardItem*> m_tabelRewardItems;
    std::vector<SuperWelfareWheelRewardBoxItem*> m_boxRewardItems;
    bool m_isTurning = false;
    // Starts true because no turn is open. m_isTurning does not cover the wait for an answer, yet
    // a configuration pushed in that gap must be held back too.
    bool m_isTurnTableResHandleCompleted = true;
    // Configuration and data are tracked apart because they wait differently: turn data still
    // reaches the boxes while an answer is outstanding, and is put off only during the spin.
    bool m_isCfgDirty = false;
    bool m_isDataDirty = false;
    std::shared_ptr<net::CSTurntableTurnRes> m_curTurnResult;
    int m_currentAwardIndex = 0;
    float m_targetAngle = 0;
    float m_lastAngle = 0;
    std::unique_ptr<RouletteUIHelper> m_rouletteUIHelper;
    Engine::TweenHandle m_anim;
    bool m_hasHero = false;
    SuperWelfareWheelUIBoxTips* m_boxTips = nullptr;
    UIEffectPtr m_freeRewardRedPoint;
    float m_recoverTime = 0;
    bool m_inited = false;
    GameTimerHandle m_gameTimer;
};

}  // namespace KyvGame
