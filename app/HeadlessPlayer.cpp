/*
 * Plays the client with nobody at the screen: Start arms a looping timer, and each tick calls
 * Step, which looks at the current windows and does what comes next. Step's early returns form a
 * priority list: a lost server, a due screenshot and the reconnect window come before play in the
 * game, and that before role creation, login and the start button. InGameStep orders the guide,
 * the first battle, the window tour, the rest, the actions and the fights by the run stages
 * reached. Progress of the login part sits in one State object; once it says gaveUp, Step does
 * nothing until the next Start.
 */
#include "app/HeadlessPlayer.h"
#include "app/ChatWiring.h"
#include "app/HeroBookWiring.h"
#include "app/OtherPlayerHeroWiring.h"
#include "app/SocialWiring.h"
#include "app/Welfare2Wiring.h"
#include "app/ActivitiesWiring.h"
#include "app/ActionsRun.h"
#include "app/FightsRun.h"
#include "app/KeptSkillPlay.h"
#include "app/ProfileWiring.h"

#include "app/BadgeWiring.h"
#include "app/TreasureWiring.h"
#include "app/BattleScreensWiring.h"
#include "app/ClientApp.h"
#include "app/EquipmentWiring.h"
#include "app/GuideWiring.h"
#include "app/StagesWiring.h"
#include "app/WelfareGiftWiring.h"
#include "app/MainScreenTour.h"
#include "app/MiniGameWiring.h"
#include "app/PageTour.h"
#include "app/RunClock.h"
#include "app/RunEnd.h"
#include "app/RunStages.h"
#include "app/Screenshots.h"
#include "app/WidgetsTour.h"
#include "app/WindowTour.h"

#include <optional>

#include "core/app/GameTime.h"
#include "engine/Debug.h"
#include "engine/JsonParse.h"
#include "engine/UserFile.h"
#include "core/util/StringFormat.h"
#include "features/main/GameMainUI.h"
#include "net/game/GameClient.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginSys.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/Tip_NetDisconn.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/login/InputRoleNameUI.h"
#include "ui/login/MainLoginUI.h"

namespace KyvGame {

namespace {

struct State {
    std::optional<HeadlessPlayer::Account> account;
    GameTimerHandle timer;
    // At -1000 the first Due passes at once, even with the run clock at zero, for any kRepeatAfter
    // up to 1000 seconds.
    float lastForm = -1000, lastStart = -1000, lastCommit = -1000;
    int forms = 0, starts = 0, commits = 0;
    std::string lastTip;
    bool gaveUp = false;
    ServerWatch server;
    double restUntil = -1;  // RunClock seconds; below zero until the tour is done
};

// The one State of the process. Start and Stop assign over it rather than replace it, so a
// reference taken from here stays valid across both.
State& S() {
    static State state;
    return state;
}

// Asking is also claiming: a true answer restarts the wait. Call it after the checks that could
// still prevent the press, or a look that presses nothing would delay the next real one.
bool Due(float& last) {
    const float now = static_cast<float>(RunClock::Seconds());
    if (now - last < HeadlessPlayer::kRepeatAfter) return false;
    last = now;
    return true;
}

bool Active(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }

// Runs the click listeners directly, without a pointer event. A null or hidden button is passed
// over silently, though the caller may already have counted the try.
void Press(Engine::Button* button, const char* what) {
    if (!Active(button)) return;
    Engine::Debug::Log(std::string("player: ") + what);
    button->onClick.Invoke();
}

// The player stops pressing and says why, once: the run's failure says it when one is told.
void GiveUp(const std::string& reason) {
    State& s = S();
    s.gaveUp = true;
    if (HeadlessPlayer::onGiveUp) {
        HeadlessPlayer::onGiveUp(reason);
    } else {
        Engine::Debug::LogError("player: " + reason);
    }
}

// Counts a press; past kMaxTries the player stops and says why instead.
bool Try(int& count, const char* what) {
    State& s = S();
    if (s.gaveUp) return false;
    // The count rises before the comparison: with a limit of 3, calls one to three pass and the
    // fourth gives up. Since Due spaces the calls, the last press still gets its full wait before
    // the failure is told.
    if (++count <= HeadlessPlayer::kMaxTries) return true;
    std::string reason = std::string(what) + " after " + std::to_string(HeadlessPlayer::kMaxTries) + " tries";
    if (!s.lastTip.empty()) reason += " (last tip: " + s.lastTip + ")";
    GiveUp(reason);
    return false;
}

}  // namespace

// Writes the account only after every check has passed; on false it is unchanged and error holds
// the reason.
bool HeadlessPlayer::ReadAccount(const std::string& path, Account& account, std::string& error) {
    std::string readError;
    std::optional<Engine::Bytes> bytes = Engine::ReadUserFile(path, kMaxAccountFileBytes, readError);
    if (!bytes) {
        error = "cannot read the account file: " + readError;
        return false;
    }
    const std::string text(bytes->begin(), bytes->end());
    std::string parseError;
    auto json = Engine::ParseJson(text, parseError);
    if (!json || !json->is_object()) {
        error = "the account file is not a JSON object: " + parseError;
        return false;
    }
    auto str = [&](const char* key) -> std::optional<std::string> {
        auto it = json->find(key);
        if (it == json->end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto uuid = str("uuid");
    auto passwd = str("passwd");
    // An empty uuid is refused, while an empty passwd is accepted; passwd fails only when it is
    // absent or not a text.
    if (!uuid || uuid->empty() || !passwd) {
        error = "the account file needs the texts \"uuid\" and \"passwd\"";
        return false;
    }
    account.uuid = *uuid;
    account.passwd = *passwd;
    return true;
}

// Each feature's window tour, in order; each answers false once its windows were visited. The main
// screen's entries come last.
constexpr bool (*kTours[])() = {
    &GuideWiring::TourStep,
    &BattleScreensWiring::TourStep,
    &StagesWiring::TourStep,
    &BadgeWiring::TourStep,
    &TreasureWiring::TourStep,
    &EquipmentWiring::TourStep,
    &ChatWiring::TourStep,
    &SocialWiring::TourStep,
    &WelfareGiftWiring::TourStep,
    &HeroBookWiring::TourStep,
    &OtherPlayerHeroWiring::TourStep,
    &Welfare2Wiring::TourStep,
    &ActivitiesWiring::TourStep,
    &ProfileWiring::TourStep,
    &MiniGameWiring::TourStep,
    &WidgetsTour::Step,
    &MainScreenTour::Step,
};

// In the game: the guide first, then chapter 1's first level, and back on the main screen the tour
// of every built window, then the player's actions and fights.
bool HeadlessPlayer::InGameStep() {
    // The kept-skill popup lies over everything until the player has rolled it and tapped it away.
    std::string stuck;
    if (KeptSkillPlay::Step(stuck)) {
        // A stuck popup still uses up the turn, and giving up makes the following Steps return
        // early.
        if (!stuck.empty()) GiveUp(stuck);
        return true;
    }
    RunStages* stages = ClientApp::Stages();
    // The fights watch the battles the battle's player plays, so they look first.
    if (stages != nullptr && stages->Reached(RunStages::Actions) && !stages->Reached(RunStages::Fights) && stages->Failure().empty() &&
        FightsRun::Step())
        return true;
    if (GuideWiring::PlayStep() || BattleScreensWiring::PlayStep()) return true;
    // False hands the turn back to Step, which can then still fill in the role window; its login
    // branches stay closed while the connection is entered.
    if (stages == nullptr || !stages->Reached(RunStages::BackOnMain)) return MainScreenTour::StartChapter();
    if (stages->Reached(RunStages::Tour)) {
        // Nothing is pressed during the rest, so these frames can be measured as idle ones before
        // the actions begin.
        if (Resting()) return true;
        return !stages->Reached(RunStages::Actions) && stages->Failure().empty() && ActionsRun::Step();
    }
    UIManager* mgr = UISys::Mgr();
    GameMainUI* hud = mgr ? mgr->GetWindow<GameMainUI>() : nullptr;
    if (hud == nullptr || !hud->IsCreated()) return false;
    if (ActionsRun::AwaitGreeting()) return true;
    // A window the tour is done with shows its pages first.
    if (PageTour::Step()) return true;
    // The first tour that answers true takes the whole look. Finished ones answer false and fall
    // through, so each look reaches the first unfinished tour without a stored index.
    for (bool (*tour)() : kTours)
        if (tour()) return true;
    // Asked again because the tours may have just finished in this look: pages still to be shown
    // must come before the tally is read.
    if (PageTour::Step()) return true;
    const TourTally& tally = TourTally::Get();
    const std::string summary = StringFormat::Format("{0} windows opened, {1} failed", tally.opened, tally.failed);
    if (PageTour::Enabled()) Engine::Debug::Log(PageTour::Summary());
    Engine::Debug::Log("tour: " + summary);
    // Reaching this stage sends later looks into the branch above, so the summary is written once.
    stages->Reach(RunStages::Tour, summary);
    S().restUntil = RunClock::Seconds() + kRestAfterTour;
    // A failed opening does not cut the tour short; it is told here, and the Failure() check above
    // then keeps the actions from starting.
    if (tally.failed > 0) stages->Fail("the tour's " + tally.firstFailure + " opened no window");
    return false;
}

void HeadlessPlayer::SaveLogin(const Account& account) {
    QuickAuthSaveData& save = ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>();
    // Unchanged credentials are not written again.
    if (save.m_uuid == account.uuid && save.m_pwd == account.passwd) return;
    save.m_uuid = account.uuid;
    save.m_pwd = account.passwd;
    save.Save();
}

// An empty text means no refusal: either no answer yet or ret 0. With ret 5 and the tip "banned"
// it reads "the login service refused the account: banned (ret 5)".
std::string HeadlessPlayer::Refusal(const AuthAccountObject* answer, const std::string& tip) {
    if (answer == nullptr || answer->ret == 0) return {};
    return StringFormat::Format("the login service refused the account{0} (ret {1})", tip.empty() ? std::string() : ": " + tip,
                                answer->ret);
}

void HeadlessPlayer::Start(Account account) {
    // Must come before State is cleared, which would lose the old timer's handle and leave two
    // loops pressing at once.
    Stop();
    State& s = S();
    s = State{};
    s.account = std::move(account);
    // These keep progress of their own outside State; without the resets a second run would carry
    // on from the first one's. They run before the timer exists, so no look sees a half-reset
    // player.
    MainScreenTour::Reset();
    MiniGameWiring::Reset();
    WidgetsTour::Reset();
    TourTally::Reset();
    PageTour::Reset();
    ActionsRun::Reset();
    FightsRun::Reset();
    KeptSkillPlay::Reset();
    BattleScreensWiring::ResetPlayer();
    s.timer = GameTimerMgr::Instance().CreateUnscaleLoopTimer("headless player", kLookInterval, [] { Step(); });
}

void HeadlessPlayer::Stop() {
    State& s = S();
    if (!GameTimer::IsNull(s.timer)) GameTimerMgr::Instance().DestroyTimer(s.timer);
    s = State{};
}

// Stays true after GiveUp, which leaves the account set; Stop is what clears it.
bool HeadlessPlayer::Running() { return S().account.has_value(); }

bool HeadlessPlayer::Resting() {
    const State& s = S();
    return s.restUntil >= 0 && RunClock::Seconds() < s.restUntil;
}

void HeadlessPlayer::NoteTip(const std::string& text) {
    S().lastTip = text;
    ActionsRun::NoteTip(text);
    FightsRun::NoteTip(text);
    PageTour::NoteTip(text);
}

void HeadlessPlayer::Step() {
    State& s = S();
    UIManager* mgr = UISys::Mgr();
    if (!s.account || mgr == nullptr || s.gaveUp) return;
    // The connection's own clock, which its time-outs and reconnections keep too.
    if (std::string lost = s.server.Look(GameClient::Instance().IsEntered(), GameTime::unscaledTime); !lost.empty()) {
        GiveUp(lost);
        return;
    }
    if (Screenshots::Due()) return;
    if (auto* lost = mgr->GetWindow<Tip_NetDisconn>(); lost && lost->IsCreated()) {
        // Goes through neither Due nor Try, so each look may press again; the server watch above
        // decides when to give up.
        Press(lost->m_btnReconnect, "reconnect");
        return;
    }
    if (GameClient::Instance().IsEntered() && InGameStep()) return;
    if (auto* role = mgr->GetWindow<InputRoleNameUI>(); role && role->IsCreated()) {
        // The order matters: an empty name field ends the test before Due and Try, which both
        // change state, so waiting for a name costs no tries.
        if (role->m_inputName && !role->m_inputName->text().empty() && Due(s.lastCommit) &&
            Try(s.commits, "the role was not created")) {
            Press(role->m_btnCommit.get(), "create the role");
        }
        return;
    }
    auto* login = mgr->GetWindow<MainLoginUI>();
    // Success clears the count, so the limit applies to each attempt at entering and not to the
    // whole run. The login form's count below works the same way.
    if (GameClient::Instance().IsEntered()) s.starts = 0;
    if (login == nullptr || !login->IsCreated() || GameClient::Instance().IsEntered()) return;
    AccountLoginWidget* form = login->m_accountLogin;
    if (AccountAuthMgr::Instance().IsAuthSuccess()) s.forms = 0;
    // The service answered the account file's login with a refusal: asking again gets the same.
    if (std::string refused = Refusal(AccountAuthMgr::Instance().CurrAuthAccount().get(), s.lastTip); !refused.empty()) {
        GiveUp(refused);
        return;
    }
    if (form && form->Visible() && form->m_user && form->m_pwd) {
        if (!Due(s.lastForm) || !Try(s.forms, "the login service did not log the account in")) return;
        form->m_user->SetText(s.account->uuid);
        form->m_pwd->SetText(s.account->passwd);
        Press(form->m_btnLogin.get(), "log in with the account form");
        return;
    }
    if (!AccountAuthMgr::Instance().IsAuthSuccess() || !Active(login->m_btnSelectSrv.get())) return;
    // While a game login is under way the look ends before Due and Try, so a slow answer uses up
    // no tries.
    if (GameClient::Instance().Status() == GameClientStatus::StatusLogin || !Due(s.lastStart)) return;
    if (!Try(s.starts, "the game server was not entered")) return;
    if (MainLoginUI::NeedConsent() && !login->AgreedUserPrivacy() && login->m_toggle) login->m_toggle->SetIsOn(true);
    Press(login->m_btnStart.get(), "start");
}

}  // namespace KyvGame
