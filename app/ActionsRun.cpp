#include "app/ActionsRun.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "app/ClientApp.h"
#include "app/MiniGameWiring.h"
#include "app/PictureWait.h"
#include "app/RunClock.h"
#include "app/RunStages.h"
#include "app/PlayerTop.h"
#include "app/Screenshots.h"
#include "app/WindowTour.h"
#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Shop.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/WukPlatform.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/media/Input.h"
#include "engine/ui/EventSystem.h"
#include "features/badges/BadgeComposeUI.h"
#include "features/chat/ChatItems.h"
#include "features/chat/ChatSys.h"
#include "features/chat/ChatWindows.h"
#include "features/equipment/equip/EquipBagUi.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/equip/EquipGrowPages.h"
#include "features/equipment/equip/HeroEquipPage.h"
#include "features/gm/GMPanel.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroDetailPage.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroPickMaterialUI.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/heroes/screens/HeroStarUpPage.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPage.h"
#include "features/main/MainLevelPageBtn.h"
#include "features/main/MainUiUtil.h"
#include "features/missions/MissionAchievePage.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionDataMgr.h"
#include "features/profile/decoration/StyleDecorationPage.h"
#include "features/profile/fashion/StyleUI.h"
#include "features/profile/settings/PersonSettingUI.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/ShopGroups.h"
#include "features/shop/ShopMainSalePage.h"
#include "features/shop/ShopPage.h"
#include "features/social/friends/FriendMgr.h"
#include "features/social/friends/FriendWindows.h"
#include "features/social/mail/MailDataMgr.h"
#include "features/social/mail/MailWindows.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/DrawCardHelper.h"
#include "features/summon/draw/DrawCardMainUI.h"
#include "features/summon/draw/DrawCardPageItem.h"
#include "features/treasure/FaBaoDrawCardPage.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/welfare/cards/GameClubMainUI.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/signin/SignInPages.h"
#include "platform/VoiceIm.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/SignSkinTalent.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/GoodsInfo.h"
#include "session/player/PlayerData.h"
#include "session/wechat/WXSubscribe.h"
#include "ui/common/BagSystemUI.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

namespace {

// The friend application's answers: sent, and refused as one already waiting for the role's answer.
constexpr int32_t kTextApplicationSent = 20190012;
constexpr int32_t kTextAlreadyApplied = 20190013;
// The currency type of diamonds in the shop's goods records.
constexpr int32_t kCurrencyDiamond = 3;

// The world chat line the run sends; the server's echo of it is the answer.
constexpr const char* kChatLine = "Hello from the headless run";
// The line that answers another role's greeting.
constexpr const char* kChatAnswer = "Hello back from the headless run";
// The GM line the run sends: diamonds, so the next run's gold quick buy is paid whatever this one spent.
constexpr const char* kGmLine = "addmoney 3 100";
// The equipment slots of a profession, numbered from 1.
constexpr int32_t kEquipSlots = 4;
// Looks at a list before an empty one counts as nothing to do.
constexpr int kListLooks = 30;
// Seconds of frames the friend applications are looked at before none counts as nothing to do.
constexpr float kApplicationSeconds = 20.0f;
// Seconds of frames a picture run waits after its greeting for another role's answer to it.
constexpr float kChatAnswerSeconds = 6.0f;
// Seconds of frames the chat list takes to scroll to a new line and rest there.
constexpr float kChatSettleSeconds = 1.0f;
// Looks spent closing what an action left open before the next one starts all the same.
constexpr int kCloseLooks = 40;
// Longest wait for a draw's sword animation (about 2.6 s) to hand over to the drawn heroes' display.
constexpr float kSwordSeconds = 10;
// The welfare window's tab of the daily sign-in.
constexpr int32_t kSignInTab = 2;

// What one look at a step's control found.
enum class Outcome {
    Pressed,
    // The window is not filled yet: looked at again until the opening time runs out.
    NotYet,
    // The role's data leaves nothing to do (every mail claimed, no mission complete): skipped, not failed.
    Nothing,
};

using Step = std::function<Outcome(UIWindow&, std::string& why)>;

struct ActionDef {
    const char* what;
    // The window the start opens.
    const char* window;
    // Presses the control a player starts the action from; false with the reason when it is not there.
    std::function<bool(GameMainUI&, std::string& why)> start;
    // The presses in the action's window, in order; each is looked at until it is pressed.
    std::vector<Step> steps;
    // The answer arrived; without it, any change of the snapshot counts.
    std::function<bool()> answered;
    // The function whose gate opens the action for a role (a new role chats only from some level on).
    std::optional<ResDef::FuncType> gate = std::nullopt;
    // Its answer may change the friend list: other actions leave what other roles do to it unlisted
    // (a friend request of this run accepted by another player meanwhile).
    bool befriends = false;
    // The answer says there was nothing to do: the reason the action is skipped with, else empty.
    std::function<std::string()> nothingToDo = nullptr;
    // A mini-game action: its answer may change what the host and the game's web service counted,
    // which other actions leave unlisted (the game club page uploads again whenever it shows).
    bool miniGame = false;
    // Starts from the drawn heroes' display the draw before it left on the screen, not from the main
    // screen: the reason it is skipped with when there is none, else empty.
    std::function<std::string()> noDisplay = nullptr;
};

// A step that is pressed once its control is there.
Step Once(std::function<bool(UIWindow&, std::string& why)> press) {
    return [press = std::move(press)](UIWindow& w, std::string& why) { return press(w, why) ? Outcome::Pressed : Outcome::NotYet; };
}

enum class Phase { Closing, Start, Opening, Waiting, Finished };

struct RunState {
    const GameMainUI* hud = nullptr;
    Phase phase = Phase::Closing;
    size_t next = 0;
    size_t step = 0;
    int closeLooks = 0;
    // When the draw's sword animation was first seen over the main screen (-1: not showing).
    float swordSince = -1;
    // Looks at the current step, for a list that fills after an answer, and when they began.
    int looks = 0;
    float waitStart = 0;
    float since = 0;
    bool confirmed = false;
    ActionsRun::Snapshot before;
    // What a step chose for the next one: a hero's number, a mail's id; and what it was then (a star).
    uint64_t mark = 0;
    int64_t markWas = 0;
    // When the awaited line came in, for what shows it to come to rest.
    float settleSince = -1;
    ActionsRun::AnswerSettle settle;
    int done = 0;
    int failed = 0;
    int skipped = 0;
    std::string lastTip;
    // The wait for another role's greeting before the tour: when it began, and whether it is over.
    float greetingSince = -1;
    bool greetingAwaited = false;
    // How the last action ended ("summon one skipped: ..."), for one that starts from what it left.
    std::string lastEnded;
};

RunState& R() {
    static RunState state;
    return state;
}

// Frames, not the real clock: a step that waits gives up at the same frame in every run.
float Now() { return static_cast<float>(RunClock::Seconds()); }

// Whether a hero of the roster before is of a higher level after.
bool LevelRose(const ActionsRun::Snapshot& before, const ActionsRun::Snapshot& after) {
    for (const auto& [number, was] : before.roster)
        if (const auto now = after.roster.find(number); now != after.roster.end() && now->second.level > was.level) return true;
    return false;
}

bool Press(Engine::Button* button, const std::string& what, std::string& why) {
    if (PlayerPress(button, what)) return true;
    why = what + " is hidden or inactive";
    return false;
}

Engine::Button* OwnButton(UIWindowBase* widget) {
    return widget && widget->gameObject() ? widget->gameObject()->GetComponent<Engine::Button>() : nullptr;
}

ActionsRun::Snapshot Take() {
    ActionsRun::Snapshot s;
    if (PlayerData* p = DataCenterSys::Instance().CurPlayerData()) {
        s.gold = p->Gold;
        s.diamond = p->Diamond;
        s.summonPoints = p->HeroScore;
        s.summonScrolls = p->TianXiBaoJuan;
        std::set<uint32_t> treasures;
        for (const FaBaoEntryPtr& treasure : FaBaoNewDataMgr::Instance().GetFaBaoNewDataList())
            if (treasure && treasure->IsActive == 1) treasures.insert(treasure->FaBaoID);
        s.treasures = std::move(treasures);
        s.headFrame = p->HeadInfo().HeadFrameiD;
        int64_t items = 0;
        for (const auto& [gid, info] : p->GetRoleBagData())
            if (info) items += info->ItemNum();
        s.items = items;
    }
    if (HeroDataMgr* roster = HeroRoleData::MainRoster()) {
        s.heroes = static_cast<int64_t>(roster->GetHeroAllCnt());
        for (const HeroDataEntryPtr& hero : roster->GetAllTaskNoPlanHeroList())
            if (hero) s.roster[hero->HeroNO] = {hero->HeroId, hero->HeroLv, hero->Star};
    }
    int64_t achieves = 0;
    for (const auto& info : MissionDataMgr::Instance().AchieveInfos())
        if (info && info->HaveDrawn()) ++achieves;
    s.achievesClaimed = achieves;
    int64_t worn = 0, slotLevels = 0;
    for (const auto& [key, slot] : EquipDataMgr::Instance().Slots()) {
        if (!slot) continue;
        if (slot->EquipData.EquipGID != 0) ++worn;
        slotLevels += slot->PosLevel;
    }
    s.equipWorn = worn;
    s.slotLevels = slotLevels;
    int64_t claimed = 0;
    for (const auto& mission : MissionDataMgr::Instance().GetDailyMissionList())
        if (mission && mission->HaveDrawn != 0) ++claimed;
    s.dailyClaimed = claimed;
    int64_t taken = 0;
    for (const MailDataMgr::MailHeader& mail : MailDataMgr::Instance().GetMailList())
        if (mail && mail->HaveAttach != 0 && mail->AttachFetched != 0) ++taken;
    s.mailsTaken = taken;
    int64_t signedDays = 0;
    for (const auto& day : WelfareDataMgr::Instance().DaySignInData())
        if (day && day->State == SignInStateType::SIGNIN_STATE_DONE) ++signedDays;
    s.signedDays = signedDays;
    // Only this role's lines: another role's may arrive during any action.
    int64_t said = 0;
    for (const ChatData& line : ChatSys::Instance().GetChatData(kChatWorld))
        if (line.isSelfSend) ++said;
    s.worldChat = said;
    s.friends = static_cast<int64_t>(FriendMgr::Instance().GetFriendListData().size());
    if (WebGLMiniGame::StandinMiniGameHost* host = MiniGameWiring::Host()) {
        s.subscriptions = static_cast<int64_t>(host->subscribeRequests.size());
        s.clubUploads = GameClubDataMgr::Instance().UploadsAnswered();
        s.shares = host->gameCenterShares;
    }
    return s;
}

// The summon window's page of a pool, its tab pressed first; the first pool whose single draw is free,
// else the first page.
DrawCardPageItem* SummonPage(DrawCardMainUI& main, std::string& why) {
    DrawCardTabItem* chosen = nullptr;
    for (DrawCardTabItem* tab : main.Tabs()) {
        if (tab == nullptr) continue;
        if (chosen == nullptr || DrawCardDataMgr::Instance().IsBootyPoolFree(tab->BootyPoolID())) chosen = tab;
        if (DrawCardDataMgr::Instance().IsBootyPoolFree(tab->BootyPoolID())) break;
    }
    if (chosen == nullptr) {
        why = "the summon window lists no pool";
        return nullptr;
    }
    const uint32_t pool = chosen->BootyPoolID();
    if (!chosen->IsSelect() && !Press(OwnButton(chosen), StringFormat::Format("the tab of pool {0}", pool), why)) return nullptr;
    for (DrawCardPageItem* page : main.Pages())
        if (page != nullptr && page->PoolID() == pool) return page;
    why = StringFormat::Format("pool {0} has no page", pool);
    return nullptr;
}

bool StartSummon(GameMainUI& hud, std::string& why) {
    MainLevelPage* page = hud.LevelPage();
    return Press(page ? page->m_btnZhaoMu.get() : nullptr, "the main screen's summon", why);
}

HeroPlanPage* HeroesPlan(UIWindow& w) {
    auto* main = dynamic_cast<HeroMainUI*>(&w);
    HeroPage* page = main ? main->Page() : nullptr;
    return page ? page->PlanPage() : nullptr;
}

// The card of the hero the list selected.
HeroPlanPageItem* SelectedCard(HeroPlanPage& plan) {
    if (!plan.SelectedHero()) return nullptr;
    for (HeroPlanPageItemGroup* row : plan.Rows())
        for (HeroPlanPageItem* item : row ? row->Items() : std::vector<HeroPlanPageItem*>{})
            if (item && item->Hero() && item->Hero()->HeroNO == plan.SelectedHero()->HeroNO) return item;
    return nullptr;
}

// The level page of the detail the hero window shows, for the hero the action chose.
HeroDetailPage* LevelPage(UIWindow& w) {
    auto* main = dynamic_cast<HeroMainUI*>(&w);
    HeroPage* page = main ? main->Page() : nullptr;
    HeroDetailAreaPage* detail = page && page->IsShowDetail() ? page->DetailPage() : nullptr;
    HeroDetailPage* level = detail && detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroDetailPage>() : nullptr;
    return level && level->Hero() && level->Hero()->HeroNO == R().mark ? level : nullptr;
}

// The hero detail's switcher, once the detail of the hero the action chose is shown.
SwitchPageMgr* DetailSwitcher(UIWindow& w) {
    auto* main = dynamic_cast<HeroMainUI*>(&w);
    HeroPage* page = main ? main->Page() : nullptr;
    HeroDetailAreaPage* detail = page && page->IsShowDetail() ? page->DetailPage() : nullptr;
    return detail ? detail->CurSwitchPageMgr() : nullptr;
}

template <class T>
T* DetailChild(UIWindow& w) {
    SwitchPageMgr* switcher = DetailSwitcher(w);
    return switcher ? switcher->GetChildPage<T>() : nullptr;
}

// The heroes list's selected hero, its detail pressed: the first steps of every hero action.
Step OpenSelectedHero() {
    return Once([](UIWindow& w, std::string& why) {
        HeroPlanPage* plan = HeroesPlan(w);
        HeroPlanPageItem* card = plan ? SelectedCard(*plan) : nullptr;
        if (card == nullptr) {
            why = "the hero list shows no selected hero";
            return false;
        }
        R().mark = card->Hero()->HeroNO;
        return Press(card->m_btnHeroInfo.get(), StringFormat::Format("the detail of hero {0}", card->Hero()->HeroId), why);
    });
}

// A tab of the hero detail, pressed unless it is shown already.
Step HeroDetailTab(HeroDetailPageType type, std::string name) {
    return [type, name = std::move(name)](UIWindow& w, std::string& why) {
        SwitchPageMgr* switcher = DetailSwitcher(w);
        SwitchTabItem* tab = switcher ? switcher->GetTabById(static_cast<int>(type)) : nullptr;
        if (tab == nullptr) {
            why = "the hero's detail shows no " + name + " tab";
            return Outcome::NotYet;
        }
        if (switcher->GetCurShowType() == static_cast<int>(type)) return Outcome::Pressed;
        return Press(OwnButton(tab), "the hero's " + name + " tab", why) ? Outcome::Pressed : Outcome::NotYet;
    };
}

bool StartHeroes(GameMainUI& hud, std::string& why) {
    return Press(hud.TabOf(GameMainButton::BtnHero).button.get(), "the main screen's heroes tab", why);
}

// A hero whose next whole star has a row, is not reached through the star stages, and whose materials
// and cost the role holds: a hero it cannot pay for is passed over, as a player would.
bool StarRaisable(const HeroDataEntry& hero) {
    const ResDef::HeroBaseConfig* base = hero.BaseCfg();
    const ResDef::HeroGradingConfig* grading = base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
    if (grading == nullptr || hero.Star >= grading->MaxStar || hero.HeroStarGrowUpNxtConfig() == nullptr) return false;
    if (grading->StartMinStar != 0 && hero.Star >= grading->StartMinStar) return false;
    const HeroDataMgr* roster = HeroRoleData::MainRoster();
    return roster != nullptr && roster->IsCanUpdateHeroStar(hero, false, 0);
}

// The card of the first listed hero that fits, pressed until the list selects it, then pressed again
// for its detail; nothing to do when no listed hero fits.
Step ChooseHero(bool (*fits)(const HeroDataEntry&), std::string what) {
    return [fits, what = std::move(what)](UIWindow& w, std::string& why) {
        HeroPlanPage* plan = HeroesPlan(w);
        if (plan == nullptr || plan->Rows().empty()) {
            why = "the hero list shows no hero";
            return Outcome::NotYet;
        }
        HeroPlanPageItem* card = nullptr;
        for (HeroPlanPageItemGroup* row : plan->Rows())
            for (HeroPlanPageItem* item : row ? row->Items() : std::vector<HeroPlanPageItem*>{})
                if (card == nullptr && item && item->Hero() && fits(*item->Hero())) card = item;
        if (card == nullptr) {
            why = "the hero list shows no hero " + what;
            return ++R().looks < kListLooks ? Outcome::NotYet : Outcome::Nothing;
        }
        const bool selected = plan->SelectedHero() && plan->SelectedHero()->HeroNO == card->Hero()->HeroNO;
        const std::string name = StringFormat::Format("the card of hero {0}", card->Hero()->HeroId);
        if (!Press(card->m_btnHeroInfo.get(), name, why)) return Outcome::NotYet;
        if (!selected) {
            why = name + " did not select it";
            return Outcome::NotYet;
        }
        R().mark = card->Hero()->HeroNO;
        R().markWas = card->Hero()->Star;
        return Outcome::Pressed;
    };
}

// The star-up page once it shows the hero the action chose.
HeroStarUpPage* StarUpPage(UIWindow& w, std::string& why) {
    HeroStarUpPage* page = DetailChild<HeroStarUpPage>(w);
    if (page == nullptr || !page->Hero() || page->Hero()->HeroNO != R().mark) {
        why = "the star-up page did not show the hero";
        return nullptr;
    }
    return page;
}

// The pick window's next unmarked cell a grid may take: an owned item unit first, else the hero of
// the lowest level in no fight plan, as a player spares the developed ones; null when none is left.
HeroPickMtItem* NextPick(const HeroPickMaterialUI& picker) {
    const int units = static_cast<int>(picker.ItemUnits().size());
    const int count = units + static_cast<int>(picker.Candidates().size());
    HeroPickMtItem* pick = nullptr;
    for (int at = 0; at < count; ++at) {
        HeroPickMtItem* cell = picker.CellAt(at);
        if (cell == nullptr) continue;
        if (!cell->ShowsHero()) {
            if (at < units && !picker.ItemUnits()[static_cast<size_t>(at)]->IsSelected()) return cell;
            continue;
        }
        const HeroDataEntryPtr& hero = cell->CurEntry();
        if (!hero || cell->IsPicked() || HeroRoleData::RosterOrEmpty().CheckHeroIsInFightPlan(hero->HeroNO)) continue;
        if (pick == nullptr || hero->HeroLv < pick->CurEntry()->HeroLv) pick = cell;
    }
    return pick;
}

// Every star-up slot filled as a player does it: the first short slot pressed, its pick window's
// cells marked up to the slot's count, confirmed; one press a look.
Outcome FillStarSlots(UIWindow& w, std::string& why) {
    HeroStarUpPage* page = StarUpPage(w, why);
    if (page == nullptr) return Outcome::NotYet;
    if (!page->IsValidBtn()) {
        why = StringFormat::Format("hero {0} is at its highest star", page->Hero()->HeroId);
        return Outcome::Nothing;
    }
    size_t slot = 0;
    while (slot < page->Grids().size() && page->Grids()[slot]->IsEnough()) ++slot;
    if (slot == page->Grids().size()) return Outcome::Pressed;
    const HeroStarUpGridInfo& grid = *page->Grids()[slot];
    UIManager* mgr = UISys::Mgr();
    auto* picker = mgr ? mgr->GetWindow<HeroPickMaterialUI>() : nullptr;
    // The pick window opens a few frames after the slot's press.
    if (picker != nullptr && (!picker->IsCreated() || picker->IsInLoading())) {
        why = StringFormat::Format("the pick window of slot {0} is opening", slot);
        return Outcome::NotYet;
    }
    if (picker != nullptr) {
        if (picker->GetNowSelectNum() >= grid.m_costCfg.CostCnt) {
            Press(picker->m_btnConfirm.get(), StringFormat::Format("the pick's confirm of slot {0}", slot), why);
            return Outcome::NotYet;
        }
        HeroPickMtItem* cell = NextPick(*picker);
        if (cell == nullptr) {
            why = StringFormat::Format("hero {0}'s star-up slot {1} needs {2}, the role holds {3}", page->Hero()->HeroId, slot, grid.m_costCfg.CostCnt,
                                       picker->GetNowSelectNum());
            return Outcome::Nothing;
        }
        const std::string name = cell->ShowsHero() ? StringFormat::Format("the material hero {0}", cell->CurEntry()->HeroId)
                                                   : StringFormat::Format("a unit of item {0}", grid.m_costCfg.ReplaceItemIDList[0]);
        Press(cell->m_btnCurItem.get(), name, why);
        return Outcome::NotYet;
    }
    HeroStarLvUpMtItem* item = slot < page->Slots().size() ? page->Slots()[slot] : nullptr;
    if (item != nullptr && !item->IsHaveMtToStarUp()) {
        why = StringFormat::Format("hero {0}'s next star needs materials the role lacks (slot {1})", page->Hero()->HeroId, slot);
        return Outcome::Nothing;
    }
    Press(item ? item->m_btnCurItem.get() : nullptr, StringFormat::Format("star-up slot {0}", slot), why);
    why = StringFormat::Format("the pick window of slot {0} did not open", slot);
    return Outcome::NotYet;
}

// The claim of a task page's first row whose claim button is pressable; nothing to do when no row is
// complete. `id` names the row in the log.
template <class Row, class Page>
Outcome ClaimFirst(Page* page, const std::string& what, uint32_t (Row::*id)() const, std::string& why) {
    if (page == nullptr || page->Rows().empty()) {
        why = "the " + what + " page lists nothing";
        return Outcome::NotYet;
    }
    for (Row* row : page->Rows())
        if (row != nullptr && TourPressable(row->m_btnGet.get()))
            return Press(row->m_btnGet.get(), StringFormat::Format("the claim of {0} {1}", what, (row->*id)()), why) ? Outcome::Pressed
                                                                                                                : Outcome::NotYet;
    why = "no " + what + " is complete";
    return Outcome::Nothing;
}

// Whether the role holds `need` of a currency; false with the reason.
bool Affords(int32_t currency, uint32_t need, const std::string& what, std::string& why) {
    const ActorHelper::MoneyConsumed cost{currency, need};
    if (need == 0 || ActorHelper::CheckMultiCurrencyEnough(std::span(&cost, 1), false)) return true;
    why = StringFormat::Format("{0} costs {1} of currency {2}, more than the role holds", what, need, currency);
    return false;
}

// Whether the role can pay a pool's single or ten draw, with its tickets or else its currency.
bool PoolAffords(const ResDef::BootyPoolConfig& row, bool multi, std::string& why) {
    const size_t entry = multi ? 1 : 0;
    if (row.ChouKaInfoList.size() <= entry) {
        why = StringFormat::Format("pool {0} has no such draw", row.BootyPoolID);
        return false;
    }
    const int32_t owned = ActorHelper::GetItemCountByItemId(row.CostItemID);
    if (row.CostItemID != 0 && owned >= row.ChouKaInfoList[entry].Cnt) return true;
    return Affords(row.CostCurrentyType, DrawCardHelper::CurrencyCost(row, multi, owned),
                   StringFormat::Format("pool {0}'s {1} draw", row.BootyPoolID, multi ? "ten" : "single"), why);
}

// Whether the bag holds a piece a one-key wear puts on: one rated above the piece its slot wears.
bool BetterEquipment(int32_t profession) {
    const EquipDataMgr& equip = EquipDataMgr::Instance();
    for (int32_t pos = 1; pos <= kEquipSlots; ++pos) {
        const EquipPosEntryPtr slot = equip.GetEquipPosEntry(profession, pos);
        const uint32_t wornGid = slot ? slot->EquipData.EquipGID : 0;
        const int32_t wornFight = wornGid != 0 ? slot->EquipData.FightVal : -1;
        for (const EquipEntryPtr& piece : equip.GetProfessionAndPosTypeEquipEntry(static_cast<uint32_t>(profession), pos))
            if (piece && piece->EquipGID != wornGid && piece->FightVal > wornFight) return true;
    }
    return false;
}

bool AppliedToUs(uint64_t roleId) {
    for (const ContactsPtr& c : FriendMgr::Instance().GetFriendApplyData())
        if (c && c->roleId == roleId) return true;
    return false;
}

// Another role's line in the world chat.
// The frame in which the player last waited for another role (its line, its application).
int64_t& OtherAwaitedFrame() {
    static int64_t frame = -1;
    return frame;
}

void NoteOtherAwaited() { OtherAwaitedFrame() = Engine::Time::frameCount(); }

bool OtherSaid(const char* text) {
    for (const ChatData& line : ChatSys::Instance().GetChatData(kChatWorld))
        if (!line.isSelfSend && line.chatText == text) return true;
    return false;
}

// Whether the chat window shows the world channel. An unread private line puts the main screen's chat
// line, and the window it opens, on its partner: the player goes to the world tab then.
bool OnWorldChannel(ChatUI* ui, std::string& why) {
    if (ui != nullptr && ui->CurChannel() == kChatWorld) return true;
    why = ui ? StringFormat::Format("the chat window opened on channel {0}", ui->CurChannel()) : "the chat window is not open";
    if (ui != nullptr && ui->m_chatTabWidget != nullptr)
        for (ChatUITab* tab : ui->m_chatTabWidget->Tabs())
            if (tab != nullptr && tab->Channel() == kChatWorld) Press(OwnButton(tab), "the chat's world tab", why);
    return false;
}

bool StartChat(GameMainUI& hud, std::string& why) {
    MainLevelPage* page = hud.LevelPage();
    Engine::SceneObject* block = page ? page->m_itemChatHomeMsg.get() : nullptr;
    Engine::Button* button = block ? block->GetComponentInChildren<Engine::Button>() : nullptr;
    return Press(button, "the main screen's chat line", why);
}

// The world channel's send interval after this role's greeting shows in the chat window as a countdown:
// a picture run opens the window for the answer once it ran out, so that its picture does not depend on
// how long the actions before it waited for the other client.
bool StartChatAnswer(GameMainUI& hud, std::string& why) {
    if (Screenshots::Started() && ChatSys::Instance().ShowLocalWorldSendResidueIntervalTime() > 0) {
        why = "the world chat's send interval runs";
        R().since = Now();
        return false;
    }
    return StartChat(hud, why);
}

bool StartFriends(GameMainUI& hud, std::string& why) {
    MainLevelPage* page = hud.LevelPage();
    auto* entry = page ? dynamic_cast<MainLevelPageBtnBase*>(page->BtnOf(ResDef::FuncType::FUNC_TYPE_FRIEND)) : nullptr;
    return Press(entry && entry->IsVisible() ? OwnButton(entry) : nullptr, "the main screen's friends", why);
}

// A tab of the friends window, pressed unless it is shown already.
Step FriendTab(FriendUITabType type, std::string name) {
    return [type, name = std::move(name)](UIWindow& w, std::string& why) {
        auto* ui = dynamic_cast<FriendUI*>(&w);
        SwitchPageMgr* pages = ui ? ui->Pages() : nullptr;
        SwitchTabItem* tab = pages ? pages->GetTabById(static_cast<int>(type)) : nullptr;
        if (tab == nullptr) {
            why = "the friends window has no " + name + " tab";
            return Outcome::NotYet;
        }
        if (pages->GetCurShowType() == static_cast<int>(type)) return Outcome::Pressed;
        return Press(OwnButton(tab), "the friends' " + name + " tab", why) ? Outcome::Pressed : Outcome::NotYet;
    };
}

// ---- a rewarded advert

// The advert the gold quick buy's first offer may be watched for.
constexpr int32_t kAdTypeGold = 2;

bool StartGoldBar(GameMainUI& hud, std::string& why) {
    CurrencyDisplayBlock* bar = hud.CurrencyBar();
    CurrencyDisplayBlockItem* gold = bar ? bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD) : nullptr;
    return Press(OwnButton(gold), "the currency bar's gold", why);
}

int32_t GoldAdsWatched() {
    const net::CSAdTypeDataEntry* data = AdDataMgr::Instance().GetAdData(kAdTypeGold);
    return data ? data->WatchNum : 0;
}

ActionDef AdvertWatch() {
    return {"gold advert watch", "GoldQuickBuyUI", StartGoldBar,
            {[](UIWindow& w, std::string& why) {
                auto* ui = dynamic_cast<GoldQuickBuyUI*>(&w);
                ShopGoldUIItem* first = ui && !ui->Items().empty() ? ui->Items()[0] : nullptr;
                if (first == nullptr) {
                    why = "the gold quick buy lists no offer";
                    return Outcome::NotYet;
                }
                AdDataMgr& ads = AdDataMgr::Instance();
                if (!ads.IsMatchEnvCondition()) {
                    why = "the phone offers no advert environment";
                    return Outcome::NotYet;
                }
                if (!ads.CanShowAd(kAdTypeGold)) {
                    why = "the gold advert is not offered to this role";
                    return Outcome::Nothing;
                }
                if (ads.GetAdData(kAdTypeGold) != nullptr && !ads.GetHasWatchNum(kAdTypeGold)) {
                    why = StringFormat::Format("the gold advert's {0} watches of the day are used up", ads.GetAdMaxWatchNum(kAdTypeGold));
                    return Outcome::Nothing;
                }
                R().markWas = GoldAdsWatched();
                return Press(first->m_btnADBuy.get(), StringFormat::Format("the advert of gold offer {0}", first->GoldId()), why)
                           ? Outcome::Pressed
                           : Outcome::NotYet;
            }},
            // The watch is counted and its reward paid.
            [] { return GoldAdsWatched() > R().markWas && Take().gold > R().before.gold; }};
}

// ---- a voice message recorded and played back

// Seconds the player holds the chat's record button.
constexpr float kVoiceHoldSeconds = 2.0f;

// The own voice messages of the world channel.
int64_t OwnVoiceLines() {
    int64_t n = 0;
    for (const ChatData& line : ChatSys::Instance().GetChatData(kChatWorld))
        if (line.isSelfSend && line.voiceTime > 0 && !line.voiceUrl.empty()) ++n;
    return n;
}

// The address of the voice message the action recorded, once it is in the world channel.
std::string& RecordedVoice() {
    static std::string url;
    return url;
}

// The row of the chat window's list that shows the recorded message, one whose play can be pressed first.
ChatPlayerItem* RecordedVoiceRow(UIWindow& w) {
    auto* ui = dynamic_cast<ChatUI*>(&w);
    if (ui == nullptr || ui->m_chatWidget == nullptr || RecordedVoice().empty()) return nullptr;
    ChatPlayerItem* found = nullptr;
    for (ChatItem* item : ui->m_chatWidget->ShownItems()) {
        if (item == nullptr || item->m_playerSelf == nullptr || item->Data().voiceUrl != RecordedVoice()) continue;
        if (TourPressable(item->m_playerSelf->m_btnPlayVoice.get())) return item->m_playerSelf;
        if (found == nullptr) found = item->m_playerSelf;
    }
    return found;
}

// The chat's record button; while held it may be hidden under the recording overlay.
Engine::EventTrigger* RecordButton(UIWindow& w, bool shown) {
    auto* ui = dynamic_cast<ChatUI*>(&w);
    ChatInputWidget* input = ui ? ui->m_chatInputWidget : nullptr;
    Engine::SceneObject* presser = input ? input->m_itemVoicePress.get() : nullptr;
    return presser && (!shown || presser->activeInHierarchy()) ? presser->GetComponent<Engine::EventTrigger>() : nullptr;
}

ActionDef VoiceMessage() {
    return {"voice message", "ChatUI", StartChat,
            {[](UIWindow& w, std::string& why) {
                 if (!OnWorldChannel(dynamic_cast<ChatUI*>(&w), why)) return Outcome::NotYet;
                 Engine::EventTrigger* record = RecordButton(w, true);
                 if (record == nullptr) {
                     why = WukGame::DVoiceIm::IsDisableVoiceIm() ? "the phone has no voice service" : "the chat shows no record button";
                     return Outcome::NotYet;
                 }
                 RecordedVoice().clear();
                 R().markWas = OwnVoiceLines();
                 R().waitStart = Now();
                 Engine::Debug::Log("player: hold the record button");
                 Engine::PointerEventData e;
                 record->OnPointerDown(e);
                 return Outcome::Pressed;
             },
             // Held a while, then let go: the recording goes up and comes back as a world chat line.
             [](UIWindow& w, std::string& why) {
                 if (ChatVoiceMgr::Instance().curState() != ChatVoiceState::Record) {
                     why = "the record button's press did not start a recording";
                     return Outcome::NotYet;
                 }
                 if (Now() - R().waitStart < kVoiceHoldSeconds) {
                     why = "the record button is held";
                     return Outcome::NotYet;
                 }
                 Engine::EventTrigger* record = RecordButton(w, false);
                 if (record == nullptr) {
                     why = "the record button went away while held";
                     return Outcome::NotYet;
                 }
                 Engine::Debug::Log("player: let go of the record button");
                 Engine::PointerEventData e;
                 record->OnPointerUp(e);
                 return Outcome::Pressed;
             },
             [](UIWindow& w, std::string& why) {
                 if (RecordedVoice().empty()) {
                     const ChatSys::ChatList& lines = ChatSys::Instance().GetChatData(kChatWorld);
                     if (OwnVoiceLines() <= R().markWas) {
                         why = "the recorded voice message did not come back in the world chat";
                         return Outcome::NotYet;
                     }
                     for (auto it = lines.rbegin(); it != lines.rend() && RecordedVoice().empty(); ++it)
                         if (it->isSelfSend && it->voiceTime > 0) RecordedVoice() = it->voiceUrl;
                 }
                 ChatPlayerItem* row = RecordedVoiceRow(w);
                 if (row == nullptr) {
                     why = "the chat list does not show the recorded voice message";
                     return Outcome::NotYet;
                 }
                 if (Press(row->m_btnPlayVoice.get(), "the play of the recorded voice message", why)) return Outcome::Pressed;
                 Engine::Button* play = row->m_btnPlayVoice.get();
                 why += StringFormat::Format(" (row shown: {0}, voice shown: {1}, button: {2})", row->gameObject() && row->gameObject()->activeInHierarchy(),
                                             row->m_goVoice && row->m_goVoice->sceneObject()->activeInHierarchy(),
                                             play == nullptr ? "none" : play->enabled() && play->IsInteractable() ? "interactable" : "not interactable");
                 return Outcome::NotYet;
             }},
            // The playback ended well: the row stopped playing and shows no failure.
            [] {
                UIManager* mgr = UISys::Mgr();
                UIWindow* chat = mgr ? mgr->GetWindow<ChatUI>() : nullptr;
                ChatPlayerItem* row = chat ? RecordedVoiceRow(*chat) : nullptr;
                const bool failed = row != nullptr && row->m_goRed && row->m_goRed->sceneObject()->activeSelf();
                return row != nullptr && !row->m_voicePlaying && !failed && !ChatVoiceMgr::Instance().isPlayerHandle();
            },
            ResDef::FuncType::FUNC_TYPE_CHAT};
}

// A draw of the treasure draw tab: its single draw, or its ten draw.
ActionDef TreasureDraw(bool multi) {
    return {multi ? "treasure ten draw" : "treasure draw", "FaBaoMainUI",
            [](GameMainUI& hud, std::string& why) {
                return Press(hud.TabOf(GameMainButton::BtnMiJi).button.get(), "the main screen's treasures tab", why);
            },
            {[](UIWindow& w, std::string& why) {
                 auto* ui = dynamic_cast<FaBaoMainUI*>(&w);
                 SwitchPageMgr* pages = ui ? ui->Pages() : nullptr;
                 SwitchTabItem* tab = pages ? pages->GetTabById(static_cast<int>(FaBaoSubPageType::XunJingLou)) : nullptr;
                 if (tab == nullptr) {
                     why = "the treasures window has no draw tab";
                     return Outcome::NotYet;
                 }
                 if (pages->GetCurShowType() == static_cast<int>(FaBaoSubPageType::XunJingLou)) return Outcome::Pressed;
                 return Press(OwnButton(tab), "the treasure draw tab", why) ? Outcome::Pressed : Outcome::NotYet;
             },
             [multi](UIWindow& w, std::string& why) {
                 auto* ui = dynamic_cast<FaBaoMainUI*>(&w);
                 FaBaoDrawCardPage* page = ui && ui->Pages() ? ui->Pages()->GetChildPage<FaBaoDrawCardPage>() : nullptr;
                 if (page == nullptr || page->Pool() == nullptr) {
                     why = "the treasure draw page shows no pool";
                     return Outcome::NotYet;
                 }
                 if (!PoolAffords(*page->Pool(), multi, why)) return Outcome::Nothing;
                 Engine::Button* button = multi ? page->m_btnTenDraw.get() : page->m_btnSingleDraw.get();
                 return Press(button, StringFormat::Format("the {0} draw of treasure pool {1}", multi ? "ten" : "single", page->Pool()->BootyPoolID), why)
                            ? Outcome::Pressed
                            : Outcome::NotYet;
             }},
            {},
            ResDef::FuncType::FUNC_TYPE_FABAO};
}

std::vector<ActionDef> MoreActions() {
    std::vector<ActionDef> list;
    list.push_back({"summon ten", "DrawCardMainUI", StartSummon,
                    {[](UIWindow& w, std::string& why) {
                        auto* main = dynamic_cast<DrawCardMainUI*>(&w);
                        DrawCardPageItem* page = main ? SummonPage(*main, why) : nullptr;
                        if (page == nullptr) return Outcome::NotYet;
                        const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(page->PoolID());
                        if (row == nullptr || row->ChouKaInfoList.size() < 2) {
                            why = StringFormat::Format("pool {0} has no ten draw", page->PoolID());
                            return Outcome::Nothing;
                        }
                        if (!PoolAffords(*row, true, why)) return Outcome::Nothing;
                        return Press(page->m_btnTenDraw.get(), "the ten draw", why) ? Outcome::Pressed : Outcome::NotYet;
                    }},
                    {}});
    list.push_back({"achievement claim", "MissionAchieveUI",
                    [](GameMainUI& hud, std::string& why) {
                        return Press(hud.TabOf(GameMainButton::Task).button.get(), "the main screen's tasks tab", why);
                    },
                    {[](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<MissionAchieveUI*>(&w);
                         SwitchPageMgr* switcher = ui ? ui->Switcher() : nullptr;
                         SwitchTabItem* tab = switcher ? switcher->GetTabById(static_cast<int>(MissionType::Achieve)) : nullptr;
                         if (tab == nullptr) {
                             why = StringFormat::Format("the tasks window has no achievements tab ({0} tabs, page bound: {1})",
                                                        switcher ? switcher->TabCount() : -1,
                                                        switcher && switcher->ContainsChildPage(static_cast<int>(MissionType::Achieve)));
                             return Outcome::NotYet;
                         }
                         if (switcher->GetCurShowType() == static_cast<int>(MissionType::Achieve)) return Outcome::Pressed;
                         return Press(OwnButton(tab), "the achievements tab", why) ? Outcome::Pressed : Outcome::NotYet;
                     },
                     [](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<MissionAchieveUI*>(&w);
                         MissionAchievePage* page = ui && ui->Switcher() ? ui->Switcher()->GetChildPage<MissionAchievePage>() : nullptr;
                         return ClaimFirst(page, "achievement", &MissionAchievePageItem::ID, why);
                     }},
                    [] { return Take().achievesClaimed > R().before.achievesClaimed; },
                    static_cast<ResDef::FuncType>(MissionFuncs::TaskAchieve)});
    list.push_back({"equipment wear", "HeroMainUI", StartHeroes,
                    {OpenSelectedHero(), HeroDetailTab(HeroDetailPageType::HEROPAGE_EQUIP, "equipment"),
                     [](UIWindow& w, std::string& why) {
                         HeroEquipPage* page = DetailChild<HeroEquipPage>(w);
                         if (page == nullptr || page->Profession() == 0) {
                             why = "the equipment page did not open";
                             return Outcome::NotYet;
                         }
                         if (!BetterEquipment(static_cast<int32_t>(page->Profession()))) {
                             why = StringFormat::Format("the bag holds no equipment that beats what profession {0} wears", page->Profession());
                             return Outcome::Nothing;
                         }
                         return Press(page->m_btnWear.get(), "the one-key wear", why) ? Outcome::Pressed : Outcome::NotYet;
                     }},
                    [] { return Take().equipWorn > R().before.equipWorn; },
                    static_cast<ResDef::FuncType>(EquipDataMgr::kFuncEquip)});
    list.push_back({"equipment slot enhance", "HeroMainUI", StartHeroes,
                    {OpenSelectedHero(), HeroDetailTab(HeroDetailPageType::HEROPAGE_EQUIP, "equipment"),
                     Once([](UIWindow& w, std::string& why) {
                         HeroEquipPage* page = DetailChild<HeroEquipPage>(w);
                         if (page == nullptr || page->Profession() == 0) {
                             why = "the equipment page did not open";
                             return false;
                         }
                         return Press(page->m_btnDetails.get(), "the equipment's enhance", why);
                     }),
                     [](UIWindow&, std::string& why) {
                         UIManager* mgr = UISys::Mgr();
                         auto* bag = mgr ? mgr->GetWindow<EquipBagUi>() : nullptr;
                         EquipUpPosLevelPage* page =
                             bag && bag->IsCreated() && bag->Switcher() ? bag->Switcher()->GetChildPage<EquipUpPosLevelPage>() : nullptr;
                         if (page == nullptr) {
                             why = "the enhance page did not open";
                             return Outcome::NotYet;
                         }
                         if (page->IsMaxLevel()) {
                             why = StringFormat::Format("slot {0} is at its highest level", bag->CurPosType());
                             return Outcome::Nothing;
                         }
                         for (const EquipCost& c : page->UpCurrencyList())
                             if (!Affords(c.CurrencyType, static_cast<uint32_t>(std::max(c.CurrencyCnt, 0)),
                                          StringFormat::Format("slot {0}'s next level", bag->CurPosType()), why))
                                 return Outcome::Nothing;
                         return Press(page->m_btnUpLevel.get(), StringFormat::Format("the level up of slot {0}", bag->CurPosType()), why)
                                    ? Outcome::Pressed
                                    : Outcome::NotYet;
                     }},
                    [] { return Take().slotLevels > R().before.slotLevels; },
                    static_cast<ResDef::FuncType>(EquipDataMgr::kFuncEquip)});
    list.push_back(TreasureDraw(false));
    list.push_back(TreasureDraw(true));
    list.push_back({"head frame set", "StyleUI",
                    [](GameMainUI& hud, std::string& why) {
                        UIManager* mgr = UISys::Mgr();
                        auto* settings = mgr ? mgr->GetWindow<PersonSettingUI>() : nullptr;
                        if (settings != nullptr && settings->IsCreated())
                            return Press(settings->m_btnChangeFashion, "the settings' style", why);
                        // The settings window opens first; the next look presses its style button.
                        MainLevelPage* page = hud.LevelPage();
                        LevelPageRoleInfoUI* role = page ? page->RoleInfo() : nullptr;
                        if (Press(role ? role->m_btnHead.get() : nullptr, "the main screen's head", why)) why = "the settings window is opening";
                        return false;
                    },
                    {[](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<StyleUI*>(&w);
                         StyleDecorationPage* deco = ui && ui->Switch() ? ui->Switch()->GetChildPage<StyleDecorationPage>() : nullptr;
                         SwitchPageMgr* tabs = deco ? deco->Switch() : nullptr;
                         SwitchTabItem* tab = tabs ? tabs->GetTabById(static_cast<int>(StyleDecorationPageType::HeadFrame)) : nullptr;
                         if (tab == nullptr) {
                             why = "the style window shows no head frame tab";
                             return Outcome::NotYet;
                         }
                         if (tabs->GetCurShowType() == static_cast<int>(StyleDecorationPageType::HeadFrame)) return Outcome::Pressed;
                         return Press(OwnButton(tab), "the head frame tab", why) ? Outcome::Pressed : Outcome::NotYet;
                     },
                     [](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<StyleUI*>(&w);
                         StyleDecorationPage* deco = ui && ui->Switch() ? ui->Switch()->GetChildPage<StyleDecorationPage>() : nullptr;
                         auto* frames = deco && deco->Switch() ? deco->Switch()->GetChildPage<StyleDecorationHeadFramePage>() : nullptr;
                         if (frames == nullptr || frames->ShownItems().empty()) {
                             why = "the head frame page lists no frame";
                             return Outcome::NotYet;
                         }
                         const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
                         const int32_t worn = player ? player->HeadInfo().HeadFrameiD : 0;
                         // An owned frame first, else one the role can buy. An owned frame that ran out
                         // offers neither its change nor its unlock.
                         StyleDecorationItemBase* pick = nullptr;
                         std::string ranOut;
                         for (StyleDecorationItemBase* item : frames->ShownItems()) {
                             const HeadItemPtr& data = item ? item->GetData() : HeadItemPtr{};
                             if (!data || data->ID() == worn) continue;
                             if (data->IsActive()) {
                                 if (!data->OutTime()) {
                                     pick = item;
                                     break;
                                 }
                                 ranOut += StringFormat::Format("{0}{1}", ranOut.empty() ? "" : ", ", data->ID());
                                 continue;
                             }
                             const auto c = data->FrameCondition();
                             std::string short_;
                             if (pick == nullptr && c && c->activeType == PlayerHeadItemParam::kActiveByMoney &&
                                 Affords(c->param0, static_cast<uint32_t>(std::max(c->param1, 0)), "", short_))
                                 pick = item;
                         }
                         if (pick == nullptr) {
                             why = StringFormat::Format("the role owns no head frame but the worn {0} and can buy none", worn);
                             if (!ranOut.empty()) why += StringFormat::Format(" (head frame {0} ran out)", ranOut);
                             // The owned frames come with the head info the window asks for when it opens.
                             return ++R().looks < kListLooks ? Outcome::NotYet : Outcome::Nothing;
                         }
                         R().mark = static_cast<uint64_t>(pick->GetData()->ID());
                         return Press(pick->m_btnClick.get(), StringFormat::Format("head frame {0}", R().mark), why) ? Outcome::Pressed
                                                                                                                     : Outcome::NotYet;
                     },
                     // A frame not owned yet is bought first; the change shows once the server unlocked it.
                     [](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<StyleUI*>(&w);
                         StyleDecorationPage* deco = ui && ui->Switch() ? ui->Switch()->GetChildPage<StyleDecorationPage>() : nullptr;
                         if (deco == nullptr || !deco->Selection() || static_cast<uint64_t>(deco->Selection()->ID()) != R().mark) {
                             why = StringFormat::Format("head frame {0} was not selected", R().mark);
                             return Outcome::NotYet;
                         }
                         if (TourPressable(deco->m_btnChange.get()))
                             return Press(deco->m_btnChange.get(), "the change", why) ? Outcome::Pressed : Outcome::NotYet;
                         if (R().looks++ == 0 && !Press(deco->m_btnUnlock.get(), StringFormat::Format("the unlock of head frame {0}", R().mark), why))
                             return Outcome::NotYet;
                         why = StringFormat::Format("head frame {0} was not unlocked", R().mark);
                         return Outcome::NotYet;
                     }},
                    [] {
                        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
                        return player != nullptr && static_cast<uint64_t>(player->HeadInfo().HeadFrameiD) == R().mark;
                    },
                    static_cast<ResDef::FuncType>(StyleDecorationPage::kFuncHeadFrame)});
    list.push_back({"friend request", "FriendUI", StartFriends,
                    {FriendTab(FriendUITabType::Add, "add"),
                     [](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<FriendUI*>(&w);
                         FriendAddPage* page = ui && ui->Pages() ? ui->Pages()->GetChildPage<FriendAddPage>() : nullptr;
                         for (FriendAddItem* row : page ? page->Rows() : std::vector<FriendAddItem*>{}) {
                             if (row == nullptr || !row->Data() || !TourPressable(row->m_btnAdd.get())) continue;
                             // A role that applied to us first is accepted instead.
                             if (AppliedToUs(row->Data()->roleId)) continue;
                             R().mark = row->Data()->roleId;
                             return Press(row->m_btnAdd.get(), StringFormat::Format("the add of role {0}", R().mark), why) ? Outcome::Pressed
                                                                                                                          : Outcome::NotYet;
                         }
                         why = "no role is recommended to befriend";
                         // The recommendations come with the server's answer to the page's opening.
                         return ++R().looks < kListLooks ? Outcome::NotYet : Outcome::Nothing;
                     }},
                    // The row marks the application at the press; the server's answer is its tip.
                    [] { return R().lastTip == TextConfigMgr::Instance().GetText(kTextApplicationSent); },
                    ResDef::FuncType::FUNC_TYPE_FRIEND,
                    false,
                    [] {
                        return ActionsRun::FriendRequestRefusal(R().lastTip, TextConfigMgr::Instance().GetText(kTextAlreadyApplied), R().mark);
                    }});
    list.push_back({"friend accept", "FriendUI", StartFriends,
                    {FriendTab(FriendUITabType::Apply, "applications"),
                     [](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<FriendUI*>(&w);
                         FriendApplyPage* page = ui && ui->Pages() ? ui->Pages()->GetChildPage<FriendApplyPage>() : nullptr;
                         for (FriendApplyItem* row : page ? page->Rows() : std::vector<FriendApplyItem*>{}) {
                             if (row == nullptr || !row->Data() || !TourPressable(row->m_btnYes.get())) continue;
                             R().mark = row->Data()->roleId;
                             return Press(row->m_btnYes.get(), StringFormat::Format("the accept of role {0}", R().mark), why) ? Outcome::Pressed
                                                                                                                             : Outcome::NotYet;
                         }
                         why = "no friend application waits";
                         // Another player's application may be on its way (a second client in the same run):
                         // the wait is for him, not for the window.
                         RunState& state = R();
                         if (state.looks++ == 0) state.waitStart = Now();
                         if (Now() - state.waitStart > kApplicationSeconds) return Outcome::Nothing;
                         state.since = Now();
                         NoteOtherAwaited();
                         return Outcome::NotYet;
                     }},
                    [] { return Take().friends > R().before.friends; },
                    ResDef::FuncType::FUNC_TYPE_FRIEND,
                    true});
    list.push_back({"world chat answer", "ChatUI", StartChatAnswer,
                    {[](UIWindow& w, std::string& why) {
                        auto* ui = dynamic_cast<ChatUI*>(&w);
                        ChatInputWidget* input = ui ? ui->m_chatInputWidget : nullptr;
                        if (input == nullptr || input->m_inputChat == nullptr) {
                            why = "the chat window has no input";
                            return Outcome::NotYet;
                        }
                        if (!OnWorldChannel(ui, why)) return Outcome::NotYet;
                        bool greeted = false;
                        for (const ChatData& line : ChatSys::Instance().GetChatData(kChatWorld))
                            if (!line.isSelfSend && line.chatText == kChatLine) {
                                greeted = true;
                                R().mark = line.roleID;
                            }
                        if (!greeted) {
                            why = "no other role greeted in the world chat";
                            // Another player's greeting may be on its way (a second client in the same run).
                            RunState& state = R();
                            if (state.looks++ == 0) state.waitStart = Now();
                            if (Now() - state.waitStart > kApplicationSeconds) return Outcome::Nothing;
                            state.since = Now();
                            NoteOtherAwaited();
                            return Outcome::NotYet;
                        }
                        // The world channel's send interval after the greeting this role sent counts down first.
                        if (ChatSys::Instance().ShowLocalWorldSendResidueIntervalTime() > 0) {
                            why = StringFormat::Format("the world chat's send interval runs ({0} s left)",
                                                       ChatSys::Instance().ShowLocalWorldSendResidueIntervalTime());
                            R().since = Now();
                            return Outcome::NotYet;
                        }
                        input->m_inputChat->SetText(kChatAnswer);
                        return Press(input->m_btnSend.get(), StringFormat::Format("send the answer to role {0}", R().mark), why)
                                   ? Outcome::Pressed
                                   : Outcome::NotYet;
                    }},
                    [] {
                        for (const ChatData& line : ChatSys::Instance().GetChatData(kChatWorld))
                            if (line.isSelfSend && line.chatText == kChatAnswer) return true;
                        return false;
                    },
                    ResDef::FuncType::FUNC_TYPE_CHAT});
    list.push_back({"GM command", "GMPanel",
                    [](GameMainUI& hud, std::string& why) {
                        if (WukPlatform::IsSDKVersion()) {
                            why = "this build has no GM";
                            return false;
                        }
                        if (TourPressable(hud.m_btnGm.get())) return Press(hud.m_btnGm.get(), "the main screen's GM", why);
                        if (!WukPlatform::IsPcOrEditorPlatform()) {
                            why = "the main screen shows no GM button";
                            return false;
                        }
                        // A PC build opens the console with F1.
                        Engine::Debug::Log("player: press F1");
                        Engine::InputSimulator::KeyDown(Engine::KeyCode::F1);
                        Engine::InputSimulator::KeyUp(Engine::KeyCode::F1);
                        return true;
                    },
                    {Once([](UIWindow& w, std::string& why) {
                        auto* gm = dynamic_cast<GMPanel*>(&w);
                        if (gm == nullptr || gm->OldGm_InputText == nullptr) {
                            why = "the GM console has no command line";
                            return false;
                        }
                        Engine::Debug::Log(std::string("player: type the GM line \"") + kGmLine + "\"");
                        gm->OldGm_InputText->ActivateInputField();
                        gm->OldGm_InputText->SetText(kGmLine);
                        gm->OldGm_InputText->DeactivateInputField();
                        return true;
                    })},
                    {}});
    list.push_back({"hero star raise", "HeroMainUI", StartHeroes,
                    {ChooseHero(StarRaisable, "whose next star the tables hold and the role can pay"), HeroDetailTab(HeroDetailPageType::HEROPAGE_STARUP, "star-up"),
                     FillStarSlots, [](UIWindow& w, std::string& why) {
                         HeroStarUpPage* page = StarUpPage(w, why);
                         if (page == nullptr) return Outcome::NotYet;
                         if (!page->IsEnoughStarUp()) {
                             why = StringFormat::Format("hero {0}'s star-up slots are not filled", page->Hero()->HeroId);
                             return Outcome::NotYet;
                         }
                         return Press(page->m_btnStarUp.get(), "the star-up", why) ? Outcome::Pressed : Outcome::NotYet;
                     }},
                    // The materials leave the roster: the chosen hero's own star tells.
                    [] {
                        HeroDataMgr* roster = HeroRoleData::MainRoster();
                        const HeroDataEntryPtr hero = roster ? roster->GetDataEntry(static_cast<uint32_t>(R().mark)) : nullptr;
                        return hero && static_cast<int64_t>(hero->Star) > R().markWas;
                    },
                    ResDef::FuncType::FUNC_TYPE_HERO});
    list.push_back({"badge compose", "BagSystemUI",
                    [](GameMainUI& hud, std::string& why) {
                        return Press(hud.TabOf(GameMainButton::Bag).button.get(), "the main screen's bag tab", why);
                    },
                    {[](UIWindow& w, std::string& why) {
                         auto* bag = dynamic_cast<BagSystemUI*>(&w);
                         if (bag == nullptr || bag->Taps().empty()) {
                             why = "the bag shows no tabs";
                             return Outcome::NotYet;
                         }
                         if (bag->CurTapType() == BagSystemTapType::Material) return Outcome::Pressed;
                         for (BagSystemTapItem* tap : bag->Taps())
                             if (tap != nullptr && tap->TapType() == BagSystemTapType::Material)
                                 return Press(OwnButton(tap), "the bag's materials tab", why) ? Outcome::Pressed : Outcome::NotYet;
                         why = "the bag has no materials tab";
                         return Outcome::NotYet;
                     },
                     // The tips of an item whose copies compose offer the compose window.
                     [](UIWindow& w, std::string& why) {
                         auto* bag = dynamic_cast<BagSystemUI*>(&w);
                         const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
                         if (bag == nullptr || player == nullptr || bag->CurTapType() != BagSystemTapType::Material) {
                             why = "the bag's materials are not shown";
                             return Outcome::NotYet;
                         }
                         uint32_t gid = 0;
                         for (uint32_t shown : bag->ShownGoods()) {
                             const GoodsInfoPtr info = player->GetItemDataByGID(shown);
                             const ResDef::GoodsConfig* goods = info ? ItemConfigMgr::Instance().GetGoodsConfig(info->ItemID()) : nullptr;
                             if (goods != nullptr && goods->CanCompose != 0) {
                                 gid = shown;
                                 break;
                             }
                         }
                         if (gid == 0) {
                             why = "the bag's materials hold no item that composes";
                             return Outcome::Nothing;
                         }
                         for (BagSystemItemGroup* row : bag->m_recycleListWidget ? bag->m_recycleListWidget->GetItemList() : std::vector<BagSystemItemGroup*>{})
                             for (int32_t i = 0; row != nullptr && i < row->Count(); ++i)
                                 if (BagSystemItem* cell = row->GetItem(i); cell != nullptr && cell->InfoGID() == gid && cell->m_rewardItem != nullptr)
                                     return Press(cell->m_rewardItem->m_btn, StringFormat::Format("the bag's item {0}", gid), why) ? Outcome::Pressed
                                                                                                                                     : Outcome::NotYet;
                         why = StringFormat::Format("the bag shows no cell of item {0}", gid);
                         return Outcome::NotYet;
                     },
                     Once([](UIWindow&, std::string& why) {
                         UIManager* mgr = UISys::Mgr();
                         auto* tips = mgr ? mgr->GetWindow<ItemTipsUI>() : nullptr;
                         if (tips == nullptr || !tips->IsCreated() || tips->IsInLoading()) {
                             why = "the item tips did not open";
                             return false;
                         }
                         return Press(tips->m_btnDecomposePage, "the tips' compose", why);
                     }),
                     Once([](UIWindow&, std::string& why) {
                         UIManager* mgr = UISys::Mgr();
                         auto* compose = mgr ? mgr->GetWindow<BadgeComposeUI>() : nullptr;
                         if (compose == nullptr || !compose->IsCreated() || compose->IsInLoading()) {
                             why = "the badge compose window did not open";
                             return false;
                         }
                         return Press(compose->m_btnAdd.get(), "the compose's one-key add", why);
                     }),
                     [](UIWindow&, std::string& why) {
                         UIManager* mgr = UISys::Mgr();
                         auto* compose = mgr ? mgr->GetWindow<BadgeComposeUI>() : nullptr;
                         if (compose == nullptr || !compose->IsCreated()) {
                             why = "the badge compose window closed";
                             return Outcome::NotYet;
                         }
                         if (compose->Selection()->size() != BadgeComposeUI::kSlots) {
                             why = StringFormat::Format("the role holds no {0} badges of one compose material", BadgeComposeUI::kSlots);
                             return Outcome::Nothing;
                         }
                         return Press(compose->m_btnCompose.get(), "the compose", why) ? Outcome::Pressed : Outcome::NotYet;
                     }},
                    {},
                    static_cast<ResDef::FuncType>(ItemTipsUI::kFuncBadgeCompose)});
    return list;
}

// The mini-game build's actions: a touch on the sign-in page, which its subscription listener turns
// into the host's subscription dialog (the choices reported to the game's web service), and the game
// club page's upload of the club data the host hands out, then a task's page opened in the host, after
// which the host shows the game again and the page fetches the data again.
std::vector<ActionDef> MiniGameActions() {
    auto welfare = [](GameMainUI& hud, std::string& why) {
        MainLevelPage* page = hud.LevelPage();
        auto* entry = page ? dynamic_cast<MainLevelPageBtnBase*>(page->BtnOf(ResDef::FuncType::FUNC_TYPE_HERO_WELFARE)) : nullptr;
        return Press(entry && entry->IsVisible() ? OwnButton(entry) : nullptr, "the main screen's welfare", why);
    };
    auto tab = [](int32_t id, const char* what) {
        return Once([id, what](UIWindow& w, std::string& why) {
            auto* ui = dynamic_cast<HeroWelfareMainUI*>(&w);
            SwitchTabItem* item = ui && ui->PageMgr() ? ui->PageMgr()->GetTabById(id) : nullptr;
            if (item == nullptr) {
                why = std::string("the welfare window has no ") + what;
                return false;
            }
            return Press(OwnButton(item), what, why);
        });
    };
    std::vector<ActionDef> list;
    list.push_back({"sign-in subscribe", "HeroWelfareMainUI", welfare,
                    {tab(kSignInTab, "the sign-in tab"), [](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<HeroWelfareMainUI*>(&w);
                         if (ui == nullptr || ui->PageMgr() == nullptr || ui->PageMgr()->GetChildPage<SignInPage>() == nullptr) {
                             why = "the sign-in page is not shown";
                             return Outcome::NotYet;
                         }
                         // A touch asks nothing while the last subscription is too recent, unless the player's
                         // setting keeps the dialog on.
                         const WXSubscribeDataMgr& subscriptions = WXSubscribeDataMgr::Instance();
                         if (!subscriptions.MainSwitch() && (subscriptions.GetIsSubscribeClose() || !subscriptions.CheckCanSubscribe())) {
                             why = subscriptions.GetIsSubscribeClose()
                                       ? std::string("the world has its subscriptions closed")
                                       : StringFormat::Format("the role's last subscription was less than {0} s of server time ago",
                                                              subscriptions.GetAllowSubscribeTime());
                             return Outcome::Nothing;
                         }
                         MiniGameWiring::Touch("the sign-in page");
                         return Outcome::Pressed;
                     }},
                    [] { return Take().subscriptions > R().before.subscriptions; }, std::nullopt, false, nullptr, true});
    // The welfare window shows each of its pages once as it opens, so the game club page uploads its
    // data then: counted from the press that opens the window, whenever the player first looks.
    auto clubWelfare = [welfare](GameMainUI& hud, std::string& why) {
        R().mark = static_cast<uint64_t>(GameClubDataMgr::Instance().UploadsAnswered());
        return welfare(hud, why);
    };
    list.push_back({"game club upload", "HeroWelfareMainUI", clubWelfare,
                    {tab(GameClubMainUI::kPageId, "the game club tab"), [](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<HeroWelfareMainUI*>(&w);
                         GameClubMainUI* page = ui && ui->PageMgr() ? ui->PageMgr()->GetChildPage<GameClubMainUI>() : nullptr;
                         if (page == nullptr || page->Rows().empty()) {
                             why = "the game club page shows no task";
                             return Outcome::NotYet;
                         }
                         const auto uploads = static_cast<uint64_t>(GameClubDataMgr::Instance().UploadsAnswered());
                         if (uploads <= R().mark) {
                             why = "the game club data was not uploaded";
                             return Outcome::NotYet;
                         }
                         // A task's page, opened in the host; coming back, the page fetches the data again.
                         for (GameClubItem* row : page->Rows()) {
                             if (row == nullptr || !TourPressable(row->m_btnGoToJump.get())) continue;
                             if (!Press(row->m_btnGoToJump.get(), StringFormat::Format("the go of club task {0}", row->TaskId()), why))
                                 return Outcome::NotYet;
                             R().mark = uploads;
                             return Outcome::Pressed;
                         }
                         return Outcome::Pressed;
                     }},
                    // After a task's page, the upload of the data the page fetched when the host showed the game again.
                    [] { return static_cast<uint64_t>(GameClubDataMgr::Instance().UploadsAnswered()) > R().mark; },
                    std::nullopt, false, nullptr, true});
    return list;
}

// In the mini-game build, the share of the drawn hero's screen to the game club, from the display the
// single draw before it left: the hero's row and the game club decide whether the display offers it.
ActionDef DrawnHeroShare() {
    ActionDef share{"drawn hero share", "DrawCardDisplayHeroUI", [](GameMainUI&, std::string&) { return true; },
                    {[](UIWindow& w, std::string& why) {
                        auto* display = dynamic_cast<DrawCardDisplayHeroUI*>(&w);
                        // The hero, and the share with it, shows a moment after the display opens.
                        if (display == nullptr || !WidgetUtil::Shown(display->m_tfHero.get())) {
                            why = "the drawn hero did not show";
                            return Outcome::NotYet;
                        }
                        Engine::Button* button = display->m_btnShareToGameClub.get();
                        if (button == nullptr || !WidgetUtil::Shown(button)) {
                            const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(display->CurHeroID());
                            why = hero != nullptr && hero->ShareToGameClub != 1
                                      ? StringFormat::Format("the drawn hero {0} is not one to share", display->CurHeroID())
                                      : std::string("the game club offers no share (its function, its activity or the host's SDK version)");
                            return Outcome::Nothing;
                        }
                        return Press(button, "the drawn hero's share to the game club", why) ? Outcome::Pressed : Outcome::NotYet;
                    }},
                    [] { return Take().shares > R().before.shares; }};
    share.miniGame = true;
    share.noDisplay = [] {
        UIManager* mgr = UISys::Mgr();
        if (dynamic_cast<DrawCardDisplayHeroUI*>(PlayerTopWindow(mgr)) != nullptr) return std::string();
        const std::string& before = R().lastEnded;
        // The display shows only the heroes of a high quality among those drawn, and closes at once without one.
        if (before.find(" done") == std::string::npos) return "no hero was drawn (" + before + ")";
        return "the display showed no drawn hero, none being of the quality it shows (" + before + ")";
    };
    return share;
}

std::vector<ActionDef> Actions() {
    std::vector<ActionDef> list;
    list.push_back({"summon one", "DrawCardMainUI", StartSummon,
                    {[](UIWindow& w, std::string& why) {
                        auto* main = dynamic_cast<DrawCardMainUI*>(&w);
                        DrawCardPageItem* page = main ? SummonPage(*main, why) : nullptr;
                        if (page == nullptr) return Outcome::NotYet;
                        // The day's free draw may be taken: a paid one then, if the role can pay it.
                        const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(page->PoolID());
                        if (row != nullptr && !DrawCardDataMgr::Instance().IsBootyPoolFree(page->PoolID()) && !PoolAffords(*row, false, why))
                            return Outcome::Nothing;
                        return Press(page->m_btnSingleDraw.get(), "the single draw", why) ? Outcome::Pressed : Outcome::NotYet;
                    }},
                    {}});
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) list.push_back(DrawnHeroShare());
    list.push_back({"daily mission claim", "MissionAchieveUI",
                    [](GameMainUI& hud, std::string& why) {
                        return Press(hud.TabOf(GameMainButton::Task).button.get(), "the main screen's tasks tab", why);
                    },
                    {[](UIWindow& w, std::string& why) {
                        auto* ui = dynamic_cast<MissionAchieveUI*>(&w);
                        MissionPage* page = ui && ui->Switcher() ? ui->Switcher()->GetChildPage<MissionPage>() : nullptr;
                        return ClaimFirst(page, "daily mission", &MissionPageUIItem::MissionID, why);
                    }},
                    [] { return Take().dailyClaimed > R().before.dailyClaimed; },
                    ResDef::FuncType::FUNC_TYPE_TASK});
    list.push_back({"shop goods buy", "ShopPage",
                    [](GameMainUI& hud, std::string& why) {
                        return Press(hud.TabOf(GameMainButton::BtnShop).button.get(), "the main screen's shop tab", why);
                    },
                    {[](UIWindow& w, std::string& why) {
                        auto* shop = dynamic_cast<ShopPage*>(&w);
                        ShopMainSaleSubPage* sale = shop && shop->Switcher() ? shop->Switcher()->GetChildPage<ShopMainSaleSubPage>() : nullptr;
                        ShopGroupDaliyUI* group = sale ? sale->Group() : nullptr;
                        if (group == nullptr) {
                            why = "the shop shows no daily goods";
                            return Outcome::NotYet;
                        }
                        // Goods paid in gold come first: the gold quick buy after this one pays in diamonds.
                        // Goods bought today or priced above the role's purse are passed over.
                        ShopGroupDaliyUIItem* pick = nullptr;
                        int shown = 0, bought = 0, watched = 0;
                        std::string unpaid;
                        for (ShopDailyItemGroupWidget* row : group->Rows())
                            for (ShopGroupDaliyUIItem* item : row ? row->m_itemList : std::vector<ShopGroupDaliyUIItem*>{}) {
                                if (item == nullptr || item->Data() == nullptr) continue;
                                ++shown;
                                if (item->IsBuy()) {
                                    ++bought;
                                    continue;
                                }
                                if (!TourPressable(item->m_btnBuy.get())) {
                                    // Goods may be watched for with an advert instead of bought.
                                    if (WidgetUtil::Shown(item->m_btnADBuy.get()))
                                        ++watched;
                                    continue;
                                }
                                const net::CSOneShopItemData& goods = *item->Data();
                                if (!Affords(goods.CurrencyType, static_cast<uint32_t>(std::max(goods.CurrencyNum, 0)),
                                             StringFormat::Format("goods {0}", goods.ShopID), unpaid))
                                    continue;
                                const bool diamonds = goods.CurrencyType == kCurrencyDiamond;
                                if (pick == nullptr || (!diamonds && pick->Data()->CurrencyType == kCurrencyDiamond)) pick = item;
                            }
                        if (pick != nullptr)
                            return Press(pick->m_btnBuy.get(), "the buy of the first goods offered", why) ? Outcome::Pressed : Outcome::NotYet;
                        why = "the shop lists no daily goods";
                        if (shown == 0) return Outcome::NotYet;
                        if (!unpaid.empty()) {
                            why = unpaid;
                            return Outcome::Nothing;
                        }
                        if (bought + watched == shown) {
                            why = watched == 0 ? "all the daily goods were bought today"
                                               : StringFormat::Format("{0} of the {1} daily goods were bought today, the rest are "
                                                                      "watched for with an advert",
                                                                      bought, shown);
                            return Outcome::Nothing;
                        }
                        why = "no daily goods can be bought";
                        return Outcome::NotYet;
                    }},
                    {}});
    // Before the gold quick buy: while the advert can be watched, the first gold offer is not sold.
    list.push_back(AdvertWatch());
    list.push_back({"gold quick buy", "GoldQuickBuyUI",
                    [](GameMainUI& hud, std::string& why) {
                        CurrencyDisplayBlock* bar = hud.CurrencyBar();
                        CurrencyDisplayBlockItem* gold = bar ? bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD) : nullptr;
                        return Press(OwnButton(gold), "the currency bar's gold", why);
                    },
                    {[](UIWindow& w, std::string& why) {
                        auto* ui = dynamic_cast<GoldQuickBuyUI*>(&w);
                        int shown = 0, soldOut = 0, watched = 0;
                        std::string unpaid;
                        for (ShopGoldUIItem* item : ui ? ui->Items() : std::vector<ShopGoldUIItem*>{}) {
                            if (item == nullptr || item->Config() == nullptr) continue;
                            ++shown;
                            if (item->Limited() && item->CanBuyTimes() < 1) {
                                ++soldOut;
                                continue;
                            }
                            if (!TourPressable(item->m_btnBuy.get())) {
                                // An offer may be watched for with an advert instead of bought.
                                if (WidgetUtil::Shown(item->m_btnADBuy.get()))
                                    ++watched;
                                continue;
                            }
                            const ResDef::ShopGoldConfig& offer = *item->Config();
                            if (!Affords(offer.CurrencyType, static_cast<uint32_t>(std::max(offer.CurrencyNum, 0)),
                                         StringFormat::Format("gold offer {0}", item->GoldId()), unpaid))
                                continue;
                            return Press(item->m_btnBuy.get(), StringFormat::Format("the buy of gold offer {0}", item->GoldId()), why)
                                       ? Outcome::Pressed
                                       : Outcome::NotYet;
                        }
                        why = "the gold quick buy lists no offer";
                        if (shown == 0) return Outcome::NotYet;
                        // Today's purchases of every offer are used up, or what is left costs more than the role holds.
                        if (soldOut + watched == shown) {
                            why = watched == 0 ? "every gold offer was bought up today"
                                               : StringFormat::Format("{0} of the {1} gold offers were bought up today, the rest are "
                                                                      "watched for with an advert",
                                                                      soldOut, shown);
                            return Outcome::Nothing;
                        }
                        if (!unpaid.empty()) {
                            why = unpaid;
                            return Outcome::Nothing;
                        }
                        why = "no gold offer can be bought";
                        return Outcome::NotYet;
                    }},
                    [] { return Take().gold > R().before.gold; }});
    list.push_back({"world chat message", "ChatUI", StartChat,
                    {Once([](UIWindow& w, std::string& why) {
                        auto* ui = dynamic_cast<ChatUI*>(&w);
                        ChatInputWidget* input = ui ? ui->m_chatInputWidget : nullptr;
                        if (input == nullptr || input->m_inputChat == nullptr) {
                            why = "the chat window has no input";
                            return false;
                        }
                        if (!OnWorldChannel(ui, why)) return false;
                        input->m_inputChat->SetText(kChatLine);
                        return Press(input->m_btnSend.get(), "send", why);
                    })},
                    [] {
                        bool echoed = false;
                        for (const ChatData& line : ChatSys::Instance().GetChatData(kChatWorld))
                            if (line.isSelfSend && line.chatText == kChatLine) echoed = true;
                        if (!echoed) return false;
                        // Another role answers the greeting at a moment of its own: a picture run waits
                        // for the answer, so that it is in the pictures from here on or in none of them.
                        if (!Screenshots::Started()) return true;
                        RunState& state = R();
                        if (state.looks++ == 0) state.waitStart = Now();
                        if (!OtherSaid(kChatAnswer)) {
                            NoteOtherAwaited();
                            return Now() - state.waitStart > kChatAnswerSeconds;
                        }
                        // The list scrolls to the answer over a few frames: pictured at rest.
                        if (state.settleSince < 0) state.settleSince = Now();
                        return Now() - state.settleSince > kChatSettleSeconds;
                    },
                    ResDef::FuncType::FUNC_TYPE_CHAT});
    list.push_back({"hero level up", "HeroMainUI", StartHeroes,
                    {OpenSelectedHero(),
                     [](UIWindow& w, std::string& why) {
                         HeroDetailPage* page = LevelPage(w);
                         if (page == nullptr) {
                             why = "the hero's detail did not open";
                             return Outcome::NotYet;
                         }
                         if (!TourPressable(page->m_btnLevelUp.get())) {
                             why = StringFormat::Format("hero {0} at level {1} needs a break first", page->Hero()->HeroId, page->Hero()->HeroLv);
                             return Outcome::Nothing;
                         }
                         // A role short of a level's price sees it in the cost row and does not press.
                         if (const ResDef::LevelUpConsumedConfig* cost = page->Hero()->LvUpCostCfg()) {
                             for (const ResDef::MoneyConsumed& m : cost->MoneyConsumedList) {
                                 const ActorHelper::MoneyConsumed need{static_cast<int32_t>(m.ConsumedMoneyType), m.ConsumedNum};
                                 if (m.ConsumedNum > 0 && !ActorHelper::CheckMultiCurrencyEnough(std::span(&need, 1), false)) {
                                     why = StringFormat::Format("hero {0}'s next level costs {1} of currency {2}, more than the role holds",
                                                                page->Hero()->HeroId, m.ConsumedNum, m.ConsumedMoneyType);
                                     return Outcome::Nothing;
                                 }
                             }
                         }
                         Engine::Debug::Log("player: press level up");
                         Engine::PointerEventData e;
                         page->m_btnLevelUp->OnPointerDown(e);
                         page->m_btnLevelUp->OnPointerUp(e);
                         return Outcome::Pressed;
                     },
                     // A first press far below the reachable level offers the quick level-up instead.
                     [](UIWindow& w, std::string& why) {
                         HeroDetailPage* page = LevelPage(w);
                         if (page != nullptr && TourPressable(page->m_btnUpMaxLv.get())) Press(page->m_btnUpMaxLv.get(), "the quick level-up", why);
                         return Outcome::Pressed;
                     }},
                    [] { return LevelRose(R().before, Take()); },
                    ResDef::FuncType::FUNC_TYPE_HERO});
    list.push_back({"mail attachment", "MailUI",
                    [](GameMainUI& hud, std::string& why) {
                        MainLevelPage* page = hud.LevelPage();
                        auto* entry = page ? dynamic_cast<MainLevelPageBtnBase*>(page->BtnOf(ResDef::FuncType::FUNC_TYPE_MAIL)) : nullptr;
                        return Press(entry && entry->IsVisible() ? OwnButton(entry) : nullptr, "the main screen's mail", why);
                    },
                    {[](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<MailUI*>(&w);
                         if (ui == nullptr || ui->Rows().empty()) {
                             why = "the mailbox lists no mail";
                             return Outcome::NotYet;
                         }
                         for (MailItem* row : ui->Rows()) {
                             const net::CSMailListData* info = row ? row->Info() : nullptr;
                             if (info == nullptr || info->HaveAttach == 0 || info->AttachFetched != 0) continue;
                             R().mark = info->MailID;
                             return Press(row->m_btnRow.get(), StringFormat::Format("mail {0}", info->MailID), why) ? Outcome::Pressed : Outcome::NotYet;
                         }
                         why = "every mail's attachment was taken";
                         return Outcome::Nothing;
                     },
                     Once([](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<MailUI*>(&w);
                         if (ui == nullptr || ui->SelectMailId() != R().mark) {
                             why = StringFormat::Format("mail {0} was not shown", R().mark);
                             return false;
                         }
                         return Press(ui->Pane().m_btnReceive.get(), "the mail's receive", why);
                     })},
                    [] { return Take().mailsTaken > R().before.mailsTaken; },
                    ResDef::FuncType::FUNC_TYPE_MAIL});
    list.push_back({"daily sign-in", "HeroWelfareMainUI",
                    [](GameMainUI& hud, std::string& why) {
                        MainLevelPage* page = hud.LevelPage();
                        auto* entry = page ? dynamic_cast<MainLevelPageBtnBase*>(page->BtnOf(ResDef::FuncType::FUNC_TYPE_HERO_WELFARE)) : nullptr;
                        return Press(entry && entry->IsVisible() ? OwnButton(entry) : nullptr, "the main screen's welfare", why);
                    },
                    {Once([](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<HeroWelfareMainUI*>(&w);
                         SwitchTabItem* tab = ui && ui->PageMgr() ? ui->PageMgr()->GetTabById(kSignInTab) : nullptr;
                         if (tab == nullptr) {
                             why = "the welfare window has no sign-in tab";
                             return false;
                         }
                         return Press(OwnButton(tab), "the sign-in tab", why);
                     }),
                     [](UIWindow& w, std::string& why) {
                         auto* ui = dynamic_cast<HeroWelfareMainUI*>(&w);
                         SignInPage* page = ui && ui->PageMgr() ? ui->PageMgr()->GetChildPage<SignInPage>() : nullptr;
                         if (page == nullptr || page->Rows().empty()) {
                             why = "the sign-in page shows no day";
                             return Outcome::NotYet;
                         }
                         for (SignInAwardItemGroup* row : page->Rows())
                             for (int i = 0; row != nullptr && i < row->Count; ++i) {
                                 SignInAwardItem* day = row->GetItem(i);
                                 if (day == nullptr || day->Entry() == nullptr || day->Entry()->State != SignInStateType::SIGNIN_STATE_CAN) continue;
                                 Engine::Button* button = day->m_itemReward ? day->m_itemReward->GetComponent<Engine::Button>() : nullptr;
                                 return Press(button, StringFormat::Format("the reward of day {0}", day->Entry()->Day), why) ? Outcome::Pressed
                                                                                                                              : Outcome::NotYet;
                             }
                         why = "today's sign-in was claimed before";
                         return Outcome::Nothing;
                     }},
                    [] { return Take().signedDays > R().before.signedDays; }});
    for (ActionDef& action : MoreActions()) list.push_back(std::move(action));
    list.push_back(VoiceMessage());
    if (WebGLMiniGame::MiniGameLib::IsMiniGame())
        for (ActionDef& action : MiniGameActions()) list.push_back(std::move(action));
    return list;
}

const std::vector<ActionDef>& List() {
    static const std::vector<ActionDef> list = Actions();
    return list;
}

GameMainUI* MainScreen() {
    UIManager* mgr = UISys::Mgr();
    GameMainUI* hud = mgr ? mgr->GetWindow<GameMainUI>() : nullptr;
    return hud != nullptr && hud->IsCreated() ? hud : nullptr;
}

void Fail(const ActionDef& action, const std::string& why) {
    RunState& s = R();
    ++s.failed;
    s.lastEnded = std::string(action.what) + " failed: " + why;
    std::string line = "action: " + s.lastEnded;
    UIManager* mgr = UISys::Mgr();
    if (UIWindow* top = mgr ? mgr->GetCurTopWindow() : nullptr) line += " (" + top->TypeName() + " on top)";
    if (!s.lastTip.empty()) line += " (last tip: " + s.lastTip + ")";
    Engine::Debug::Log(line);
    if (RunStages* stages = ClientApp::Stages()) stages->Fail("the action " + std::string(action.what) + " failed: " + why);
    s.phase = Phase::Closing;
    s.closeLooks = 0;
    ++s.next;
}

void Skip(const ActionDef& action, const std::string& why) {
    RunState& s = R();
    ++s.skipped;
    s.lastEnded = std::string(action.what) + " skipped: " + why;
    Engine::Debug::Log("action: " + s.lastEnded);
    s.phase = Phase::Closing;
    s.closeLooks = 0;
    ++s.next;
}

// The cost dialog a press opened, answered with its confirm button.
void ConfirmDialog() {
    RunState& s = R();
    UIManager* mgr = UISys::Mgr();
    auto* dialog = mgr ? mgr->GetWindow<ButtonTipTitleConfirmUI>() : nullptr;
    if (s.confirmed || dialog == nullptr || !dialog->IsCreated()) return;
    const auto& buttons = dialog->Buttons();
    for (size_t i = buttons.size(); i-- > 0;) {
        if (!TourPressable(buttons[i].button)) continue;
        s.confirmed = true;
        Engine::Debug::Log(StringFormat::Format("player: confirm the dialog with button {0}", i));
        buttons[i].button->onClick.Invoke();
        return;
    }
}

void Finish() {
    RunState& s = R();
    s.phase = Phase::Finished;
    std::string summary = StringFormat::Format("{0} done, {1} failed", s.done, s.failed);
    if (s.skipped > 0) summary += StringFormat::Format(", {0} skipped", s.skipped);
    Engine::Debug::Log("actions: " + summary);
    if (RunStages* stages = ClientApp::Stages()) stages->Reach(RunStages::Actions, summary);
}

}  // namespace

std::string ActionsRun::FriendRequestRefusal(const std::string& tip, const std::string& alreadyApplied, uint64_t roleId) {
    if (tip.empty() || tip != alreadyApplied) return {};
    return StringFormat::Format("already applied to role {0}, whose answer is awaited", roleId);
}

bool ActionsRun::AnswerSettle::Settled(const Snapshot& now, int64_t frame) {
    if (m_first < 0 || !Changes(m_last, now).empty()) {
        if (m_first < 0) m_first = frame;
        m_last = now;
        m_stillFrom = frame;
    }
    return frame - m_stillFrom >= kStillFrames || frame - m_first >= kMostSettleFrames;
}

std::string ActionsRun::Changes(const Snapshot& before, const Snapshot& after) {
    std::string out;
    auto add = [&out](const std::string& name, int64_t a, int64_t b) {
        if (a == b || a < 0 || b < 0) return;
        if (!out.empty()) out += ", ";
        out += StringFormat::Format("{0} {1} -> {2}", name, a, b);
    };
    add("gold", before.gold, after.gold);
    add("diamonds", before.diamond, after.diamond);
    add("summon points", before.summonPoints, after.summonPoints);
    add("summon scrolls", before.summonScrolls, after.summonScrolls);
    add("heroes", before.heroes, after.heroes);
    add("items", before.items, after.items);
    add("world chat lines said", before.worldChat, after.worldChat);
    // A hero that stayed in the roster, by its id: a drawn hero or a material that left counts in
    // "heroes" only.
    for (const auto& [number, was] : before.roster) {
        const auto now = after.roster.find(number);
        if (now == after.roster.end() || now->second == was) continue;
        add(StringFormat::Format("hero {0} level", was.id), was.level, now->second.level);
        add(StringFormat::Format("hero {0} stars", was.id), was.star, now->second.star);
    }
    if (before.treasures && after.treasures) {
        for (uint32_t id : *after.treasures)
            if (!before.treasures->contains(id)) {
                if (!out.empty()) out += ", ";
                out += StringFormat::Format("treasure {0} gained", id);
            }
    }
    add("daily missions claimed", before.dailyClaimed, after.dailyClaimed);
    add("mail attachments taken", before.mailsTaken, after.mailsTaken);
    add("days signed in", before.signedDays, after.signedDays);
    add("achievements claimed", before.achievesClaimed, after.achievesClaimed);
    add("equipment worn", before.equipWorn, after.equipWorn);
    add("equipment slot levels", before.slotLevels, after.slotLevels);
    add("head frame", before.headFrame, after.headFrame);
    add("friends", before.friends, after.friends);
    add("subscription dialogs", before.subscriptions, after.subscriptions);
    add("game club uploads", before.clubUploads, after.clubUploads);
    add("game centre shares", before.shares, after.shares);
    return out;
}

ActionsRun::Snapshot ActionsRun::Look() { return Take(); }

void ActionsRun::Reset() {
    R() = RunState{};
    OtherAwaitedFrame() = -1;
}

bool ActionsRun::AwaitGreeting() {
    RunState& s = R();
    if (s.greetingAwaited || !Screenshots::Started()) return false;
    if (s.greetingSince < 0) {
        s.greetingSince = Now();
        Engine::Debug::Log("player: waits for another role's greeting in the world chat");
    }
    const bool greeted = OtherSaid(kChatLine);
    if (!greeted && Now() - s.greetingSince <= kApplicationSeconds) {
        NoteOtherAwaited();
        return true;
    }
    s.greetingAwaited = true;
    Engine::Debug::Log(greeted ? "player: another role greeted in the world chat" : "player: no other role greeted in the world chat");
    return false;
}

bool ActionsRun::AwaitsOtherRole() { return OtherAwaitedFrame() == Engine::Time::frameCount(); }

void ActionsRun::NoteTip(const std::string& text) { R().lastTip = text; }

bool ActionsRun::Step() {
    GameMainUI* hud = MainScreen();
    if (hud == nullptr) return false;
    RunState& s = R();
    if (s.phase == Phase::Finished) return false;
    UIManager* mgr = UISys::Mgr();
    // A broadcast's marquee may scroll over the draw's sword or display: the player looks beneath it.
    UIWindow* top = PlayerTopWindow(mgr);
    switch (s.phase) {
        case Phase::Closing:
            // The draw's animation (the summon's sword, the treasure draw's) plays out by itself and hands
            // over to the display of what was drawn.
            if (dynamic_cast<DrawCardAnimatorUI*>(top) != nullptr || dynamic_cast<FaBaoDrawCardAnimatorUI*>(top) != nullptr) {
                if (s.swordSince < 0) s.swordSince = Now();
                if (Now() - s.swordSince <= kSwordSeconds) return true;
            } else {
                s.swordSince = -1;
            }
            // The drawn heroes' display stays over everything until the player skips it, unless the next
            // action starts from it.
            if (auto* display = dynamic_cast<DrawCardDisplayHeroUI*>(top); display != nullptr && ++s.closeLooks < kCloseLooks) {
                if (s.next < List().size() && List()[s.next].noDisplay) {
                    s.phase = Phase::Start;
                    s.since = Now();
                    s.closeLooks = 0;
                    return true;
                }
                std::string why;
                if (!Press(display->m_btnJump.get(), "skip the drawn heroes", why)) Press(display->m_btnNext.get(), "the next drawn hero", why);
                return true;
            }
            // The drawn treasures' display too, which then shows the draw's result.
            if (auto* display = dynamic_cast<FaBaoDrawCardDisplayUI*>(top); display != nullptr && ++s.closeLooks < kCloseLooks) {
                std::string why;
                if (!Press(display->m_btnJump.get(), "skip the drawn treasures", why)) Press(display->m_btnNext.get(), "the next drawn treasure", why);
                return true;
            }
            if (CloseWindowOverMain(top, hud, s.closeLooks, kCloseLooks)) return true;
            if (s.next >= List().size()) {
                Finish();
                return true;
            }
            s.phase = Phase::Start;
            s.since = Now();
            s.closeLooks = 0;
            return true;
        case Phase::Start: {
            const ActionDef& action = List()[s.next];
            s.lastTip.clear();
            s.confirmed = false;
            s.step = 0;
            s.looks = 0;
            s.mark = 0;
            s.markWas = 0;
            s.settleSince = -1;
            if (std::string none = action.noDisplay ? action.noDisplay() : std::string(); !none.empty()) {
                Skip(action, none);
                return true;
            }
            if (action.gate && !MainUi::FuncOpen(*action.gate, false)) {
                Skip(action, StringFormat::Format("function {0} is not open for this role", static_cast<int32_t>(*action.gate)));
                return true;
            }
            std::string why;
            // The main screen a closed full-screen window uncovers shows its controls a few looks later.
            if (!action.start(*hud, why)) {
                // A window the last action left may open again over the main screen a few frames after it
                // was closed (a page's late answer): close it again rather than wait under it.
                if (CloseWindowOverMain(top, hud, s.closeLooks, kCloseLooks)) return true;
                if (Now() - s.since > kOpenSeconds) Fail(action, why);
                return true;
            }
            s.since = Now();
            s.phase = Phase::Opening;
            return true;
        }
        case Phase::Opening: {
            const ActionDef& action = List()[s.next];
            UIWindow* window = mgr->GetUIWindowByType(action.window);
            if (window == nullptr || !window->IsCreated() || window->IsInLoading()) {
                if (Now() - s.since > kOpenSeconds) Fail(action, std::string(action.window) + " did not open");
                return true;
            }
            if (s.step == 0) s.before = Take();
            std::string why;
            // A window may fill its pages a few frames after it is made, or after a server's answer:
            // a step is tried again until the opening time runs out.
            switch (action.steps[s.step](*window, why)) {
                case Outcome::NotYet:
                    // A window still loading its template holds the step's patience, however slow the machine.
                    if (UIManager* loading = UISys::Mgr(); loading != nullptr && AnyWindowLoading(*loading)) {
                        s.since = Now();
                    } else if (Now() - s.since > kOpenSeconds) {
                        Fail(action, why);
                    }
                    return true;
                case Outcome::Nothing: Skip(action, why); return true;
                case Outcome::Pressed: break;
            }
            s.since = Now();
            s.looks = 0;
            if (++s.step == action.steps.size()) {
                s.phase = Phase::Waiting;
                s.settle.Reset();
            }
            return true;
        }
        case Phase::Waiting: {
            const ActionDef& action = List()[s.next];
            ConfirmDialog();
            if (std::string why = action.nothingToDo ? action.nothingToDo() : std::string(); !why.empty()) {
                Skip(action, why);
                return true;
            }
            Snapshot now = Take();
            if (!action.befriends) now.friends = s.before.friends;
            if (!action.miniGame) {
                now.subscriptions = s.before.subscriptions;
                now.clubUploads = s.before.clubUploads;
                now.shares = s.before.shares;
            }
            const std::string changes = Changes(s.before, now);
            const bool answered = action.answered ? action.answered() : !changes.empty();
            if (!answered) {
                if (Now() - s.since > kAnswerSeconds) Fail(action, "the server's answer changed nothing");
                return true;
            }
            if (!s.settle.Settled(now, Engine::Time::frameCount())) return true;
            ++s.done;
            s.lastEnded = std::string(action.what) + " done";
            Engine::Debug::Log("action: " + std::string(action.what) + " done (" + (changes.empty() ? "answered" : changes) + ")");
            // Pictured once what the answer brings in (a draw's cards) has come.
            if (Screenshots::Started()) Screenshots::TakeSettled("action-" + std::string(action.what), ScreenSettled());
            s.phase = Phase::Closing;
            s.closeLooks = 0;
            ++s.next;
            return true;
        }
        case Phase::Finished: break;
    }
    return false;
}

}  // namespace KyvGame
