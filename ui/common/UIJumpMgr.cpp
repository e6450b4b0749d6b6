#include "ui/common/UIJumpMgr.h"

#include <array>

#include "config/mgr/ItemConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/events/EventArgTypes.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {
// Built at first use, so openers can register during static initialisation of other files. The
// transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, UIJumpTargets::Opener, std::less<>>& Targets() {
    static std::map<std::string, UIJumpTargets::Opener, std::less<>> table;
    return table;
}

// A missing entry reads as 0, the same as a written 0: for the list {200}, entry 1 is 0.
uint32_t Param(std::span<const uint32_t> params, size_t i) { return i < params.size() ? params[i] : 0; }

// The way's whole parameter list, trailing zeros included.
std::vector<uint32_t> WayParams(const ResDef::GetGoodsWayConfig& way) {
    return std::vector<uint32_t>(way.ParameterList.begin(), way.ParameterList.end());
}

constexpr uint32_t FUNC_TYPE_GUANZHI = 385;
constexpr uint32_t FUNC_TYPE_DANYAO = 606;
constexpr uint32_t FUNC_TYPE_DAILY_CHALLENGE = 122;
constexpr uint32_t FUNC_TYPE_EQUIP = 702;
}  // namespace

void UIJumpTargets::Register(std::string_view name, Opener opener) { Targets()[std::string(name)] = std::move(opener); }

void UIJumpTargets::Unregister(std::string_view name) {
    auto it = Targets().find(name);
    if (it != Targets().end()) Targets().erase(it);
}

bool UIJumpTargets::Contains(std::string_view name) { return Targets().find(name) != Targets().end(); }

namespace {
UIJumpOpenStyle& OpeningStyle() {
    static UIJumpOpenStyle style = UIJumpOpenStyle::Pop;
    return style;
}
}  // namespace

UIJumpOpenStyle UIJumpTargets::CurrentStyle() { return OpeningStyle(); }

void UIJumpTargets::Open(std::string_view name, std::span<const uint32_t> params, std::function<void()> onOpened,
                         UIJumpOpenStyle style) {
    auto it = Targets().find(name);
    if (it != Targets().end() && it->second) {
        // For the opener's own call only: a window it opens later, or another jump, asks afresh.
        struct Styled {
            // Initialised before the constructor body overwrites the style, so the destructor can
            // put the old one back, also after an exception. A Pop jump opened from inside a Full
            // one thus returns to Full, and then to the style before that.
            UIJumpOpenStyle before = OpeningStyle();
            explicit Styled(UIJumpOpenStyle s) { OpeningStyle() = s; }
            ~Styled() { OpeningStyle() = before; }
        } styled(style);
        it->second(params, std::move(onOpened));
        return;
    }
    DLogger::Warning("jump target not built yet: {0}", name);
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window is created asynchronously, so the callback needs its own copy of the name; the
    // view may be gone by then.
    std::string target(name);
    mgr->ShowWindowAsync<UIJumpStandInUI>([target, onOpened](UIJumpStandInUI* w) {
        if (w == nullptr) return;
        w->SetTarget(target);
        if (onOpened) onOpened();
    });
}

void UIJumpStandInUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("Panel/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("Panel/m_btnClose");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void UIJumpStandInUI::SetTarget(const std::string& name) {
    m_target = name;
    if (m_textTitle) m_textTitle->SetText(name);
}

UIJumpMgr& UIJumpMgr::Instance() {
    static UIJumpMgr instance;
    return instance;
}

bool UIJumpMgr::IsMainUIOpen() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return false;
    for (UIWindow* w : mgr->GetAllWindowList())
        if (UIWindowKinds::Is(w, "GameMainUI")) return true;
    return false;
}

bool UIJumpMgr::FuncOpen(uint32_t funcType, bool showTips) {
    return UIJumpHooks::CheckFuncOpen ? UIJumpHooks::CheckFuncOpen(funcType, showTips) : true;
}

// The helpers below capture their names as views, which works because each name is a string
// literal. A closed feature is checked with tips on, whereas a missing main screen ends the jump
// silently.
UIJumpMgr::UIJumpMgr() {
    using P = std::span<const uint32_t>;
    auto open = [](std::string_view name, UIJumpOpenStyle style = UIJumpOpenStyle::Pop) {
        return [name, style](P p) { UIJumpTargets::Open(name, p, nullptr, style); };
    };
    auto openIfFunc = [](std::string_view name, uint32_t func) {
        return [name, func](P p) {
            if (FuncOpen(func, true)) UIJumpTargets::Open(name, p);
        };
    };
    auto openIfMain = [](std::string_view name, UIJumpOpenStyle style = UIJumpOpenStyle::Pop) {
        return [name, style](P p) {
            if (IsMainUIOpen()) UIJumpTargets::Open(name, p, nullptr, style);
        };
    };
    m_dicUIJumpAction = {
        {1, openIfMain("GameMainUI.JumpPage")},
        {2, open("SelectChapterPage")},
        {3, open("HeroMainUI")},
        {4, open("ResLevelUI", UIJumpOpenStyle::Full)},
        {5, [](P) {
             if (auto* e = GameEvent::Get<IShopUI>()) e->ShowQuickBuyUI();
         }},
        {6, openIfFunc("DanYaoPage", FUNC_TYPE_DANYAO)},
        {7, openIfFunc("OfficerUI", FUNC_TYPE_GUANZHI)},
        {8, openIfFunc("DailyChallengeUI", FUNC_TYPE_DAILY_CHALLENGE)},
        // Always the equipment tab: the way's own parameters never name the tab.
        {9, [](P) {
             // Passes on the list {9} alone, so a way of {9, 1} opens the same tab as {9}. It is
             // static because the opener gets just a view of it.
             static constexpr std::array<uint32_t, 1> kEquipTab = {9};
             if (FuncOpen(FUNC_TYPE_EQUIP, true)) UIJumpTargets::Open("EquipDecomposeUI", kEquipTab);
         }},
        {10, open("ChatUI")},
        {50, [](P p) {
             if (!IsMainUIOpen()) return;
             // The shop tab of the main screen: page button 0, as a jump of type 1 gives it.
             const std::array<uint32_t, 2> shopTab = {1, 0};
             UIJumpTargets::Open("GameMainUI.JumpPage", shopTab);
             // The list {50, 3, 2} opens the shop tab and then asks for sub page 3, group 2. With
             // either number 0 or missing, just the tab is opened.
             uint32_t page = Param(p, 1), group = Param(p, 2);
             if (page != 0 && group != 0) {
                 if (auto* e = GameEvent::Get<IShopLogicEvent>())
                     e->JumpMainShop(static_cast<ShopSubPageType>(page), static_cast<int32_t>(group));
             }
         }},
        {63, openIfMain("WorldBossUI", UIJumpOpenStyle::Full)},
        {64, [](P p) {
             if (!IsMainUIOpen()) return;
             // The second page opens from a callback that may run after the caller's list is gone,
             // so it keeps a copy instead of the view.
             std::vector<uint32_t> copy(p.begin(), p.end());
             UIJumpTargets::Open("AssistFightPage", p, [copy] { UIJumpTargets::Open("TalentPage", copy); });
         }},
        {65, openIfMain("ClimbTowerUI", UIJumpOpenStyle::Full)},
        {90, [](P) {
             if (auto* e = GameEvent::Get<IFriendUI>()) e->ShowFriendUI(static_cast<FriendUITabType>(0));
         }},
        {100, open("MainTourUI")},
        {110, openIfMain("DrawCardMainUI", UIJumpOpenStyle::WaitNoTween)},
        {190, [](P) {
             UIManager* mgr = UISys::Mgr();
             if (mgr && mgr->GetUIWindowByType("BuyPowerUI")) return;
             if (auto* e = GameEvent::Get<IShopUI>()) e->ShowBuyPowerUI();
         }},
        {200, [](P p) { JumpGift(p); }},
    };
}

void UIJumpMgr::JumpGift(std::span<const uint32_t> params) {
    struct Gift {
        uint32_t func;
        int32_t activity;
        int32_t tip;
    };
    static constexpr std::array<Gift, 3> kGifts = {{{357, 8, 21042807}, {371, 41, 21042808}, {372, 42, 21042809}}};
    uint32_t kind = Param(params, 1);
    // Kind is unsigned, so 0 has to be turned away before kind - 1 wraps around. Kind 2 takes
    // entry 1: feature 371, activity 41, tip 21042808.
    if (kind < 1 || kind > 3) return;
    const Gift& g = kGifts[kind - 1];
    // The feature is checked without tips, since the gift's own tip below covers both a closed
    // feature and an activity that is not running.
    bool offered = FuncOpen(g.func, false) && UIJumpHooks::IsActivityOpen && UIJumpHooks::IsActivityOpen(g.activity);
    if (offered) {
        UIJumpTargets::Open("DailyActCenterUI", params);
    } else if (UIManager* mgr = UISys::Mgr()) {
        mgr->ShowTipMsg(g.tip);
    }
}

void UIJumpMgr::RunAction(std::span<const uint32_t> params) {
    if (params.empty()) return;
    auto it = m_dicUIJumpAction.find(params[0]);
    if (it != m_dicUIJumpAction.end() && it->second) it->second(params);
}

bool UIJumpMgr::CheckFuncValid(const ResDef::GetGoodsWayConfig* config) {
    if (config == nullptr) return false;
    if (config->FuncID == 0) return true;
    return FuncOpen(config->FuncID, true);
}

// True means the list was handed to RunAction, not that a screen opened: the action may be missing
// or stop at a check of its own.
bool UIJumpMgr::JumpUI(uint32_t jumpID) {
    const ResDef::GetGoodsWayConfig* way = ItemConfigMgr::Instance().GetGetGoodsWayConfig(jumpID);
    if (!CheckFuncValid(way)) return false;
    std::vector<uint32_t> params = WayParams(*way);
    if (params.empty()) return false;
    RunAction(params);
    return true;
}

void UIJumpMgr::CancelTimer() {
    if (!GameTimer::IsNull(m_delayJumpTimer)) GameTimerMgr::Instance().DestroyTimer(m_delayJumpTimer);
    m_delayJumpTimer = {};
}

void UIJumpMgr::JumpUIWithDelay(uint32_t jumpID, float delay) {
    CancelTimer();
    m_delayJumpTimer = GameTimerMgr::Instance().CreateOnceTimer("UIJumpDelay", delay, [this, jumpID] {
        // Cleared before the jump runs: an action that schedules another delayed jump would
        // otherwise have its new handle wiped.
        m_delayJumpTimer = {};
        JumpUI(jumpID);
    });
}

// Here jumpID is the jump type, the first entry of the list, and not a config id as in JumpUI. The
// feature is checked now and not again when the timer fires, and a refused call leaves an earlier
// waiting jump in place.
void UIJumpMgr::JumpPageUI(uint32_t jumpID, uint32_t pageID, float delay) {
    std::vector<uint32_t> params = {jumpID, pageID};
    if (!CheckFuncValid(ItemConfigMgr::Instance().GetGetGoodsWayConfigByParam(params, true))) return;
    CancelTimer();
    m_delayJumpTimer = GameTimerMgr::Instance().CreateOnceTimer("UIJumpDelay", delay, [this, params] {
        m_delayJumpTimer = {};
        RunAction(params);
    });
}

void UIJumpMgr::JumpWithoutID(std::span<const uint32_t> arrJumParams) {
    if (arrJumParams.empty()) return;
    if (!CheckFuncValid(ItemConfigMgr::Instance().GetGetGoodsWayConfigByParam(arrJumParams, true))) return;
    RunAction(arrJumParams);
}

}  // namespace KyvGame
