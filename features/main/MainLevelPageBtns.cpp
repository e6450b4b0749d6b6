/*
 * Describes most main page entries as table rows and supplies the button classes that act on them.
 * MainLvEntries::Make turns a row into a button, and MainLvEntryBtn then reads that row for its
 * events, visibility gates, red point and click. Entries that need more override single steps or
 * work without the row's rules, and usually pair a CheckFuncOpen for visibility with a
 * RefreshRedPoint for the dot. Feature state comes through MainUi checks and MainScreenHooks
 * functions, whose hooks may be unset. The target-gift part filters a list of gifts by time and
 * shows one button for them.
 */
#include "features/main/MainLevelPageBtns.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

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

// Without a hook there is no face, and the callers then leave the icon or name they already have.
std::optional<std::string> Face(std::string_view face) {
    return MainScreenHooks::GetFace ? MainScreenHooks::GetFace(face) : std::nullopt;
}

template <class I>
I* Bus() {
    return GameEvent::Get<I>();
}

// These are raw numbers passed to the welfare click hooks or compared with a WelfareClickType, so
// they must agree with the numbering on the other side. TargetGiftRules::WelfareClickOf hands out
// 2 to 11 in the same number space, which 1, 13 and 14 stay clear of.
constexpr int32_t kWelfareClickFirstCharge = 1;
constexpr int32_t kWelfareClickNewServerGift = 13;
constexpr int32_t kWelfareClickOptionalGift = 14;
constexpr int32_t kRankFinLevel = 201;

}  // namespace

// ---- entries that are only their row

namespace {

// Builds a T and hands it to the widget framework. A class that can be constructed from a row
// receives it, and other classes are default constructed and take nothing from the row. The raw
// pointer is read before the unique_ptr is moved away, and it is returned only when creation
// succeeded, so that a failed creation yields nullptr instead of a dangling pointer.
template <class T>
MainLevelPageBtnBase* MakeAs(UIWindowBase& owner, const MainLvEntry& entry, Engine::SceneObject* tmpl, Engine::Transform* parent) {
    std::unique_ptr<T> w;
    if constexpr (std::is_constructible_v<T, const MainLvEntry&>) {
        w = std::make_unique<T>(entry);
    } else {
        w = std::make_unique<T>();
    }
    T* p = w.get();
    return UIWindowWidget::CreateByTemplate(std::move(w), &owner, tmpl, parent, true) ? p : nullptr;
}

void OpenRank(MainLvEntryBtn&) {
    MainUi::RaiseOrOpen(IPlayerRankUI_Event::ShowPlayerRankUI(), "PlayerRankUI", [] {
        const auto rank = static_cast<net::CSRankIDCommonList>(kRankFinLevel);
        if (auto* e = Bus<IPlayerRankUI>()) e->ShowPlayerRankUI(rank, rank, false, true);
    });
}
void OpenFriends(MainLvEntryBtn&) {
    MainUi::RaiseOrOpen(IFriendUI_Event::ShowFriendUI(), "FriendUI", [] {
        if (auto* e = Bus<IFriendUI>()) e->ShowFriendUI(static_cast<FriendUITabType>(0));
    });
}
void OpenSuperWelfare(MainLvEntryBtn&) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowSuperWelfareUI(), "SuperWelfareUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(0));
    });
}
// The click is recorded first so that the refresh evaluates OptionalGiftUnseen with the new state.
// The row also names a window, which OnClick opens after this function returns.
void ClickOptionalGift(MainLvEntryBtn& btn) {
    if (MainScreenHooks::SetWelfareClick) MainScreenHooks::SetWelfareClick(kWelfareClickOptionalGift);
    btn.RefreshRedPoint();
}
// With no hook installed the gift counts as unseen, so the dot then depends on the row's
// OptionalGiftRed check alone.
bool OptionalGiftUnseen() {
    return !(MainScreenHooks::GetWelfareIsClick && MainScreenHooks::GetWelfareIsClick(kWelfareClickOptionalGift));
}
void OpenHolidayAct(MainLvEntryBtn&) {
    MainUi::RaiseOrOpen(IHolidayActUI_Event::ShowHolidayActUI(), "HolidayActUI", [] {
        if (auto* e = Bus<IHolidayActUI>()) e->ShowHolidayActUI(static_cast<HolidayActType>(3));
    });
}
void OpenSevenDayLogin(MainLvEntryBtn&) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowSevenDayLoginPage(), "SevenDayLoginPage", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowSevenDayLoginPage();
    });
}
void OpenHeroWelfare(MainLvEntryBtn&) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowHeroWelfareMainUI(), "HeroWelfareMainUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowHeroWelfareMainUI(static_cast<HeroWelfarePageType>(1));
    });
}
void OpenSuperWelfareNew(MainLvEntryBtn&) {
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowSuperWelfareNewUI(), "SuperWelfareNewUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowSuperWelfareNewUI(static_cast<SuperWelfareNewPageType>(1));
    });
}
void OpenMore(MainLvEntryBtn&) {
    if (auto* e = Bus<ICommUI>()) e->ShowMoreUI(true);
}
bool UnreadMail() { return MainUi::Count(MainCount::UnReadMail) > 0; }
void LoadNotify(MainLvEntryBtn&) { RunAction(MainAction::LoadNotify); }

// Shown while the entry's own function is open.
const MainLvGate kOwnFunc{};

// Builds the table of entries. In a row, events under recheck re-evaluate visibility, while events
// under rered re-evaluate the dot alone. A row with an empty shows list would never appear through
// the generic Shows, so those rows name a class with its own CheckFuncOpen, or a maker. A new row
// without shows needs the same.
std::vector<MainLvEntry> BuildEntries() {
    using C = MainLvColumn;
    using W = IWelfareUI_Event;
    using H = IHolidayActUI_Event;
    // Designated initialisers have to follow the declaration order of MainLvEntry's fields, so a
    // field written out of order in a row does not compile.
    return {
        {.column = C::Left, .func = FuncType::FUNC_TYPE_RANK, .shows = {kOwnFunc}, .click = OpenRank, .make = MakeAs<MainLvRankUIBtn>},
        {.column = C::Left,
         .func = FuncType::FUNC_TYPE_FRIEND,
         .shows = {kOwnFunc},
         .red = {MainCheck::FriendApply, MainCheck::FriendRed, MainCheck::UnReadPrivateChat},
         .rered = {IFriendUI_Event::UpdateFriendData(), IFriendUI_Event::UpdateRecommonFriend(), IChatUI_Event::OnPrivateChatUpdate()},
         .plainBadge = true,
         .click = OpenFriends,
         .make = MakeAs<MainLvPageFriendBtn>},
        {.column = C::Left,
         .func = FuncType::FUNC_TYPE_MAIL,
         .shows = {kOwnFunc},
         .node = RedNoteNotify::RedMail,
         .window = "MailUI",
         .make = MakeAs<MainLvMailBtn>},
        {.column = C::Left,
         .func = FuncType::FUNC_TYPE_SKILL_BOOKS,
         .shows = {kOwnFunc},
         .window = "BattleSkillsBookUI",
         .make = MakeAs<MainLvSkillsBookBtn>},

        {.column = C::Right, .func = FuncType::FUNC_TYPE_FIRST_CHARGE, .make = MakeAs<MainLvFirstChargeBtn>},
        {.column = C::Right, .func = FuncType::FUNC_TYPE_POPUP_GIFT, .make = MakeAs<MainLvPageTargetGiftBtnMgr>},
        {.column = C::Right, .func = FuncType::FUNC_TYPE_NEW_SERVER_REVELRY, .make = MakeAs<MainLvPageNewServerRevelryBtn>},
        {.column = C::Right, .func = FuncType::FUNC_TYPE_ACT_CENTER, .make = MakeAs<MainLvPageActCenterBtn>},
        // The rate-up summon entries belong to the summon events.
        {.column = C::Right, .maker = "MainLvPageUpPoolBtn"},
        {.column = C::Right, .maker = "MainLvUpToParBtn"},
        {.column = C::Right, .func = FuncType::FUNC_TYPE_CUSTOM_SEVEN_DAY, .make = MakeAs<MainLvPageSevenDayBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_SUPERWELFARE_WHEEL,
         .shows = {{.act = MainAct::TURNTABLE}, {.func = FuncType::FUNC_TYPE_SUPERWELFARE_GIFT, .act = MainAct::SUPERWELFARE_GIFT}},
         .red = {MainCheck::TurnTableRed, MainCheck::SuperWelfareDailyGiftRed},
         .redWhen = MainLvRedWhen::Always,
         .rered = {W::OnSuperWelfareWheelDataUpdate(), W::UpdateSuperWelfareGift()},
         .click = OpenSuperWelfare,
         .make = MakeAs<MainLvPageSuperWelfareWheelBtn>},
        {.column = C::Right, .func = FuncType::FUNC_TYPE_ACT_RANK, .make = MakeAs<MainLvPageActRankBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_PERSONAL_DIY,
         .shows = {{.act = MainAct::CUSTOM_BAG}},
         .red = {MainCheck::OptionalGiftRed},
         .redRule = OptionalGiftUnseen,
         .redWhen = MainLvRedWhen::Always,
         .rered = {W::UpdateOptionalGift()},
         .window = "OptionalGiftUI",
         .click = ClickOptionalGift,
         .make = MakeAs<MainLvPageOptionalGiftBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_NOVICE_ONLINE_REWARD_ACT,
         .shows = {{.act = MainAct::NOVICE_ONLINE_REWARD_ACT, .unless = MainCheck::NoviceOnlineAllRecved}},
         .red = {MainCheck::NoviceOnlineRed},
         .recheck = {W::OnNoviceOnlineDataChange()},
         .window = "NoviceOnlineAwardUI",
         .make = MakeAs<MainLvPageNoviceOnlineAwardBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_HOLIDAY_ACT,
         .shows = {{.noFunc = true, .act = MainAct::FESTIVAL_JIZI},
                   {.noFunc = true, .act = MainAct::FESTIVAL_ZHANLING},
                   {.noFunc = true, .act = MainAct::FESTIVAL_LIMIT_GIFT_ACT},
                   {.noFunc = true, .act = MainAct::FESTIVAL_MISSION}},
         .red = {MainCheck::FestivalExchange, MainCheck::FestLevelLimit, MainCheck::FestivalZlRed, MainCheck::FestChargeEntry,
                 MainCheck::FestRmbChargeEntry, MainCheck::FestCumuConsume, MainCheck::FestMissionRed},
         .rered = {H::UpdataLimitChargeData(), H::UpdataCollectWordData(), H::OnFestivalZlDataChange(), H::UpdateTaskUI(),
                   IActorLogicEvent_Event::OnMainPlayerBagDataChange()},
         .click = OpenHolidayAct,
         .make = MakeAs<MainLvPageHolidayActBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_SEVENDAY_LOGIN_ACT,
         .shows = {{.unless = MainCheck::SevenDayLoginOver}},
         .red = {MainCheck::SevenDayLoginRed},
         .recheck = {W::OnSevenDayLoginDataUpdata()},
         .click = OpenSevenDayLogin,
         .make = MakeAs<MainLvPageSevenDayLoginBtn>},
        {.column = C::Right, .func = FuncType::FUNC_TYPE_ZHAN_LING, .make = MakeAs<MainLvTongXingZhengBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_QUESTIONNAIRE,
         .shows = {{.act = MainAct::QUESTIONNAIRE, .need = MainCheck::QuestionnaireCfg, .unless = MainCheck::QuestionnaireDone}},
         .red = {MainCheck::QuestionnaireShow},
         .recheck = {W::UpdateQuestuionData()},
         .make = MakeAs<MainLvPageQuestionaireBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_HERO_WELFARE,
         .shows = {{.act = MainAct::HERO_WELFARE},
                   {.func = FuncType::FUNC_TYPE_HERO_RECRUIT_ACT, .act = MainAct::HERO_RECRUIT_ACT},
                   {.func = FuncType::FUNC_TYPE_SIGN, .act = MainAct::SIGN_ACT, .unless = MainCheck::SignInEnd}},
         .red = {MainCheck::HeroRecruitRed, MainCheck::CanSignIn},
         .rered = {W::OnHeroRecruitActDataChange(), W::SignInSucc()},
         .click = OpenHeroWelfare,
         .make = MakeAs<MainLvPageHeroWelfareMainBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_SUPER_WELFARE,
         .shows = {{.func = FuncType::FUNC_TYPE_MONTH_CARD, .act = MainAct::PRIVILEGE_CARD, .need = MainCheck::HasPrivilegeCard},
                   {.func = FuncType::FUNC_TYPE_GROW_FUND, .need = MainCheck::CanOperateGrowFund},
                   {.func = FuncType::FUNC_TYPE_VIP, .act = MainAct::VIP},
                   {.func = FuncType::FUNC_TYPE_SEVENTDAY_SIGNIN, .act = MainAct::SEVEN_SIGN},
                   {.func = FuncType::FUNC_TYPE_NOVICE_SEVENTDAY_SIGNIN, .act = MainAct::NEW_PLAYER_SIGN},
                   {.func = FuncType::FUNC_TYPE_COLLECT_ACT, .act = MainAct::COLLECT}},
         .recheck = {W::UpdatePrivilegeCard()},
         .recheckOnFuncOpen = true,
         .node = RedNoteNotify::RedSuperWelfare,
         .badgeCount = true,
         .redAtStart = true,
         .click = OpenSuperWelfareNew,
         .make = MakeAs<MainLvPageSuperWelfareNewBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_SEVEN_OPTIONAL_GIFT,
         .shows = {{.act = MainAct::OPTIONAL_GIFT, .unless = MainCheck::SevenOptionalAllBuy}},
         .window = "SevenOptionalGiftUI",
         .make = MakeAs<MainLvPageSevenOptionalGiftBtn>},
        {.column = C::Right,
         .func = FuncType::FUNC_TYPE_HUIZHANG_ACT,
         .shows = {{.act = MainAct::HUIZHANG_ACT}},
         .node = RedNoteNotify::BadgeRecastAct,
         .window = "BadgeRecastActUI",
         .make = MakeAs<BadgeRecastActBtn>},
        {.column = C::Right, .func = FuncType::FUNC_TYPE_STORE_COMMENT_GUIDE, .make = MakeAs<MainLvPageStoreReviewsActBtn>},

        // Kinds no screen places: they behave so when a host makes them.
        {.func = FuncType::FUNC_TYPE_FUNC_YUGAO, .make = MakeAs<FunctionPreviewBtn>},
        {.func = FuncType::FUNC_TYPE_MORE,
         .shows = {kOwnFunc},
         .redRule = UnreadMail,
         .redWhen = MainLvRedWhen::Always,
         .rered = {IMailUI_Event::UpdateMail(), IActorLogicEvent_Event::OnMainPlayerLevelChange()},
         .click = OpenMore,
         .make = MakeAs<MainLvMoreBtn>},
        {.func = FuncType::FUNC_TYPE_NOTIFY, .shows = {kOwnFunc}, .click = LoadNotify, .make = MakeAs<MainLvNotifyBtn>},
        {.func = FuncType::FUNC_TYPE_BIND_PHONE,
         .shows = {{.act = MainAct::BIND_PHONE}},
         .red = {MainCheck::BindPhoneRed},
         .rered = {IBindPhoneUI_Event::UpdateBindPhoneData()},
         .window = "BindPhoneUI",
         .make = MakeAs<MainLvPageBindPhoneBtn>},
        {.func = FuncType::FUNC_TYPE_DRAW_CARD, .make = MakeAs<MainLvPageDrawCardBtn>},
        {.func = FuncType::FUNC_TYPE_HERO_RECRUIT_ACT,
         .shows = {{.act = MainAct::HERO_RECRUIT_ACT}},
         .red = {MainCheck::HeroRecruitRed},
         .rered = {W::OnHeroRecruitActDataChange()},
         .make = MakeAs<MainLvPageHeroRecruitActBtn>},
        {.func = FuncType::FUNC_TYPE_YOULI,
         .shows = {kOwnFunc},
         .red = {MainCheck::TourAward},
         .rered = {ITourUI_Event::OnRefreshTourInfo()},
         .window = "MainTourUI",
         .make = MakeAs<MainLvTourBtn>},
    };
}

}  // namespace

namespace MainLvEntries {

// The table is built on the first call and never changes afterwards, so the address of a row stays
// good for the rest of the program and may be kept.
const std::vector<MainLvEntry>& All() {
    static const std::vector<MainLvEntry> entries = BuildEntries();
    return entries;
}

// Maker rows are skipped because they set no func of their own and would otherwise match a search
// for the default value. The first matching row wins, and nullptr means that no row has this
// function.
const MainLvEntry* Find(ResDef::FuncType func) {
    for (const MainLvEntry& entry : All())
        if (entry.maker.empty() && entry.func == func) return &entry;
    return nullptr;
}

// Needs both a template and a parent. A maker row yields nullptr until a feature has registered
// that name, and a row without a make function falls back to the generic MainLvEntryBtn.
MainLevelPageBtnBase* Make(UIWindowBase& owner, const MainLvEntry& entry, Engine::SceneObject* tmpl, Engine::Transform* parent) {
    if (tmpl == nullptr || parent == nullptr) return nullptr;
    if (!entry.maker.empty()) return MainLevelPageBtnMakers::Make(entry.maker, owner, tmpl, parent);
    return (entry.make ? entry.make : MakeAs<MainLvEntryBtn>)(owner, entry, tmpl, parent);
}

}  // namespace MainLvEntries

// Subscribes to what the row lists, so a new dependency of a gate or a red check needs its event
// added to the row, or the button goes stale until the next check.
void MainLvEntryBtn::RegisterEvent() {
    for (int32_t id : m_entry->recheck) AddUIEvent(id, this, &MainLvEntryBtn::CheckFuncOpen);
    for (int32_t id : m_entry->rered) AddUIEvent(id, this, &MainLvEntryBtn::RefreshRedPoint);
    if (!m_entry->recheckOnFuncOpen) return;
    // The events' arguments are dropped: a row's gates may name functions other than its own, so a
    // change to any function leads to a full recheck.
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>&) { CheckFuncOpen(); });
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen(), [this](ResDef::FuncType) { CheckFuncOpen(); });
}
void MainLvEntryBtn::OnCreate() { Init(m_entry->func); }
// A row's node takes precedence over plainBadge, and with neither the plain red point effect is
// created. redAtStart comes last because the red point object starts hidden after
// BindMemberProperty.
void MainLvEntryBtn::InitRedPoint() {
    if (m_entry->node) {
        InitBadge(*m_entry->node, m_entry->badgeCount);
    } else if (m_entry->plainBadge) {
        InitPlainBadge();
    } else {
        MainLevelPageBtnBase::InitRedPoint();
    }
    if (m_entry->redAtStart) SetRedPoint(true);
}
// One passing gate is enough, but within a gate every condition that is set must hold. The wheel
// row shows this: its first gate names no function, so the button's own is tested together with
// TURNTABLE, while its second tests FUNC_TYPE_SUPERWELFARE_GIFT with SUPERWELFARE_GIFT. Either
// pair shows the button. A noFunc gate skips the function test, and a row with no gates gives
// false.
bool MainLvEntryBtn::Shows() const {
    for (const MainLvGate& gate : m_entry->shows) {
        const FuncType func = gate.func == FuncType::FUNC_TYPE_NONE ? FType() : gate.func;
        if ((gate.noFunc || FuncOpen(func, false)) && (gate.act == 0 || ActOpen(gate.act)) &&
            (gate.need.empty() || Check(gate.need)) && (gate.unless.empty() || !Check(gate.unless)))
            return true;
    }
    return false;
}
// Applies visibility first, then the dot. With redWhen at OnShow a hidden entry keeps its old dot
// until it is shown again, while a row set to Always refreshes the dot even when hidden.
void MainLvEntryBtn::CheckFuncOpen() {
    const bool show = Shows();
    SetVisible(show);
    if (m_entry->red.empty() && m_entry->redRule == nullptr) return;
    if (show || m_entry->redWhen != MainLvRedWhen::OnShow) RefreshRedPoint();
}
void MainLvEntryBtn::RefreshRedPoint() {
    // A row with neither checks nor a rule leaves the dot to its badge node. Going on would let
    // redRule's absence count as true and switch the red point on.
    if (m_entry->red.empty() && m_entry->redRule == nullptr) return;
    // With no checks listed the result starts as true, so that redRule alone decides, as in the
    // FUNC_TYPE_MORE row. When a row has both, one check must pass and the rule must agree, as in
    // the FUNC_TYPE_PERSONAL_DIY row.
    bool red = m_entry->red.empty();
    for (std::string_view check : m_entry->red) {
        if (Check(check)) {
            red = true;
            break;
        }
    }
    SetRedPoint(red && (m_entry->redRule == nullptr || m_entry->redRule()));
}
// The two steps are independent and run in this order. A row may have both, such as the optional
// gift, which records the click and then opens its window.
void MainLvEntryBtn::OnClick(MainLevelPageBtnBase*) {
    if (m_entry->click) m_entry->click(*this);
    if (!m_entry->window.empty()) MainUi::OpenFeature(m_entry->window);
}

// ---- entries with a part of their own

void MainLvPageFriendBtn::CheckFuncOpen() {
    MainLvEntryBtn::CheckFuncOpen();
    if (!IsVisible()) return;
    // Showing the button changes what its parent has to lay out, so the parent is rebuilt at once.
    // Without a parent, or when the parent has no RectTransform, the step is skipped.
    Engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    if (auto* rect = parent ? Engine::RectTransform::Of(parent) : nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void MainLvMailBtn::RegisterEvent() {
    MainLvEntryBtn::RegisterEvent();
    AddUIEvent(IMailUI_Event::UpdateMail(), this, &MainLvMailBtn::RefreshRed);
}
// Writes to the RedMail node and not to the red point itself. The row binds this button's badge to
// the same node, so the badge follows from there.
void MainLvMailBtn::RefreshRed() {
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedMail, MainUi::Count(MainCount::UnReadMail) > 0);
}

// m_curState must be stored before RefreshRedPoint, which reads it. The generic CheckFuncOpen is
// bypassed, so the row's redWhen has no effect on this button.
void MainLvPageSuperWelfareWheelBtn::CheckFuncOpen() {
    m_curState = Shows();
    SetVisible(m_curState);
    RefreshRedPoint();
}
void MainLvPageSuperWelfareWheelBtn::RefreshRedPoint() {
    // The row's red events can arrive while the entry is hidden. They then leave the dot as it
    // was, and the next CheckFuncOpen that shows the entry brings it up to date.
    if (m_curState) MainLvEntryBtn::RefreshRedPoint();
}

// UpdataCollectWordData is also in the row's rered list, so that one event refreshes both the dot
// and the picture.
void MainLvPageHolidayActBtn::RegisterEvent() {
    MainLvEntryBtn::RegisterEvent();
    AddUIEvent(IHolidayActUI_Event::UpdataCollectWordData(), this, &MainLvPageHolidayActBtn::UpdateImg);
}
void MainLvPageHolidayActBtn::CheckFuncOpen() {
    MainLvEntryBtn::CheckFuncOpen();
    if (IsVisible()) UpdateImg();
}
// Icon and name change together or not at all. If either is unavailable, the button keeps its
// current pair, which after Init is the one from the function's config.
void MainLvPageHolidayActBtn::UpdateImg() {
    std::optional<std::string> icon = Face(MainFace::FestivalIcon);
    std::optional<std::string> name = Face(MainFace::FestivalName);
    if (!icon || !name) return;
    InitIcon(*icon);
    InitName(*name);
}

// Without a questionnaire config the click does nothing. Otherwise the seen action runs before the
// refresh, so the red check is evaluated after it.
void MainLvPageQuestionaireBtn::OnClick(MainLevelPageBtnBase*) {
    if (!Check(MainCheck::QuestionnaireCfg)) return;
    MainUi::RaiseOrOpen(IWelfareUI_Event::ShowQuestionUI(), "QuestionnaireUI", [] {
        if (auto* e = Bus<IWelfareUI>()) e->ShowQuestionUI();
    });
    RunAction(MainAction::QuestionnaireSeen);
    RefreshRedPoint();
}

// Runs as the icon step of Init, before the name text is written, and adds this entry's look to
// the config icon: scale 1, no background and a white name.
void MainLvTourBtn::InitIcon() {
    MainLevelPageBtnBase::InitIcon();
    MainUi::SetScale(m_imgIcon ? m_imgIcon->transform() : nullptr, 1);
    MainUi::SetActive(m_imgBg.get(), false);
    if (m_textName) m_textName->SetColor(UICommonCfg::ParseColor("ffffff"));
}

void MainLvFirstChargeBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::RefreshFirstCharge(), this, &MainLvFirstChargeBtn::CheckFuncOpen);
    AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange(), this, &MainLvFirstChargeBtn::CheckFuncOpen);
}
void MainLvFirstChargeBtn::OnCreate() {
    Init(FuncType::FUNC_TYPE_FIRST_CHARGE);
    // Init has no call to InitLowerEffect, so this button makes it itself once its fields are set.
    InitLowerEffect();
}
// The icon comes from the hook and not from the config row, so with no face available the image is
// left unchanged.
void MainLvFirstChargeBtn::InitIcon() {
    if (std::optional<std::string> icon = Face(MainFace::FirstChargeIcon)) MainLevelPageBtnBase::InitIcon(*icon);
}
void MainLvFirstChargeBtn::InitRedPoint() { InitBadge(RedNoteNotify::RedFirstCharge); }
// Needs the function open, the activity running and the first charge not yet done. The icon is
// read again each time the entry is shown, because the face supplied by the hook may differ from
// the one seen during Init.
void MainLvFirstChargeBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && ActOpen(MainAct::FIRST_CHARGE) && !Check(MainCheck::FirstChargeDone);
    SetVisible(show);
    if (!show) return;
    RefreshRedPoint();
    InitIcon();
}
// Does not set the dot itself: the badge is bound to the RedFirstCharge node in InitRedPoint and
// follows that node's value.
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
    // This event reports clicks of other welfare types too, so only the new server gift's own
    // value leads to a refresh.
    AddUIEvent(ICommUI_Event::OnChangeWelfareClick(), [this](WelfareClickType type) {
        if (static_cast<int32_t>(type) == kWelfareClickNewServerGift) RefreshRedPoint();
    });
}
void MainLvPageNewServerRevelryBtn::OnCreate() { Init(FuncType::FUNC_TYPE_NEW_SERVER_REVELRY); }
// Replaces the base destroy step without calling it, so the effects have to be freed here as well
// as this class's own timer.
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
    // CheckFuncOpen runs again on later checks, and a handle that is already set keeps those calls
    // from adding a second timer.
    if (!GameTimer::IsNull(m_endTimer)) return;
    std::weak_ptr<const void> alive = LivenessToken();
    m_endTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("MainLvPageNewServerRevelryBtn", 1.0f, [this, alive] {
        if (!alive.expired()) UpdateTimer();
    });
}
// The end time is asked for once and then kept in m_endTimer_time. The comparison includes the end
// second: with an end of 1000, server time 999 leaves the button as it is and 1000 hides it.
// Without an end time nothing is hidden.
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
    // Visibility depends on the functions of seven offers besides the button's own, so the opened
    // type is ignored and everything is checked again.
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen(), [this](ResDef::FuncType) { CheckFuncOpen(); });
}
void MainLvPageActCenterBtn::OnCreate() { Init(FuncType::FUNC_TYPE_ACT_CENTER); }
// Repeats the base steps except InitRedPoint, so the base red point effect is not created. The
// badge is bound as the last step through BindRedNode. A step added to the base Init has to be
// added here too if this button needs it.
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
// The centre is shown only if it has something to offer: its own function and activity must be
// open, and so must both halves of at least one pair in the table. An open weekly gift function
// whose activity is closed does not count. A new offer needs a row here, or it cannot make the
// entry appear by itself.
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
    // Once one offer is open, the short circuit skips the lookups for the rest.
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
// The first event depends on this button's function being open. SecondEvent has no such test, so
// the entry can appear through the second event alone while the function is closed.
bool MainLvPageSevenDayBtn::FirstEvent() const {
    return FuncOpen(FType(), false) && ActOpenAndDelay(MainAct::CARNIVAL) && Check(MainCheck::SevenDayOpen);
}
bool MainLvPageSevenDayBtn::SecondEvent() const {
    return ActOpenAndDelay(MainAct::DOUBLE_CARNIVAL) && Check(MainCheck::SevenDayOpenSec);
}
// Two events share one button. When both are open, the second block runs last and its icon and
// name stay, so the order of the blocks decides which event is shown. With only the first open,
// the entry keeps "zjm_hd_qiri" and text 21042805.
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
// A red flag counts only while its own event is open, so a leftover flag of a finished event does
// not light the dot. The result goes to the RedSeven node, to which InitRedPoint binds the badge.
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

void MainLvPageActRankBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdataOpenRankUICfg(), this, &MainLvPageActRankBtn::UpdataIcon);
}
void MainLvPageActRankBtn::OnCreate() { Init(FuncType::FUNC_TYPE_ACT_RANK); }
// The note item comes from a hook and may not exist. In that case the badge is attached but bound
// to nothing, and the red point object is not switched on here.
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
    // The note refresh is requested only for a visible entry, so opening the activity takes effect
    // on the dot at the next check that shows the button.
    if (show) RunAction(MainAction::RefreshOpenRankRedNote);
}
void MainLvPageActRankBtn::UpdataIcon() {
    if (std::optional<std::string> icon = Face(MainFace::OpenRankIcon)) InitIcon(*icon);
}
void MainLvPageActRankBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("OpenRankActivityUI"); }

// The pass data, its timed variant and the player's level can each change the result, so all four
// events lead to the same full check.
void MainLvTongXingZhengBtn::RegisterEvent() {
    for (int32_t id : {IYueKaLogic_Event::OnTXZDataChange(), IYueKaLogic_Event::OnZhanLingDataChange(),
                       IYueKaLogic_Event::OnZhanLingTimeDataChange(), IActorLogicEvent_Event::OnMainPlayerLevelChange()})
        AddUIEvent(id, this, &MainLvTongXingZhengBtn::CheckFuncOpen);
}
void MainLvTongXingZhengBtn::OnCreate() { Init(FuncType::FUNC_TYPE_ZHAN_LING); }
void MainLvTongXingZhengBtn::InitRedPoint() {
    InitBadge(RedNoteNotify::RedZhanLing, /*showCount*/ true);
    SetRedPoint(true);
}
// Any one of three conditions shows the entry, and the function's own open state is not among
// them. Each of the two red updates runs only for the pass that is open, so with only the timed
// pass open UpdateZhanLingRed is not run.
void MainLvTongXingZhengBtn::CheckFuncOpen() {
    const bool zhanLing = Check(MainCheck::ZhanLingOpen);
    const bool timed = Check(MainCheck::ZhanLingTimeOpen);
    SetVisible(Check(MainCheck::YueKaOpen) || zhanLing || timed);
    if (zhanLing) RunAction(MainAction::UpdateZhanLingRed);
    if (timed) RunAction(MainAction::UpdateZhanLingTimeRed);
}
void MainLvTongXingZhengBtn::OnClick(MainLevelPageBtnBase*) {
    // Visibility does not ask whether the function is open, so the test is made here and a visible
    // button stops at this point while the function is closed.
    if (!FuncOpen(FType(), true)) return;
    MainUi::RaiseOrOpen(IYueKaUI_Event::ShowYueKaMainUI(), "TongXingZhengMainUI", [] {
        if (auto* e = Bus<IYueKaUI>()) e->ShowYueKaMainUI();
    });
}

void MainLvPageStoreReviewsActBtn::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerRmbChange(), this, &MainLvPageStoreReviewsActBtn::CheckFuncOpen);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange(), this, &MainLvPageStoreReviewsActBtn::CheckFuncOpen);
}
void MainLvPageStoreReviewsActBtn::OnCreate() { Init(FuncType::FUNC_TYPE_STORE_COMMENT_GUIDE); }
// InitPlainBadge turns the dot itself on, so the visibility of the red point object, set right
// after it, decides whether a player sees it.
void MainLvPageStoreReviewsActBtn::InitRedPoint() {
    InitPlainBadge();
    SetRedPoint(Check(MainCheck::StoreCommentAward));
}
// Besides the function and the hook's flag this needs a config, and then either enough TotalRmb or
// enough progress. With rmb 100 and levelId 5, a total of 100 is enough, but an unlocked level of
// 5 is not and 6 is. A missing player counts as 0 for both values.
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

void FunctionPreviewBtn::RegisterEvent() {
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>&) { CheckFuncOpen(); });
}
void FunctionPreviewBtn::OnCreate() { Init(FuncType::FUNC_TYPE_FUNC_YUGAO); }
void FunctionPreviewBtn::InitRedPoint() { InitBadge(RedNoteNotify::FunctionPreview); }
// The config manager can close this entry even while its function is open, so both are asked.
void FunctionPreviewBtn::CheckFuncOpen() {
    const bool show = FuncOpen(FType(), false) && !FuncOpenCfgMgr::Instance().CloseFuncPrevivwBtn();
    SetVisible(show);
    if (show) RefreshRedPoint();
}
// The badge follows the FunctionPreview node bound in InitRedPoint, so this triggers the refresh
// action and leaves SetRedPoint alone.
void FunctionPreviewBtn::RefreshRedPoint() { RunAction(MainAction::RefreshFuncPreviewRedNode); }
void FunctionPreviewBtn::OnClick(MainLevelPageBtnBase*) { MainUi::OpenFeature("FunctionPreviewUI"); }

// Only the icon and the red point are looked up for this button. The other inherited references,
// such as m_textName and m_textTime, are not bound here, so code added to this class cannot rely
// on them.
void MainLvPageDrawCardBtn::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_tfRedPoint = FindChild("m_tfRedPoint");
}
void MainLvPageDrawCardBtn::BindMemberProperty() {
    if (m_tfRedPoint) m_goRedPoint = m_tfRedPoint->sceneObject();
    SetRedPoint(false);
}
void MainLvPageDrawCardBtn::RegisterEvent() {
    // Box purchase data affects both the picture and the dot, while the bag event below concerns
    // the dot alone.
    AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), [this] {
        InitIcon();
        RefreshRedPoint();
    });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &MainLvPageDrawCardBtn::RefreshRedPoint);
}
void MainLvPageDrawCardBtn::OnCreate() { Init(FuncType::FUNC_TYPE_DRAW_CARD); }
// Uses a fixed sprite in place of the config icon, so changing FuncIcon in the config has no
// effect on this button.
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

// ---- target-gift rules

namespace TargetGiftRules {

namespace {
// Gives an empty list without a hook. The entries are borrowed pointers and may be null, so each
// caller below tests them, and whoever keeps one for longer has to copy it.
std::vector<const net::CSTargetGiftEntry*> GiftList() {
    return MainScreenHooks::GetTargetGiftList ? MainScreenHooks::GetTargetGiftList() : std::vector<const net::CSTargetGiftEntry*>();
}
}  // namespace

// A gift that became available at ReachTime 1000 with DelayTime 600 has 100 seconds left at 1500.
// A DelayTime below 1 means no limit and is reported as the largest int32_t. The sum is taken in
// 64 bits so that large times do not overflow.
int64_t LeftSeconds(const net::CSTargetGiftEntry& entry, int64_t now) {
    if (entry.DelayTime < 1) return std::numeric_limits<int32_t>::max();
    return static_cast<int64_t>(entry.DelayTime) + static_cast<int64_t>(entry.ReachTime) - now;
}

// Valid means not yet bought, already triggered, and either unlimited or with time left. The last
// second is excluded: with ReachTime 1000 and DelayTime 600 the gift is valid at 1599 and no
// longer at 1600.
bool IsValid(const net::CSTargetGiftEntry& entry, int64_t now) {
    return entry.BuyTime == 0 && entry.ReachTime != 0 && (entry.DelayTime < 1 || LeftSeconds(entry, now) > 0);
}

// The first entry with this id decides, even if a later one with the same id would be valid. An
// unknown id is not valid.
bool CheckTargetGiftValid(uint32_t giftId, int64_t now) {
    for (const net::CSTargetGiftEntry* entry : GiftList())
        if (entry != nullptr && entry->GiftID == giftId) return IsValid(*entry, now);
    return false;
}

// Each type appears once, in the order of its first valid entry: valid entries of types 3, 1 and 3
// give 3, 1. CreateOrUpdateTargetGiftBtnByLst walks the result in this order.
std::vector<uint32_t> GetAllValidTargetGiftType(int64_t now) {
    std::vector<uint32_t> types;
    for (const net::CSTargetGiftEntry* entry : GiftList()) {
        if (entry == nullptr || !IsValid(*entry, now)) continue;
        if (std::find(types.begin(), types.end(), entry->Type) == types.end()) types.push_back(entry->Type);
    }
    return types;
}

// Picks the most recently triggered gift of the type. If two share a ReachTime the higher GoodID
// wins, so 7 beats 4, and on a full tie the earlier entry in the list stays. Gives nullptr if the
// type has no valid gift.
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

// A type without a config row counts as not displayed, so a new gift type stays off the main page
// until it is configured.
bool IsDisplayedInMain(uint32_t type) {
    const ResDef::TargetGiftShowLogicConfig* cfg =
        ShopConfigMgr::Instance().GetTargetGiftShowLogicConfig(static_cast<int32_t>(type));
    return cfg != nullptr && cfg->IsDisplayedInMain != 0;
}

// Unlike the lookup by type, this prefers the limited gift that runs out first across all
// displayed types: with 400 and 100 seconds left, the one with 100 is taken. Equal times keep the
// earlier entry.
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

// Types start at 1 while the array starts at 0, so type 5 reads index 4,
// FUNC_TYPE_TARGETGIFT_GROWTH. Type 0 and types above 10 fall back to the level gift's function,
// so the array is not read out of range.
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

// Searches FuncTypeOf backwards and adds 1 to the type: FUNC_TYPE_TARGETGIFT_GROWTH is type 5 and
// gives 6. A function that is not a specific gift's, such as FUNC_TYPE_POPUP_GIFT, has no click
// number.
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
// This button stays hidden; it serves as the template and manager for the visible gift button. The
// first check builds that button from the current gifts, and later changes arrive through
// TargetGiftDataChange, so further checks only hide this object again.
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
// Shows at most one gift button, whatever the number of types: the first type that is displayed
// and still has a valid gift ends the loop. For types 3 and 1 with 3 not displayed, type 1 brings
// up the button. If no type qualifies, an existing button is hidden and kept for reuse.
void MainLvPageTargetGiftBtnMgr::CreateOrUpdateTargetGiftBtnByLst(const std::vector<uint32_t>& types) {
    const int64_t now = TimeUtil::GetServerSeconds();
    for (uint32_t type : types) {
        if (!TargetGiftRules::IsDisplayedInMain(type)) continue;
        // The clock was read again above, so a gift that was valid when the types were collected
        // may have run out by now.
        if (TargetGiftRules::GetLastestValidTargetGiftEntryByType(type, now) == nullptr) continue;
        if (m_btnGift == nullptr) {
            // The gift button is made from this object and put under the same parent, which places
            // it beside its hidden manager. The manager acts as owner itself if it has no parent
            // widget.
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

// The dot is read again when the gift window closes, in addition to the refresh at the click,
// since the state may have changed in between.
void MainLvPageTargetGiftBtn::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnCloseTargetGiftUI(), this, &MainLvPageTargetGiftBtn::RefreshRedPoint);
}
// The order matters: Init hides the countdown text, so RefreshTime has to follow it or the text
// would stay hidden until a tick. RefreshTargetGiftBtn has to precede RefreshTime, because the
// remaining time is computed from m_entry.
void MainLvPageTargetGiftBtn::InitBtn(ResDef::FuncType type) {
    InitUpperEffect();
    Init(type);
    RefreshTargetGiftBtn();
    RefreshTime();
}
// Keeps its own copy of the chosen gift, because the list's entries belong to the hook's side. An
// existing copy is overwritten in place, and with no valid gift it is dropped, which the other
// methods read as no gift.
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
    // A lifetime below 1 is unlimited, as the gift's validity reads it: no countdown.
    if (m_entry->DelayTime < 1) return std::numeric_limits<int32_t>::max();
    const int64_t left = static_cast<int64_t>(m_entry->DelayTime) + static_cast<int64_t>(m_entry->ReachTime) - TimeUtil::GetServerSeconds();
    // The difference is clamped and not merely cast, so an extreme value cannot wrap into a wrong
    // sign. An expired gift gives a negative number: 600 + 1000 - 1700 is -100, for which the
    // countdown text stays hidden.
    return static_cast<int32_t>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
void MainLvPageTargetGiftBtn::RefreshTime() {
    const int32_t left = GetNowTime();
    // The largest int32_t marks an unlimited gift, for which no timer is started and the text
    // remains hidden as Init left it.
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
// Switches the button from the shared popup function to the one of its gift's type, which
// WelfareClickOf needs in order to find a click number. Without a gift nothing changes.
void MainLvPageTargetGiftBtn::InitFuncType() {
    if (m_entry != nullptr) Init(TargetGiftRules::FuncTypeOf(m_entry->Type));
}
// Uses the stored copy for the id alone and looks validity up in the current list, so a purchase
// made since the copy was taken is noticed.
bool MainLvPageTargetGiftBtn::CheckTargetGiftBtnOpen(int32_t serverSeconds) const {
    return m_entry != nullptr && TargetGiftRules::CheckTargetGiftValid(m_entry->GiftID, serverSeconds);
}
// With the function that InitBtn is given, FUNC_TYPE_POPUP_GIFT, there is no click number and
// nothing is recorded. After InitFuncType with a gift of type 3 the number is 4.
void MainLvPageTargetGiftBtn::SetWelfareClick() {
    std::optional<int32_t> flag = TargetGiftRules::WelfareClickOf(FType());
    if (flag && MainScreenHooks::SetWelfareClick) MainScreenHooks::SetWelfareClick(*flag);
}
// A missing click number or an unset hook reads as not clicked.
bool MainLvPageTargetGiftBtn::GetWelfareClick() const {
    std::optional<int32_t> flag = TargetGiftRules::WelfareClickOf(FType());
    return flag && MainScreenHooks::GetWelfareIsClick && MainScreenHooks::GetWelfareIsClick(*flag);
}

}  // namespace KyvGame
