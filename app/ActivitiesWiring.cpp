/*
 * Connects the pass, festival, world boss, idle tour, ranking and target gift features to the main
 * screen, shop, chat, guide and stage code, which reach them through hook slots, window jump
 * targets and registries. Install fills those slots, mostly with small lambdas that fetch the
 * manager singleton when they are called, so an answer reflects the data of that moment. The
 * shared GetFace and Run slots are wrapped rather than replaced: a handler keeps the one it found
 * and passes on the names it does not know. Windows open asynchronously, so their set-up runs in a
 * callback that first tests the window for null. TourStep reaches many of the same windows through
 * a table of openers.
 */
#include "app/ActivitiesWiring.h"

#include "app/WindowTour.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <functional>
#include <optional>
#include <span>

#include "battle_client/scene/BossHpBar.h"
#include "core/app/LogicSysRegistry.h"
#include "features/activities/ActivitiesModules.h"
#include "features/activities/battle_pass/TongXingZhenBuyDialogUI.h"
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengMainUI.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "features/activities/centre/ActRankUI.h"
#include "features/activities/centre/DailyActCenterUI.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/festival/HolidayActUI.h"
#include "features/activities/festival/login_charge/LoginChargePages.h"
#include "features/activities/idletour/MainTourUI.h"
#include "features/activities/idletour/TourDataMgr.h"
#include "features/activities/openrank/OpenRankUI.h"
#include "features/activities/target_gift/TargetGiftUI.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "features/activities/worldboss/WorldBossHeroSettingUI.h"
#include "features/activities/worldboss/WorldBossPopups.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/chat/ChatHooks.h"
#include "features/guide/GuideHooks.h"
#include "features/main/MainScreenHooks.h"
#include "features/missions/MissionAchievePage.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/stages/StagesHooks.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

TongXingZhengDataMgr& Passes() { return TongXingZhengDataMgr::Instance(); }
ZhanLingTimeTypeDataMgr& TimedPasses() { return ZhanLingTimeTypeDataMgr::Instance(); }

// The shop's view of the target gift's reward cell.
class TargetGiftAwardCellOf final : public ITargetGiftAwardCell {
public:
    // The item must not be null, because its liveness token is read here; the factory in Install
    // tests it before building this adapter.
    explicit TargetGiftAwardCellOf(TargetGiftUIAwardItem* item) : m_item(item), m_alive(item->LivenessToken()) {}
    // An award that arrives after the widget is gone is dropped silently, so the holder of the
    // cell need not follow the widget's lifetime.
    void UpdateAward(const net::CSBootyAwardItem& award, bool showBoxEffect) override {
        if (TargetGiftUIAwardItem* item = Live()) item->UpdateAward(award, showBoxEffect);
    }
    // Null once the widget has been destroyed, so a caller has to test the result each time
    // instead of keeping it.
    UIWindowBase* Widget() const override { return Live(); }

private:
    // The token is tested first because m_item is a raw pointer: once the token has expired the
    // object may be gone, and the short-circuit keeps IsDestroyed from being called on it. The
    // second test covers a widget that is marked destroyed while its object still exists.
    TargetGiftUIAwardItem* Live() const { return m_alive.expired() || m_item->IsDestroyed() ? nullptr : m_item; }

    // Not owned: destroying this adapter leaves the widget as it is.
    TargetGiftUIAwardItem* m_item;
    // Observes the widget's lifetime without prolonging it; void suffices because only expiry is
    // asked.
    std::weak_ptr<const void> m_alive;
};

// The page is captured by value since the callback may run after this function has returned.
// Without a UI manager the call does nothing.
void OpenPassPage(TongXingZhengPageType page) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowFullWindowAsync<TongXingZhengMainUI>([page](TongXingZhengMainUI* w) {
            if (w) w->SwitchPage(static_cast<int32_t>(page));
        });
}

void InstallPassAnswers() {
    MainScreenHooks::RegisterCheck(MainCheck::YueKaOpen, [] { return Passes().IsYueKaOpen(); });
    MainScreenHooks::RegisterCheck(MainCheck::ZhanLingOpen, [] { return Passes().IsAnyZhanLingOpen(); });
    MainScreenHooks::RegisterCheck(MainCheck::ZhanLingTimeOpen, [] { return TimedPasses().IsAnyZhanLingOpen(); });
    // The pass dots' actions; other actions go on to whoever answered them before.
    MainScreenHooks::Run = [previous = MainScreenHooks::Run](std::string_view action) {
        // The init capture above copies the old handler before the slot is overwritten; reading
        // MainScreenHooks::Run inside the body instead would make this handler call itself. Each
        // return ends the handling, so UpdateZhanLingTimeRed fails the first test, matches the
        // second and never reaches previous.
        if (action == MainAction::UpdateZhanLingRed) return Passes().UpdateZhanLingRed();
        if (action == MainAction::UpdateZhanLingTimeRed) return TimedPasses().UpdateZhanLingRed();
        // The slot may have been empty at install time; an action nobody knows is then ignored.
        if (previous) previous(action);
    };
    ShopHooks::IsYueKaOpen = [] { return Passes().IsYueKaOpen(); };
    // Shop, missions and chat each have their own slot for this question; all three read the same
    // manager, so they cannot disagree about the purchase.
    ShopHooks::HaveBuyYueKa = [] { return Passes().HaveBuyYueKa(); };
    MissionHooks::HaveBuyYueKa = [] { return Passes().HaveBuyYueKa(); };
    ChatHooks::haveBuyYueKa = [] { return Passes().HaveBuyYueKa(); };
    GuideHooks::TakeZhanLingPopActivity = []() -> std::optional<int32_t> {
        // Must stay a reference: the erase below has to shorten the manager's own list, so that
        // each entry is handed out once. With a list of 5 and 8, the calls return 5, then 8, then
        // nullopt.
        std::vector<int32_t>& list = Passes().NeedPopActList();
        if (list.empty()) return std::nullopt;
        // Copied by value before the erase, which shifts the remaining elements and would leave a
        // reference to the front naming the next entry.
        const int32_t first = list.front();
        list.erase(list.begin());
        return first;
    };
}

HolidayActDataMgr& Festival() { return HolidayActDataMgr::Instance(); }

void InstallFestivalAnswers() {
    MainScreenHooks::RegisterCheck(MainCheck::FestivalExchange, [] { return Festival().CheckCanGetFestivalExchange(); });
    MainScreenHooks::RegisterCheck(MainCheck::FestivalZlRed, [] { return Festival().IsShowFestivalZlRed(); });
    MainScreenHooks::RegisterCheck(MainCheck::FestChargeEntry, [] { return Festival().CheckIsCanGetChargeEntry(); });
    MainScreenHooks::RegisterCheck(MainCheck::FestRmbChargeEntry, [] { return Festival().CheckIsCanGetRmbChargeEntry(); });
    MainScreenHooks::RegisterCheck(MainCheck::FestCumuConsume, [] { return Festival().IsCumuConsumeHaveDoneActive(); });
    MainScreenHooks::RegisterCheck(MainCheck::FestMissionRed, [] { return Festival().CheckIsMissionHasRed(); });
    // The festival entry wears the festival's own icon and name once its config has arrived.
    MainScreenHooks::GetFace = [face = MainScreenHooks::GetFace](std::string_view name) -> std::optional<std::string> {
        // Names other than the two festival ones go to the earlier handler, or give nullopt when
        // there was none. Past this line the name is one of the two, which is why the last line
        // needs only one comparison.
        if (name != MainFace::FestivalIcon && name != MainFace::FestivalName) return face ? face(name) : std::nullopt;
        const net::CSNotifyFestActCfg* cfg = Festival().FestActCfg();
        if (cfg == nullptr) return std::nullopt;
        return name == MainFace::FestivalIcon ? cfg->EntranceIcon : cfg->EntranceName;
    };
}

WorldBossDataMgr& WorldBoss() { return WorldBossDataMgr::Instance(); }
TourDataMgr& IdleTour() { return TourDataMgr::Instance(); }

void OpenWorldBoss() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowFullWindowAsync<WorldBossUI>();
}

void InstallWorldBossAnswers() {
    MainScreenHooks::RegisterCheck(MainCheck::WorldBossRed, [] { return WorldBoss().CheckWorldBossRedPoint(); });
    // The braces widen to the count's 64-bit type and refuse to compile if the conversion could
    // lose a value.
    MainScreenHooks::RegisterCount(MainCount::WorldBossChallengeNum, [] { return int64_t{WorldBoss().GetChallengeNum()}; });
    // The manager's figure is signed while both hooks want an unsigned one. Without the clamp a
    // value of -1 would turn into 18446744073709551615, a record no fight could beat; with it the
    // answer is 0.
    auto highest = [] { return static_cast<uint64_t>(std::max<int64_t>(0, WorldBoss().GetHighestDamage())); };
    StagesHooks::WorldBossHighestDamage = highest;
    BossHpHooks::GetHighestDamage = highest;
    BossHpHooks::ShowHighestDamage = [](uint64_t damage, std::function<void()> onCreated) {
        UIManager* mgr = UISys::Mgr();
        // False tells the caller that no window was requested and that onCreated will not be
        // called.
        if (mgr == nullptr) return false;
        mgr->ShowWindowAsync<WorldBossHeighestDamageUI>([damage, onCreated = std::move(onCreated)](WorldBossHeighestDamageUI* w) {
            if (w == nullptr) return;
            // Runs before Init, so onCreated sees the window without its damage value yet. When
            // the window is null neither of the two runs.
            if (onCreated) onCreated();
            w->Init(damage);
        });
        // True means only that the window was requested; it may still come back null in the
        // callback.
        return true;
    };
    DescriptionTipsHooks::deselectWorldBossSkills = [] {
        // Works only on a window the manager already has; with no manager or no such window there
        // is nothing to deselect.
        if (WorldBossUI* w = UISys::Mgr() ? UISys::Mgr()->GetWindow<WorldBossUI>() : nullptr) w->SetAllSkillNotSelect();
    };
    UIJumpTargets::Register("WorldBossUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<WorldBossUI>([onOpened](WorldBossUI* w) {
                // onOpened is reported only for a window that really came up, so whatever waits on
                // the jump does not continue without one. It may also be empty, hence the second
                // test.
                if (w && onOpened) onOpened();
            });
    });
}

void InstallTourAnswers() {
    MainScreenHooks::RegisterCheck(MainCheck::TourAward, [] { return IdleTour().HasHangTourAward(); });
    ShopHooks::GetBaseTourBootyValueByAwardItemType = [](int32_t type) { return IdleTour().GetBaseTourBootyValueByAwardItemType(type); };
    GuideHooks::TourStartTimestamp = [] { return IdleTour().TourStarTimestamp(); };
    UIJumpTargets::RegisterWindow<MainTourUI>("MainTourUI");
}

void OpenRankEvent() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowFullWindowAsync<OpenRankActivityUI>();
}

// The detail of the event's first ranking (an empty one before the event's rankings arrive).
void OpenRankDetail() {
    // The callback gets its own copy of the entry: the window may open later, when the
    // dictionary's entry may have been replaced. The shared pointer captured by the lambda keeps
    // the copy alive until then.
    auto entry = std::make_shared<net::CSNotifyActRankEntry>();
    const net::CSNotifyActRankEntry* first = nullptr;
    const WelfareDataMgr::ActRankCfgDict& cfgs = WelfareDataMgr::Instance().DictActRankCfg();
    // Finds the entry with the smallest RankSort, skipping null ones. The comparison is strict, so
    // on a tie the key met first wins: sorts of 3, 1, 1 select the second entry.
    for (uint32_t type : cfgs.Keys())
        if (const auto& e = cfgs[type]; e && (first == nullptr || e->RankSort < first->RankSort)) first = e.get();
    if (first) first->CopyTo(*entry);
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowFullWindowAsync<OpenRankDetailUI>([entry](OpenRankDetailUI* w) {
            if (w) w->SetValue(entry.get());
        });
}

void InstallOpenRankAnswers() {
    // A rule window of a challenge activity: parameter 0 is the challenge id.
    UIJumpTargets::Register("WorldBossTipsUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        // A jump without parameters falls back to challenge id 0 instead of reading past the empty
        // span.
        const int32_t challengeId = params.empty() ? 0 : static_cast<int32_t>(params[0]);
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<WorldBossTipsUI>([challengeId, onOpened](WorldBossTipsUI* w) {
                if (w == nullptr) return;
                // Init precedes onOpened, so the jump's follow-up finds the window already filled
                // for its challenge.
                w->Init(challengeId);
                if (onOpened) onOpened();
            });
    });
    UIJumpTargets::Register("OpenRankActivityUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<OpenRankActivityUI>([onOpened](OpenRankActivityUI* w) {
                if (w && onOpened) onOpened();
            });
    });
    // The entry's icon is the event's own art; other faces and actions go on to whoever answered them.
    auto face = MainScreenHooks::GetFace;
    // Installed after the festival handler and thus asked before it: FestivalIcon fails the test
    // below, goes to the captured handler and is answered there, while OpenRankIcon stops here.
    MainScreenHooks::GetFace = [face](std::string_view name) -> std::optional<std::string> {
        if (name != MainFace::OpenRankIcon) return face ? face(name) : std::nullopt;
        // Two look-ups: the activity type gives the open entry, and that entry's ActivityID gives
        // the art. If either is missing, the icon stays empty.
        const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(OpenRankActivityUI::kEventActivityType));
        const net::CSNotifyActOpenRankEntry* art = entry ? WelfareDataMgr::Instance().GetOpenRankUICfg(entry->ActivityID) : nullptr;
        std::string icon = art ? std::string(art->ActivityOpen) : std::string();
        // An empty name becomes nullopt, so the caller can tell "no icon" from an icon to load.
        if (icon.empty()) return std::nullopt;
        return icon;
    };
    auto run = MainScreenHooks::Run;
    MainScreenHooks::Run = [run](std::string_view action) {
        // With Install's order, an action passes this handler first, then the pass handler, then
        // whichever was set before both.
        if (action == MainAction::RefreshOpenRankRedNote) return WelfareDataMgr::Instance().RefreshOpenRankRedNote();
        if (run) run(action);
    };
}

// Opens W as an ordinary window, not a full one. The init callback receives the window and must
// test it for null itself; without one the window opens with no further set-up.
template <class W>
void OpenBossPopup(std::function<void(W*)> init = nullptr) {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<W>(std::move(init));
}

}  // namespace

// Each name is tested before it is registered, so a repeated call adds nothing. The lambdas spell
// out their reference return type because a deduced one would return the manager by value instead
// of the singleton.
void ActivitiesWiring::RegisterSystems(LogicSysRegistry& registry) {
    if (!registry.Contains("HolidayActDataMgr"))
        registry.Register("HolidayActDataMgr", []() -> ILogicSys& { return HolidayActDataMgr::Instance(); });
    if (!registry.Contains("WorldBossDataMgr"))
        registry.Register("WorldBossDataMgr", []() -> ILogicSys& { return WorldBossDataMgr::Instance(); });
}

// Call this after other code has set its own GetFace and Run handlers, since those are picked up
// and chained here. A plain assignment to either slot afterwards would cut off the answers
// installed below.
void ActivitiesWiring::Install() {
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    // One module's name stands for the whole set: if it is present, all of the activities' modules
    // are taken as registered.
    if (!registry.ContainsModule("TongXingZhengDataMgr")) ActivitiesModules::Register(registry);
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    // The registry gets a factory, not an instance; each call of it makes a new controller and
    // hands over its ownership.
    if (!controllers.Contains("TongXingZhengUIController"))
        controllers.Register("TongXingZhengUIController", [] { return std::make_unique<TongXingZhengUIController>(); });
    // The welfare controller opens these windows of the activities on its events.
    WelfareWindowHooks::ShowTargetGiftUI = &TargetGiftUIController::ShowTargetGiftUI;
    WelfareWindowHooks::ShowDailyActCenterUI = &DailyActCenterUIController::ShowDailyActCenterUI;
    WelfareWindowHooks::ShowActRankUI = &DailyActCenterUIController::ShowActRankUI;
    WelfareWindowHooks::ShowSevenDayLoginPage = &SevenDayLoginUIController::ShowSevenDayLoginPage;
    if (!controllers.Contains("HolidayActUIController"))
        controllers.Register("HolidayActUIController", [] { return std::make_unique<HolidayActUIController>(); });
    if (!controllers.Contains("ZhanLingUIController"))
        controllers.Register("ZhanLingUIController", [] { return std::make_unique<ZhanLingUIController>(); });
    UIJumpTargets::RegisterWindow<TongXingZhengMainUI>("TongXingZhengMainUI");
    ShopHooks::MakeTargetGiftAwardCell = [](UIWindowBase& owner, Engine::Transform* parent,
                                            Engine::SceneObject* tmpl) -> std::unique_ptr<ITargetGiftAwardCell> {
        // The widget is created through the owner window; the unique_ptr returned owns only the
        // adapter around it. A failed creation gives null, which the shop has to expect.
        TargetGiftUIAwardItem* item = owner.CreateWidgetByTemplate<TargetGiftUIAwardItem>(tmpl, parent, true);
        return item ? std::make_unique<TargetGiftAwardCellOf>(item) : nullptr;
    };
    StagesHooks::OpenBattlePassPage = [](int32_t page) { OpenPassPage(static_cast<TongXingZhengPageType>(page)); };
    // The gift jump opens the centre on its gift page at the kind p1.
    UIJumpTargets::Register("DailyActCenterUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        // Parameter 0 is not read here. Parameters 4 and 2 give kind 2, while a lone 4 gives kind
        // 0.
        const auto kind = static_cast<LevelLimitGiftType>(params.size() > 1 ? params[1] : 0);
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<DailyActCenterUI>([kind, onOpened](DailyActCenterUI* w) {
                if (w == nullptr) return;
                // The page comes first, then the kind to show on it, and onOpened last, so that
                // the jump's follow-up meets the finished window.
                w->SwitchPage(DailyActCenterPageType::Gift);
                w->ShowDayGift(kind);
                if (onOpened) onOpened();
            });
    });
    UIJumpTargets::RegisterWindow<HolidayActUI>("HolidayActUI");
    // The order of these calls sets the nesting of the chained handlers: the rankings, installed
    // last, are asked first.
    InstallPassAnswers();
    InstallFestivalAnswers();
    InstallWorldBossAnswers();
    InstallTourAnswers();
    InstallOpenRankAnswers();
}

bool ActivitiesWiring::TourStep() {
    // Static, so the table is built on the first call and the tour's position survives from one
    // call to the next. A row holds a label, the name of the window expected and the function that
    // opens it.
    static WindowTour tour({
        {"pass stamina page", "TongXingZhengMainUI", [] { OpenPassPage(TongXingZhengPageType::TiLiTongXingZhengPage); }},
        {"pass level page", "TongXingZhengMainUI", [] { OpenPassPage(TongXingZhengPageType::ZhuXianTongXingZhengPage); }},
        {"pass timed page", "TongXingZhengMainUI", [] { OpenPassPage(TongXingZhengPageType::WorldBossTongXingZhengPage); }},
        {"pass buy dialog", "TongXingZhenBuyDialogUI", [] { OpenPassBuyDialog(static_cast<int32_t>(TongXingZhengPageType::ZhuXianTongXingZhengPage), 1, true); }},
        {"pass level purchase", "TongXingZhenBuyLvUI", [] { OpenPassBuyLvUI(63); }},
        {"month card purchase", "BuyTongXingZhengUI", [] {
             // The manager is fetched when the row runs, not when the table is built, so the table
             // holds no pointer that could go stale.
             if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BuyTongXingZhengUI>();
         }},
        {"month card extra box", "TongXingZhengBoxUI", [] {
             if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<TongXingZhengBoxUI>();
         }},
        {"target gift", "TargetGiftUI", [] { TargetGiftUIController::ShowTargetGiftUI(0, false); }},
        {"daily activity centre", "DailyActCenterUI", [] { DailyActCenterUIController::ShowDailyActCenterUI(DailyActCenterPageType::NewGift); }},
        {"activity rank", "ActRankUI", [] { DailyActCenterUIController::ShowActRankUI(); }},
        {"server-open rankings", "OpenRankActivityUI", [] { OpenRankEvent(); }},
        {"server-open ranking detail", "OpenRankDetailUI", [] { OpenRankDetail(); }},
        {"festival window", "HolidayActUI", [] { HolidayActUIController::ShowHolidayActUI(HolidayActType::HolidayAct_FESTIVAL_EXCHANGE); }},
        {"festival pass purchase", "HolidayFestivalZlBuyUI", [] { HolidayActUIController::ShowHolidayFestivalZlBuyUI(); }},
        {"seven-day login", "SevenDayLoginPage", [] { SevenDayLoginUIController::ShowSevenDayLoginPage(); }},
        {"world boss", "WorldBossUI", [] { OpenWorldBoss(); }},
        {"world boss line-up", "WorldBossHeroSettingUI", [] { OpenBossPopup<WorldBossHeroSettingUI>(); }},
        {"world boss next boss", "WorldBossPreviewUI", [] { OpenBossPopup<WorldBossPreviewUI>([](WorldBossPreviewUI* w) { if (w) w->Init(); }); }},
        {"world boss rank rewards", "WorldBossRankBootyPreViewUI",
         [] { OpenBossPopup<WorldBossRankBootyPreViewUI>([](WorldBossRankBootyPreViewUI* w) { if (w) w->Init(); }); }},
        {"world boss reward table", "WorldBossRewardUI", [] { OpenBossPopup<WorldBossRewardUI>(); }},
        {"world boss highest damage", "WorldBossHeighestDamageUI",
         [] { OpenBossPopup<WorldBossHeighestDamageUI>([](WorldBossHeighestDamageUI* w) { if (w) w->Init(WorldBoss().GetHighestDamage() > 0 ? static_cast<uint64_t>(WorldBoss().GetHighestDamage()) : 0); }); }},
        {"idle tour", "MainTourUI", [] { OpenBossPopup<MainTourUI>(); }},
    });
    return tour.Step();
}

}  // namespace KyvGame
