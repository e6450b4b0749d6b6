#include "app/BattleScreensWiring.h"
#include "app/MiniGameWiring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "app/FightsRun.h"
#include "app/RunClock.h"
#include "app/RunStages.h"
#include "app/WindowTour.h"
#include "battle/frame/Battle.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/media/Camera.h"
#include "engine/Time.h"
#include "features/activities/worldboss/WorldBossPopups.h"
#include "features/battle/BattleHeroReliveUi.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattlePauseUI.h"
#include "features/battle/BattleResultUI.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleSelectSkillUI.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/battle/BattleUIController.h"
#include "features/guide/GuideEngine.h"
#include "features/heroes/book/BattleHeroPickUI.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/screens/BattleHeroTipsUi.h"
#include "features/main/GameMainUI.h"
#include "features/shop/AdDataMgr.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UIJumpMgr.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/ChapterFlow.h"
#include "ui/common/WidgetUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/Param.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// How long the player looks at the result before closing it, in seconds of frames (RunClock), so the
// picture after its close shows the same frame in every run.
constexpr double kResultLook = 1.5;

// How long the player watches the battle before its pause, and how long the pause holds: in frames
// (the battle's own, then the loop's: 2 s and 1 s at the battle's 30 per second), so that the same
// run pauses at the same battle frame however long its frames took.
constexpr uint32_t kWatchFramesBeforePause = 60;
constexpr int kPauseHoldFrames = 30;

struct PlayerState {
    // 0: not paused yet; 1: paused once and went on.
    int pauses = 0;
    bool finishLogged = false;
    uint32_t pausedFrame = 0;
    int pausedAt = 0;
    double resultAt = -1;
    bool resultClosed = false;
    // The world boss's new-record window: when it showed, and whether the player closed it.
    double recordAt = -1;
    bool recordClosed = false;
    int picks = 0;
    int placed = 0;
    // The hero whose revive the player asked for (0: none yet).
    uint32_t revivedHero = 0;
    bool reviveLogged = false;
    // A finger is held on the battlefield; how often it was pressed again after the panel let it go.
    bool aiming = false;
    int presses = 0;
    // A finger is down on a scroll; it is lifted at the next step.
    bool tapping = false;
    int scrollTaps = 0;
    // The scrolls the last step left for lying off the screen (each is said once while it stays off).
    std::vector<const DropItemVisual*> offScreenScrolls;
    // The battle frame of the last placement: one choice a frame, as a tap on the window would be.
    uint32_t placedFrame = UINT32_MAX;
    int speedPresses = 0;
    // 0: fighting on; 1: paused to give up; 2: pressed the pause window's end; 3: confirmed.
    int givingUp = 0;
    // Why the player gave the battle up, said in the fight's line.
    std::string giveUpReason;
};

PlayerState& P() {
    static PlayerState state;
    return state;
}

std::unique_ptr<EventOwner>& StageOwner() {
    static std::unique_ptr<EventOwner> owner;
    return owner;
}

void Reach(RunStages::Stage stage, const std::string& detail) {
    if (RunStages* stages = ClientApp::Stages()) stages->Reach(stage, detail);
}

bool Reached(RunStages::Stage stage) {
    RunStages* stages = ClientApp::Stages();
    return stages && stages->Reached(stage);
}

bool Shown(const UIWindow* w) { return w && w->IsCreated() && !w->IsInLoading() && w->gameObject() && w->gameObject()->activeInHierarchy(); }

// Where the battle stood when its end was first sent.
struct EndSent {
    const void* battle = nullptr;
    uint32_t frame = 0;
    int32_t kills = 0;
};

EndSent& LastEndSent() {
    static EndSent sent;
    return sent;
}

// Said once per battle, whichever comes first: the player's step seeing the end, or the server's
// answer (the guide's steps or a picture's wait may hold the player's step on the frames between).
// The frame and kills are those of the end's sending.
void LogBattleFinish() {
    if (P().finishLogged) return;
    P().finishLogged = true;
    const EndSent& sent = LastEndSent();
    const bool noted = sent.battle != nullptr && sent.battle == BattleCoreSys::Instance().CurrentBattle();
    Engine::Debug::Log(StringFormat::Format("player: the battle ended at frame {0} ({1} kills)",
                                            noted ? sent.frame : BattleCoreSys::Instance().GetFrameID(),
                                            noted ? sent.kills : BattleSys::Instance().GetKillMonsterNumber()));
}

void OnChapterEnd(const std::shared_ptr<net::CSNotifyFinChapter>& fin) {
    if (!fin) return;
    LogBattleFinish();
    Reach(RunStages::BattleEnd, StringFormat::Format("chapter {0} {1}, {2} kills, {3} rewards", fin->LevelInfo.LevelID,
                                                     FightsRun::Outcome(fin->IsFinChapter == 1, BattleScreensWiring::GaveUp()), fin->KillNum,
                                                     fin->BootyAwardList.AwardItemCnt));
}

// An open hero choice window: the player taps its first hero (the battle waits while it loads).
template <class W>
bool PickInWindow(const char* what) {
    UIManager* mgr = UISys::Mgr();
    W* w = mgr ? mgr->GetWindow<W>() : nullptr;
    if (w == nullptr) return false;
    if (!Shown(w)) return true;
    for (auto* item : w->Items()) {
        if (item == nullptr || !item->Visible()) continue;
        if (P().placed++ < 8) Engine::Debug::Log(StringFormat::Format("player: {0} window picks hero {1}", what, item->HeroId()));
        item->SelectHero();
        return true;
    }
    w->Close();
    return true;
}

// The heroes the battle offers to place: through the choice windows, else through the driver, as
// those windows' clicks would.
bool PlaceHeroes() {
    if (PickInWindow<SelectBattleHeroUI>("hero choice") || PickInWindow<UpgradeBattleHeroUI>("hero upgrade")) return true;
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    BattleCore::BattleHeroMgr* heroes = player ? player->HeroMgr() : nullptr;
    if (heroes == nullptr || heroes->GetHeroBaseDatas().empty() || BattleCoreSys::Instance().IsCurrBattleFinish()) return false;
    const uint32_t frame = BattleCoreSys::Instance().GetFrameID();
    if (P().placedFrame == frame) return true;
    P().placedFrame = frame;
    const uint32_t hero = heroes->GetHeroBaseDatas().front().heroID;
    const bool isMain = heroes->CaptainHero() == nullptr;
    if (P().placed++ < 8)
        Engine::Debug::Log(StringFormat::Format("player: places hero {0}{1} through the driver", hero, isMain ? " as captain" : ""));
    BattleCoreSys::Instance().SelectHero(hero, isMain);
    return true;
}

// Where a world point shows on the screen, as the player sees it.
std::optional<Engine::Vector2> ScreenPointOf(const Engine::Vector3& world) {
    CameraMgr* camera = CameraMgr::Battle();
    // Without a battle camera the panel reads the view the camera starts with; so does the player.
    return BattleMainTouchPanel::GroundToScreen(camera ? camera->Cam() : nullptr, world);
}

// The point on the way from `from` to `to` where the screen ends, a little in from its edge (`to` itself
// when it is on the screen).
Engine::Vector2 TowardsWithinScreen(Engine::Vector2 from, Engine::Vector2 to) {
    constexpr float kInset = 8;
    const float w = static_cast<float>(std::max(1, Engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, Engine::Screen::height()));
    float t = 1;
    auto limit = [&t](float a, float b, float lo, float hi) {
        if (b > hi && b != a) t = std::min(t, (hi - a) / (b - a));
        if (b < lo && b != a) t = std::min(t, (lo - a) / (b - a));
    };
    limit(from.x, to.x, kInset, w - kInset);
    limit(from.y, to.y, kInset, h - kInset);
    t = std::max(t, 0.0f);
    return Engine::Vector2{std::clamp(from.x + (to.x - from.x) * t, kInset, w - kInset), std::clamp(from.y + (to.y - from.y) * t, kInset, h - kInset)};
}

// The captain shoots where the player holds a finger: the player presses the battlefield towards the
// nearest living monster and follows it as it moves. With auto-attack on the captain aims by itself.
void AimAtNearestMonster(BattleMainUI& hud) {
    BattleMainTouchPanel* panel = hud.TouchPanel;
    BattleCoreSys& driver = BattleCoreSys::Instance();
    BattleCore::BattlePlayer* player = driver.GetCurBattlePlayer();
    BattleCore::BattleHeroMgr* heroes = player ? player->HeroMgr() : nullptr;
    BattleCore::HeroEntity* captain = heroes ? heroes->CaptainHero() : nullptr;
    const BattleCore::Battle* battle = driver.CurrentBattle();
    const std::vector<BattleCore::ActorEntity*>* monsters = battle && battle->Logic() ? battle->Logic()->GetMonsterList() : nullptr;
    if (panel == nullptr || captain == nullptr || monsters == nullptr || BattleSys::Instance().AutoAtk() || driver.IsCurrBattleFinish())
        return;
    const BattleCore::TSVector& from = captain->Position();
    const BattleCore::ActorEntity* nearest = nullptr;
    float best = 0;
    for (const BattleCore::ActorEntity* m : *monsters) {
        if (BattleCore::ActorEntityHelper::IsDied(m)) continue;
        const float dx = (m->Position().x - from.x).AsFloat(), dz = (m->Position().z - from.z).AsFloat();
        const float d = dx * dx + dz * dz;
        if (nearest == nullptr || d < best) {
            nearest = m;
            best = d;
        }
    }
    PlayerState& s = P();
    if (nearest == nullptr) {
        if (s.aiming) panel->OnPointUp();
        s.aiming = false;
        return;
    }
    // A point on the line to the monster, on the screen as the battle camera shows the field.
    const BattleScreensWiring::FieldPoint aim = BattleScreensWiring::AimPoint({from.x.AsFloat(), from.z.AsFloat()},
                                                                             {nearest->Position().x.AsFloat(), nearest->Position().z.AsFloat()});
    const std::optional<Engine::Vector2> captainAt = ScreenPointOf(Engine::Vector3{from.x.AsFloat(), 0, from.z.AsFloat()});
    const std::optional<Engine::Vector2> monsterAt = ScreenPointOf(Engine::Vector3{aim.x, 0, aim.z});
    if (!captainAt || !monsterAt) return;
    const Engine::Vector2 screen = TowardsWithinScreen(*captainAt, *monsterAt);
    if (!s.aiming) {
        s.aiming = true;
        Engine::Debug::Log(StringFormat::Format("player: holds the battlefield towards monster {0} at frame {1}", nearest->ActorConfigId(),
                                                driver.GetFrameID()));
        panel->OnPointDown(screen);
    } else if (panel->TouchData().Canceled) {
        // The panel no longer follows the finger (its press picked up a drop lying under it): the
        // captain holds its fire until the finger is lifted and pressed again.
        if (s.presses++ < 4)
            Engine::Debug::Log(StringFormat::Format("player: presses the battlefield again towards monster {0} at frame {1}",
                                                    nearest->ActorConfigId(), driver.GetFrameID()));
        panel->OnPointUp();
        panel->OnPointDown(screen);
    } else {
        panel->OnDrag(screen);
    }
}

// Whether a finger can touch the screen point.
bool OnScreen(Engine::Vector2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Engine::Screen::width()) &&
           point.y < static_cast<float>(Engine::Screen::height());
}

// A scroll waits on the field for a tap: the player lifts the aiming finger and taps the first one the
// screen shows (its pick-up opens the skill pick). A scroll off the screen is left, with the reason
// said once, until the camera shows it. False when none can be tapped.
bool TapWaitingScroll(BattleMainUI& hud) {
    BattleMainTouchPanel* panel = hud.TouchPanel;
    PlayerState& s = P();
    if (panel == nullptr) return false;
    if (s.tapping) {
        panel->OnPointUp();
        s.tapping = false;
        return true;
    }
    const std::vector<DropItemVisual*>* waiting = DropItemMgr::Instance().GetDropItemByType(DropItemFuncType::CLICK_ITEM);
    if (waiting == nullptr || waiting->empty() || BattleCoreSys::Instance().IsCurrBattleFinish()) {
        s.offScreenScrolls.clear();
        return false;
    }
    const DropItemVisual* target = nullptr;
    Engine::Vector3 at;
    Engine::Vector2 screen;
    std::vector<const DropItemVisual*> offScreen;
    for (const DropItemVisual* scroll : *waiting) {
        if (scroll == nullptr) continue;
        const Engine::Vector3 position = scroll->GetPostion();
        const std::optional<Engine::Vector2> point = ScreenPointOf(position);
        if (point && OnScreen(*point)) {
            target = scroll;
            at = position;
            screen = *point;
            break;
        }
        offScreen.push_back(scroll);
        if (std::find(s.offScreenScrolls.begin(), s.offScreenScrolls.end(), scroll) != s.offScreenScrolls.end()) continue;
        Engine::Debug::Log(point ? StringFormat::Format("player: leaves the scroll at ({0:F1}, {1:F1}): it lies off the screen, at ({2:F0}, {3:F0})",
                                                        position.x, position.z, point->x, point->y)
                                 : StringFormat::Format("player: leaves the scroll at ({0:F1}, {1:F1}): no view shows it", position.x, position.z));
    }
    s.offScreenScrolls = std::move(offScreen);
    if (target == nullptr) return false;
    if (s.aiming) {
        panel->OnPointUp();
        s.aiming = false;
    }
    if (s.scrollTaps++ < 4)
        Engine::Debug::Log(StringFormat::Format("player: taps the scroll at ({0:F1}, {1:F1}) at frame {2}", at.x, at.z,
                                                BattleCoreSys::Instance().GetFrameID()));
    panel->OnPointDown(screen);
    s.tapping = true;
    return true;
}

}  // namespace

void BattleScreensWiring::Install() {
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("BattleUIController"))
        controllers.Register("BattleUIController", [] { return std::make_unique<BattleUIController>(); });
    BattleScreensHooks::IsCanWatchAD = [](int32_t type, bool checkCd) { return AdDataMgr::Instance().IsCanWatchAD(type, checkCd); };
    BattleScreensHooks::ShowAd = [](int32_t type, const std::string& extra) { AdDataMgr::Instance().ShowAd(type, extra, false); };
    BattleScreensHooks::GetAdCanWatchNum = [](int32_t type) { return AdDataMgr::Instance().GetAdCanWatchNum(type); };
    BattleScreensHooks::GetAdMaxWatchNum = [](int32_t type) { return AdDataMgr::Instance().GetAdMaxWatchNum(type); };
    BattleScreensHooks::GetAdBootyParam = [](int32_t type) {
        const net::CSAdConfigDataEntry* cfg = AdDataMgr::Instance().GetAdCfg(type);
        return cfg ? cfg->BootyParam[0] : 0;
    };
    BattleScreensHooks::SkipLatestLinkedGuide = [] { GuideDataMgr::Instance().SkipLatestLinkedGuide(); };
    BattleClientHooks::ReleaseBattlePauses = [] { BattlePauseHolders::Instance().ReleaseAll(); };
    BattleScreensHooks::SeeHeroSkills = [] { HeroNetMgr::Instance().SeeHeroSkills(); };
    BattleScreensHooks::ShowBattleHeroTips = [](float x, float y, float z, float deltaY, BattleCore::HeroEntity* hero) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<BattleHeroTipsUi>([x, y, z, deltaY, hero](BattleHeroTipsUi* tip) {
                if (tip) tip->Init(x, y, z, deltaY, hero);
            }, false, true);
    };
    BattleScreensHooks::ShowBattleEquipTips = [](float x, float y, float z, float deltaY, uint32_t bindId) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<BattleHeroTipsUi>([x, y, z, deltaY, bindId](BattleHeroTipsUi* tip) {
                if (tip) tip->InitEquip(x, y, z, deltaY, bindId);
            }, false, true);
    };
    // The main level page's skills-book button opens the book by name.
    UIJumpTargets::Register("BattleSkillsBookUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        BattleSkillsBookUI::Open();
        if (onOpened) onOpened();
    });
    if (!StageOwner()) {
        StageOwner() = std::make_unique<EventOwner>();
        GameEvent::AddListener(IBattleUI_Event::ShowBattleResultUI(),
                               EventListener::Callable(StageOwner().get(), [](const std::shared_ptr<net::CSNotifyFinChapter>& fin) { OnChapterEnd(fin); }));
        GameEvent::AddListener(IBattleUI_Event::OnHeroRelive(), EventListener::Callable(StageOwner().get(), [](uint32_t heroId) {
                                   Engine::Debug::Log(StringFormat::Format("player: hero {0} is revived ({1} revives used)", heroId,
                                                                           BattleSys::Instance().CurRunData().ReviveNum));
                               }));
    }
}

bool BattleScreensWiring::TourStep() {
    static WindowTour tour({
        {"skills book", "BattleSkillsBookUI", [] { UIJumpTargets::Open("BattleSkillsBookUI", {}); }},
    });
    return tour.Step();
}

std::vector<std::string> BattleScreensWiring::DefaultHooks() { return BattleScreensHooks::DefaultNames(); }

void BattleScreensWiring::ResetPlayer() {
    P() = PlayerState{};
    LastEndSent() = EndSent{};
}

bool BattleScreensWiring::NoteBattleEnd() {
    const void* battle = BattleCoreSys::Instance().CurrentBattle();
    if (battle == nullptr || !BattleSys::Instance().IsQuitBattle()) {
        // Forgotten between battles, so a later battle at the same address is noted afresh.
        LastEndSent() = EndSent{};
        return false;
    }
    if (LastEndSent().battle == battle) return false;
    LastEndSent() = {battle, BattleCoreSys::Instance().GetFrameID(), BattleSys::Instance().GetKillMonsterNumber()};
    return true;
}

bool BattleScreensWiring::GaveUp() { return P().givingUp >= 3; }

const std::string& BattleScreensWiring::GaveUpFor() { return P().giveUpReason; }

BattleScreensWiring::FieldPoint BattleScreensWiring::AimPoint(FieldPoint captain, FieldPoint monster) {
    // Within a screen pixel of the origin the touch reads as the origin.
    constexpr float kOrigin = 0.05f;
    constexpr float kPast = 0.5f;
    if (std::fabs(monster.x) >= kOrigin || std::fabs(monster.z) >= kOrigin) return monster;
    const float dx = monster.x - captain.x, dz = monster.z - captain.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < kOrigin) return {monster.x, monster.z + kPast};
    return {monster.x + dx / length * kPast, monster.z + dz / length * kPast};
}

std::string BattleScreensWiring::GiveUpReason(float battleTime, float timeLimit) {
    if (timeLimit <= 0 || battleTime < timeLimit) return {};
    return StringFormat::Format("the battle passed its level's time limit of {0} s", static_cast<int>(timeLimit));
}

void BattleScreensWiring::NextFight() {
    // A later fight is played as the first was, without the pause the first one checked.
    const int pauses = P().pauses;
    P() = PlayerState{};
    P().pauses = pauses;
}

bool BattleScreensWiring::PlayStep() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return false;
    PlayerState& s = P();
    auto* hud = mgr->GetWindow<BattleMainUI>();
    if (Shown(hud) && !Reached(RunStages::Battle)) {
        Reach(RunStages::Battle, StringFormat::Format("level {0} through the HUD", BattleSys::Instance().DataMgr().LevelId()));
    }
    // A world-boss fight above the player's best shows the new record before the boxes; the player reads
    // it and closes it, which plays the settlement.
    if (auto* record = mgr->GetWindow<WorldBossHeighestDamageUI>(); Shown(record) && BattleSys::Instance().IsRunningBattle()) {
        if (s.recordAt < 0) s.recordAt = RunClock::Seconds();
        if (!s.recordClosed && RunClock::Seconds() - s.recordAt >= kResultLook) {
            s.recordClosed = true;
            Engine::Debug::Log(StringFormat::Format("player: close the new highest damage {0}",
                                                    record->m_textDamage ? record->m_textDamage->text() : std::string()));
            if (Engine::Button* mask = record->ModalCloseBtn(); mask && mask->enabled()) {
                mask->onClick.Invoke();
            } else {
                record->Close();
            }
        }
        return true;
    }
    if (auto* result = mgr->GetWindow<BattleResultUI>(); Shown(result)) {
        if (s.resultAt < 0) {
            s.resultAt = RunClock::Seconds();
            std::string detail = result->Page() ? result->Page()->TypeName() : std::string("no page");
            if (result->Page() && result->Page()->Rewards()) {
                const CommResultWinRewardCom* rewards = result->Page()->Rewards();
                detail += StringFormat::Format(", \"{0}\", {1} reward items", rewards->m_textTip ? rewards->m_textTip->text() : std::string(),
                                               rewards->Items().size());
                for (const CommResultWinRewardItem* item : rewards->Items())
                    if (item) detail += StringFormat::Format(" {0}", item->ShownNum());
            }
            Reach(RunStages::Result, detail);
            if (const CommResultWinInfoCom* info = result->Page() ? result->Page()->Info() : nullptr) {
                std::string effects;
                for (uint32_t id : info->ShownEffects()) effects += StringFormat::Format(" {0}", id);
                // A hero whose model has no animated file shows no figure, only its name.
                const uint32_t model = info->ActorModel() ? info->ActorModel()->GetModelId() : 0;
                const std::string figure = model != 0 ? StringFormat::Format("model {0}", model) : std::string("no animated model");
                Engine::Debug::Log(StringFormat::Format("player: the result window shows effects{0}, the best hero \"{1}\" ({2})",
                                                        effects, info->m_textHeroName ? info->m_textHeroName->text() : std::string(), figure));
            }
        }
        if (!s.resultClosed && RunClock::Seconds() - s.resultAt >= kResultLook) {
            s.resultClosed = true;
            // In the mini-game build the host hears the touch of the press first.
            MiniGameWiring::Touch("the result window");
            Engine::Debug::Log("player: close the result window");
            if (result->m_btnClose && WidgetUtil::Shown(result->m_btnClose)) {
                result->m_btnClose->onClick.Invoke();
            } else {
                result->Close();
            }
        }
        return true;
    }
    if (Reached(RunStages::Battle) && !BattleSys::Instance().IsRunningBattle()) {
        if (Shown(mgr->GetWindow<GameMainUI>()) && !Reached(RunStages::BackOnMain))
            Reach(RunStages::BackOnMain, s.resultClosed ? "main screen after the result" : "main screen after the battle was left");
        // Back on the main screen the tour goes on; the level is not started again.
        return false;
    }
    if (!BattleSys::Instance().IsRunningBattle()) return false;
    if (auto* pick = mgr->GetWindow<BattleSelectSkillUI>(); Shown(pick)) {
        if (pick->ClicksBlocked() || pick->Cards().empty() || pick->Cards()[0] == nullptr) return true;
        BattleSelectSkillUIItem* card = pick->Cards()[0];
        Engine::Button* button = card->gameObject() ? card->gameObject()->GetComponent<Engine::Button>() : nullptr;
        if (button == nullptr) return true;
        Engine::Debug::Log(StringFormat::Format("player: picks card {0} of offer {1} in the skill-pick window ({2} cards)",
                                                card->gameObject()->name(), pick->OfferGid(), pick->Cards().size()));
        ++s.picks;
        button->onClick.Invoke();
        return true;
    }
    if (s.givingUp >= 2) {
        // The end asks first; the player confirms it. The server ends the chapter as lost.
        if (auto* ask = mgr->GetWindow<ButtonTipTitleConfirmUI>(); s.givingUp == 2 && Shown(ask) && ask->Buttons()[1].button) {
            s.givingUp = 3;
            Engine::Debug::Log("player: confirm the end of the battle");
            ask->Buttons()[1].button->onClick.Invoke();
        }
        return true;
    }
    if (auto* pause = mgr->GetWindow<BattlePauseUI>(); Shown(pause)) {
        if (s.givingUp == 1 && pause->m_btnEnd) {
            s.givingUp = 2;
            Engine::Debug::Log("player: press the pause window's end");
            pause->m_btnEnd->onClick.Invoke();
            return true;
        }
        if (Engine::Time::frameCount() - s.pausedAt < kPauseHoldFrames) return true;
        // A second later the battle has not moved: the pause holds it. The player goes on and plays
        // the level to its end.
        Engine::Debug::Log(StringFormat::Format("player: continue (paused at frame {0}, a second later at frame {1})", s.pausedFrame,
                                                BattleCoreSys::Instance().GetFrameID()));
        if (pause->m_btnContinue) pause->m_btnContinue->onClick.Invoke();
        return true;
    }
    if (auto* relive = mgr->GetWindow<BattleHeroReliveUi>(); Shown(relive)) {
        // The revive window: the player spends a revive item (the server answers first).
        if (relive->m_btnRevive && !s.reviveLogged) {
            s.reviveLogged = true;
            const auto itemId = static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ReliveGoodsId));
            const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
            // Without a revive item the press only tips and the window would hold the battle paused.
            if (player == nullptr || player->GetItemCountByItemId(itemId) < 1) {
                Engine::Debug::Log(StringFormat::Format("player: has no revive item for hero {0}, closes the revive window", s.revivedHero));
                Engine::Button* close = WidgetUtil::Shown(relive->m_btnNoAdCancel) ? relive->m_btnNoAdCancel : relive->m_btnAdClose;
                if (close) close->onClick.Invoke();
                return true;
            }
            Engine::Debug::Log(StringFormat::Format("player: revives hero {0} with a revive item", s.revivedHero));
            relive->m_btnRevive->onClick.Invoke();
        }
        return true;
    }
    if (PlaceHeroes()) return true;
    if (!Shown(hud)) return false;
    if (s.revivedHero == 0) {
        for (BattleHeroCardItem* card : hud->HeroCards()) {
            if (card == nullptr || !card->ShowsDeath() || !card->m_btnRevive || !card->m_btnRevive->interactable()) continue;
            s.revivedHero = card->HeroId();
            Engine::Debug::Log(StringFormat::Format("player: hero {0} fell, the player taps its revive button", s.revivedHero));
            card->m_btnRevive->onClick.Invoke();
            return true;
        }
    }
    // A role whose privileges allow a faster battle plays at the fastest (kept for its next battles).
    BattleSys& session = BattleSys::Instance();
    if (session.GameSpeed() < session.MaxSpeed() && s.speedPresses < 3 && TourPressable(hud->m_btnSpeed)) {
        ++s.speedPresses;
        Engine::Debug::Log(StringFormat::Format("player: press the battle speed (x{0}, up to x{1})", session.GameSpeed(), session.MaxSpeed()));
        hud->m_btnSpeed->onClick.Invoke();
        return true;
    }
    BattleCoreSys& driver = BattleCoreSys::Instance();
    // The player plays the battle to its end. One that outlasts its level's own time limit (nothing in a
    // wave level ends it then) is given up from the pause window, saying so; the world boss's battle
    // ends at its own time.
    const ResDef::LevelBaseConfig* level = session.DataMgr().LevelBaseCfg();
    const bool endsByItself = session.DataMgr().ChapterType() == static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_WORLDBOSS);
    const float timeLimit = level != nullptr && !endsByItself ? static_cast<float>(level->TimeLimit) : 0;
    if (std::string reason = BattleScreensWiring::GiveUpReason(driver.GetBattleTime(), timeLimit);
        s.givingUp == 0 && !reason.empty() && !driver.IsCurrBattleFinish() && hud->PauseEnabled() && hud->m_btnPause) {
        s.givingUp = 1;
        s.giveUpReason = reason;
        Engine::Debug::Log(StringFormat::Format("player: gives the battle up at frame {0} ({1}; {2} kills)", driver.GetFrameID(), reason,
                                                session.GetKillMonsterNumber()));
        hud->m_btnPause->onClick.Invoke();
        return true;
    }
    if (s.pauses == 0 && BattleCoreSys::Instance().GetFrameID() >= kWatchFramesBeforePause && hud->PauseEnabled() &&
        hud->m_btnPause) {
        ++s.pauses;
        s.pausedAt = Engine::Time::frameCount();
        s.pausedFrame = BattleCoreSys::Instance().GetFrameID();
        std::string cards;
        for (const BattleHeroCardItem* card : hud->HeroCards()) {
            const BattleHeroItem* portrait = card ? card->Portrait() : nullptr;
            const std::string head = portrait ? portrait->HeadPic() : std::string();
            cards += StringFormat::Format(" {0} with portrait \"{1}\"", card ? card->HeroId() : 0, head.empty() ? "none" : head);
        }
        Engine::Debug::Log(StringFormat::Format("player: pause at frame {0} (battle time {1:F1} s, {2} kills, {3} hero cards:{4})", s.pausedFrame,
                                                BattleCoreSys::Instance().GetBattleTime(), BattleSys::Instance().GetKillMonsterNumber(),
                                                hud->HeroCards().size(), cards));
        hud->m_btnPause->onClick.Invoke();
    }
    if (!TapWaitingScroll(*hud)) AimAtNearestMonster(*hud);
    if (BattleCoreSys::Instance().IsCurrBattleFinish()) LogBattleFinish();
    return true;
}

}  // namespace KyvGame
