#pragma once

// The money tree window: the current tier's progress bar with its bounds, the progress counting up
// after a rise, the tier goods' discount and price, and its buy button (the shop's real-money road).
// It closes on a new tier or once the last tier is bought.

#include <cstdint>
#include <memory>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/MailMission.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSGoodsInfoEntry;
class CSMoneyTreeConfigEntry;
}  // namespace net

namespace Engine {
class RectTransform;
}

namespace KyvGame {

namespace MoneyTreeText {
inline constexpr int32_t kRule = 21042728;
inline constexpr int32_t kBought = 20650003;
inline constexpr int32_t kNotFull = 21042733;
}  // namespace MoneyTreeText

class MoneyTreeUI : public UIWindow {
public:
    static constexpr uint32_t kSoundFirstCharge = 294;

    ModalType GetModalType() const override { return ModalType::UndertintHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void RefreshUI();
    void SetProgress(float value);
    void OnClickBuyBtn();
    bool CanBuy() const { return m_canBuy; }
    bool Counting() const { return m_playProgressAnim; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnBuy, m_btnTip;
    Engine::Ref<Engine::Text> m_textValue, m_textCurValue, m_textMin, m_textMax, m_textPrice;
    Engine::Ref<Engine::RectTransform> m_rectFill;

private:
    void ShowValue(uint32_t value);

    float m_sliderImgWidth = 0;
    // Its own copy: a configuration notification replaces the list and raises nothing.
    std::unique_ptr<net::CSMoneyTreeConfigEntry> m_moneyTreeCfg;
    const net::CSGoodsInfoEntry* m_goodsInfoEntry = nullptr;
    bool m_playProgressAnim = false;
    float m_curTime = 0;
    float m_totalAnim = 0.3f;
    float m_delayTime = -1;
    uint32_t m_oldVal = 0, m_targetVal = 0, m_differenceVal = 0;
    bool m_canBuy = false;
};

}  // namespace KyvGame
