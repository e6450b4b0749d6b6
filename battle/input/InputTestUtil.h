/*
 * Stands in for a real battle while a command runs: a test adds players, runs the command and
 * compares the recorded text lines with what it expects. The battle owns both the list and the
 * players, and each player holds a pointer to that list, so entries from players and from the
 * battle itself keep one common order. State queries record nothing; public fields let a test
 * change answers such as the captain check or the level type.
 */
#pragma once

// Fakes for the tests of commands and inputs: a battle whose players write every call the command
// runs make into one shared list, in order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/fixmath/FMemPool.h"
#include "battle/frame/FProtoUtil.h"
#include "battle/input/IBattleCmdHost.h"

namespace BattleCore::testing {

class FakeCmdPlayer : public IBattleCmdPlayer {
public:
    FakeCmdPlayer(uint64_t roleId, std::vector<std::string>& calls) : m_roleId(roleId), m_calls(&calls) {}

    uint64_t PlayerID() const override { return m_roleId; }
    void ReliveHero(uint32_t heroId) override { Call("relive " + std::to_string(heroId)); }
    void OnSelectHero(uint32_t heroId) override { Call("select " + std::to_string(heroId)); }
    void OnTouchScreen(const TSVector& pos) override {
        // Raw fixed-point integers are written, so a test compares exact values and not rounded
        // decimals.
        Call("touch " + std::to_string(pos.x.RawValue()) + " " + std::to_string(pos.y.RawValue()) + " " +
             std::to_string(pos.z.RawValue()));
    }
    void SetAutoAtkState(bool value) override { Call(std::string("auto ") + (value ? "on" : "off")); }
    void OnUpgradeHero(uint32_t heroId) override { Call("upgrade " + std::to_string(heroId)); }
    void CheckAndSelectSkill(uint32_t gid, uint8_t skillIdx, uint8_t type) override {
        // std::to_string widens the uint8_t arguments to int, so index 1 appears as a digit and
        // not as a character.
        Call("skill " + std::to_string(gid) + " " + std::to_string(skillIdx) + " " + std::to_string(type));
    }
    void CheckAndLearnAllSkill(uint32_t gid) override { Call("learn " + std::to_string(gid)); }
    void GPSkillTriggerToGetPropItem(uint32_t itemId, uint8_t itemType, uint32_t itemCnt) override {
        Call("prop " + std::to_string(itemId) + " " + std::to_string(itemType) + " " + std::to_string(itemCnt));
    }
    void RequestReRandSkill(uint8_t reRandomType, uint32_t gid) override {
        Call("reroll " + std::to_string(reRandomType) + " " + std::to_string(gid));
    }
    void AutoRandomSelectHero() override { Call("autoselect"); }
    void AddCollectScrollNum() override { Call("scroll"); }
    void ClickDropItem() override { Call("click"); }
    bool CanCaptainTakeTouch(uint32_t captainActorId) const override {
        return captainReady && captainActorId == captainId;
    }

    uint32_t captainId = 77;
    bool captainReady = true;

private:
    // For role 42, ReliveHero(7) adds "r42 relive 7". Entries of the battle itself carry no such
    // prefix.
    void Call(const std::string& what) {
        std::string line = "r";
        line += std::to_string(m_roleId);
        line += ' ';
        line += what;
        m_calls->push_back(std::move(line));
    }

    uint64_t m_roleId;
    // Not owned. The list must outlive the player and stay at the same address.
    std::vector<std::string>* m_calls;
};

class FakeCmdBattle : public IBattleCmdHost {
public:
    // The returned reference stays valid as more players are added, because the vector moves only
    // the owning pointers.
    FakeCmdPlayer& AddPlayer(uint64_t roleId) {
        players.push_back(std::make_unique<FakeCmdPlayer>(roleId, calls));
        return *players.back();
    }

    FMemPoolMgr& CmdPools() override { return pools; }
    FProtoUtil& ProtoUtil() override { return protoUtil; }
    // A player id is the index in players plus one: 0 finds nobody, and the second player added
    // has id 2. GetPlayerID uses the same numbering and returns the first match if a role id was
    // added twice.
    IBattleCmdPlayer* FindCmdPlayer(uint32_t playerID) override {
        if (playerID == 0 || playerID > players.size()) return nullptr;
        return players[playerID - 1].get();
    }
    uint32_t GetPlayerID(uint64_t roleID) const override {
        for (size_t i = 0; i < players.size(); ++i) {
            if (players[i]->PlayerID() == roleID) return static_cast<uint32_t>(i + 1);
        }
        return 0;
    }
    bool HasLevelLogic() const override { return hasLogic; }
    int32_t CurLevelLogicType() const override { return hasLogic ? logicType : -1; }
    void StartRandomSkillOperate() override { calls.push_back("logic start random skill"); }
    void HandleClientGM(const std::string& gmText, IBattleCmdPlayer* /*player*/) override {
        calls.push_back("gm " + gmText);
    }
    bool HasBattleProcessFinish() const override { return finished; }

    FMemPoolMgr pools;
    FProtoUtil protoUtil;
    std::vector<std::unique_ptr<FakeCmdPlayer>> players;
    std::vector<std::string> calls;
    bool hasLogic = true;
    int32_t logicType = 1;
    bool finished = false;
};

}  // namespace BattleCore::testing
