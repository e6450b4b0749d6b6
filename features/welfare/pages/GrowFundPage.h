/*
 * Splits the growth fund page into two widgets: the page holds the header controls and the list of
 * rows, while a row holds one level's slider, buttons and captions. A row is filled through
 * SetValue from one config entry and the following level. The control handles are public, and the
 * tests read them directly; the row's claim state and reward list stay private.
 */
#pragma once

// The growth fund page of the super-welfare hub: the fund's return ratio, total and immediate value,
// the buy button (the shop's real-money road) and one row per configured role level with its
// rewards, progress towards the next level and claim state, over the shop's growth fund managers.

#include <cstdint>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace net {
class CSGrowFundAwardCfgEntry;
}

namespace KyvGame {

class RewardItemEx;

enum class SignInType : int32_t { SignInWelfare = 0, SuperValueFund = 1, GrowFund = 2, DailyTask = 3 };

namespace FundStateType {
// The cast to uint8_t keeps the values tied to the protocol enum while allowing comparison with a
// plain state byte. The net:: prefix is required: inside this namespace the bare name
// FundStateType means the namespace itself.
inline constexpr uint8_t FUND_STATE_CANNOT = static_cast<uint8_t>(net::FundStateType::FUND_STATE_CANNOT);
inline constexpr uint8_t FUND_STATE_DONE = static_cast<uint8_t>(net::FundStateType::FUND_STATE_DONE);
inline constexpr uint8_t FUND_STATE_CAN = static_cast<uint8_t>(net::FundStateType::FUND_STATE_CAN);
inline constexpr uint8_t FUND_STATE_WAIT = static_cast<uint8_t>(net::FundStateType::FUND_STATE_WAIT);
}  // namespace FundStateType

class FundRewardItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextLevel = 21041396;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The next level gives the progress span: with rows 10 and 20 and a role at level 15, the
    // tests expect a bar with maximum 10 filled to 5.
    void SetValue(const net::CSGrowFundAwardCfgEntry& entry, int32_t nextlevel);
    void SetRewardState();
    void SetEndSlider();
    void OnClickTakeBtn();

    Engine::Ref<Engine::Button> m_btnDontTake, m_btnTake;
    Engine::Ref<Engine::SceneObject> m_goAwarded, m_goGetLevel, m_goNoGetLevel, m_itemReward;
    Engine::Ref<Engine::Slider> m_sliderlevel;
    Engine::Ref<Engine::Text> m_textGetLevel, m_textNoGetLevel;
    Engine::Ref<Engine::Transform> m_tfAwardNode;

private:
    int32_t m_curLevel = 0;
    SignInType m_signInType = SignInType::GrowFund;
    // A new row counts as not claimable until another state is set.
    uint8_t m_state = FundStateType::FUND_STATE_CANNOT;
    std::vector<RewardItemEx*> m_rewardList;
};

class GrowFundPage : public ChildPageBase {
public:
    static constexpr uint32_t kSoundHuoDong = 306;
    static constexpr int32_t kTextBought = 21041397;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void SetActivityCfg();
    void SetActivityLevels();
    void RefreshBuyButtonState();
    void SetBuyCfg();
    void RefreshRed();
    void OnClickMoneyBtn();
    const std::vector<FundRewardItem*>& Rows() const { return m_dailySignInItems; }

    Engine::Ref<Engine::Transform> m_rectNode, m_tfContent;
    Engine::Ref<Engine::SceneObject> m_imgActive;
    Engine::Ref<Engine::Text> m_textPercent, m_textTotalDiamondNum, m_textReceiveDiamondNum, m_textMoney;
    Engine::Ref<Engine::Button> m_btnMoney;

private:
    // Raw pointers: clearing this list does not by itself delete the row widgets.
    std::vector<FundRewardItem*> m_dailySignInItems;
};

}  // namespace KyvGame
