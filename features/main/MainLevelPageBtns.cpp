#include "features/main/MainLevelPageBtns.h"

#include <algorithm>
#include <array>
#include <limits>

#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/events/EventArgTypes.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "features/main/MainScreenHooks.h"
#include "protocol/schema/QuickBuy.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

namespace {

using MainUi::ActOpen;
using MainUi::ActOpenAndDelay;
using MainUi::Check;
using MainUi::FuncOpen;
using ResDef::FuncType;

void RunAction(std::string_view action) {
    if (MainScreenHooks::Run) MainScreenHooks::Run(action);
}

std::optional<std::string> Face(std::string_view face) {
    return MainScreenHooks::GetFace ? MainScreenHooks::GetFace(face) : std::nullopt;
}

template <class I>
I* Bus() {
    return GameEvent::Get<I>();
}

constexpr int32_t kWelfareClickFirstCharge = 1;
constexpr int32_t kWelfareClickNewServerGift = 13;
constexpr int32_t kWelfareClickOptionalGift = 14;
constexpr int32_t kRankFinLevel = 201;

}  // namespace

// ---- left column

void MainLvRankUIBtn::OnCreate() { Init(FuncType::FUNC_TYPE_RANK); }
void MainLvRankUIBtn::CheckFuncOpen() { SetVisible(FuncOpen(FType(), false)); }
void MainLvRankUIBtn::OnClick(MainLevelPageBtnBase*) {
    MainUi::RaiseOrOpen(IPlayerRankUI_Event::ShowPlayerRankUI(), "PlayerRankUI", [] {
        const auto rank = static_cast<net::CSRankIDCommonList>(kRankFinLevel);
        if (auto* e = Bus<IPlayerRankUI>()) e->ShowPlayerRankUI(rank, rank, false, true);
    });
}

void MainLvPageFriendBtn::RegisterEvent() {
    for (int32_t id : {IFriendUI_Event::UpdateFriendData(), IFriendUI_Event::UpdateRecommonFriend(),
                       IChatUI_Event::OnPrivateChatUpdate()})
        AddUIEvent(id, this, &MainLvPageFriendBtn::RefreshRedPoint);
}
void MainLvPageFriendBtn::OnCreate() { Init(FuncType::FUNC_TYPE_FRIEND); }
void MainLvPageFriendBtn::InitRedPoint() { InitPlainBadge(); }
void MainLvPageFriendBtn::CheckFuncOpen() {
    const bool open = FuncOpen(FType(), false);
    SetVisible(open);
    if (!open) return;
    RefreshRedPoint();
    Engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    if (auto* rect = parent ? Engine::RectTransform::Of(parent) : nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
void MainLvPageFriendBtn::RefreshRedPoint() {
    SetRedPoint(Check(MainCheck::FriendApply) || Check(MainCheck::FriendRed) || Check(MainCheck::UnReadPrivateChat));
}
void MainLvPageFriendBtn::OnClick(MainLevelPageBtnBase*) {
    MainUi::RaiseOrOpen(IFriendUI_Event::ShowFriendUI(), "FriendUI", [] {
        if (auto* e = Bus<IFriendUI>()) e->ShowFriendUI(static_cast<FriendUITabType>(0));
    });
}

void MainLvMailBtn::RegisterEvent() { AddUIEvent(IMailUI_Event::UpdateMail(), this, &MainLvMailBtn::RefreshRed); }
void MainLvMailBtn::OnCreate() { Init(FuncType::FUNC_TYPE_MAIL); }
void MainLvMailBtn::InitRedPoint() { InitBadge(RedNoteNotify::RedMail); }
void MainLvMailBtn::CheckFuncOpen() { SetVisible(FuncOpen(FType(), false)); }
void MainLvMailBtn::RefreshRed() {
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedMail, MainUi::Count(MainCount::UnReadMail) > 0);
}
void MainLvMailBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("MailUI"); }

void MainLvSkillsBookBtn::OnCreate() { Init(FuncType::FUNC_TYPE_SKILL_BOOKS); }
void MainLvSkillsBookBtn::CheckFuncOpen() { SetVisible(FuncOpen(FType(), false)); }
void MainLvSkillsBookBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("BattleSkillsBookUI"); }

// ---- right column

void MainLvFirstChargeBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::RefreshFirstCharge(), this, &MainLvFirstChargeBtn::CheckFuncOpen);
    AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange(), this, &MainLvFirstChargeBtn::CheckFuncOpen);
}
void MainLvFirstChargeBtn::OnCreate() {
    Init(FuncType::FUNC_TYPE_FIRST_CHARGE);
    InitLowerEffect();
}
void MainLvFirstChargeBtn::InitIcon() {
    if (std::optional<std::string> icon = Face(MainFace::FirstChargeIcon)) MainLevelPageBtnBase::InitIcon(*icon);
}
void MainLvFirstChargeBtn::InitRedPoint() { InitBadge(RedNoteNotify::RedFirstCharge); }
void MainLvFirstChargeBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && ActOpen(MainAct::FIRST_CHARGE) && !Check(MainCheck::FirstChargeDone);
    SetVisible(show);
    if (!show) return;
    RefreshRedPoint();
    InitIcon();
}
void MainLvFirstChargeBtn::RefreshRedPoint() { RunAction(MainAction::RefreshFirstChargeData); }
void MainLvFirstChargeBtn::OnClick(MainLevelPageBtnBase*) {
    if (MainScreenHooks::SetWelfareClick) MainScreenHooks::SetWelfareClick(kWelfareClickFirstCharge);
    RefreshRedPoint();
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowFirstChargeUI(), "FirstChargeUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowFirstChargeUI(static_cast<ResDef::FirstChargeType>(1));
    });
}

void MainLvPageNewServerRevelryBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateNewServerRevelryData(), this, &MainLvPageNewServerRevelryBtn::RefreshRedPoint);
    AddUIEvent(ICommUI_Event::OnChangeWelfareClick(), [this](WelfareClickType type) {
        if (static_cast<int32_t>(type) == kWelfareClickNewServerGift) RefreshRedPoint();
    });
}
void MainLvPageNewServerRevelryBtn::OnCreate() { Init(FuncType::FUNC_TYPE_NEW_SERVER_REVELRY); }
void MainLvPageNewServerRevelryBtn::OnDestroy() {
    GameTimerMgr::Instance().DestroyTimer(m_endTimer);
    m_endTimer = {};
    FreeEffects();
}
void MainLvPageNewServerRevelryBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && ActOpenAndDelay(MainAct::NEW_SERVER_REVELRY);
    SetVisible(show);
    if (!show) return;
    RefreshRedPoint();
    StartEndTimer();
}
void MainLvPageNewServerRevelryBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::NewServerHasRed)); }
void MainLvPageNewServerRevelryBtn::StartEndTimer() {
    if (!GameTimer::IsNull(m_endTimer)) return;
    std::weak_ptr<const void> alive = LivenessToken();
    m_endTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("MainLvPageNewServerRevelryBtn", 1.0f, [this, alive] {
        if (!alive.expired()) UpdateTimer();
    });
}
void MainLvPageNewServerRevelryBtn::UpdateTimer() {
    if (!m_endTimer_time && MainScreenHooks::GetActivityEndTime)
        m_endTimer_time = MainScreenHooks::GetActivityEndTime(MainAct::NEW_SERVER_REVELRY);
    if (m_endTimer_time && TimeUtil::GetServerSeconds() >= *m_endTimer_time) {
        SetVisible(false);
        GameTimerMgr::Instance().DestroyTimer(m_endTimer);
        m_endTimer = {};
    }
}
void MainLvPageNewServerRevelryBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("NewServerRevelryUI"); }

void MainLvPageActCenterBtn::RegisterEvent() {
    AddUIEvent(ICommUI_Event::OnActivityOpenChg(), this, &MainLvPageActCenterBtn::CheckFuncOpen);
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen(), [this](ResDef::FuncType) { CheckFuncOpen(); });
}
void MainLvPageActCenterBtn::OnCreate() { Init(FuncType::FUNC_TYPE_ACT_CENTER); }
void MainLvPageActCenterBtn::Init(ResDef::FuncType type) {
    m_fType = type;
    m_cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(type));
    BindClickEvent([this](MainLevelPageBtnBase* self) { OnClick(self); });
    InitIcon();
    InitName();
    InitEffect();
    MainUi::SetActive(m_textTime.get(), false);
    BindRedNode();
}
void MainLvPageActCenterBtn::BindRedNode() { InitBadge(RedNoteNotify::RedActCenter); }
void MainLvPageActCenterBtn::CheckFuncOpen() {
    struct Offer {
        FuncType func;
        int32_t activity;
    };
    static constexpr std::array<Offer, 7> kOffers = {{
        {FuncType::FUNC_TYPE_TOTAL_CHARGE, MainAct::CHARGE_GIFT},
        {FuncType::FUNC_TYPE_DAILY_CHARGE_ACT, MainAct::DAILY_TEHUI_ACT},
        {FuncType::FUNC_TYPE_LEVEL_LIMIT_GIFT, MainAct::LEVEL_LIMIT_GIFT},
        {FuncType::FUNC_TYPE_WEEKLY_GIFT, MainAct::WEEKLY_GIFT},
        {FuncType::FUNC_TYPE_MONTHLY_GIFT, MainAct::MONTHLY_GIFT},
        {FuncType::FUNC_TYPE_CHAPTER_GIFT, MainAct::CHAPTER_GIFT},
        {FuncType::FUNC_TYPE_CONSUME_GIFT, MainAct::CONSUME_GIFT},
    }};
    bool anyOffer = false;
    for (const Offer& offer : kOffers) anyOffer = anyOffer || (FuncOpen(offer.func, false) && ActOpen(offer.activity));
    SetVisible(FuncOpen(FType(), false) && ActOpen(MainAct::ACT_CENTER) && anyOffer);
}
void MainLvPageActCenterBtn::OnClick(MainLevelPageBtnBase*) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowDailyActCenterUI(), "DailyActCenterUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowDailyActCenterUI(static_cast<DailyActCenterPageType>(1));
    });
}

void MainLvPageSevenDayBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnSevenDayDataChange(), this, &MainLvPageSevenDayBtn::RefreshRedPoint);
    AddUIEvent(IWelfareUI_Event::CheckSevenDayEntrance(), this, &MainLvPageSevenDayBtn::CheckFuncOpen);
}
void MainLvPageSevenDayBtn::OnCreate() { Init(FuncType::FUNC_TYPE_CUSTOM_SEVEN_DAY); }
void MainLvPageSevenDayBtn::OnDestroy() {
    GameTimerMgr::Instance().DestroyTimer(m_sevenDayTimer);
    m_sevenDayTimer = {};
    FreeEffects();
}
void MainLvPageSevenDayBtn::InitRedPoint() { InitBadge(RedNoteNotify::RedSeven); }
bool MainLvPageSevenDayBtn::FirstEvent() const {
    return FuncOpen(FType(), false) && ActOpenAndDelay(MainAct::CARNIVAL) && Check(MainCheck::SevenDayOpen);
}
bool MainLvPageSevenDayBtn::SecondEvent() const {
    return ActOpenAndDelay(MainAct::DOUBLE_CARNIVAL) && Check(MainCheck::SevenDayOpenSec);
}
void MainLvPageSevenDayBtn::CheckFuncOpen() {
    const bool first = FirstEvent();
    const bool second = SecondEvent();
    SetVisible(first || second);
    if (first) {
        RefreshRedPoint();
        InitIcon("zjm_hd_qiri");
        InitName(MainUi::Text(21042805));
    }
    if (second) {
        RefreshRedPoint();
        InitIcon("zjm_hd_shisiri");
        InitName(MainUi::Text(21042806));
    }
}
void MainLvPageSevenDayBtn::RefreshRedPoint() {
    const bool red = (Check(MainCheck::SevenDayShowRed) && FirstEvent()) || (Check(MainCheck::SevenDayShowRedSec) && SecondEvent());
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedSeven, red);
}
void MainLvPageSevenDayBtn::StartTimer() {
    if (!GameTimer::IsNull(m_sevenDayTimer)) return;
    std::weak_ptr<const void> alive = LivenessToken();
    m_sevenDayTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("SevenDayTimer", 1.0f, [this, alive] {
        if (!alive.expired()) UpdateTimer();
    });
}
void MainLvPageSevenDayBtn::UpdateTimer() {
    if (TimeUtil::GetServerSeconds() >= MainUi::Count(MainCount::SevenDayEndTime)) {
        SetVisible(false);
        GameTimerMgr::Instance().DestroyTimer(m_sevenDayTimer);
        m_sevenDayTimer = {};
    }
}
void MainLvPageSevenDayBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("SevenDayHappyUI"); }

void MainLvPageSuperWelfareWheelBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnSuperWelfareWheelDataUpdate(), this, &MainLvPageSuperWelfareWheelBtn::RefreshRedPoint);
    AddUIEvent(IWelfareUI_Event::UpdateSuperWelfareGift(), this, &MainLvPageSuperWelfareWheelBtn::RefreshRedPoint);
}
void MainLvPageSuperWelfareWheelBtn::OnCreate() { Init(FuncType::FUNC_TYPE_SUPERWELFARE_WHEEL); }
void MainLvPageSuperWelfareWheelBtn::CheckFuncOpen() {
    m_curState = (FuncOpen(FType(), false) && ActOpen(MainAct::TURNTABLE)) ||
                 (FuncOpen(FuncType::FUNC_TYPE_SUPERWELFARE_GIFT, false) && ActOpen(MainAct::SUPERWELFARE_GIFT));
    SetVisible(m_curState);
    RefreshRedPoint();
}
void MainLvPageSuperWelfareWheelBtn::RefreshRedPoint() {
    if (!m_curState) return;
    SetRedPoint(Check(MainCheck::TurnTableRed) || Check(MainCheck::SuperWelfareDailyGiftRed));
}
void MainLvPageSuperWelfareWheelBtn::OnClick(MainLevelPageBtnBase*) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowSuperWelfareUI(), "SuperWelfareUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(0));
    });
}

void MainLvPageActRankBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdataOpenRankUICfg(), this, &MainLvPageActRankBtn::UpdataIcon);
}
void MainLvPageActRankBtn::OnCreate() { Init(FuncType::FUNC_TYPE_ACT_RANK); }
void MainLvPageActRankBtn::InitRedPoint() {
    std::shared_ptr<RedNoteBaseItem> item = MainScreenHooks::GetOpenRankNoteItem ? MainScreenHooks::GetOpenRankNoteItem() : nullptr;
    if (item) {
        InitBadge(item);
    } else {
        m_badge.Attach(*this, m_tfRedPoint.get());
    }
}
void MainLvPageActRankBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && ActOpen(MainAct::SVR_OPEN_RANK);
    SetVisible(show);
    if (show) RunAction(MainAction::RefreshOpenRankRedNote);
}
void MainLvPageActRankBtn::UpdataIcon() {
    if (std::optional<std::string> icon = Face(MainFace::OpenRankIcon)) InitIcon(*icon);
}
void MainLvPageActRankBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("OpenRankActivityUI"); }

void MainLvPageOptionalGiftBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateOptionalGift(), this, &MainLvPageOptionalGiftBtn::RefreshRedPoint);
}
void MainLvPageOptionalGiftBtn::OnCreate() { Init(FuncType::FUNC_TYPE_PERSONAL_DIY); }
void MainLvPageOptionalGiftBtn::CheckFuncOpen() {
    SetVisible(FuncOpen(FType(), false) && ActOpen(MainAct::CUSTOM_BAG));
    RefreshRedPoint();
}
void MainLvPageOptionalGiftBtn::RefreshRedPoint() {
    const bool clicked = MainScreenHooks::GetWelfareIsClick && MainScreenHooks::GetWelfareIsClick(kWelfareClickOptionalGift);
    SetRedPoint(!clicked && Check(MainCheck::OptionalGiftRed));
}
void MainLvPageOptionalGiftBtn::OnClick(MainLevelPageBtnBase*) {
    if (MainScreenHooks::SetWelfareClick) MainScreenHooks::SetWelfareClick(kWelfareClickOptionalGift);
    RefreshRedPoint();
    MainUi::OpenFeature("OptionalGiftUI");
}

void MainLvPageNoviceOnlineAwardBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnNoviceOnlineDataChange(), this, &MainLvPageNoviceOnlineAwardBtn::CheckFuncOpen);
}
void MainLvPageNoviceOnlineAwardBtn::OnCreate() { Init(FuncType::FUNC_TYPE_NOVICE_ONLINE_REWARD_ACT); }
void MainLvPageNoviceOnlineAwardBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && ActOpen(MainAct::NOVICE_ONLINE_REWARD_ACT) &&
                      !Check(MainCheck::NoviceOnlineAllRecved);
    SetVisible(show);
    if (show) RefreshRedPoint();
}
void MainLvPageNoviceOnlineAwardBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::NoviceOnlineRed)); }
void MainLvPageNoviceOnlineAwardBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("NoviceOnlineAwardUI"); }

void MainLvPageHolidayActBtn::RegisterEvent() {
    for (int32_t id : {IHolidayActUI_Event::UpdataLimitChargeData(), IHolidayActUI_Event::UpdataCollectWordData(),
                       IHolidayActUI_Event::OnFestivalZlDataChange(), IHolidayActUI_Event::UpdateTaskUI(),
                       IActorLogicEvent_Event::OnMainPlayerBagDataChange()})
        AddUIEvent(id, this, &MainLvPageHolidayActBtn::RefreshRedPoint);
    AddUIEvent(IHolidayActUI_Event::UpdataCollectWordData(), this, &MainLvPageHolidayActBtn::UpdateImg);
}
void MainLvPageHolidayActBtn::OnCreate() { Init(FuncType::FUNC_TYPE_HOLIDAY_ACT); }
void MainLvPageHolidayActBtn::CheckFuncOpen() {
    const bool show = ActOpen(MainAct::FESTIVAL_JIZI) || ActOpen(MainAct::FESTIVAL_ZHANLING) ||
                      ActOpen(MainAct::FESTIVAL_LIMIT_GIFT_ACT) || ActOpen(MainAct::FESTIVAL_MISSION);
    SetVisible(show);
    if (!show) return;
    RefreshRedPoint();
    UpdateImg();
}
void MainLvPageHolidayActBtn::RefreshRedPoint() {
    static constexpr std::array kChecks = {MainCheck::FestivalExchange, MainCheck::FestLevelLimit, MainCheck::FestivalZlRed,
                                           MainCheck::FestChargeEntry,  MainCheck::FestRmbChargeEntry, MainCheck::FestCumuConsume,
                                           MainCheck::FestMissionRed};
    bool red = false;
    for (std::string_view check : kChecks) {
        if (Check(check)) {
            red = true;
            break;
        }
    }
    SetRedPoint(red);
}
void MainLvPageHolidayActBtn::UpdateImg() {
    std::optional<std::string> icon = Face(MainFace::FestivalIcon);
    std::optional<std::string> name = Face(MainFace::FestivalName);
    if (!icon || !name) return;
    InitIcon(*icon);
    InitName(*name);
}
void MainLvPageHolidayActBtn::OnClick(MainLevelPageBtnBase*) {
    MainUi::RaiseOrOpen(IHolidayActUI_Event::ShowHolidayActUI(), "HolidayActUI", [] {
        if (auto* e = Bus<IHolidayActUI>()) e->ShowHolidayActUI(static_cast<HolidayActType>(3));
    });
}

void MainLvPageSevenDayLoginBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnSevenDayLoginDataUpdata(), this, &MainLvPageSevenDayLoginBtn::CheckFuncOpen);
}
void MainLvPageSevenDayLoginBtn::OnCreate() { Init(FuncType::FUNC_TYPE_SEVENDAY_LOGIN_ACT); }
void MainLvPageSevenDayLoginBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && !Check(MainCheck::SevenDayLoginOver);
    SetVisible(show);
    if (show) RefreshRedPoint();
}
void MainLvPageSevenDayLoginBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::SevenDayLoginRed)); }
void MainLvPageSevenDayLoginBtn::OnClick(MainLevelPageBtnBase*) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowSevenDayLoginPage(), "SevenDayLoginPage", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowSevenDayLoginPage();
    });
}

void MainLvTongXingZhengBtn::RegisterEvent() {
    for (int32_t id : {IYueKaLogic_Event::OnTXZDataChange(), IYueKaLogic_Event::OnZhanLingDataChange(),
                       IYueKaLogic_Event::OnZhanLingTimeDataChange(), IActorLogicEvent_Event::OnMainPlayerLevelChange()})
        AddUIEvent(id, this, &MainLvTongXingZhengBtn::CheckFuncOpen);
}
void MainLvTongXingZhengBtn::OnCreate() { Init(FuncType::FUNC_TYPE_ZHAN_LING); }
void MainLvTongXingZhengBtn::InitRedPoint() {
    InitBadge(RedNoteNotify::RedZhanLing);
    SetRedPoint(true);
}
void MainLvTongXingZhengBtn::CheckFuncOpen() {
    const bool zhanLing = Check(MainCheck::ZhanLingOpen);
    const bool timed = Check(MainCheck::ZhanLingTimeOpen);
    SetVisible(Check(MainCheck::YueKaOpen) || zhanLing || timed);
    if (zhanLing) RunAction(MainAction::UpdateZhanLingRed);
    if (timed) RunAction(MainAction::UpdateZhanLingTimeRed);
}
void MainLvTongXingZhengBtn::OnClick(MainLevelPageBtnBase*) {
    if (!FuncOpen(FType(), true)) return;
    MainUi::RaiseOrOpen(IYueKaUI_Event::ShowYueKaMainUI(), "TongXingZhengMainUI", [] {
        if (auto* e = Bus<IYueKaUI>()) e->ShowYueKaMainUI();
    });
}

void MainLvPageQuestionaireBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateQuestuionData(), this, &MainLvPageQuestionaireBtn::CheckFuncOpen);
}
void MainLvPageQuestionaireBtn::OnCreate() { Init(FuncType::FUNC_TYPE_QUESTIONNAIRE); }
void MainLvPageQuestionaireBtn::CheckFuncOpen() {
    const bool show = !Check(MainCheck::QuestionnaireDone) && ActOpen(MainAct::QUESTIONNAIRE) &&
                      Check(MainCheck::QuestionnaireCfg) && FuncOpen(FType(), false);
    SetVisible(show);
    if (show) RefreshRedPoint();
}
void MainLvPageQuestionaireBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::QuestionnaireShow)); }
void MainLvPageQuestionaireBtn::OnClick(MainLevelPageBtnBase*) {
    if (!Check(MainCheck::QuestionnaireCfg)) return;
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowQuestionUI(), "QuestionnaireUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowQuestionUI();
    });
    RunAction(MainAction::QuestionnaireSeen);
    RefreshRedPoint();
}

void MainLvPageHeroWelfareMainBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnHeroRecruitActDataChange(), this, &MainLvPageHeroWelfareMainBtn::RefreshRedPoint);
    AddUIEvent(IWelfareUI_Event::SignInSucc(), this, &MainLvPageHeroWelfareMainBtn::RefreshRedPoint);
}
void MainLvPageHeroWelfareMainBtn::OnCreate() { Init(FuncType::FUNC_TYPE_HERO_WELFARE); }
void MainLvPageHeroWelfareMainBtn::CheckFuncOpen() {
    const bool show = (FuncOpen(FType(), false) && ActOpen(MainAct::HERO_WELFARE)) ||
                      (FuncOpen(FuncType::FUNC_TYPE_HERO_RECRUIT_ACT, false) && ActOpen(MainAct::HERO_RECRUIT_ACT)) ||
                      (FuncOpen(FuncType::FUNC_TYPE_SIGN, false) && ActOpen(MainAct::SIGN_ACT) && !Check(MainCheck::SignInEnd));
    SetVisible(show);
    if (show) RefreshRedPoint();
}
void MainLvPageHeroWelfareMainBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::HeroRecruitRed) || Check(MainCheck::CanSignIn)); }
void MainLvPageHeroWelfareMainBtn::OnClick(MainLevelPageBtnBase*) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowHeroWelfareMainUI(), "HeroWelfareMainUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowHeroWelfareMainUI(static_cast<HeroWelfarePageType>(1));
    });
}

void MainLvPageSuperWelfareNewBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdatePrivilegeCard(), this, &MainLvPageSuperWelfareNewBtn::CheckFuncOpen);
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(),
               [this](const std::shared_ptr<FuncOpenTypeList>&) { CheckFuncOpen(); });
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen(), [this](ResDef::FuncType) { CheckFuncOpen(); });
}
void MainLvPageSuperWelfareNewBtn::OnCreate() { Init(FuncType::FUNC_TYPE_SUPER_WELFARE); }
void MainLvPageSuperWelfareNewBtn::InitRedPoint() {
    InitBadge(RedNoteNotify::RedSuperWelfare);
    SetRedPoint(true);
}
void MainLvPageSuperWelfareNewBtn::CheckFuncOpen() {
    const bool show =
        (FuncOpen(FuncType::FUNC_TYPE_MONTH_CARD, false) && ActOpen(MainAct::PRIVILEGE_CARD) && Check(MainCheck::HasPrivilegeCard)) ||
        (FuncOpen(FuncType::FUNC_TYPE_GROW_FUND, false) && Check(MainCheck::CanOperateGrowFund)) ||
        (FuncOpen(FuncType::FUNC_TYPE_VIP, false) && ActOpen(MainAct::VIP)) ||
        (FuncOpen(FuncType::FUNC_TYPE_SEVENTDAY_SIGNIN, false) && ActOpen(MainAct::SEVEN_SIGN)) ||
        (FuncOpen(FuncType::FUNC_TYPE_NOVICE_SEVENTDAY_SIGNIN, false) && ActOpen(MainAct::NEW_PLAYER_SIGN)) ||
        (FuncOpen(FuncType::FUNC_TYPE_COLLECT_ACT, false) && ActOpen(MainAct::COLLECT));
    SetVisible(show);
}
void MainLvPageSuperWelfareNewBtn::OnClick(MainLevelPageBtnBase*) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowSuperWelfareNewUI(), "SuperWelfareNewUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowSuperWelfareNewUI(static_cast<SuperWelfareNewPageType>(1));
    });
}

void MainLvPageSevenOptionalGiftBtn::OnCreate() { Init(FuncType::FUNC_TYPE_SEVEN_OPTIONAL_GIFT); }
void MainLvPageSevenOptionalGiftBtn::CheckFuncOpen() {
    SetVisible(FuncOpen(FType(), false) && ActOpen(MainAct::OPTIONAL_GIFT) && !Check(MainCheck::SevenOptionalAllBuy));
}
void MainLvPageSevenOptionalGiftBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("SevenOptionalGiftUI"); }

void BadgeRecastActBtn::OnCreate() { Init(FuncType::FUNC_TYPE_HUIZHANG_ACT); }
void BadgeRecastActBtn::InitRedPoint() { InitBadge(RedNoteNotify::BadgeRecastAct); }
void BadgeRecastActBtn::CheckFuncOpen() { SetVisible(FuncOpen(FType(), false) && ActOpen(MainAct::HUIZHANG_ACT)); }
void BadgeRecastActBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("BadgeRecastActUI"); }

void MainLvPageStoreReviewsActBtn::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerRmbChange(), this, &MainLvPageStoreReviewsActBtn::CheckFuncOpen);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange(), this, &MainLvPageStoreReviewsActBtn::CheckFuncOpen);
}
void MainLvPageStoreReviewsActBtn::OnCreate() { Init(FuncType::FUNC_TYPE_STORE_COMMENT_GUIDE); }
void MainLvPageStoreReviewsActBtn::InitRedPoint() {
    InitPlainBadge();
    SetRedPoint(Check(MainCheck::StoreCommentAward));
}
void MainLvPageStoreReviewsActBtn::CheckFuncOpen() {
    bool show = FuncOpen(FType(), false) && Check(MainCheck::StoreCommentFuncOpen);
    std::optional<MainScreenHooks::StoreCommentCfg> cfg =
        MainScreenHooks::GetStoreCommentCfg ? MainScreenHooks::GetStoreCommentCfg() : std::nullopt;
    if (show && cfg) {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        const uint32_t rmb = player ? player->TotalRmb : 0;
        const int32_t unlock = player ? player->GetCurUnlockLevelID(1, 1) : 0;
        show = rmb >= cfg->rmb || unlock > cfg->levelId;
    } else {
        show = false;
    }
    SetVisible(show);
}
void MainLvPageStoreReviewsActBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("StoreReviewsActPage"); }

// ---- kinds no screen places

void FunctionPreviewBtn::RegisterEvent() {
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>&) { CheckFuncOpen(); });
}
void FunctionPreviewBtn::OnCreate() { Init(FuncType::FUNC_TYPE_FUNC_YUGAO); }
void FunctionPreviewBtn::InitRedPoint() { InitBadge(RedNoteNotify::FunctionPreview); }
void FunctionPreviewBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && !FuncOpenCfgMgr::Instance().CloseFuncPrevivwBtn();
    SetVisible(show);
    if (show) RefreshRedPoint();
}
void FunctionPreviewBtn::RefreshRedPoint() { RunAction(MainAction::RefreshFuncPreviewRedNode); }
void FunctionPreviewBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("FunctionPreviewUI"); }

void MainLvMoreBtn::RegisterEvent() {
    AddUIEvent(IMailUI_Event::UpdateMail(), this, &MainLvMoreBtn::RefreshRedPoint);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), this, &MainLvMoreBtn::RefreshRedPoint);
}
void MainLvMoreBtn::OnCreate() { Init(FuncType::FUNC_TYPE_MORE); }
void MainLvMoreBtn::CheckFuncOpen() {
    SetVisible(FuncOpen(FType(), false));
    RefreshRedPoint();
}
void MainLvMoreBtn::RefreshRedPoint() { SetRedPoint(MainUi::Count(MainCount::UnReadMail) > 0); }
void MainLvMoreBtn::OnClick(MainLevelPageBtnBase*) {
    if (auto* e = Bus<ICommUI>()) e->ShowMoreUI(true);
}

void MainLvNotifyBtn::OnCreate() { Init(FuncType::FUNC_TYPE_NOTIFY); }
void MainLvNotifyBtn::CheckFuncOpen() { SetVisible(FuncOpen(FType(), false)); }
void MainLvNotifyBtn::OnClick(MainLevelPageBtnBase*) { RunAction(MainAction::LoadNotify); }

void MainLvPageBindPhoneBtn::RegisterEvent() {
    AddUIEvent(IBindPhoneUI_Event::UpdateBindPhoneData(), this, &MainLvPageBindPhoneBtn::RefreshRedPoint);
}
void MainLvPageBindPhoneBtn::OnCreate() { Init(FuncType::FUNC_TYPE_BIND_PHONE); }
void MainLvPageBindPhoneBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && ActOpen(MainAct::BIND_PHONE);
    SetVisible(show);
    if (show) RefreshRedPoint();
}
void MainLvPageBindPhoneBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::BindPhoneRed)); }
void MainLvPageBindPhoneBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("BindPhoneUI"); }

void MainLvPageDrawCardBtn::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_tfRedPoint = FindChild("m_tfRedPoint");
}
void MainLvPageDrawCardBtn::BindMemberProperty() {
    if (m_tfRedPoint) m_goRedPoint = m_tfRedPoint->sceneObject();
    SetRedPoint(false);
}
void MainLvPageDrawCardBtn::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), [this] {
        InitIcon();
        RefreshRedPoint();
    });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &MainLvPageDrawCardBtn::RefreshRedPoint);
}
void MainLvPageDrawCardBtn::OnCreate() { Init(FuncType::FUNC_TYPE_DRAW_CARD); }
void MainLvPageDrawCardBtn::InitIcon() { MainUi::SetSprite(m_imgIcon.get(), "home_img_zh", true); }
void MainLvPageDrawCardBtn::InitRedPoint() {
    if (m_tfRedPoint) m_redPointEffect = CreateUIEffect(kRedPointEffect, m_tfRedPoint.get(), nullptr);
}
void MainLvPageDrawCardBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false);
    SetVisible(show);
    if (!show) return;
    InitIcon();
    RefreshRedPoint();
}
void MainLvPageDrawCardBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("DrawCardMainUI"); }

void MainLvPageHeroRecruitActBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnHeroRecruitActDataChange(), this, &MainLvPageHeroRecruitActBtn::RefreshRedPoint);
}
void MainLvPageHeroRecruitActBtn::OnCreate() { Init(FuncType::FUNC_TYPE_HERO_RECRUIT_ACT); }
void MainLvPageHeroRecruitActBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && ActOpen(MainAct::HERO_RECRUIT_ACT);
    SetVisible(show);
    if (show) RefreshRedPoint();
}
void MainLvPageHeroRecruitActBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::HeroRecruitRed)); }

void MainLvTourBtn::RegisterEvent() { AddUIEvent(ITourUI_Event::OnRefreshTourInfo(), this, &MainLvTourBtn::RefreshRedPoint); }
void MainLvTourBtn::OnCreate() { Init(FuncType::FUNC_TYPE_YOULI); }
void MainLvTourBtn::InitIcon() {
    MainLevelPageBtnBase::InitIcon();
    MainUi::SetScale(m_imgIcon ? m_imgIcon->transform() : nullptr, 1);
    MainUi::SetActive(m_imgBg.get(), false);
    if (m_textName) m_textName->SetColor(UICommonCfg::ParseColor("ffffff"));
}
void MainLvTourBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false);
    SetVisible(show);
    if (show) RefreshRedPoint();
}
void MainLvTourBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::TourAward)); }
void MainLvTourBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("MainTourUI"); }

// ---- target-gift rules

namespace TargetGiftRules {

namespace {
std::vector<const net::CSTargetGiftEntry*> GiftList() {
    return MainScreenHooks::GetTargetGiftList ? MainScreenHooks::GetTargetGiftList() : std::vector<const net::CSTargetGiftEntry*>();
}
}  // namespace

int64_t LeftSeconds(const net::CSTargetGiftEntry& entry, int64_t now) {
    if (entry.DelayTime < 1) return std::numeric_limits<int32_t>::max();
    return static_cast<int64_t>(entry.DelayTime) + static_cast<int64_t>(entry.ReachTime) - now;
}

bool IsValid(const net::CSTargetGiftEntry& entry, int64_t now) {
    return entry.BuyTime == 0 && entry.ReachTime != 0 && (entry.DelayTime < 1 || LeftSeconds(entry, now) > 0);
}

bool CheckTargetGiftValid(uint32_t giftId, int64_t now) {
    for (const net::CSTargetGiftEntry* entry : GiftList())
        if (entry != nullptr && entry->GiftID == giftId) return IsValid(*entry, now);
    return false;
}

std::vector<uint32_t> GetAllValidTargetGiftType(int64_t now) {
    std::vector<uint32_t> types;
    for (const net::CSTargetGiftEntry* entry : GiftList()) {
        if (entry == nullptr || !IsValid(*entry, now)) continue;
        if (std::find(types.begin(), types.end(), entry->Type) == types.end()) types.push_back(entry->Type);
    }
    return types;
}

const net::CSTargetGiftEntry* GetLastestValidTargetGiftEntryByType(uint32_t type, int64_t now) {
    const net::CSTargetGiftEntry* best = nullptr;
    for (const net::CSTargetGiftEntry* entry : GiftList()) {
        if (entry == nullptr || entry->Type != type || !IsValid(*entry, now)) continue;
        if (best == nullptr || entry->ReachTime > best->ReachTime ||
            (entry->ReachTime == best->ReachTime && entry->GoodID > best->GoodID))
            best = entry;
    }
    return best;
}

bool IsDisplayedInMain(uint32_t type) {
    const ResDef::TargetGiftShowLogicConfig* cfg =
        ShopConfigMgr::Instance().GetTargetGiftShowLogicConfig(static_cast<int32_t>(type));
    return cfg != nullptr && cfg->IsDisplayedInMain != 0;
}

const net::CSTargetGiftEntry* GetLastestValidTargetGiftUIEntry(int64_t now) {
    const net::CSTargetGiftEntry* best = nullptr;
    int64_t bestLeft = 0;
    for (const net::CSTargetGiftEntry* entry : GiftList()) {
        if (entry == nullptr || !IsValid(*entry, now) || !IsDisplayedInMain(entry->Type)) continue;
        const int64_t left = static_cast<int64_t>(entry->ReachTime) + entry->DelayTime - now;
        if (best == nullptr || left < bestLeft) {
            best = entry;
            bestLeft = left;
        }
    }
    return best;
}

ResDef::FuncType FuncTypeOf(uint32_t giftType) {
    static constexpr std::array<FuncType, 10> kFuncs = {
        FuncType::FUNC_TYPE_TARGET_GIFT_LEVEL,      FuncType::FUNC_TYPE_TARGET_GIFT_CHAPTER,
        FuncType::FUNC_TYPE_TARGET_GIFT_LOSE_CHAPTER, FuncType::FUNC_TYPE_TARGETGIFT_FASHION,
        FuncType::FUNC_TYPE_TARGETGIFT_GROWTH,      FuncType::FUNC_TYPE_TARGETGIFT_RANK,
        FuncType::FUNC_TYPE_TARGETGIFT_HERO_UP_LV,  FuncType::FUNC_TYPE_TARGETGIFT_RANDOM_HERO,
        FuncType::FUNC_TYPE_TARGETGIFT_HERO_STAR_UP, FuncType::FUNC_TYPE_TARGETGIFT_HERO_QUALITY,
    };
    return giftType >= 1 && giftType <= 10 ? kFuncs[giftType - 1] : FuncType::FUNC_TYPE_TARGET_GIFT_LEVEL;
}

std::optional<int32_t> WelfareClickOf(ResDef::FuncType funcType) {
    for (uint32_t type = 1; type <= 10; ++type)
        if (FuncTypeOf(type) == funcType) return static_cast<int32_t>(type + 1);
    return std::nullopt;
}

}  // namespace TargetGiftRules

// ---- target-gift entry

void MainLvPageTargetGiftBtnMgr::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::TargetGiftDataChange(), this, &MainLvPageTargetGiftBtnMgr::OnTargetGiftDataChange);
}
void MainLvPageTargetGiftBtnMgr::OnCreate() { Init(FuncType::FUNC_TYPE_POPUP_GIFT); }
void MainLvPageTargetGiftBtnMgr::CheckFuncOpen() {
    if (!m_hasCheckFuncOpen) {
        OnTargetGiftDataChange();
        m_hasCheckFuncOpen = true;
    }
    SetVisible(false);
}
void MainLvPageTargetGiftBtnMgr::OnClick(MainLevelPageBtnBase*) {
    DLogger::Warning("MainLvPageTargetGiftBtnMgr should not be clicked");
}
void MainLvPageTargetGiftBtnMgr::OnTargetGiftDataChange() {
    CreateOrUpdateTargetGiftBtnByLst(TargetGiftRules::GetAllValidTargetGiftType(TimeUtil::GetServerSeconds()));
}
void MainLvPageTargetGiftBtnMgr::CreateOrUpdateTargetGiftBtnByLst(const std::vector<uint32_t>& types) {
    const int64_t now = TimeUtil::GetServerSeconds();
    for (uint32_t type : types) {
        if (!TargetGiftRules::IsDisplayedInMain(type)) continue;
        if (TargetGiftRules::GetLastestValidTargetGiftEntryByType(type, now) == nullptr) continue;
        if (m_btnGift == nullptr) {
            Engine::Transform* parent = transform() ? transform()->parent() : nullptr;
            UIWindowBase* owner = Parent() ? Parent() : this;
            m_btnGift = owner->CreateWidgetByTemplate<MainLvPageTargetGiftBtn>(gameObject(), parent, true);
            if (m_btnGift != nullptr) m_btnGift->InitBtn(FuncType::FUNC_TYPE_POPUP_GIFT);
        }
        if (m_btnGift != nullptr) {
            m_btnGift->SetVisible(true);
            m_btnGift->RefreshRedPoint();
        }
        return;
    }
    if (m_btnGift != nullptr) m_btnGift->SetVisible(false);
}

void MainLvPageTargetGiftBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnCloseTargetGiftUI(), this, &MainLvPageTargetGiftBtn::RefreshRedPoint);
}
void MainLvPageTargetGiftBtn::InitBtn(ResDef::FuncType type) {
    InitUpperEffect();
    Init(type);
    RefreshTargetGiftBtn();
    RefreshTime();
}
void MainLvPageTargetGiftBtn::RefreshTargetGiftBtn() {
    const net::CSTargetGiftEntry* entry = TargetGiftRules::GetLastestValidTargetGiftUIEntry(TimeUtil::GetServerSeconds());
    if (entry == nullptr) {
        m_entry.reset();
        return;
    }
    if (!m_entry) m_entry = std::make_unique<net::CSTargetGiftEntry>();
    entry->CopyTo(*m_entry);
}
int32_t MainLvPageTargetGiftBtn::GetNowTime() const {
    if (m_entry == nullptr) return 0;
    if (m_entry->DelayTime < 1) return std::numeric_limits<int32_t>::max();
    const int64_t left = TargetGiftRules::LeftSeconds(*m_entry, TimeUtil::GetServerSeconds());
    return static_cast<int32_t>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
void MainLvPageTargetGiftBtn::RefreshTime() {
    const int32_t left = GetNowTime();
    if (left != std::numeric_limits<int32_t>::max()) InitTime(left, "MainLvPageChapterTargetGift");
}
void MainLvPageTargetGiftBtn::EndTimeShow() { RefreshTargetGiftBtn(); }
void MainLvPageTargetGiftBtn::RefreshRedPoint() { SetRedPoint(Check(MainCheck::TargetGiftRed)); }
void MainLvPageTargetGiftBtn::OnClick(MainLevelPageBtnBase*) {
    RefreshRedPoint();
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowTargetGiftUI(), "TargetGiftUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowTargetGiftUI(0, false);
    });
}
void MainLvPageTargetGiftBtn::InitFuncType() {
    if (m_entry != nullptr) Init(TargetGiftRules::FuncTypeOf(m_entry->Type));
}
bool MainLvPageTargetGiftBtn::CheckTargetGiftBtnOpen(int32_t serverSeconds) const {
    return m_entry != nullptr && TargetGiftRules::CheckTargetGiftValid(m_entry->GiftID, serverSeconds);
}
void MainLvPageTargetGiftBtn::SetWelfareClick() {
    std::optional<int32_t> flag = TargetGiftRules::WelfareClickOf(FType());
    if (flag && MainScreenHooks::SetWelfareClick) MainScreenHooks::SetWelfareClick(*flag);
}
bool MainLvPageTargetGiftBtn::GetWelfareClick() const {
    std::optional<int32_t> flag = TargetGiftRules::WelfareClickOf(FType());
    return flag && MainScreenHooks::GetWelfareIsClick && MainScreenHooks::GetWelfareIsClick(*flag);
}

}  // namespace KyvGame
