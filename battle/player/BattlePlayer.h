/*
 * Declares the player as the owner of its managers and as the target of battle commands. Most
 * commands are forwarded straight to the hero, drop or random-skill manager, which exist only
 * after Init, while many queries check for null and can be asked earlier. Counters and flags are
 * public fields, so code outside can read and change them directly.
 */
#pragma once

// One battle player: its hero grid, drops, random and gameplay skills, star missions, booty and
// task counters. The command runs reach it through IBattleCmdPlayer.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/input/IBattleCmdHost.h"
#include "battle/level/BattleDropItemMgr.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayerData.h"
#include "battle/player/BattleStarMissionMgr.h"
#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle/player/RandomSkillCtrl.h"

namespace BattleCore {

// Used only by pointer and reference here, so the full definitions are needed just in the source
// file.
class Battle;
class BattleContext;

class BattlePlayer : public IBattleCmdPlayer, public IBattleContextHost {
public:
    // Only stores the battle's address; the player is empty until Init.
    explicit BattlePlayer(Battle& ownBattle);
    ~BattlePlayer() override;
    // The managers are built with a reference to this player, so a copy would hold managers that
    // point back at another object.
    BattlePlayer(const BattlePlayer&) = delete;
    BattlePlayer& operator=(const BattlePlayer&) = delete;

    BattleContext& Context() const override;
    // Keeps the start data itself, which outlives the battle: pick-ups of carried-in props land in it.
    void Init(PlayerCreateParam& param, ActorEntitySide side);
    // Skips managers that do not exist yet, so it may run before Init.
    void Update();
    void Destroy();

    // Commands.
    void DestroyActorByCmd(uint32_t actorId);
    // Records the cause on the actor before reporting the death; an unknown id does nothing.
    void DestroyItem(uint32_t actorId, HeroDestroyType type);
    // A heal from the world-boss win: only shown, the value is not kept.
    void ChangeHp(int32_t value);
    void UseAdRedRandSkill() { ++AdRerandSkillCnt; }

    // Queries.
    std::vector<HeroEntity*> GetHeroList() const;
    // This and the next three getters lend a pointer that the player still owns; it is null before
    // Init.
    BattleHeroMgr* HeroMgr() const { return m_heroMgr.get(); }
    BattleStarMissionMgr* StarMissionDataMgr() const { return m_starMissionDataMgr.get(); }
    BattlePlayerAttrData* PlayerAttrData() const { return m_playerAttrData.get(); }
    BattlePlayerBootyData* PlayerBootyData() const { return m_playerBootyData.get(); }
    // The type is written with its namespace because the accessor of the same name hides it inside
    // the class.
    BattleCore::TaskEventData& TaskEventData() { return m_taskEventData; }
    const BattleCore::TaskEventData& TaskEventData() const { return m_taskEventData; }
    int32_t GetMaxRerandSkillCnt() const;
    void GetAllSelectSkillId(std::vector<BattleSkillData>& result) const;
    bool HasSelectedSkill(uint32_t skillId) const;
    int32_t GetSelectedSkillCnt(uint32_t skillId) const;
    std::vector<uint32_t> GetAllSelectSkill() const;
    uint32_t GetCurSelectSkillId() const;
    uint32_t GetGPSkillCurHavePropCnt(uint32_t itemId) const;
    BattleDropItemData* GetGPSkillCurHavePropItemData(uint32_t itemId) const;
    int32_t GetAdReRandSkillCnt() const { return AdRerandSkillCnt; }
    // This and the next query ignore the key and answer 0.
    int32_t GetReRandSkillCnt(int32_t /*key*/) const { return 0; }
    int32_t GetCurFreqLimitVal(int32_t /*key*/) const { return 0; }
    void GetHeroLastDayDmg(uint32_t heroCfgId, int64_t& totalDmg, int64_t& singleDmg) const;
    // Reads the start data rather than ReliveNum, so it still gives the original count after
    // Destroy has zeroed that field.
    int32_t GetStarReliveNum() const { return m_createParam ? m_createParam->reliveCnt : 0; }
    HeroRunData* GetCurHeroRunData(uint32_t heroId) const;
    const HeroBaseData* GetCurHeroCreateData(uint32_t heroId) const;
    int64_t GetCurMaxDmg() const;
    int64_t GetCurAllDmg() const;
    bool CheckNormalChapterPass(int32_t chapterId) const;

    // GM.
    void AddAutoReliveCntByGm(int32_t addCnt) { AutoReliveNum += addCnt; }
    // Only raises the flag; no hero's values change here.
    void AddHeroAtkByGm() { OnePunchKillForGM = true; }
    std::string GMSeeGPSkill(std::ostringstream& sb) const;
    // Accepted without effect.
    void CreateNewHeroOnGridIdx(uint32_t /*heroId*/, uint32_t /*composeLv*/, uint32_t /*gridIdx*/) {}

    // IBattleCmdPlayer
    uint64_t PlayerID() const override { return m_playerID; }
    // The forwards in this section that do not test their manager for null need Init to have run.
    void ReliveHero(uint32_t heroId) override { m_heroMgr->ReliveHero(heroId); }
    void OnSelectHero(uint32_t heroId) override { m_heroMgr->OnSelectHero(heroId); }
    void OnTouchScreen(const TSVector& touchPos) override { m_heroMgr->OnTouchScreen(touchPos); }
    void SetAutoAtkState(bool value) override { m_heroMgr->SetAutoAtkState(value); }
    void OnUpgradeHero(uint32_t heroId) override { m_heroMgr->OnUpgradeHero(heroId); }
    void CheckAndSelectSkill(uint32_t gid, uint8_t skillIdx, uint8_t type) override;
    // Does nothing, so a learn-all command leaves the offers as they are.
    void CheckAndLearnAllSkill(uint32_t /*gid*/) override {}
    void GPSkillTriggerToGetPropItem(uint32_t itemId, uint8_t itemType, uint32_t itemCnt) override;
    void RequestReRandSkill(uint8_t reRandomType, uint32_t gid) override {
        // The command's byte is turned into the enum by value, without a range check here.
        if (m_randomSkillCtrl) m_randomSkillCtrl->RequestReRandSkill(static_cast<ReRandSkillType>(reRandomType), gid);
    }
    void AutoRandomSelectHero() override {
        if (m_randomSkillCtrl) m_randomSkillCtrl->AutoRandomSelectHero();
    }
    void AddCollectScrollNum() override { m_dropItemMgr->AddCollectScrollNum(); }
    void ClickDropItem() override { m_dropItemMgr->ClickDropItem(); }
    bool CanCaptainTakeTouch(uint32_t captainActorId) const override;

    // Borrowed; the battle must outlive its player, because Context() goes through it.
    Battle* m_ownBattle;
    uint64_t m_playerID = 0;
    int32_t PlayerLv = 0;
    ActorEntitySide m_side = ActorEntitySide::SideNone;
    // Members are destroyed in reverse order of declaration, so of these managers the star
    // missions go first and the heroes last. Keep that in mind when moving a line.
    std::unique_ptr<BattleHeroMgr> m_heroMgr;
    std::unique_ptr<BattleDropItemMgr> m_dropItemMgr;
    std::unique_ptr<RandomSkillCtrl> m_randomSkillCtrl;
    std::unique_ptr<GamePlaySkillCtrl> GPSkillCtrl;
    std::unique_ptr<GPSkillTempData> m_GPSkillTempData;
    std::unique_ptr<BattlePlayerAttrData> m_playerAttrData;
    std::unique_ptr<BattlePlayerBootyData> m_playerBootyData;
    std::unique_ptr<BattleStarMissionMgr> m_starMissionDataMgr;
    int32_t MaxNormalChapterId = 0;
    // ChapterNum of the row for MaxNormalChapterId, not an id; 0 when there is no such row.
    int32_t MaxNormalChapterPassNum = 0;
    bool OnePunchKillForGM = false;
    FTimerHandle m_StepChangeExpTimer;
    // Starts at 0 and is not filled from the start data.
    int32_t AutoReliveNum = 0;
    int32_t ReliveNum = 0;
    // The base value alone; GetMaxRerandSkillCnt adds the first hero's bonus.
    int32_t MaxRerandSkillCnt = 0;
    int32_t RerandSkillCnt = 0;
    int32_t AdRerandSkillCnt = 0;
    int32_t MaxReliveNum = 0;
    BattleCore::TaskEventData m_taskEventData;
    bool NoDeath = false;
    // The start data, set by Init; empty before.
    const PlayerCreateParam& CreateParam() const { return m_createParam ? *m_createParam : kNoCreateParam; }

private:
    // Gives CreateParam something to refer to before Init, so it can return a reference without a
    // null case.
    static inline const PlayerCreateParam kNoCreateParam{};
    // Borrowed and not const, because held props alias its drop records and write their counts
    // there.
    PlayerCreateParam* m_createParam = nullptr;
};

}  // namespace BattleCore
