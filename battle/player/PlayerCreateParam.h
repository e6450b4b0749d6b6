#pragma once

// The per-player start record of a battle, filled by the host from the server's battle start.

#include <cstdint>
#include <vector>

#include "battle/fixmath/FP.h"

namespace BattleCore {

// One attribute modifier: an ActorAttrDataType, an ActorAttrAddType and the value.
struct AttrData {
    int16_t DataType = 0;
    uint8_t AddType = 0;
    FP Value = FP::Zero;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("DataType", a.DataType, b.DataType);
        v("AddType", a.AddType, b.AddType);
        v("Value", a.Value, b.Value);
    }
};

// One hero of the line-up.
struct HeroBaseData {
    uint32_t heroNO = 0;
    uint32_t heroID = 0;
    uint32_t heroSkinId = 0;
    uint32_t heroLevel = 0;
    uint32_t heroStar = 0;
    // Valid entries of heroAttrList.
    int32_t AttrCount = 0;
    std::vector<AttrData> heroAttrList;
    // Badge skill ids.
    std::vector<int32_t> heroSkillLst;
    uint32_t heroSpJieJi = 0;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("heroNO", a.heroNO, b.heroNO);
        v("heroID", a.heroID, b.heroID);
        v("heroSkinId", a.heroSkinId, b.heroSkinId);
        v("heroLevel", a.heroLevel, b.heroLevel);
        v("heroStar", a.heroStar, b.heroStar);
        v("AttrCount", a.AttrCount, b.AttrCount);
        v("heroAttrList", a.heroAttrList, b.heroAttrList);
        v("heroSkillLst", a.heroSkillLst, b.heroSkillLst);
        v("heroSpJieJi", a.heroSpJieJi, b.heroSpJieJi);
    }
};

// What a hero has done so far in this chapter; kept across relives and stages.
struct HeroRunData {
    uint32_t heroID = 0;
    int64_t damage = 0;
    // Compose level reached.
    int32_t Lv = 0;
    bool IsCaptain = false;
    int32_t hp = 0;
    int32_t shield = 0;
    int32_t ReliveCnt = 0;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("heroID", a.heroID, b.heroID);
        v("damage", a.damage, b.damage);
        v("Lv", a.Lv, b.Lv);
        v("IsCaptain", a.IsCaptain, b.IsCaptain);
        v("hp", a.hp, b.hp);
        v("shield", a.shield, b.shield);
        v("ReliveCnt", a.ReliveCnt, b.ReliveCnt);
    }
};

// One entry of a random-skill offer, or one chosen skill.
struct BattleSkillData {
    // 1 a hero, 2 a gameplay skill.
    uint8_t RandomType = 0;
    uint32_t BindID = 0;
    uint32_t PreSkill = 0;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("RandomType", a.RandomType, b.RandomType);
        v("BindID", a.BindID, b.BindID);
        v("PreSkill", a.PreSkill, b.PreSkill);
    }
};

// An item carried into the battle or picked up in it; itemType 1 marks a prop.
struct BattleDropItemData {
    uint8_t itemType = 0;
    uint32_t itemId = 0;
    uint32_t itemCnt = 0;
    bool isRequest = false;
    int32_t specialData1 = 0;
    int32_t specialData2 = 0;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("itemType", a.itemType, b.itemType);
        v("itemId", a.itemId, b.itemId);
        v("itemCnt", a.itemCnt, b.itemCnt);
        v("isRequest", a.isRequest, b.isRequest);
        v("specialData1", a.specialData1, b.specialData1);
        v("specialData2", a.specialData2, b.specialData2);
    }
};

// One star mission; StarMissionType in starType.
struct StarMissionData {
    int32_t starType = 0;
    // The target number.
    int32_t starParam1 = 0;
    // The qualifier: hero level or profession id.
    int32_t starParam2 = 0;
    // The progress.
    int32_t starParam3 = 0;
    uint8_t isFin = 0;

    friend bool operator==(const StarMissionData&, const StarMissionData&) = default;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("starType", a.starType, b.starType);
        v("starParam1", a.starParam1, b.starParam1);
        v("starParam2", a.starParam2, b.starParam2);
        v("starParam3", a.starParam3, b.starParam3);
        v("isFin", a.isFin, b.isFin);
    }
};

struct HeroTalentData {
    // Every normal talent up to this id applies.
    int32_t MaxNormalID = 0;
    int32_t SpecialCount = 0;
    std::vector<int32_t> SpecialList;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("MaxNormalID", a.MaxNormalID, b.MaxNormalID);
        v("SpecialCount", a.SpecialCount, b.SpecialCount);
        v("SpecialList", a.SpecialList, b.SpecialList);
    }
};

struct PrivilegeData {
    uint8_t PrivilegeType = 0;
    FP Val = FP::Zero;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("PrivilegeType", a.PrivilegeType, b.PrivilegeType);
        v("Val", a.Val, b.Val);
    }
};

struct PlayerCreateParam {
    uint64_t roleId = 0;
    int32_t playerLv = 0;
    // Carried for the host.
    int32_t autoReliveNum = 0;
    // Relives used in this level so far.
    int32_t reliveCnt = 0;
    int32_t BattlePoint = 0;
    std::vector<HeroBaseData> heroBaseData;
    std::vector<HeroRunData> heroRunData;
    std::vector<BattleSkillData> SelectSkillList;
    std::vector<BattleDropItemData> DropItemDataList;
    std::vector<StarMissionData> StarMissionList;
    std::vector<uint32_t> RandomSkillLib;
    int32_t MaxNormalChapterId = 0;
    HeroTalentData heroTalentData;
    // Only the first GlobalAttrCount entries count.
    int32_t GlobalAttrCount = 0;
    std::vector<AttrData> GlobalAttrList;
    std::vector<PrivilegeData> PrivilegeDataLst;
    int32_t SaveSkillID = 0;
    int32_t MaxReRandSkillCnt = 0;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("roleId", a.roleId, b.roleId);
        v("playerLv", a.playerLv, b.playerLv);
        v("autoReliveNum", a.autoReliveNum, b.autoReliveNum);
        v("reliveCnt", a.reliveCnt, b.reliveCnt);
        v("BattlePoint", a.BattlePoint, b.BattlePoint);
        v("heroBaseData", a.heroBaseData, b.heroBaseData);
        v("heroRunData", a.heroRunData, b.heroRunData);
        v("SelectSkillList", a.SelectSkillList, b.SelectSkillList);
        v("DropItemDataList", a.DropItemDataList, b.DropItemDataList);
        v("StarMissionList", a.StarMissionList, b.StarMissionList);
        v("RandomSkillLib", a.RandomSkillLib, b.RandomSkillLib);
        v("MaxNormalChapterId", a.MaxNormalChapterId, b.MaxNormalChapterId);
        v("heroTalentData", a.heroTalentData, b.heroTalentData);
        v("GlobalAttrCount", a.GlobalAttrCount, b.GlobalAttrCount);
        v("GlobalAttrList", a.GlobalAttrList, b.GlobalAttrList);
        v("PrivilegeDataLst", a.PrivilegeDataLst, b.PrivilegeDataLst);
        v("SaveSkillID", a.SaveSkillID, b.SaveSkillID);
        v("MaxReRandSkillCnt", a.MaxReRandSkillCnt, b.MaxReRandSkillCnt);
    }
};

}  // namespace BattleCore
