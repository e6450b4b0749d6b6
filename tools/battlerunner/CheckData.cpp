/*
 * Copies a battle's end-of-stage snapshot, field by field, into the arrays of a check record,
 * whose sizes are never changed here. ConvSnap2Cs writes the stage totals and then walks the
 * players, handing each one's booty to SetStageBootyList and asking Fits before each of the four
 * other lists. Data too long for its array meets one of two rules: players and booty are cut at
 * the capacity, while those four lists go in whole or not at all. Each count is written along with
 * its entries, so what lies beyond it stays as the caller passed it.
 */
#include "tools/battlerunner/CheckData.h"

#include <algorithm>

#include "core/app/BLogger.h"

namespace BattleCore::Runner {
namespace {

// True when the snapshot list fits the record list; else the list is left out.
template <class List, class Array>
bool Fits(const List& list, const Array& array, const char* what) {
    // An equal size still fits. With 5 entries for an array of 4 the caller skips both the count
    // and the copy, so no half-filled list can pass for a complete one.
    if (list.size() <= array.size()) return true;
    WukGame::BLogger::Warning("memData.{0}.Count > csData.{1}.Length. {2}:{3}", std::string(what),
                              std::string(what), list.size(), array.size());
    return false;
}

}  // namespace

void SetStageBootyList(const BattlePlayRuntimeData& playerData, net::CSBootyAwardList& list) {
    const int32_t capacity = static_cast<int32_t>(list.AwardItem.size());
    // i counts the player's booty and AwardItemCnt the filled slots. They drift apart when
    // GetBootyInfo refuses an index: of three booties with the second refused, the first and third
    // land in slots 0 and 1.
    for (int32_t i = 0; i < playerData.GetBootyCnt() && list.AwardItemCnt < capacity; ++i) {
        int32_t id = 0, cnt = 0, type = 0;
        // Reset on every pass, so a booty without parameters cannot take over those of the one
        // before it.
        const std::array<int32_t, 3>* param = nullptr;
        if (!playerData.GetBootyInfo(i, id, cnt, type, param)) continue;
        net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt)];
        item.AwardItemID = id;
        item.AwardItemCnt = cnt;
        item.AwardItemType = type;
        if (param) item.AwardItemParam = *param;
        ++list.AwardItemCnt;
    }
}

void ConvSnap2Cs(const BattleRuntimeCheckSnap& snap, net::CSBattleRunCheckData& check) {
    check.Level = snap.Level;
    check.Exp = snap.Exp;
    check.OnlyBattleTime = snap.OnlyBattleUseTime;
    check.MonsterCount = static_cast<int32_t>(snap.m_listMonsterData.size());
    // Every player index below stays under this smaller size. Three players for a record of two
    // give two copied players, a warning and a PlayerCount of 2.
    const size_t players = std::min(snap.m_listPlayerData.size(), check.PlayerRunData.size());
    if (players < snap.m_listPlayerData.size()) {
        WukGame::BLogger::Warning("the check record takes {0} of the snapshot's {1} players", players,
                                  snap.m_listPlayerData.size());
    }
    check.PlayerCount = static_cast<int32_t>(players);
    for (size_t i = 0; i < players; ++i) {
        const BattlePlayRuntimeData& p = snap.m_listPlayerData[i];
        net::CSBattlePlayerRunData& out = check.PlayerRunData[i];
        out.RoleID = p.m_roleID;
        out.Level = p.m_playerLv;
        out.AutoReliveNum = p.m_autoReliveNum;
        out.TotalReliveNum = p.m_totalReliveNum;
        out.JuanZhouNum = p.m_collectScrollNum;
        // This call appends after the items already counted, while the other lists are overwritten
        // from index 0. A record filled twice would therefore hold the booty twice, which is why
        // it must come in fresh.
        SetStageBootyList(p, out.BootyAwardList);
        out.TaskEventData.KillEntityNum = p.TaskEventData.KillEntityNum;
        out.TaskEventData.KillBossNum = p.TaskEventData.KillBossNum;
        if (Fits(p.m_heroRunData, out.HeroList, "m_heroRunData")) {
            out.HeroCount = static_cast<int32_t>(p.m_heroRunData.size());
            for (size_t h = 0; h < p.m_heroRunData.size(); ++h) {
                const BattlePlayHeroRunData& hero = p.m_heroRunData[h];
                net::CSBattleHeroRunData& o = out.HeroList[h];
                o.HeroID = hero.m_heroID;
                o.Damage = hero.m_totalDamage;
                o.HP = hero.m_hp;
                o.Shield = hero.m_shield;
                o.ReliveCnt = hero.ReliveCnt;
            }
        }
        if (Fits(p.m_skillList, out.SkillList, "m_skillList")) {
            out.SkillCount = static_cast<int32_t>(p.m_skillList.size());
            for (size_t s = 0; s < p.m_skillList.size(); ++s) {
                out.SkillList[s].RandomType = p.m_skillList[s].RandomType;
                out.SkillList[s].BindID = p.m_skillList[s].BindID;
                out.SkillList[s].PreSkill = p.m_skillList[s].PreSkill;
            }
        }
        if (Fits(p.m_dropItemDataList, out.BattleItemList, "m_dropItemDataList")) {
            out.BattleItemCnt = static_cast<int32_t>(p.m_dropItemDataList.size());
            for (size_t d = 0; d < p.m_dropItemDataList.size(); ++d) {
                // The drop list holds pointers, unlike the other lists, and each is followed
                // without a test: no entry may be null.
                const BattleDropItemData& item = *p.m_dropItemDataList[d];
                net::CSBattleItem& o = out.BattleItemList[d];
                o.ItemID = static_cast<int32_t>(item.itemId);
                o.ItemType = item.itemType;
                o.ItemCnt = static_cast<int32_t>(item.itemCnt);
                o.SpecData1 = item.specialData1;
                o.SpecData2 = item.specialData2;
            }
        }
        if (Fits(p.m_starMissionList, out.StarMissionList, "m_starMissionList")) {
            out.StarMissionCnt = static_cast<int32_t>(p.m_starMissionList.size());
            for (size_t m = 0; m < p.m_starMissionList.size(); ++m) {
                const StarMissionData& mission = p.m_starMissionList[m];
                net::CSStarMissionData& o = out.StarMissionList[m];
                o.StarType = mission.starType;
                o.StarParam1 = mission.starParam1;
                o.StarParam2 = mission.starParam2;
                o.StarParam3 = mission.starParam3;
                o.IsFin = mission.isFin;
            }
        }
    }
}

}  // namespace BattleCore::Runner
