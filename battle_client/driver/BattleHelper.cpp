/*
 * Carries battle start parameters and run snapshots into net records, rebuilds start parameters
 * from such a record, and checks a replayed battle against a recorded result.
 * ConvertInputParamToCsParam writes the start through PlayerToCs, and CreateBattleParam reads it
 * back through GetPlayerCreateParamFromCSPlayerData. ConvSnap2Cs writes a snapshot; CheckResult
 * compares the replay's own snapshot with a record of that type, handing each player to
 * CheckPlayer, and the first mismatch decides the returned code. The record's lists are arrays
 * with a capacity and a separate count, so writers limit what they store and readers limit the
 * count with Bound. Nothing is kept between calls.
 */
#include "battle_client/driver/BattleHelper.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleStep.h"
#include "battle/input/InputCmdDataSet.h"
#include "core/app/DLogger.h"
#include "protocol/schema/LevelVerify.h"

namespace KyvGame {

using namespace BattleCore;

namespace {

// How many of `count` entries fit `capacity`; a cut is logged once per list.
size_t Fit(size_t count, size_t capacity, const char* what, bool& allFit) {
    // A count equal to the capacity still fits. With 7 entries for 5 slots the result is 5, the
    // error is logged and the first 5 entries are kept by the caller's loop.
    if (count <= capacity) return count;
    DLogger::Error("the stage record takes {0} of the {1} entries of {2}", capacity, count, std::string(what));
    // The flag is only ever lowered here, never raised, so one flag can be passed through many
    // lists and still tell at the end whether any of them was cut. The caller must start it at
    // true.
    allFit = false;
    return capacity;
}

// True when the snapshot list fits the record list; otherwise the list is left out with the warning.
bool SnapFits(size_t count, size_t capacity, const char* memName, const char* csName) {
    // Unlike Fit this is all or nothing: 7 entries for 5 slots give false, and the caller then
    // writes neither the count nor a single entry of that list.
    if (count <= capacity) return true;
    DLogger::Warning("memData.{0}.Count > csData.{1}.Length. {2}:{3}", std::string(memName), std::string(csName), count,
                     capacity);
    return false;
}

// A record count as a loop bound: negative counts as none, never past the array.
template <class Array>
size_t Bound(int64_t count, const Array& array) {
    // The sign must be tested before the cast below, because a negative count turned into size_t
    // would become huge and give the full array size. The int64_t parameter takes both int32_t and
    // uint32_t counts without changing their value. For an array of 10, a count of -1 gives 0, 4
    // gives 4 and 12 gives 10.
    if (count <= 0) return 0;
    return std::min(static_cast<size_t>(count), array.size());
}

// The fixed-point value travels as its raw integer, so no rounding happens on the way; FromCs
// restores it with FromRaw. Scaling the value on one side only would break the round trip.
void ToCs(const AttrData& attr, net::CSAttrImpactData& out) {
    out.DataType = attr.DataType;
    out.AddType = attr.AddType;
    out.Value = attr.Value.RawValue();
}

// Inverse of the attribute ToCs above; the braces fill AttrData by position, so the argument order
// must follow its member order.
AttrData FromCs(const net::CSAttrImpactData& attr) {
    return AttrData{attr.DataType, attr.AddType, FP::FromRaw(attr.Value)};
}

// Id and count are unsigned in the battle and signed in the record.
// GetPlayerCreateParamFromCSPlayerData casts them back to uint32_t, so large values survive the
// round trip even though they look negative in the record.
void ToCs(const BattleDropItemData& item, net::CSBattleItem& out) {
    out.ItemID = static_cast<int32_t>(item.itemId);
    out.ItemType = item.itemType;
    out.ItemCnt = static_cast<int32_t>(item.itemCnt);
    out.SpecData1 = item.specialData1;
    out.SpecData2 = item.specialData2;
}

void ToCs(const StarMissionData& mission, net::CSStarMissionData& out) {
    out.StarType = mission.starType;
    out.StarParam1 = mission.starParam1;
    out.StarParam2 = mission.starParam2;
    out.StarParam3 = mission.starParam3;
    out.IsFin = mission.isFin;
}

void ToCs(const BattleSkillData& skill, net::CSSkillData& out) {
    out.RandomType = skill.RandomType;
    out.BindID = skill.BindID;
    out.PreSkill = skill.PreSkill;
}

// Fills one player's record in two halves: the base data the player brings into the level and the
// run data carried over from earlier play. Each list follows the same steps: Fit limits the
// number, the count field gets that limited number, and the loop copies exactly that many. Slots
// past the count are not cleared, so readers must go by the count. A cut list lowers allFit but
// does not stop the rest from being filled.
void PlayerToCs(const PlayerCreateParam& p, net::CSBattlePlayerData& out, bool& allFit) {
    out.RoleID = p.roleId;
    net::CSBattlePlayerBaseData& base = out.PlayerBaseData;
    base.Level = p.playerLv;
    base.SaveSkillID = p.SaveSkillID;
    const size_t heroes = Fit(p.heroBaseData.size(), base.HeroData.HeroList.size(), "heroBaseData", allFit);
    base.HeroData.HeroCnt = static_cast<uint32_t>(heroes);
    for (size_t j = 0; j < heroes; ++j) {
        const HeroBaseData& hero = p.heroBaseData[j];
        net::CSBattleHeroEntry& h = base.HeroData.HeroList[j];
        h.HeroNO = hero.heroNO;
        h.HeroID = static_cast<int32_t>(hero.heroID);
        h.SkinID = hero.heroSkinId;
        h.Level = static_cast<int32_t>(hero.heroLevel);
        h.Star = static_cast<int32_t>(hero.heroStar);
        h.SpJieJi = hero.heroSpJieJi;
        // This Fit runs per hero, so several heroes with too many skills each log their own error.
        const size_t skills = Fit(hero.heroSkillLst.size(), h.SkillIDList.size(), "heroSkillLst", allFit);
        h.SkillIDCnt = static_cast<int32_t>(skills);
        for (size_t k = 0; k < skills; ++k) h.SkillIDList[k] = hero.heroSkillLst[k];
        // AttrCount and the list's size are separate values and may disagree, so the smaller one
        // wins and a negative count becomes 0. With AttrCount 5 and 3 entries, 3 are copied. The
        // max has to come before the cast to size_t, or a negative count would turn into a huge
        // one. Fit then applies the record's own capacity.
        const size_t listed = std::min(static_cast<size_t>(std::max(hero.AttrCount, 0)), hero.heroAttrList.size());
        const size_t attrs = Fit(listed, h.HeroAttrData.AttrList.size(), "heroAttrList", allFit);
        h.HeroAttrData.AttrCount = static_cast<int32_t>(attrs);
        for (size_t k = 0; k < attrs; ++k) ToCs(hero.heroAttrList[k], h.HeroAttrData.AttrList[k]);
    }
    const size_t lib = Fit(p.RandomSkillLib.size(), base.RandomSkillLib.size(), "RandomSkillLib", allFit);
    base.RandomSkillLibCnt = static_cast<int32_t>(lib);
    for (size_t k = 0; k < lib; ++k) base.RandomSkillLib[k] = p.RandomSkillLib[k];
    base.MaxNormalChapterID = p.MaxNormalChapterId;
    // Same rule as for the hero attributes: the declared count is raised to at least 0, then
    // limited by the real list, and only then by the record. A count below the list's size is
    // respected, so entries beyond it are not written.
    const size_t listedGlobal = std::min(static_cast<size_t>(std::max(p.GlobalAttrCount, 0)), p.GlobalAttrList.size());
    const size_t global = Fit(listedGlobal, base.GlobalAttrData.AttrList.size(), "GlobalAttrList", allFit);
    base.GlobalAttrData.AttrCount = static_cast<int32_t>(global);
    for (size_t k = 0; k < global; ++k) ToCs(p.GlobalAttrList[k], base.GlobalAttrData.AttrList[k]);
    base.TalentData.MaxNormalID = p.heroTalentData.MaxNormalID;
    // SpecialCount is treated like the attribute counts, so a count larger than SpecialList cannot
    // make the loop read past its end.
    const size_t listedSpecial = std::min(static_cast<size_t>(std::max(p.heroTalentData.SpecialCount, 0)),
                                          p.heroTalentData.SpecialList.size());
    const size_t specials = Fit(listedSpecial, base.TalentData.SpecialList.size(), "SpecialList", allFit);
    base.TalentData.SpecialCount = static_cast<int32_t>(specials);
    for (size_t k = 0; k < specials; ++k) base.TalentData.SpecialList[k] = p.heroTalentData.SpecialList[k];
    const size_t privileges = Fit(p.PrivilegeDataLst.size(), base.PrivilegeList.size(), "PrivilegeDataLst", allFit);
    base.PrivilegeCnt = static_cast<uint32_t>(privileges);
    for (size_t k = 0; k < privileges; ++k) {
        base.PrivilegeList[k].PrivilegeType = p.PrivilegeDataLst[k].PrivilegeType;
        // Stored as the raw fixed-point integer, matched by FromRaw when the player is rebuilt.
        base.PrivilegeList[k].Val = p.PrivilegeDataLst[k].Val.RawValue();
    }
    base.MaxReRandSkilCnt = p.MaxReRandSkillCnt;
    base.BattlePoint = p.BattlePoint;

    net::CSLevelActorRunData& run = out.PlayerRunData;
    run.AutoReliveNum = p.autoReliveNum;
    run.ReliveCnt = p.reliveCnt;
    // The run data has its own hero list and count, independent of the base data's heroes, so the
    // two lists may differ in length.
    const size_t runHeroes = Fit(p.heroRunData.size(), run.HeroList.size(), "heroRunData", allFit);
    run.HeroCount = static_cast<int32_t>(runHeroes);
    for (size_t j = 0; j < runHeroes; ++j) {
        const HeroRunData& hero = p.heroRunData[j];
        net::CSBattleHeroRunData& h = run.HeroList[j];
        h.HeroID = static_cast<int32_t>(hero.heroID);
        h.Damage = hero.damage;
        h.HP = hero.hp;
        h.Shield = hero.shield;
        h.ReliveCnt = hero.ReliveCnt;
    }
    const size_t runSkills = Fit(p.SelectSkillList.size(), run.SkillList.size(), "SelectSkillList", allFit);
    run.SkillCount = static_cast<int32_t>(runSkills);
    for (size_t j = 0; j < runSkills; ++j) ToCs(p.SelectSkillList[j], run.SkillList[j]);
    const size_t items = Fit(p.DropItemDataList.size(), run.BattleItemList.size(), "DropItemDataList", allFit);
    run.BattleItemCnt = static_cast<int32_t>(items);
    for (size_t j = 0; j < items; ++j) ToCs(p.DropItemDataList[j], run.BattleItemList[j]);
    const size_t missions = Fit(p.StarMissionList.size(), run.StarMissionList.size(), "StarMissionList", allFit);
    run.StarMissionCnt = static_cast<int32_t>(missions);
    for (size_t j = 0; j < missions; ++j) ToCs(p.StarMissionList[j], run.StarMissionList[j]);
}

// One comparison of the replay check, in the record's type (as the record was filled): logs both
// values and tells whether they differ.
template <class A, class B>
bool Differs(const A& replay, const B& record, const char* what, uint64_t who) {
    // The replay value is cast to the record's type before comparing, because filling the record
    // made the same conversion. An unsigned item id of 4294967295 is stored as -1 in an int32_t
    // field; cast the same way it is equal, where a plain mixed comparison could depend on the
    // promotion rules. The result is true on a mismatch, so callers chain calls with || and leave
    // at the first one.
    if (static_cast<B>(replay) == record) return false;
    DLogger::Warning("check {0} failed:{1},{2} id:{3}", std::string(what), static_cast<int64_t>(replay),
                     static_cast<int64_t>(record), who);
    return true;
}

// Results leave the helper as plain int32_t codes; CheckResultName turns such a code back into a
// name.
constexpr int32_t Code(net::CSBattleCheckResult result) { return static_cast<int32_t>(result); }

// Compares one replayed player with the recorded one and returns the code of the first difference,
// or CS_BATTLE_CHECK_OK. The order of the checks therefore decides which code is reported when
// several things differ. Counts are checked ahead of entries for items, heroes, skills and awards,
// so a different length is reported as such and not as a wrong entry.
int32_t CheckPlayer(const BattlePlayRuntimeData& p, const net::CSBattlePlayerRunData& c) {
    using R = net::CSBattleCheckResult;
    // Passed to Differs as the id in the log line, so a warning can be traced to its player.
    const uint64_t role = p.m_roleID;
    if (Differs(p.m_totalReliveNum, c.TotalReliveNum, "total relive", role)) return Code(R::CS_BATTLE_CHECK_TOTAL_RELIVE);
    if (Differs(p.m_collectScrollNum, c.JuanZhouNum, "collect scroll", role))
        return Code(R::CS_BATTLE_CHECK_COLLECT_SCROLL_NUM_FAIL);
    if (Differs(p.m_autoReliveNum, c.AutoReliveNum, "auto relive", role))
        return Code(R::CS_BATTLE_CHECK_PLAYER_AUTORELIVE_NUM);
    if (Differs(p.m_dropItemDataList.size(), c.BattleItemCnt, "drop item count", role))
        return Code(R::CS_BATTLE_CHECK_DROP_ITEM_COUNT_FAIL);
    // The raw count was compared above, but only the bounded one may index the array. If both
    // sides hold 12 items and the array has 10 slots, the counts agree and the loop still stops
    // with a code at index 10 instead of reading past the end.
    const size_t recordItems = Bound(c.BattleItemCnt, c.BattleItemList);
    for (size_t i = 0; i < p.m_dropItemDataList.size(); ++i) {
        const BattleDropItemData* item = p.m_dropItemDataList[i].get();
        // The replay's items are held by pointer and may be null. Such an entry cannot be compared
        // and is reported as a data exception, like one the record has no slot for.
        if (!item || i >= recordItems) {
            DLogger::Warning("check drop item failed: entry {0} missing, role:{1}", i, role);
            return Code(R::CS_BATTLE_CHECK_DROP_ITEM_DATA_EXCEPTION);
        }
        const net::CSBattleItem& r = c.BattleItemList[i];
        // The || chain stops at the first differing field, so only that field is logged.
        if (Differs(item->itemId, r.ItemID, "drop item id", role) || Differs(item->itemCnt, r.ItemCnt, "drop item count", role) ||
            Differs(item->itemType, r.ItemType, "drop item type", role))
            return Code(R::CS_BATTLE_CHECK_DROP_ITEM_DATA_EXCEPTION);
    }
    const size_t recordMissions = Bound(c.StarMissionCnt, c.StarMissionList);
    for (size_t i = 0; i < p.m_starMissionList.size(); ++i) {
        // Must come before the record's entry is read below: the loop runs over the replay's
        // missions, and the record may hold fewer. With 3 replayed and 2 recorded missions, index
        // 2 ends the check here.
        if (i >= recordMissions) {
            DLogger::Warning("check star mission failed: entry {0} missing, role:{1}", i, role);
            return Code(R::CS_BATTLE_CHECK_STAR_MISSION_DATA_EXCEPTION);
        }
        const StarMissionData& m = p.m_starMissionList[i];
        const net::CSStarMissionData& r = c.StarMissionList[i];
        if (Differs(m.starType, r.StarType, "star mission type", role) ||
            Differs(m.starParam1, r.StarParam1, "star mission param1", role) ||
            Differs(m.starParam2, r.StarParam2, "star mission param2", role) ||
            Differs(m.starParam3, r.StarParam3, "star mission param3", role) ||
            Differs(m.isFin, r.IsFin, "star mission fin", role))
            return Code(R::CS_BATTLE_CHECK_STAR_MISSION_DATA_EXCEPTION);
    }
    const size_t recordHeroes = Bound(c.HeroCount, c.HeroList);
    // A negative recorded count is compared as 0. The max keeps it from becoming a huge size_t, so
    // a player without heroes matches both 0 and -1.
    if (p.m_heroRunData.size() != static_cast<size_t>(std::max(c.HeroCount, 0))) {
        std::vector<int64_t> mine, theirs;
        for (const BattlePlayHeroRunData& h : p.m_heroRunData) mine.push_back(h.m_heroID);
        // Only slots inside the array are listed, so the log may show fewer ids than the recorded
        // count states.
        for (size_t i = 0; i < recordHeroes; ++i) theirs.push_back(c.HeroList[i].HeroID);
        DLogger::Warning("check hero count failed:{0} | {1} role:{2}", BattleHelper::OutputVerifyData(mine),
                         BattleHelper::OutputVerifyData(theirs), role);
        return Code(R::CS_BATTLE_CHECK_HERO_COUNT_FAIL);
    }
    for (size_t i = 0; i < p.m_heroRunData.size(); ++i) {
        // The counts are equal by now, so this is reached only when that common count exceeds the
        // record's array.
        if (i >= recordHeroes) {
            DLogger::Warning("check hero failed: entry {0} missing, role:{1}", i, role);
            return Code(R::CS_BATTLE_CHECK_HERO_DATA_EXCEPTION);
        }
        const BattlePlayHeroRunData& h = p.m_heroRunData[i];
        const net::CSBattleHeroRunData& r = c.HeroList[i];
        // The step through uint32_t avoids sign extension in the logged id: a hero id of -1 would
        // show as 4294967295, not as the largest 64-bit number.
        const auto hero = static_cast<uint64_t>(static_cast<uint32_t>(h.m_heroID));
        // The id is compared first because the heroes are paired by index. If the order differs,
        // the result is an id failure and not a misleading damage or hp failure.
        if (Differs(h.m_heroID, r.HeroID, "hero id", hero)) return Code(R::CS_BATTLE_CHECK_HERO_ID_FAIL);
        if (Differs(h.m_totalDamage, r.Damage, "hero damage", hero)) return Code(R::CS_BATTLE_CHECK_HERO_DAMAGE_FAIL);
        if (Differs(h.m_hp, r.HP, "hero hp", hero)) return Code(R::CS_BATTLE_CHECK_HERO_HP_FAIL);
        if (Differs(h.m_shield, r.Shield, "hero shield", hero)) return Code(R::CS_BATTLE_CHECK_HERO_SHIELD_FAIL);
        if (Differs(h.ReliveCnt, r.ReliveCnt, "hero relive", hero)) return Code(R::CS_BATTLE_CHECK_HERO_RELIVECNT_FAIL);
    }
    const size_t recordSkills = Bound(c.SkillCount, c.SkillList);
    // Checked in the same way as the hero count: negative counts as none, and on a mismatch the
    // BindIDs of both sides are logged so the extra or absent skill can be seen.
    if (p.m_skillList.size() != static_cast<size_t>(std::max(c.SkillCount, 0))) {
        std::vector<int64_t> mine, theirs;
        for (const BattleSkillData& s : p.m_skillList) mine.push_back(s.BindID);
        for (size_t i = 0; i < recordSkills; ++i) theirs.push_back(c.SkillList[i].BindID);
        DLogger::Warning("check skill count failed:{0} | {1} role:{2}", BattleHelper::OutputVerifyData(mine),
                         BattleHelper::OutputVerifyData(theirs), role);
        return Code(R::CS_BATTLE_CHECK_SKILL_COUNT_FAIL);
    }
    // Both limits are needed: the sizes agree here, but the recorded count may still be larger
    // than the array behind it.
    for (size_t i = 0; i < p.m_skillList.size() && i < recordSkills; ++i) {
        const BattleSkillData& s = p.m_skillList[i];
        const net::CSSkillData& r = c.SkillList[i];
        if (Differs(s.RandomType, r.RandomType, "skill type", role) || Differs(s.BindID, r.BindID, "skill id", role) ||
            Differs(s.PreSkill, r.PreSkill, "skill pre", role))
            return Code(R::CS_BATTLE_CHECK_SKILL_ID_FAIL);
    }
    if (Differs(p.TaskEventData.KillEntityNum, c.TaskEventData.KillEntityNum, "kill num", role))
        return Code(R::CS_BATTLE_CHECK_TASK_KILL_NUM_FAIL);
    if (Differs(p.TaskEventData.KillBossNum, c.TaskEventData.KillBossNum, "kill boss num", role))
        return Code(R::CS_BATTLE_CHECK_TASK_KILL_BOSS_NUM_FAIL);
    // The replay's awards are not compared directly. They are first written into a record by
    // SetStageBootyList, the function ConvSnap2Cs also uses, so unreadable entries are skipped and
    // the capacity applied alike on both sides. Changing that function changes both the stored
    // record and this check.
    auto booty = std::make_unique<net::CSBootyAwardList>();
    BattleHelper::SetStageBootyList(p, *booty);
    // Equality here also covers the indexing below: both lists are of the same type, so an index
    // bounded for one is valid for the other.
    if (booty->AwardItemCnt != c.BootyAwardList.AwardItemCnt) {
        DLogger::Warning("check award num failed:{0},{1} role:{2}", booty->AwardItemCnt, c.BootyAwardList.AwardItemCnt,
                         role);
        return Code(R::CS_BATTLE_CHECK_PLAYER_AWARD_COUNT);
    }
    for (size_t i = 0; i < Bound(booty->AwardItemCnt, booty->AwardItem); ++i) {
        const net::CSBootyAwardItem& mine = booty->AwardItem[i];
        const net::CSBootyAwardItem& theirs = c.BootyAwardList.AwardItem[i];
        if (Differs(mine.AwardItemID, theirs.AwardItemID, "award id", role)) return Code(R::CS_BATTLE_CHECK_PLAYER_AWARD_ID);
        if (Differs(mine.AwardItemCnt, theirs.AwardItemCnt, "award count", role))
            return Code(R::CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_COUNT);
        if (Differs(mine.AwardItemType, theirs.AwardItemType, "award type", role))
            return Code(R::CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_TYPE);
        // All parameter slots are compared, including those SetStageBootyList did not write, so
        // unwritten slots must hold the same value on both sides.
        for (size_t k = 0; k < mine.AwardItemParam.size(); ++k) {
            if (Differs(mine.AwardItemParam[k], theirs.AwardItemParam[k], "award param", role))
                return Code(R::CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_PARAM);
        }
    }
    return Code(R::CS_BATTLE_CHECK_OK);
}

}  // namespace

// Writes the level's start parameters plus the three run settings from the context: seed,
// skip-frame mode and fps. CreateBattleParam does not return those three, so whoever rebuilds a
// battle has to read them from the record. The result is false when any list was cut; the record
// is filled all the same, but with the shortened lists.
bool BattleHelper::ConvertInputParamToCsParam(const StartLevelParam& p, const ContextValues& context,
                                               net::CSBattleLevelStartParam& cs) {
    bool allFit = true;
    cs.RandomSeed = context.randomSeed;
    cs.SkipFrameMode = context.skipFrameMode;
    cs.Fps = context.fps;
    cs.MapID = p.m_mapID;
    cs.LevelInfo.LevelID = static_cast<int32_t>(p.m_levelID);
    cs.LevelInfo.Difficult = p.m_difficult;
    cs.LevelInfo.MapWidth = p.m_mapWidth;
    cs.LevelInfo.MapHeight = p.m_mapHeight;
    cs.LevelLogicType = p.m_levelLogicType;
    // Written as 1 or 0. CreateBattleParam accepts only 1 as true, so writing another non-zero
    // value would lose the flag.
    cs.IsGuide = p.IsGuide ? 1 : 0;
    cs.LastOnlyBattleTime = p.m_lastOnlyBattleTime;
    cs.GamePlayData.StartStage = p.m_startStage;
    cs.GamePlayData.Level = p.m_gameLevel;
    cs.GamePlayData.Exp = p.m_gameExp;
    cs.GamePlayData.MonsterWeakenHpRatio = p.m_monsterWeakenHpRatio;
    cs.GamePlayData.WorldBossHpRatio = p.m_worldBossHpRatio;
    cs.GamePlayData.SelectSkillID = p.m_selectSkillID;
    cs.GamePlayData.ClimbTowerBuffDay = p.m_climbTowerBuffDay;
    cs.GamePlayData.SvrOpenTimeDay = p.m_svrOpenTimeDay;
    const size_t players = Fit(p.m_playerCreateParam.size(), cs.PlayerData.size(), "players", allFit);
    cs.PlayerCount = static_cast<int32_t>(players);
    // The same flag goes into every player, so a cut in a single hero's skills makes the whole
    // conversion return false.
    for (size_t i = 0; i < players; ++i) PlayerToCs(p.m_playerCreateParam[i], cs.PlayerData[i], allFit);
    const size_t limits =
        Fit(p.m_freqLimitCfgList.size(), cs.LevelConfig.FreqLimitCfgList.size(), "FreqLimitCfgList", allFit);
    cs.LevelConfig.FreqLimitCfgCnt = static_cast<uint32_t>(limits);
    for (size_t k = 0; k < limits; ++k) {
        const BattleFreqLimitCfg& cfg = p.m_freqLimitCfgList[k];
        net::CSFreqLimitCfg& out = cs.LevelConfig.FreqLimitCfgList[k];
        out.Key = cfg.key;
        out.MaxValue = cfg.maxValue;
        // The names differ between the two sides: useStage is stored as UsePhase, and
        // GetFreqLimitCfg reads it back from there.
        out.UsePhase = cfg.useStage;
        out.PriceLadderId = cfg.priceLadderId;
    }
    return allFit;
}

// Appends the player's readable booty after the entries the list already counts; it does not reset
// the list, so a second call on the same list adds the entries again. Entries that GetBootyInfo
// refuses leave no gap. From an empty list, three entries with the second refused fill slots 0 and
// 1 and give a count of 2. When the array is full, the rest is left out without a log line.
void BattleHelper::SetStageBootyList(const BattlePlayRuntimeData& playerData, net::CSBootyAwardList& bootyList) {
    const auto capacity = static_cast<int32_t>(bootyList.AwardItem.size());
    for (int32_t i = 0; i < playerData.GetBootyCnt() && bootyList.AwardItemCnt < capacity; ++i) {
        int32_t id = 0, cnt = 0, type = 0;
        // Set to null again for each entry, so parameters of the previous entry cannot leak into
        // one that has none.
        const std::array<int32_t, 3>* param = nullptr;
        if (!playerData.GetBootyInfo(i, id, cnt, type, param)) continue;
        // A negative count passes the loop condition, so it has to be set to 0 before it is cast
        // to an index. This happens only once an entry is readable; with none, the count stays as
        // it was.
        if (bootyList.AwardItemCnt < 0) bootyList.AwardItemCnt = 0;
        net::CSBootyAwardItem& item = bootyList.AwardItem[static_cast<size_t>(bootyList.AwardItemCnt)];
        item.AwardItemID = id;
        item.AwardItemCnt = cnt;
        item.AwardItemType = type;
        if (param) {
            // Copies up to the shorter of the two lengths; slots beyond it keep what the record
            // held before, as do all slots when param is null.
            for (size_t k = 0; k < item.AwardItemParam.size() && k < param->size(); ++k) item.AwardItemParam[k] = (*param)[k];
        }
        // Raised only after the entry is written, so the count is both the next free slot and the
        // number of entries.
        ++bootyList.AwardItemCnt;
    }
}

void BattleHelper::SnapTaskEventData(net::CSBattleTaskEventData& csData, const TaskEventData& data) {
    csData.KillEntityNum = data.KillEntityNum;
    csData.KillBossNum = data.KillBossNum;
}

// Writes a snapshot into the check record. Too many players are cut to the capacity, while a hero,
// skill, item or mission list that does not fit is left out whole, with its count and slots
// untouched. The caller should pass a freshly initialised record, since old counts stay in those
// cases and the booty is appended to whatever count is there.
void BattleHelper::ConvSnap2Cs(const BattleRuntimeCheckSnap& snap, net::CSBattleRunCheckData& check) {
    check.Level = snap.Level;
    check.Exp = snap.Exp;
    check.OnlyBattleTime = snap.OnlyBattleUseTime;
    // Only the number of monsters is stored, not the monsters, so no capacity applies to it.
    check.MonsterCount = static_cast<int32_t>(snap.m_listMonsterData.size());
    // Needed by Fit but not returned: a cut of the players shows only in the log.
    bool allFit = true;
    const size_t players = Fit(snap.m_listPlayerData.size(), check.PlayerRunData.size(), "snapshot players", allFit);
    check.PlayerCount = static_cast<int32_t>(players);
    for (size_t i = 0; i < players; ++i) {
        const BattlePlayRuntimeData& p = snap.m_listPlayerData[i];
        net::CSBattlePlayerRunData& out = check.PlayerRunData[i];
        out.RoleID = p.m_roleID;
        out.AutoReliveNum = p.m_autoReliveNum;
        out.TotalReliveNum = p.m_totalReliveNum;
        out.JuanZhouNum = p.m_collectScrollNum;
        SetStageBootyList(p, out.BootyAwardList);
        SnapTaskEventData(out.TaskEventData, p.TaskEventData);
        if (SnapFits(p.m_heroRunData.size(), out.HeroList.size(), "m_heroRunData", "HeroList")) {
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
        if (SnapFits(p.m_skillList.size(), out.SkillList.size(), "m_skillList", "SkillList")) {
            out.SkillCount = static_cast<int32_t>(p.m_skillList.size());
            for (size_t s = 0; s < p.m_skillList.size(); ++s) ToCs(p.m_skillList[s], out.SkillList[s]);
        }
        if (SnapFits(p.m_dropItemDataList.size(), out.BattleItemList.size(), "m_dropItemDataList", "BattleItemList")) {
            out.BattleItemCnt = static_cast<int32_t>(p.m_dropItemDataList.size());
            for (size_t d = 0; d < p.m_dropItemDataList.size(); ++d) {
                // A null entry leaves its slot unwritten but still counts, which keeps the later
                // items at the same index as in the snapshot. CheckPlayer relies on that pairing
                // by index.
                if (p.m_dropItemDataList[d]) ToCs(*p.m_dropItemDataList[d], out.BattleItemList[d]);
            }
        }
        if (SnapFits(p.m_starMissionList.size(), out.StarMissionList.size(), "m_starMissionList", "StarMissionList")) {
            out.StarMissionCnt = static_cast<int32_t>(p.m_starMissionList.size());
            for (size_t m = 0; m < p.m_starMissionList.size(); ++m) ToCs(p.m_starMissionList[m], out.StarMissionList[m]);
        }
    }
}

// Rebuilds start parameters from a record, the reverse of ConvertInputParamToCsParam. Counts come
// from the record itself and are never used raw as loop limits: Bound turns a negative count into
// no entries and stops a too large one at the array's end. The caller owns the result, which is
// never null.
std::unique_ptr<StartLevelParam> BattleHelper::CreateBattleParam(const net::CSBattleLevelStartParam& cs) {
    auto p = std::make_unique<StartLevelParam>();
    p->m_levelLogicType = cs.LevelLogicType;
    p->m_levelID = static_cast<uint32_t>(cs.LevelInfo.LevelID);
    p->m_difficult = cs.LevelInfo.Difficult;
    p->m_mapID = cs.MapID;
    p->m_gameLevel = cs.GamePlayData.Level;
    p->m_gameExp = cs.GamePlayData.Exp;
    p->m_monsterWeakenHpRatio = cs.GamePlayData.MonsterWeakenHpRatio;
    p->m_worldBossHpRatio = cs.GamePlayData.WorldBossHpRatio;
    p->m_selectSkillID = cs.GamePlayData.SelectSkillID;
    p->m_climbTowerBuffDay = cs.GamePlayData.ClimbTowerBuffDay;
    p->m_svrOpenTimeDay = cs.GamePlayData.SvrOpenTimeDay;
    p->IsGuide = cs.IsGuide == 1;
    p->m_startStage = cs.GamePlayData.StartStage;
    p->m_lastOnlyBattleTime = cs.LastOnlyBattleTime;
    p->m_mapWidth = cs.LevelInfo.MapWidth;
    p->m_mapHeight = cs.LevelInfo.MapHeight;
    for (size_t i = 0; i < Bound(cs.PlayerCount, cs.PlayerData); ++i)
        p->AddPlayerCreateParam(GetPlayerCreateParamFromCSPlayerData(cs.PlayerData[i]));
    for (size_t k = 0; k < Bound(cs.LevelConfig.FreqLimitCfgCnt, cs.LevelConfig.FreqLimitCfgList); ++k)
        p->AddFreqLimitCfg(GetFreqLimitCfg(cs.LevelConfig.FreqLimitCfgList[k]));
    return p;
}

// Reads one player back from both halves of the record. The lists start empty and are filled with
// push_back, so their sizes, unlike the record's arrays, equal the number of entries taken over.
PlayerCreateParam BattleHelper::GetPlayerCreateParamFromCSPlayerData(const net::CSBattlePlayerData& cs) {
    PlayerCreateParam p;
    const net::CSBattlePlayerBaseData& base = cs.PlayerBaseData;
    const net::CSLevelActorRunData& run = cs.PlayerRunData;
    p.roleId = cs.RoleID;
    p.playerLv = base.Level;
    p.autoReliveNum = run.AutoReliveNum;
    p.reliveCnt = run.ReliveCnt;
    p.MaxNormalChapterId = base.MaxNormalChapterID;
    p.SaveSkillID = base.SaveSkillID;
    for (size_t j = 0; j < Bound(base.HeroData.HeroCnt, base.HeroData.HeroList); ++j) {
        const net::CSBattleHeroEntry& h = base.HeroData.HeroList[j];
        HeroBaseData hero;
        hero.heroNO = h.HeroNO;
        hero.heroID = static_cast<uint32_t>(h.HeroID);
        hero.heroSkinId = h.SkinID;
        hero.heroLevel = static_cast<uint32_t>(h.Level);
        hero.heroStar = static_cast<uint32_t>(h.Star);
        hero.heroSpJieJi = h.SpJieJi;
        for (size_t k = 0; k < Bound(h.SkillIDCnt, h.SkillIDList); ++k) {
            // Ids of 0 or below are treated as empty slots and dropped, so the list can be shorter
            // than SkillIDCnt and later skills move up: 101, 0, 102 becomes 101, 102.
            if (h.SkillIDList[k] > 0) hero.heroSkillLst.push_back(h.SkillIDList[k]);
        }
        const size_t attrs = Bound(h.HeroAttrData.AttrCount, h.HeroAttrData.AttrList);
        // Taken from the bounded number, not the recorded one, so that AttrCount always equals the
        // size of the list filled below. The global attributes and the special talents follow the
        // same rule.
        hero.AttrCount = static_cast<int32_t>(attrs);
        for (size_t k = 0; k < attrs; ++k) hero.heroAttrList.push_back(FromCs(h.HeroAttrData.AttrList[k]));
        p.heroBaseData.push_back(std::move(hero));
    }
    const size_t global = Bound(base.GlobalAttrData.AttrCount, base.GlobalAttrData.AttrList);
    p.GlobalAttrCount = static_cast<int32_t>(global);
    for (size_t k = 0; k < global; ++k) p.GlobalAttrList.push_back(FromCs(base.GlobalAttrData.AttrList[k]));
    p.heroTalentData.MaxNormalID = base.TalentData.MaxNormalID;
    const size_t specials = Bound(base.TalentData.SpecialCount, base.TalentData.SpecialList);
    p.heroTalentData.SpecialCount = static_cast<int32_t>(specials);
    for (size_t k = 0; k < specials; ++k) p.heroTalentData.SpecialList.push_back(base.TalentData.SpecialList[k]);
    for (size_t k = 0; k < Bound(base.PrivilegeCnt, base.PrivilegeList); ++k) {
        p.PrivilegeDataLst.push_back(
            PrivilegeData{base.PrivilegeList[k].PrivilegeType, FP::FromRaw(base.PrivilegeList[k].Val)});
    }
    for (size_t j = 0; j < Bound(run.HeroCount, run.HeroList); ++j) {
        const net::CSBattleHeroRunData& h = run.HeroList[j];
        HeroRunData hero;
        hero.heroID = static_cast<uint32_t>(h.HeroID);
        hero.damage = h.Damage;
        hero.hp = h.HP;
        hero.shield = h.Shield;
        hero.ReliveCnt = h.ReliveCnt;
        p.heroRunData.push_back(hero);
    }
    for (size_t j = 0; j < Bound(run.BattleItemCnt, run.BattleItemList); ++j) {
        const net::CSBattleItem& item = run.BattleItemList[j];
        BattleDropItemData d;
        d.itemId = static_cast<uint32_t>(item.ItemID);
        // Narrowed to 8 bits, so only values from 0 to 255 come back unchanged; 256 would become
        // 0.
        d.itemType = static_cast<uint8_t>(item.ItemType);
        d.itemCnt = static_cast<uint32_t>(item.ItemCnt);
        d.specialData1 = item.SpecData1;
        d.specialData2 = item.SpecData2;
        p.DropItemDataList.push_back(d);
    }
    for (size_t j = 0; j < Bound(run.StarMissionCnt, run.StarMissionList); ++j) {
        const net::CSStarMissionData& m = run.StarMissionList[j];
        // Filled by position, so this depends on the member order of StarMissionData.
        p.StarMissionList.push_back(StarMissionData{m.StarType, m.StarParam1, m.StarParam2, m.StarParam3, m.IsFin});
    }
    for (size_t k = 0; k < Bound(base.RandomSkillLibCnt, base.RandomSkillLib); ++k)
        p.RandomSkillLib.push_back(base.RandomSkillLib[k]);
    p.MaxReRandSkillCnt = base.MaxReRandSkilCnt;
    p.BattlePoint = base.BattlePoint;
    return p;
}

// The braces fill by position, and the price ladder id comes before the phase here, although
// ConvertInputParamToCsParam assigns them the other way round. Reordering the struct's members
// could swap values without an error where the types allow it.
BattleFreqLimitCfg BattleHelper::GetFreqLimitCfg(const net::CSFreqLimitCfg& cs) {
    return BattleFreqLimitCfg{cs.Key, cs.MaxValue, cs.PriceLadderId, cs.UsePhase};
}

// Compares a replayed battle with the recorded result. Battle-wide values come first: frame count,
// player count, exp, level, monster count and the win flag. Only when they agree are the players
// compared one by one, and the first failing player's code is returned.
int32_t BattleHelper::CheckResult(Battle& battle, const InputCmdDataSet& inputDataSet,
                                  const net::CSBattleRunCheckData& checkData, bool isBattleFin) {
    using R = net::CSBattleCheckResult;
    const BattleRuntimeCheckSnap& snap = battle.GetCurrSnap();
    // The step object's frame id is preferred; the battle's own counter serves when there is no
    // step object.
    const uint32_t frame = battle.GetBattleStep() ? battle.GetBattleStep()->CurrFrameId() : battle.m_currFrameId;
    // Both sides are widened to a signed type first. Subtracting unsigned counts directly would
    // wrap: 100 against 102 must give -2, not a number near four billion.
    const int64_t frameDiff = static_cast<int64_t>(frame) - static_cast<int64_t>(inputDataSet.TotalRunFrameCount());
    // A difference of up to 3 frames either way is accepted. Against an input of 100 frames, 97 to
    // 103 pass and 104 fails.
    if (std::llabs(frameDiff) > 3) {
        DLogger::Warning("check simulate frameCnt failed:{0},{1}, playerCount:{2}", frame, inputDataSet.TotalRunFrameCount(),
                         snap.m_listPlayerData.size());
        return Code(R::CS_BATTLE_CHECK_FRAMECOUNT_ERR);
    }
    // The id is 0 for the checks that concern the battle and not one player.
    if (Differs(snap.m_listPlayerData.size(), checkData.PlayerCount, "player count", 0))
        return Code(R::CS_BATTLE_CHECK_PLAYER_COUNT);
    if (Differs(snap.Exp, checkData.Exp, "exp", 0)) return Code(R::CS_BATTLE_CHECK_EXP);
    if (Differs(snap.Level, checkData.Level, "level", 0)) return Code(R::CS_BATTLE_CHECK_LEVEL);
    if (Differs(snap.m_listMonsterData.size(), checkData.MonsterCount, "monster count", 0))
        return Code(R::CS_BATTLE_CHECK_PLAYER_MONSTERCNT_ERR);
    const bool isWin = battle.Context().IsWin;
    // The flag is compared with the battle's IsWin, so it has to say whether the battle was won. A
    // replay that ends without a win passes only with false.
    if (isWin != isBattleFin) {
        DLogger::Warning("client fin iswin {0},svr iswin {1} ", isBattleFin, isWin);
        return Code(R::CS_BATTLE_CHECK_BATTLE_NOT_FIN);
    }
    // Players are paired by index, so both lists have to be in the same order. The second limit
    // matters when the agreed player count exceeds the record's array.
    for (size_t i = 0; i < snap.m_listPlayerData.size() && i < Bound(checkData.PlayerCount, checkData.PlayerRunData); ++i) {
        const int32_t code = CheckPlayer(snap.m_listPlayerData[i], checkData.PlayerRunData[i]);
        if (code != Code(R::CS_BATTLE_CHECK_OK)) return code;
    }
    return Code(R::CS_BATTLE_CHECK_OK);
}

// Joins the ids for the count warnings: 3 and 5 give "3, 5", and an empty list gives an empty
// string.
std::string BattleHelper::OutputVerifyData(const std::vector<int64_t>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(list[i]);
    }
    return text;
}

std::string BattleHelper::CheckResultName(int32_t result) {
    // EnumName may return null for a value it has no name for; the number itself is then returned,
    // so a log line still shows the code.
    const char* name = net::EnumName(static_cast<net::CSBattleCheckResult>(result));
    return name ? std::string(name) : std::to_string(result);
}

}  // namespace KyvGame
