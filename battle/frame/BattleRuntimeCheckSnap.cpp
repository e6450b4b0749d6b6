/*
 * Copies the state of a running battle into plain data: level progress, each player's figures and
 * the living monsters. The battle snapshot refills its lists on every call and lets each player
 * entry snap itself. Booty is the exception to copying by value, since only pointers to the config
 * rows are kept. The cache metadata at the end is separate and collects unique resource names and
 * sound ids.
 */
#include "battle/frame/BattleRuntimeCheckSnap.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleLevelLogic.h"

namespace BattleCore {

// Can be called again on the same object: lists are cleared before they are refilled and missing
// booty resets the old one.
void BattlePlayRuntimeData::Snap(BattlePlayer& player) {
    m_roleID = player.PlayerID();
    m_playerLv = player.PlayerLv;
    m_autoReliveNum = player.AutoReliveNum;
    // Counts both kinds of revival: 1 automatic and 2 others give 3.
    m_totalReliveNum = player.AutoReliveNum + player.ReliveNum;
    m_collectScrollNum = player.m_dropItemMgr.m_collectScrollNum;
    const BootyConfigList* booty = player.m_playerBootyData->FinalBootyAward();
    if (booty) {
        // Copies the list but not the configs it points to, so those rows must outlive the
        // snapshot.
        m_bootyAwardCfgs = *booty;
    } else {
        m_bootyAwardCfgs.reset();
    }

    SnapTaskEventData(player.m_taskEventData);

    m_heroRunData.clear();
    for (HeroEntity* hero : player.GetHeroList()) {
        BattlePlayHeroRunData data;
        data.m_heroID = static_cast<int32_t>(hero->ActorConfigId());
        // A hero without run data still gets an entry, with its id and default figures, so entries
        // stay aligned with the hero list.
        if (const HeroRunData* run = player.m_heroMgr->GetHeroRunData(hero->ActorConfigId())) {
            data.m_totalDamage = run->damage;
            data.m_hp = run->hp;
            data.m_shield = run->shield;
            data.ReliveCnt = run->ReliveCnt;
        }
        m_heroRunData.push_back(data);
    }

    player.GetAllSelectSkillId(m_skillList);

    m_dropItemDataList.clear();
    if (player.m_GPSkillTempData) {
        for (const auto& prop : player.m_GPSkillTempData->m_GPSkillGetBtlPropData) m_dropItemDataList.push_back(prop);
    }

    m_starMissionList.clear();
    for (const StarMissionData& mission : player.m_starMissionDataMgr) m_starMissionList.push_back(mission);
}

// The parameter type is qualified because the member TaskEventData hides the type of the same name
// inside this class.
void BattlePlayRuntimeData::SnapTaskEventData(const BattleCore::TaskEventData& taskData) {
    TaskEventData.KillEntityNum = taskData.KillEntityNum;
    TaskEventData.KillBossNum = taskData.KillBossNum;
    TaskEventData.OpenPurpleBoxCnt = taskData.OpenPurpleBoxCnt;
    TaskEventData.HeroComposeLv.clear();
    TaskEventData.HeroComposeCount.clear();
    // Pairwise by the counts' indexes; a shorter level list gives 0 for the missing levels.
    for (size_t i = 0; i < taskData.HeroComposeCount.size(); ++i) {
        // Counts {2, 1, 4} with levels {3, 5} give levels {3, 5, 0}. Levels beyond the last count
        // are dropped.
        TaskEventData.HeroComposeLv.push_back(i < taskData.HeroComposeLv.size() ? taskData.HeroComposeLv[i] : 0);
        TaskEventData.HeroComposeCount.push_back(taskData.HeroComposeCount[i]);
    }
    TaskEventData.HeroMergeLvDataList.clear();
    for (const HeroMergeLvData& merge : taskData.HeroMergeLvDataList) {
        TaskEventData.HeroMergeLvDataList.push_back(HeroMergeLvData{merge.HeroID, merge.MaxComposeLevel});
    }
}

// Outputs are reset first, so a false return leaves zeros and a null pointer. On success itemParam
// points into the config row and is valid only as long as that row.
bool BattlePlayRuntimeData::GetBootyInfo(int32_t idx, int32_t& itemId, int32_t& itemCnt, int32_t& itemType,
                                         const std::array<int32_t, 3>*& itemParam) const {
    itemId = 0;
    itemCnt = 0;
    itemType = 0;
    itemParam = nullptr;
    if (idx < 0 || idx >= GetBootyCnt()) return false;
    const BootyConfig& cfg = *(*m_bootyAwardCfgs)[static_cast<size_t>(idx)];
    itemId = cfg.ItemID;
    itemCnt = cfg.ItemCnt;
    itemType = cfg.ItemType;
    itemParam = &cfg.ItemParam;
    return true;
}

void BattleRuntimeCheckSnap::Snap(Battle& battle) {
    BattleContext& context = battle.Context();
    // Without level logic, Level, Exp and the time keep their values from an earlier snap, whereas
    // the lists below are cleared in any case.
    if (BattleLevelLogic* logic = context.logic) {
        Level = logic->m_battleLogicData.Level;
        Exp = logic->m_battleLogicData.Exp;
        OnlyBattleUseTime = static_cast<uint32_t>(logic->GetBattleFightTime().AsInt());
    }
    m_listPlayerData.clear();
    m_listMonsterData.clear();
    if (context.playerMgr) {
        for (const auto& player : context.playerMgr->Players()) {
            // The entry is created in the list first and filled in place, which avoids copying its
            // nested lists.
            m_listPlayerData.emplace_back();
            m_listPlayerData.back().Snap(*player);
        }
    }
    if (context.actorMgr) {
        for (const auto& actor : context.actorMgr->m_listActor) {
            // The null test must come first, as the list may hold empty slots. Dead monsters are
            // left out, so the count is of living ones, in actor list order.
            if (!actor || actor->ActorType() != ActorEntityType::eMonster || actor->IsDied()) continue;
            BattleMonsterData data;
            data.m_actorID = actor->ActorID;
            data.m_resId = actor->ActorConfigId();
            data.m_hp = actor->ActorData_().HP();
            data.m_shield = actor->ActorData_().Shield();
            data.m_pos = actor->Position();
            m_listMonsterData.push_back(data);
        }
    }
}

// Empty and repeated paths are ignored, and the order of first adding is kept. The linear search
// makes each call slower as the list grows.
void BattleCacheMetaData::AddTemplatePath(const std::string& path) {
    if (path.empty() || std::find(m_templateList.begin(), m_templateList.end(), path) != m_templateList.end()) return;
    m_templateList.push_back(path);
}

// Ids start at 1; zero and negative ids are ignored like duplicates.
void BattleCacheMetaData::AddSound(int32_t soundId) {
    if (soundId < 1 || std::find(m_soundList.begin(), m_soundList.end(), soundId) != m_soundList.end()) return;
    m_soundList.push_back(soundId);
}

void BattleCacheMetaData::AddIconName(const std::string& name) {
    if (name.empty() || std::find(m_iconList.begin(), m_iconList.end(), name) != m_iconList.end()) return;
    m_iconList.push_back(name);
}

}  // namespace BattleCore
