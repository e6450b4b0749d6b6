#include "battle/level/BattleLevelLogic.h"

#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/frame/StartLevelParam.h"
#include "core/app/BLogger.h"

namespace BattleCore {

BattleLevelLogic::BattleLevelLogic(BattleContext& context) : Entity(context) { CreateVisual(); }

BattleLevelLogic::~BattleLevelLogic() = default;

bool BattleLevelLogic::Init(Battle& battle) {
    m_battle = &battle;
    m_battleLogicData.Reset();
    return OnInit();
}

bool BattleLevelLogic::Start(const StartLevelParam& startParam) {
    m_startParam = &startParam;
    BattleContext& context = Context();
    m_curLevelBaseCfg = context.Config<LevelCfgMgr>().GetLevelBaseCfg(startParam.m_levelID);
    if (!m_curLevelBaseCfg) {
        WukGame::BLogger::Warning("level base config not found: {0}", startParam.m_levelID);
        return false;
    }
    m_mapCfg = context.Config<BattleConfigMgr>().GetMapCfg(startParam.m_mapID);
    if (!m_mapCfg) {
        WukGame::BLogger::Warning("level map config not found: {0}", startParam.m_mapID);
        return false;
    }
    return OnStart();
}

void BattleLevelLogic::GameStart() {
    BattleContext& context = Context();
    PlayerManager* players = context.playerMgr;
    for (int32_t i = 0; players && i < players->GetPlayerCnt(); ++i) {
        BattlePlayer& player = *players->GetPlayerByIdx(i);
        player.m_heroMgr->SelectHero();

        HeroConfigMgr& heroCfg = context.Config<HeroConfigMgr>();
        for (int32_t id : player.m_createParam.heroTalentData.SpecialList) {
            AddPlaySkillCfg(heroCfg.TryGetSpecialTalentSkillConfig(static_cast<uint32_t>(id)), player);
        }

        BattleConfigMgr& battleCfg = context.Config<BattleConfigMgr>();
        const int32_t selectSkillId = m_startParam ? m_startParam->m_selectSkillID : 0;
        if (const GamePlaySkillGroupCfg* group = battleCfg.GetGamePlaySkillGroupCfg(selectSkillId)) {
            AddPlaySkillCfg(group->BuffID, player);
            AddPlaySkillCfg(group->DeBuffID, player);
        }

        const int32_t day = m_startParam ? m_startParam->m_climbTowerBuffDay : 0;
        if (day >= 1 && day <= 3) {
            if (const ClimbTowerFaceDifficultCfg* cfg = battleCfg.GetClimbTowerFaceDifficultCfg(m_startParam->m_svrOpenTimeDay)) {
                const size_t index = static_cast<size_t>(day - 1);
                if (index < cfg->AddParamLst.size()) {
                    AddPlaySkillCfg(static_cast<uint32_t>(cfg->AddParamLst[index].BuffID), player);
                } else {
                    WukGame::BLogger::Error("climb tower buff day {0} beyond the difficulty row", day);
                }
            }
        }
    }
    OnGameStart();
}

void BattleLevelLogic::Update() {
    FlushVisualEvent();
    OnUpdate();
}

void BattleLevelLogic::Destroy() {
    DestoryVisual();
    OnDestroy();
}

bool BattleLevelLogic::IsGuide() const { return m_startParam && m_startParam->IsGuide; }

void BattleLevelLogic::AddPlaySkillCfg(uint32_t skillId, BattlePlayer& player) {
    if (!Context().Config<GamePlaySkillCfgMgr>().GetGamePlaySkillCfg(skillId)) return;
    player.m_playSkillIds.push_back(skillId);
}

void WorldBossDamageMgr::LoadPlayer() {
    PlayerManager* players = m_context->playerMgr;
    m_player = players && players->GetPlayerCnt() > 0 ? players->GetPlayerByIdx(0) : nullptr;
}

}  // namespace BattleCore
