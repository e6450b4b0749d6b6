/*
 * Carries level events from the battle logic over to the client. OnEntityEvent takes an event id,
 * fetches the matching parameter from m_owner and passes the news on to the logic event interface,
 * the battle UI, a client hook or the session itself. The getters read the level through m_owner
 * and fall back to a neutral value while there is none. Init reads the camera settings, and
 * ClearLevelLogic later uses the change time to bring the camera back to its base size.
 */
#include "battle_client/session/LevelLogicVisual.h"

#include <vector>

#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayerData.h"
#include "battle/player/RandomSkillCtrl.h"
#include "battle/player/UnitVisualParams.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

using namespace BattleCore;
using E = EntityVisualEvent;

namespace {

// This and Ui() may give null, so each use has to check the result before calling through it.
IBattleLogicEvent* Logic() { return GameEvent::Get<IBattleLogicEvent>(); }
IBattleUI* Ui() { return GameEvent::Get<IBattleUI>(); }

// Takes a pointer to a member function so that an event without arguments can be raised in one
// line. Without a logic interface the event is dropped.
void RaiseLogic(void (IBattleLogicEvent::*event)()) {
    if (IBattleLogicEvent* logic = Logic()) (logic->*event)();
}

// Whether a wave or first-monster event may still show: a battle runs and the stage end has not gone.
bool WaveEventsShow() {
    BattleSys& session = BattleSys::Instance();
    return session.IsInBattle() && !session.IsQuitBattle();
}

}  // namespace

void LevelLogicVisual::Init(bool isVisitMode) {
    m_isVisitMode = isVisitMode;
    ParamConfigMgr& params = ParamConfigMgr::Instance();
    m_battleCameraScale = params.GetFloatParam(ResDef::FuncIdDef::FightStageCameraScale);
    // A scale of 0 is taken as not configured and becomes 1. The change time below has no such
    // fallback, and a 0 there is kept.
    if (m_battleCameraScale == 0) m_battleCameraScale = 1;
    m_battleCameraChgTime = params.GetFloatParam(ResDef::FuncIdDef::FightStageCameraChgTime);
}

// Also false while the client has no current player data, so events filtered through this are
// dropped until that data is there.
bool LevelLogicVisual::IsSelf(uint64_t playerId) const {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player && player->roleid == playerId;
}

void LevelLogicVisual::OnEntityEvent(int32_t eventId) {
    if (!m_owner) return;
    // May be null. dynamic_cast turns null into null, so a case that tests its cast handles a
    // missing parameter and one of the wrong type in the same way: it does nothing.
    EntityVisualParamObject* param = m_owner->EventParam().GetCurrentParam(eventId);
    switch (static_cast<E>(eventId)) {
        case E::LEVEL_PLAYER_CHANGE_HP:
            // Changes to other players' health are ignored. The event passes no value on, so a
            // listener has to read the new health for itself.
            if (auto* id = dynamic_cast<BoxedParam<uint64_t>*>(param); id && IsSelf(id->value)) {
                RaiseLogic(&IBattleLogicEvent::OnHpChange);
            }
            break;
        case E::LEVEL_PLAYER_EXP_CHG:
            // Experience raises two events: the change itself and the attribute tips, which
            // LEVEL_CALC_TOTAL_ATTR_VAL also raises alone.
            RaiseLogic(&IBattleLogicEvent::OnExpChange);
            RaiseLogic(&IBattleLogicEvent::OnShowGMTotalAttrValTips);
            break;
        case E::LEVEL_PLAYER_STEP_CHG_EXP: RaiseLogic(&IBattleLogicEvent::OnStepChangeExp); break;
        case E::LEVEL_PLAYER_SP_CHG: RaiseLogic(&IBattleLogicEvent::OnSpChange); break;
        case E::LEVEL_VISUAL_BATLLE_END: BattleSys::Instance().OnBattleEnd(); break;
        case E::LEVEL_WAIT_MATCH_DISPLAY_STATE_CHG: RaiseLogic(&IBattleLogicEvent::OnWaitMatchStageChg); break;
        case E::LEVEL_PLAYER_ADD_PROP_DISPLAY:
            if (auto* prop = dynamic_cast<PropDisplayParam*>(param)) {
                // One event serves two directions: a request goes out through the network manager,
                // and anything else is shown to the player. A request is never shown from here,
                // even if the UI is ready.
                if (prop->data.isRequest) {
                    BattleNetMgr::Instance().BattleGpSkillGetPropReq(&prop->data);
                } else if (IBattleLogicEvent* logic = Logic()) {
                    logic->OnShowAddPropUI(&prop->data);
                }
            }
            break;
        case E::LEVEL_MONSTER_INTRODUCE_SHOW:
            // The monster id comes from the level itself, not from the event's parameter, and 0
            // means there is none to introduce.
            if (const uint32_t id = m_owner->GetCurIntroduceMonsterID(); id != 0) {
                if (IBattleUI* ui = Ui()) ui->ShowMonsterIntroduceUI(id);
            }
            break;
        case E::LEVEL_SELECT_RANDOM_SKILL:
            if (auto* pick = dynamic_cast<LevelSelectRandomSkill*>(param);
                pick && pick->randomSkillData && IsSelf(pick->playerId)) {
                // A hook that is set takes the offer alone, and the window is not opened from
                // here. It is also the only route that carries the re-roll flag; the direct route
                // passes just the skills.
                if (BattleClientHooks::OnLevelSelectRandomSkill) {
                    BattleClientHooks::OnLevelSelectRandomSkill(*pick->randomSkillData, pick->isReRand);
                } else if (IBattleUI* ui = Ui()) {
                    // Without the choice queue the offer goes straight to the pick window.
                    ui->ShowRandomSkillUI(pick->randomSkillData);
                }
            }
            break;
        case E::LEVEL_SHOW_CUR_LEARN_SKILL_DESC: RaiseLogic(&IBattleLogicEvent::OnShowGPSkillDescTips); break;
        case E::LEVEL_LEARN_NEW_GP_SKILL: RaiseLogic(&IBattleLogicEvent::OnLearnNewGPSkill); break;
        case E::LEVEL_CALC_TOTAL_ATTR_VAL: RaiseLogic(&IBattleLogicEvent::OnShowGMTotalAttrValTips); break;
        case E::LEVEL_SHOW_MONSTER_BRON_EFFECT:
            if (auto* born = dynamic_cast<EntityVisualMonsterBronParam*>(param))
                BattleSys::Instance().MapEffMgr().DisPlayMonsterBronEffect(*born);
            break;
        case E::LEVEL_START_GET_RANDOM_SKILL:
            // The cast result is handed over unchecked, so the window has to accept null. The same
            // holds for the monster wave and boss health bar cases below.
            if (IBattleUI* ui = Ui()) ui->ShowStartRandomSkillUI(dynamic_cast<BattleRollSkillEventParam*>(param));
            break;
        case E::LEVEL_UPDATE_COUNT_DOWN:
            if (auto* count = dynamic_cast<BoxedParam<int32_t>*>(param)) {
                if (IBattleUI* ui = Ui()) ui->LevelUpdateCountDown(count->value);
            }
            break;
        case E::LEVEL_HP_RECOVERY_EFFECT: RaiseLogic(&IBattleLogicEvent::OnHpRecoveryEffectActive); break;
        case E::LEVEL_BOSS_COME:
            // The level's scene side is told first, so listeners to the logic event run after the
            // builder has reacted to the boss.
            BattleSys::Instance().LevelBuilderObj().OnBossCome();
            RaiseLogic(&IBattleLogicEvent::OnBossCome);
            break;
        case E::LEVEL_DISCARD_HERO: RaiseLogic(&IBattleLogicEvent::OnDiscardHero); break;
        case E::LEVEL_RESET_HERO_POS: RaiseLogic(&IBattleLogicEvent::OnResetHeroPos); break;
        case E::LEVEL_HERO_DMG_CHG: RaiseLogic(&IBattleLogicEvent::OnHeroDmgChange); break;
        case E::PLAY_START_LEVEL_EVENT_EFFECT: RaiseLogic(&IBattleLogicEvent::ShowBattleStartLevelEffect); break;
        case E::LEVEL_SHOW_MONSTER_WAVE:
            if (WaveEventsShow()) {
                if (IBattleUI* ui = Ui()) ui->ShowMonsterWaveInfo(dynamic_cast<LevelMonsterWaveParam*>(param));
            }
            break;
        case E::LEVEL_FIRST_CREATE_MONSTER:
            if (WaveEventsShow()) {
                if (auto* guide = GameEvent::Get<IGuideLogic>()) guide->FirstCreatMonster();
            }
            break;
        case E::LEVEL_DROP_ITEM:
            if (auto* drop = dynamic_cast<BattleDropBootyParams*>(param)) {
                if (IBattleUI* ui = Ui()) ui->RefreshCollectNum(drop->DropItemType, drop->DropItemId, drop->DropShowItemNum);
            }
            break;
        case E::LEVEL_STAR_MISSION_CHANGE: RaiseLogic(&IBattleLogicEvent::OnRefreshStarMission); break;
        case E::LEVEL_SELECT_MAINHERO:
            // Nothing is offered in visit mode, nor when the hero list is missing or empty, so the
            // selection hook can rely on at least one hero.
            if (auto* info = dynamic_cast<SelectHeroInfo*>(param);
                info && !m_isVisitMode && info->HeroBaseData && !info->HeroBaseData->empty()) {
                // A copy: the live list changes as heroes are placed.
                const std::vector<HeroBaseData> heroes = *info->HeroBaseData;
                if (BattleClientHooks::ShowSelectBattleHero) BattleClientHooks::ShowSelectBattleHero(heroes, info->IsMain);
            }
            break;
        case E::LEVEL_UPGRADE_HERO:
            if (auto* info = dynamic_cast<UpgradeHeroInfo*>(param); info && !info->HeroEntity.empty()) {
                if (BattleClientHooks::ShowUpgradeBattleHero) BattleClientHooks::ShowUpgradeBattleHero(info->HeroEntity);
            }
            break;
        case E::LEVEL_HERO_UPGRADE_DONE:
            if (auto* id = dynamic_cast<BoxedParam<uint32_t>*>(param); id && id->value != 0) {
                if (IBattleUI* ui = Ui()) ui->OnHeroUpgrade(id->value);
            }
            break;
        case E::LEVEL_BOSS_ENTER_SHOW_HP_BAR:
            if (IBattleLogicEvent* logic = Logic()) logic->LevelBossEnterShowHpBar(dynamic_cast<LevelBossEnterShowHpData*>(param));
            break;
        // The braces give id a scope of its own; without them the later case labels would jump
        // over its initialisation, which C++ rejects.
        case E::LEVEL_HERO_SKILLCHANGER: {
            auto* id = dynamic_cast<BoxedParam<uint32_t>*>(param);
            // A missing id still reaches the UI, as 0. This differs from LEVEL_HERO_UPGRADE_DONE,
            // which drops both a missing id and a 0.
            if (IBattleUI* ui = Ui()) ui->OnHeroSkillChanger(id ? id->value : 0);
            break;
        }
        case E::WORLD_BOSS_APPEAR_COUNTDOWN:
            if (auto* appear = dynamic_cast<WorldBossAppearParam*>(param)) {
                if (IBattleUI* ui = Ui()) ui->ShowBossAppearCountdownUI(appear->countdown);
            }
            break;
        case E::WORLD_BOSS_FINISH:
            if (IBattleUI* ui = Ui()) ui->FinishWorldBoss();
            break;
        // Ids without a case are ignored silently, so a new level event shows nothing on the
        // client until it gets one here.
        default: break;
    }
}

// The logic's own number type is turned into a float here, as in the experience getters. A result
// of 0 can mean either no level or a true zero.
float LevelLogicVisual::GetRefreshMonsterTime() const { return m_owner ? m_owner->GetRefreshMonsterTime().AsFloat() : 0.0f; }

int32_t LevelLogicVisual::GetKillMonsterNumber() const { return m_owner ? m_owner->GetKillMonsterNumber() : 0; }

int32_t LevelLogicVisual::GetKillBossNumber() const { return m_owner ? m_owner->GetKillBossNumber() : 0; }

BattlePlayer* LevelLogicVisual::GetBattlePlayer(uint64_t playerId) const {
    // Null covers both no level and whatever the level itself returns as null, so callers need
    // just one check.
    return m_owner ? m_owner->GetBattlePlayer(playerId) : nullptr;
}

const MapInfo* LevelLogicVisual::GetMapInfo() const { return m_owner ? m_owner->GetMapInfo() : nullptr; }

bool LevelLogicVisual::IsWaitMatchStage() const { return m_owner && m_owner->IsWaitMatchStage(); }

float LevelLogicVisual::GetExpRate() const { return m_owner ? m_owner->GetCurExpRate().AsFloat() : 0.0f; }

float LevelLogicVisual::GetTotalExp() const { return m_owner ? m_owner->GetTotalExp().AsFloat() : 0.0f; }

int32_t LevelLogicVisual::GetBattlePlayerLv() const { return m_owner ? m_owner->GetCurBattlePlayerLv() : 0; }

int32_t LevelLogicVisual::CurBattleType() const { return m_owner ? m_owner->CurBattleType() : 0; }

// Counts for the local player only: the role id is filled in here. It needs both a level and
// current player data, and 0 is returned if either is missing.
int32_t LevelLogicVisual::GetCurBattleHeroCnt(uint32_t heroId, uint32_t composeLv) const {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (!m_owner || !player) return 0;
    return m_owner->GetCurBattleHeroCnt(player->roleid, heroId, composeLv);
}

// Does not touch m_owner, so it also works once the level is gone. Listeners hear of the change
// first; then the atmosphere effect stops and the camera returns to its base size over the time
// read in Init, which must have run before for that time to be the configured one.
void LevelLogicVisual::ClearLevelLogic() {
    RaiseLogic(&IBattleLogicEvent::OnBattleProcessChg);
    BattleSys::Instance().MapEffMgr().StopMapAtmosphereEffect();
    BattleSys::Instance().GetCameraMgr().SetOrthographicSize(CameraMgr::BaseCameraSize(), m_battleCameraChgTime);
}

}  // namespace KyvGame
