/*
 * Opens the client's shared windows one after another in the headless run and records for each
 * whether it came up. Stops builds the list, where each entry pairs an action that opens a window
 * with a lookup that finds it once it is ready. Step is called again and again: one call opens a
 * stop, later calls look for its window until it shows or the patience runs out, and the result
 * goes to TourTally. The progress lives in one static TourState shared by Step and Reset, and a
 * main screen with another window id starts the list afresh.
 */
#include "app/WidgetsTour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowTour.h"
#include "app/Screenshots.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "features/main/GameMainUI.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopBoxes.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerData.h"
#include "ui/common/BindWindows.h"
#include "ui/common/BagSystemUI.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/FightChangeUI.h"
#include "ui/common/LevelUpUI.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/SkillVideoPlayUI.h"
#include "core/services/DPlatform.h"
#include "platform/minigame/MiniGameLib.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// A null from find means "not ready yet": Step asks again on its next call. A stop that needs data
// as well as its window returns null until that data is there.
struct Stop {
    const char* what;
    std::function<void(UIManager&)> open;
    // The window it opens, when it is up; with the line that tells what it shows.
    std::function<UIWindow*(UIManager&, std::string& shows)> find;
};

// A window the manager knows but has not created yet counts as absent. The result is the base
// type, so a stop that reads the window's own members casts it back.
template <class W>
UIWindow* Up(UIManager& mgr) {
    W* w = mgr.GetWindow<W>();
    return w && w->IsCreated() ? w : nullptr;
}

// The bag and the popups after a reward, a level or a power change.
void AddItemWidgetStops(std::vector<Stop>& stops) {
    stops.push_back({"inventory", [](UIManager&) { GameEvent::Get<IBagSystemUI>()->ShowBagSystemUI(); },
                     [](UIManager& mgr, std::string& shows) {
                         BagSystemUI* w = mgr.GetWindow<BagSystemUI>();
                         // The lambda names no return type, so both returns are cast to UIWindow*;
                         // with two different types its type could not be deduced.
                         if (w == nullptr || !w->IsCreated()) return static_cast<UIWindow*>(nullptr);
                         shows = w->m_textCount ? w->m_textCount->text() : std::string();
                         return static_cast<UIWindow*>(w);
                     }});
    stops.push_back({"level-up popup",
                     [](UIManager&) {
                         const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
                         // The popup gets a made-up step of one level: a role at level 12 shows 12
                         // to 13, and without player data it shows 1 to 2.
                         const uint32_t level = me ? me->Level() : 1;
                         LevelUpUI::Open(level, level + 1);
                     },
                     [](UIManager& mgr, std::string&) { return Up<LevelUpUI>(mgr); }});
    stops.push_back({"power change", [](UIManager&) { FightChangeUI::Open(1000, 1200); },
                     [](UIManager& mgr, std::string&) { return Up<FightChangeUI>(mgr); }});
}

// Step visits the stops in the order they are pushed here.
std::vector<Stop> Stops() {
    std::vector<Stop> stops;
    stops.push_back({"player detail",
                     [](UIManager&) {
                         const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
                         // Without player data nothing is opened, so the lookup has no window to
                         // find and the stop ends as failed.
                         if (me) GameEvent::Get<IChatUI>()->ShowPlayerDetail(me->roleid, me->roleName);
                     },
                     [](UIManager& mgr, std::string& shows) -> UIWindow* {
                         auto* w = dynamic_cast<PlayerDetailUI*>(Up<PlayerDetailUI>(mgr));
                         // The created window is enough to pass; missing player data only leaves
                         // the log line without its detail.
                         if (w && w->PlayerData()) {
                             shows = StringFormat::Format("\"{0}\" level {1}, {2} heroes", w->PlayerData()->roleName,
                                                          w->PlayerData()->Level(), w->PlayerData()->Heroes().size());
                         }
                         return w;
                     }});
    stops.push_back({"account binding", [](UIManager& mgr) { mgr.ShowWindowAsync<BindAccountActUI>(); },
                     [](UIManager& mgr, std::string& shows) -> UIWindow* {
                         auto* w = dynamic_cast<BindAccountActUI*>(Up<BindAccountActUI>(mgr));
                         if (w) shows = StringFormat::Format("{0} rewards", w->m_awardItem.size());
                         return w;
                     }});
    stops.push_back({"phone binding", [](UIManager& mgr) { mgr.ShowWindowAsync<BindPhoneUI>(); },
                     [](UIManager& mgr, std::string& shows) -> UIWindow* {
                         auto* w = dynamic_cast<BindPhoneUI*>(Up<BindPhoneUI>(mgr));
                         if (w) shows = StringFormat::Format("{0} rewards", w->m_rewardItemList.size());
                         return w;
                     }});
    stops.push_back({"phone number form", [](UIManager& mgr) { mgr.ShowWindowAsync<BindPhoneInputUI>(); },
                     [](UIManager& mgr, std::string&) { return Up<BindPhoneInputUI>(mgr); }});
    stops.push_back({"skill video",
                     [](UIManager& mgr) {
                         // The show is asynchronous, so the video is asked for in the callback,
                         // where the window is at hand.
                         mgr.ShowWindowAsync<SkillVideoPlayUI>([](SkillVideoPlayUI* w) {
                             if (w) w->TryPlayVideo(1);
                         });
                     },
                     [](UIManager& mgr, std::string& shows) -> UIWindow* {
                         auto* w = dynamic_cast<SkillVideoPlayUI*>(Up<SkillVideoPlayUI>(mgr));
                         // In the mini-game build the host plays the video: the window loads nothing itself.
                         if (WebGLMiniGame::MiniGameLib::IsMiniGame() && WukGame::DPlatform::IsWebGLPlatform()) {
                             if (w != nullptr) shows = "the host's video";
                             return w;
                         }
                         // Outside the host's player the stop waits until the window has finished
                         // loading, since the player's url is read next. An empty url still
                         // passes, logged as "no video".
                         if (w == nullptr || w->IsLoading()) return nullptr;
                         shows = w->m_videoPlayer && !w->m_videoPlayer->url().empty() ? "playing" : "no video";
                         return w;
                     }});
    stops.push_back({"two-button tip",
                     [](UIManager&) {
                         GameEvent::Get<ICommUI>()->ShowCommonButtonTipUI(
                             std::make_shared<CommonButtonTipUIParam>("headless tour", "tip"));
                     },
                     [](UIManager& mgr, std::string&) { return Up<CommonButtonTipUI>(mgr); }});
    stops.push_back({"confirm dialog",
                     [](UIManager&) {
                         auto p = std::make_shared<NotEnoughConfirmParam>();
                         p->m_content = "headless tour";
                         p->m_cost = 10;
                         p->m_currencyType = 3;
                         GameEvent::Get<ICommUI>()->ShowNotEnoughConfirmUI(p);
                     },
                     [](UIManager& mgr, std::string&) { return Up<NotEnoughConfirmUI>(mgr); }});
    AddItemWidgetStops(stops);
    // The packs come with the catalogue's answer.
    stops.push_back({"diamond quick buy", [](UIManager&) { GameEvent::Get<IShopUI>()->ShowQuickBuyUI(); },
                     [](UIManager& mgr, std::string& shows) -> UIWindow* {
                         auto* w = dynamic_cast<QuickBuyUI*>(Up<QuickBuyUI>(mgr));
                         // An empty list keeps the stop waiting, so a catalogue that never answers
                         // makes it fail instead of passing with 0 rows.
                         if (w == nullptr || w->Rows().empty()) return nullptr;
                         shows = StringFormat::Format("{0} rows of packs", w->Rows().size());
                         return w;
                     }});
    stops.push_back({"gold quick buy", [](UIManager& mgr) { mgr.ShowWindowAsync<GoldQuickBuyUI>(); },
                     [](UIManager& mgr, std::string& shows) -> UIWindow* {
                         auto* w = dynamic_cast<GoldQuickBuyUI*>(Up<GoldQuickBuyUI>(mgr));
                         if (w) shows = StringFormat::Format("{0} offers", w->Items().size());
                         return w;
                     }});
    // The first open draw pool as a box, with the server's state the draw-card data holds.
    stops.push_back({"box window",
                     [](UIManager& mgr) {
                         const std::vector<const ResDef::BootyPoolConfig*> pools = DrawCardDataMgr::Instance().GetCurOpenBootyPoolConfigList(static_cast<int32_t>(DrawCardType::Hero));
                         // With no open pool nothing is shown and the stop fails once its patience
                         // is spent.
                         const ResDef::BootyPoolConfig* pool = pools.empty() ? nullptr : pools.front();
                         if (pool == nullptr) return;
                         // The callback can run after this function has returned, so it captures
                         // the pool pointer by value. That pointer leads to the configuration row,
                         // not into the local vector.
                         mgr.ShowWindowAsync<ShopBoxUI>([pool](ShopBoxUI* w) {
                             if (w) w->Init(*pool, 0, kAdTypeNone);
                         });
                     },
                     [](UIManager& mgr, std::string& shows) -> UIWindow* {
                         auto* w = dynamic_cast<ShopBoxUI*>(Up<ShopBoxUI>(mgr));
                         // The created window is not enough here: the title and price are logged
                         // only once the server's state has reached the box.
                         if (w == nullptr || w->ServerData() == nullptr) return nullptr;
                         const bool free = w->m_goFree && w->m_goFree->activeInHierarchy();
                         // The second part is "free" while the free mark is visible, else the cost
                         // text, else empty.
                         shows = StringFormat::Format("\"{0}\", {1}", w->m_textTitle ? w->m_textTitle->text() : std::string(),
                                                      free ? std::string("free") : w->m_textCost ? w->m_textCost->text() : std::string());
                         return w;
                     }});
    return stops;
}

struct TourState {
    // The main screen's window id (a later one may take its address, never its id).
    uint32_t hud = 0;
    std::vector<Stop> stops;
    size_t next = 0;
    // True from the call that opens a stop until its result is recorded; it tells Step whether to
    // open or to look.
    bool opening = false;
    // Looks counted towards kPatience for the current stop; the next field counts those made while
    // a window was loading. Both start at 0 for each stop.
    int looks = 0;
    int loading = 0;
    bool done = false;
};

TourState& T() {
    static TourState state;
    return state;
}

}  // namespace

// Clears the stored main screen id too, so the next Step that finds the main screen rebuilds the
// list and begins at its first stop.
void WidgetsTour::Reset() { T() = TourState{}; }

bool WidgetsTour::Step() {
    UIManager* mgr = UISys::Mgr();
    GameMainUI* hud = mgr ? mgr->GetWindow<GameMainUI>() : nullptr;
    // Progress is kept here, so the tour goes on where it was if the same main screen is found
    // again.
    if (hud == nullptr || !hud->IsCreated()) return false;
    TourState& s = T();
    if (s.hud != hud->WindowId()) {
        // Reset assigns into the same static object, so the reference s stays valid. The id must
        // be stored after it, or it would be wiped and every call would start over.
        Reset();
        s.hud = hud->WindowId();
        s.stops = Stops();
    }
    if (s.done) return false;
    if (s.next >= s.stops.size()) {
        // Set so that the total is logged once; it counts the stops, failed ones included.
        s.done = true;
        Engine::Debug::Log(StringFormat::Format("tour: {0} shared windows visited", s.stops.size()));
        return false;
    }
    Stop& stop = s.stops[s.next];
    if (!s.opening) {
        // The look for the window starts on the next call, so a stop takes at least two.
        s.opening = true;
        s.looks = 0;
        s.loading = 0;
        stop.open(*mgr);
        return true;
    }
    std::string shows;
    UIWindow* window = stop.find(*mgr, shows);
    // With nothing loading, looks 1 to 59 wait and the 60th fails. While a window loads, the first
    // 2999 looks are free, so a load that never ends fails at look 3059. The order matters: a free
    // look must not reach ++s.looks.
    if (window == nullptr && (!CountsTowardsPatience(*mgr, s.loading) || ++s.looks < kPatience)) return true;
    if (window == nullptr) {
        TourTally::Failed(stop.what);
    } else {
        // The detail is added in brackets only when find filled it, such as "(3 rewards)".
        TourTally::Opened(stop.what, window->TypeName() + (shows.empty() ? std::string() : " (" + shows + ")"));
        Screenshots::TakeWindow(window->TypeName());
        PageTour::Visit(window);
    }
    // Done for a failure as well, so one missing window does not stop the tour.
    s.opening = false;
    ++s.next;
    return true;
}

}  // namespace KyvGame
