/*
 * Keeps a player's star missions as target, progress and finished flag, and tells the level logic
 * when they may have changed. Init merges config and saved progress by list position. After that
 * UpdateMission raises the progress, CalculMission derives isFin from it, and SendChange announces
 * it, in that order, so that a listener reading the list finds flags that match the counts.
 */
#include "battle/player/BattleStarMissionMgr.h"

#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/UnitVisualParams.h"
#include "core/app/BLogger.h"

namespace BattleCore {

BattleContext& BattleStarMissionMgr::Context() const { return m_ownPlayer->Context(); }

// A context without a battle counts as not elite, so Init and UpdateMission then return without
// touching the list.
bool BattleStarMissionMgr::IsEliteBattle() const {
    const Battle* battle = Context().battle;
    return battle && battle->CurBattleType() == CHAPTER_TYPE_ELITE;
}

void BattleStarMissionMgr::Init(const PlayerCreateParam& createParam) {
    if (!IsEliteBattle()) return;
    StarMissionList.clear();
    BattleContext& context = Context();
    const LevelBaseConfig* level = context.logic ? context.logic->m_curLevelBaseCfg : nullptr;
    const EliteChallengeConfig* cfg = level ? context.Config<LevelCfgMgr>().GetEliteChallengeConfig(level->ChapterID) : nullptr;
    if (!cfg) return;
    const std::vector<StarMissionData>& saved = createParam.StarMissionList;
    // Saved missions pair with config entries by index, not by type. Targets fall back to the
    // config one by one: a saved {4, 9, 0} over an entry {4, 2, 2} gives target 9 and second
    // parameter 2.
    for (size_t i = 0; i < cfg->StarEntryList.size(); ++i) {
        const EliteChallengeStarEntry& entry = cfg->StarEntryList[i];
        // An entry without a saved mission starts from the config.
        const StarMissionData* old = i < saved.size() ? &saved[i] : nullptr;
        StarMissionData mission;
        mission.starType = old && old->starType > 0 ? old->starType : entry.Type;
        mission.starParam1 = old && old->starParam1 > 0 ? old->starParam1 : entry.Param[0];
        mission.starParam2 = old && old->starParam2 > 0 ? old->starParam2 : entry.Param[1];
        mission.starParam3 = old ? old->starParam3 : 0;
        mission.isFin = old ? old->isFin : 0;
        StarMissionList.push_back(mission);
    }
    UpdateMission(StarMissionType::GoInto, 0);
    // Needed even when UpdateMission has just done it: with no GoInto progress it skips the flags,
    // and a LeakyMonster mission at 0 of 3 must still start as finished.
    CalculMission();
    SendChange();
}

void BattleStarMissionMgr::UpdateMission(StarMissionType missionType, int32_t Val) {
    if (!IsEliteBattle()) return;
    bool changed = false;
    for (size_t i = 0; i < StarMissionList.size(); ++i) {
        StarMissionData& mission = StarMissionList[i];
        if (mission.starType != static_cast<int32_t>(missionType)) continue;
        switch (missionType) {
            case StarMissionType::LeakyMonster:
                ++mission.starParam3;
                changed = true;
                break;
            case StarMissionType::MergeHero:
                // Val is the level merged to and starParam2 the lowest that counts. Progress stops
                // at starParam1, yet a further qualifying merge still sends the event.
                if (Val >= mission.starParam2) {
                    if (mission.starParam3 < mission.starParam1) ++mission.starParam3;
                    changed = true;
                }
                break;
            // Nothing is counted here; the event alone goes out, and CalculMission leaves this
            // type's isFin as it was.
            case StarMissionType::FullHp: changed = true; break;
            case StarMissionType::GoInto: {
                // The hero at the mission's own position is counted once per line-up entry.
                const std::vector<HeroBaseData>& heroes = m_ownPlayer->CreateParam().heroBaseData;
                if (i >= heroes.size()) {
                    WukGame::BLogger::Warning("star mission {0} has no hero at its position", static_cast<int32_t>(i));
                    break;
                }
                for (size_t n = 0; n < heroes.size(); ++n) {
                    const HeroBaseConfig* hero = Context().Config<HeroConfigMgr>().GetHeroConfig(heroes[i].heroID);
                    if (hero && static_cast<int32_t>(hero->ProfessionID) == mission.starParam2) {
                        // Adds to saved progress: with three heroes in the line-up and a match, a
                        // saved 1 becomes 4.
                        ++mission.starParam3;
                        changed = true;
                    }
                }
                break;
            }
        }
    }
    if (changed) {
        CalculMission();
        SendChange();
    }
}

void BattleStarMissionMgr::CalculMission() {
    for (StarMissionData& mission : StarMissionList) {
        switch (static_cast<StarMissionType>(mission.starType)) {
            // This flag can be lost again: with a target of 3, two leaks keep it at 1 and the
            // third sets it to 0.
            case StarMissionType::LeakyMonster: mission.isFin = mission.starParam3 < mission.starParam1 ? 1 : 0; break;
            case StarMissionType::MergeHero:
            case StarMissionType::GoInto: mission.isFin = mission.starParam3 >= mission.starParam1 ? 1 : 0; break;
            default: break;
        }
    }
}

// Clears progress only. isFin keeps its old value until the next CalculMission, and no event is
// sent.
void BattleStarMissionMgr::RestMission(StarMissionType missionType) {
    for (StarMissionData& mission : StarMissionList) {
        if (mission.starType == static_cast<int32_t>(missionType)) mission.starParam3 = 0;
    }
}

// The index is the place in the whole list, not among missions of that type. The pointer goes into
// StarMissionList, so it must not be kept across Init or Destroy.
const StarMissionData* BattleStarMissionMgr::GetStarMissionIsFin(StarMissionType missionType, int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= StarMissionList.size()) return nullptr;
    const StarMissionData& mission = StarMissionList[static_cast<size_t>(index)];
    return mission.starType == static_cast<int32_t>(missionType) ? &mission : nullptr;
}

// The event carries just the player's id, so a receiver has to read the missions from the list
// itself.
void BattleStarMissionMgr::SendChange() {
    if (BattleLevelLogic* logic = Context().logic) {
        SendBoxed<uint64_t>(*logic, EntityVisualEvent::LEVEL_STAR_MISSION_CHANGE, m_ownPlayer->PlayerID(), false);
    }
}

}  // namespace BattleCore
