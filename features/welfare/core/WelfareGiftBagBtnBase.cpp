/*
 * Fills a gift-bag button from the function table and drives its countdown text. ScriptGenerator
 * finds the child widgets that the setters write to, so it has to run before them. OnTimer either
 * shows the remaining time or clears it and arms a one-frame timer, which ends in OnTimeEnd.
 */
#include "features/welfare/core/WelfareGiftBagBtnBase.h"

#include <memory>

#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/schema/Param.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ShopUtil.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

void WelfareGiftBagBtnBase::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
    m_tfRed = FindChild("m_tfRed");
}

void WelfareGiftBagBtnBase::OnCreate() {
    BindClickEvent([](WelfareGiftBagBtnBase* self) { self->OnClick(self); });
    if (m_tfRed) CreateUIEffect(kRedEffect, m_tfRed.get(), nullptr);
    SetRedShow(false);
}

// Drops an end that is still pending, so OnTimeEnd does not reach a button being taken down.
void WelfareGiftBagBtnBase::OnDestroy() { m_timeEndTimer.Reset(); }

void WelfareGiftBagBtnBase::Init(int32_t funcType) {
    m_fType = funcType;
    // A later bind replaces the earlier one.
    BindClickEvent([](WelfareGiftBagBtnBase* self) { self->OnClick(self); });
    // With no config row the previous icon and name stay, yet the button still counts as
    // initialised.
    if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(funcType))) {
        SetIcon(cfg->FuncIcon);
        SetName(cfg->FuncName);
    }
    m_bInit = true;
}

void WelfareGiftBagBtnBase::OnTimer(int64_t recoverTime) {
    if (recoverTime > 0) {
        // 3725, for example, is one hour, two minutes and five seconds.
        SetTimeText(TimeUtil::GetFormatTime(static_cast<double>(recoverTime), FormatTimeType::HourMinSecType, ":"));
        return;
    }
    SetTimeText(std::string());
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // Going through a timer keeps OnTimeEnd out of the caller's own OnTimer call. The liveness
    // token is tested first because the action holds a bare this.
    m_timeEndTimer = ScopedGameTimer(timers, timers.CreateOnceFrameTimer("refreshTargetGiftData", [this, alive] {
        if (alive.expired()) return;
        // Fired: forgotten without being destroyed from inside its own action.
        m_timeEndTimer = ScopedGameTimer();
        OnTimeEnd();
    }));
}

void WelfareGiftBagBtnBase::SetTimeText(const std::string& text) { ShopUi::SetText(m_textTime.get(), text); }
void WelfareGiftBagBtnBase::SetName(const std::string& name) { ShopUi::SetText(m_textName.get(), name); }
void WelfareGiftBagBtnBase::SetIcon(const std::string& iconName) { ShopUi::SetSprite(m_imgIcon.get(), iconName); }
void WelfareGiftBagBtnBase::SetRedShow(bool show) { WidgetUtil::SetActive(m_tfRed.get(), show); }

}  // namespace KyvGame
