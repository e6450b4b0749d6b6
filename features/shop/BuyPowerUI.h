/*
 * Declares two windows that share no members: BuyPowerUI opens the other by type, and each reads
 * the player's data for itself. Their refresh methods both draw and cache, so the click handlers
 * use the values the last refresh left behind. For that reason a refresh must run before a
 * purchase click, which OnCreate takes care of, and subscribed events repeat it when data changes.
 */
#pragma once

// Stamina: BuyPowerUI sells it for diamonds at the day's ladder price and for a rewarded advert, each
// with its daily count; BuyPowerDetialUI buys back lost stamina, several units at once. Both only show
// and request: the server owns the counts and grants the stamina.

#include <cstdint>
#include <memory>
#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class RedNoteIcon;
class PlayerData;

class BuyPowerUI : public UIWindow {
public:
    // Selects the stamina advert in each AdDataMgr call the window makes.
    static constexpr int32_t kAdTypeStma = 1;
    static constexpr int32_t kTextLeftTimes = 20550001;
    static constexpr int32_t kTextNoLostStma = 21042730;
    static constexpr int32_t kTextLostStma = 21042731;
    static constexpr int32_t kTextDiamondUsedUp = 21042658;
    static constexpr int32_t kTextAdUsedUp = 20320009;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void RefreshDiamond();
    void RefreshAD();
    void RefreshAdRed();
    // Depends only on the saved time and the server clock, not on an open window.
    static bool IsShowRed();
    void OnADDataChange();
    void OnClickDiamondBuy();
    void OnClickAdBuy();
    void OnClickLostPower();
    int32_t DiamondBuyLeftTime() const { return m_diamondBuyLeftTime; }

    Engine::Ref<Engine::Text> m_textTitle, m_textAdNum, m_textAdLeft, m_textAdBuy, m_textDiamondNum, m_textDiamondLeft, m_textPrice,
        m_textLostPower;
    Engine::Ref<Engine::Button> m_btnClose, m_btnAdBuy, m_btnAdUsedUp, m_btnDiamondBuy, m_btnDiamondUsedUp, m_btnBuyLostPower;
    Engine::Ref<Engine::Image> m_imgAdIcon, m_imgCostType;
    Engine::Ref<Engine::Transform> m_tfADBuy, m_tfDiamondBuy, m_tfAdRed;

private:
    // A number of purchases, not a time. It may go below 0 when more was bought than today's
    // allowance; the label shows 0 in that case.
    int32_t m_diamondBuyLeftTime = 0;
    int32_t m_dadBuyLeftTime = 0;
    // Set together with m_price by RefreshDiamond and read by the buy click, so the two always
    // describe the same ladder step.
    int32_t m_priceType = 3;
    uint32_t m_price = 0;
    // Null until the first RefreshAdRed that finds its parent node, then reused.
    RedNoteIcon* m_redNoteIcon = nullptr;
};

class BuyPowerDetialUI : public UIWindow {
public:
    static constexpr int32_t kTextItemType = 21042646;
    static constexpr int32_t kTextInputTips = 21041300;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }

    void Init();
    void RefreshDiamond();
    void RefreshInputCnt(uint32_t count);
    void OnEndEdit(const std::string& text);
    void LongPressAction(bool isPress, bool isAdd);
    void OnDestroyAddMinusBtnTimer();
    // With nothing left this asks for 0, which RefreshInputCnt turns into a selection of 1 while
    // the buy button is hidden.
    void OnClickMax() { RefreshInputCnt(MAX_USE_CNT); }
    void OnClickDiamondBuy();
    void Step(bool isAdd);

    uint32_t CurUseCnt() const { return m_curUseCnt; }
    uint32_t CurAllCnt() const { return m_curAllCnt; }
    uint32_t MaxUseCnt() const { return MAX_USE_CNT; }
    bool TimerRunning() const { return !m_addMinusTimer.IsNull(); }
    bool MinusGrey() const { return m_minusGrey; }
    bool AddGrey() const { return m_addGrey; }

    Engine::Ref<Engine::Text> m_textTitle, m_textNum, m_textItemName, m_textItemCnt, m_textItemType, m_textCntTips, m_textPrice;
    Engine::Ref<Engine::Button> m_btnClose, m_btnMinus, m_btnAdd, m_btnMax, m_btnUse, m_btnDiamondBuy, m_btnUsedUp;
    Engine::Ref<Engine::InputField> m_inputCnt;
    Engine::Ref<Engine::Image> m_imgCostType;

private:
    void AddLongPressBtnFuncToGo(Engine::Button* button, bool isAdd);

    // The count shown in the input field and sent with the purchase; at least 1.
    uint32_t m_curUseCnt = 1;
    // The count that is priced. It may be out of range for a moment inside RefreshInputCnt, until
    // RefreshDiamond clamps it to 1..MAX_USE_CNT.
    uint32_t m_curAllCnt = 1;
    // Not a constant despite its spelling: each RefreshDiamond sets it to the lost stamina count,
    // with negative values taken as 0.
    uint32_t MAX_USE_CNT = 99;
    // Seconds a button must be held before the repeat starts; the repeat interval is set
    // separately in LongPressAction.
    float m_pressDurationTime = 0.2f;
    // Set only while a button is held. It doubles as the running flag that keeps a second hold
    // from starting another timer, and OnDestroy resets it.
    ScopedGameTimer m_addMinusTimer;
    PlayerData* m_curPlayerData = nullptr;
    bool m_minusGrey = false;
    bool m_addGrey = false;
};

}  // namespace KyvGame
