/*
 * Decides when the two entry buttons of the main level page are shown, what lights them and which
 * window a click opens. The open check stores its result in a flag, and the red-dot refresh, which
 * UI events also trigger, returns at once while that flag is false; the flag therefore has to be
 * set before the refresh. The first button writes its state to a shared red-note node, the second
 * to its own dot. Rewards and configs are read from the data managers on each refresh and not kept
 * here. The registration function has to run before the page can make the buttons by name.
 */
#include "features/summon/uppool/UpPoolEntryBtns.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "ui/common/RedNoteIcon.h"

namespace KyvGame {

namespace {

bool UpPoolActOpen(uint32_t type) { return ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(type)); }

}  // namespace

// ---- rate-up event button

void MainLvPageUpPoolBtn::RegisterEvent() {
    // These events refresh the dot alone. Whether the button is open at all is decided again just
    // in CheckFuncOpen.
    for (int32_t id : {IWelfareUI_Event::OnLoginWelfareDataUpdata(), IUpPoolUI_Event::UpdateHeroUpStarData(), IUpPoolUI_Event::UpdateSevenDayClickTime(),
                       IUpPoolUI_Event::UpdateSevenDayChargeData(), IWelfareUI_Event::UpdateUpPoolGiftData()})
        AddUIEvent(id, this, &MainLvPageUpPoolBtn::RefreshRedPoint);
}

void MainLvPageUpPoolBtn::OnCreate() { Init(ResDef::FuncType::FUNC_TYPE_UP_POOL); }

void MainLvPageUpPoolBtn::InitRedPoint() {
    InitBadge(RedNoteNotify::RedUPPoolActivity);
    // The badge shows the whole note of node 61 without its count.
    if (RedNoteIcon* icon = Badge().Icon()) {
        // Has to follow InitBadge, which sets the badge up for this node; without an icon there is
        // nothing to bind.
        icon->Bind(RedNoteNotify::RedUPPoolActivity, RedNoteType::All);
        icon->SetShowCount(false);
    }
}

void MainLvPageUpPoolBtn::CheckFuncOpen() {
    // The buy-box activity is required but not enough: one of the four side activities must run
    // too. With the buy box alone the button stays hidden.
    m_curState = MainUi::FuncOpen(FType(), false) && UpPoolActOpen(UpPoolAct::kUpPoolBuyBox) &&
                 (UpPoolActOpen(UpPoolAct::kLoginBooty) || UpPoolActOpen(UpPoolAct::kLianXuCharge) || UpPoolActOpen(UpPoolAct::kHeroUpStar) ||
                  UpPoolActOpen(UpPoolAct::kZhuanShuTeHui));
    SetVisible(m_curState);
    RefreshRedPoint();
}

void MainLvPageUpPoolBtn::RefreshRedPoint() {
    // A closed button returns before writing, so the shared node keeps its last value.
    if (!m_curState) return;
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    // Star-up rewards light only their tab in the window.
    const bool on = mgr.HaveLoginWelfareRewardToGet() || mgr.IsCurBuQiLianChongHaveCanGet() || WelfareDataMgr::Instance().CheckUpPoolDailyGiftRed() ||
                    mgr.CheckBuQiLianXuChargeTipsActive(false);
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedUPPoolActivity, on);
}

void MainLvPageUpPoolBtn::OnClick(MainLevelPageBtnBase*) {
    if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->ShowUpPoolUI(UpPoolPageType::LoginWelfare);
}

void MainLvPageUpPoolBtn::RefreshEnterIcon() {
    MainLevelPageBtnBase::InitIcon();
    MainLevelPageBtnBase::InitName();
}

// ---- summon-task event button

void MainLvUpToParBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnLoginWelfareDataUpdata(), this, &MainLvUpToParBtn::RefreshRedPoint);
    AddUIEvent(IUpPoolUI_Event::UpdateSevenDayClickTime(), this, &MainLvUpToParBtn::RefreshRedPoint);
    AddUIEvent(IWelfareUI_Event::OnLoginWelfareConfigUpdate(), this, &MainLvUpToParBtn::RefreshEnterIcon);
}

void MainLvUpToParBtn::OnCreate() {
    Init(ResDef::FuncType::FUNC_TYPE_GOD_BLESS_GIFT_ACT);
    // Comes after Init, so that the gift's icon and name go over what the function type gave.
    InitIcon();
    InitName();
}

void MainLvUpToParBtn::InitIcon() {
    const net::CSNotifyGodGiftConfig* cfg = UpPoolDataMgr::Instance().GodBlessGiftCfg();
    // Until a gift config is stored the base look stays; the config update event calls
    // RefreshEnterIcon later.
    if (cfg != nullptr) MainLevelPageBtnBase::InitIcon(cfg->EntranceIcon);
}

void MainLvUpToParBtn::InitName() {
    const net::CSNotifyGodGiftConfig* cfg = UpPoolDataMgr::Instance().GodBlessGiftCfg();
    if (cfg != nullptr) MainLevelPageBtnBase::InitName(cfg->EntranceName);
}

void MainLvUpToParBtn::RefreshEnterIcon() {
    InitIcon();
    InitName();
}

void MainLvUpToParBtn::CheckFuncOpen() {
    m_isActive = MainUi::FuncOpen(FType(), false) && UpPoolActOpen(UpPoolAct::kGodGift);
    SetVisible(m_isActive);
    // Runs after the flag is stored, because the refresh depends on it.
    RefreshRedPoint();
    if (m_isActive) RefreshEnterIcon();
}

void MainLvUpToParBtn::RefreshRedPoint() {
    if (!m_isActive) return;
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    // An unclaimed gift is enough to light the dot, so it stays lit until the claim is recorded,
    // whatever the other conditions say.
    SetRedPoint(mgr.CheckIsHaveTaskStandardCanGet(UpPoolAct::kSummonTask) || !mgr.IsGodBlessGiftRewardGot() || mgr.HaveLoginWelfareRewardToGet() ||
                mgr.IsCurBuQiLianChongHaveCanGet() || mgr.CheckBuQiLianXuChargeTipsActive(false));
}

void MainLvUpToParBtn::OnClick(MainLevelPageBtnBase*) {
    if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->ShowUpPoolUpToParUI(UpPoolUpToParPageType::GodBlessGift);
}

template <class T>
MainLevelPageBtnBase* MakeUpPoolBtn(UIWindowBase& page, Engine::SceneObject* tmpl, Engine::Transform* parent) {
    // One instantiation per button class gives plain functions of the same signature, whose
    // addresses the makers' table can take.
    return page.CreateWidgetByTemplate<T>(tmpl, parent, true);
}

void RegisterUpPoolEntryBtns() {
    // The string is the key that MainLevelPageBtnMakers::Make is called with, so it has to match
    // the caller's name exactly.
    MainLevelPageBtnMakers::Register("MainLvPageUpPoolBtn", &MakeUpPoolBtn<MainLvPageUpPoolBtn>);
    MainLevelPageBtnMakers::Register("MainLvUpToParBtn", &MakeUpPoolBtn<MainLvUpToParBtn>);
}

}  // namespace KyvGame
