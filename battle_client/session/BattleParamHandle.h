#pragma once

// Where a battle's start arguments come from: the server's enter-stage notification, a battle
// record being replayed, the client alone, or the skill-editor preview.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "battle/frame/StartLevelParam.h"
#include "battle_client/driver/BattleStartParams.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/LevelVerify.h"

namespace KyvGame {

class BattleDataMgr;

// Revives used in the running battle, in total and through adverts.
struct RunData {
    int32_t ReviveNum = 0;
    int32_t AdReviveNum = 0;
};

class IBattleParamHandle {
public:
    virtual ~IBattleParamHandle() = default;
    virtual void SetOwner(BattleDataMgr* owner) = 0;
    virtual void Clear() = 0;
    virtual std::unique_ptr<BattleCore::StartLevelParam> GenStartLevelParam() = 0;
    virtual std::optional<BattleParam> GenBattleParam() = 0;
    virtual std::optional<RelayBattleStartParam> GenRelayParam() { return std::nullopt; }
    virtual std::optional<VisitStartParam> GenVisitParam() { return std::nullopt; }
    virtual int32_t GetPlayerCnt() = 0;
    virtual std::optional<BattleCore::BattleFreqLimitCfg> GetFreqLimitCfg(int32_t /*key*/) { return std::nullopt; }
};

// A battle the server started with its enter-stage notification.
class SvrBattleParamHandle final : public IBattleParamHandle {
public:
    // A deep copy of the notification.
    void Init(const net::CSLevelNotifyEnterStage& notify);
    void SetOwner(BattleDataMgr* owner) override { m_owner = owner; }
    void Clear() override;
    std::unique_ptr<BattleCore::StartLevelParam> GenStartLevelParam() override;
    std::optional<BattleParam> GenBattleParam() override;
    int32_t GetPlayerCnt() override;
    std::optional<BattleCore::BattleFreqLimitCfg> GetFreqLimitCfg(int32_t key) override;

private:
    BattleDataMgr* m_owner = nullptr;
    std::unique_ptr<net::CSLevelNotifyEnterStage> m_svrDataCache;
};

// A replay of a battle record.
class VisitBattleParamHandle final : public IBattleParamHandle {
public:
    // CS_BATTLE_CHECK_OK, or CS_BATTLE_CHECK_INPUT_INVALID when the input record does not decode.
    int32_t Init(const net::CSLevelVerifyBattleReq& record);
    void SetOwner(BattleDataMgr* owner) override { m_owner = owner; }
    void Clear() override;
    std::unique_ptr<BattleCore::StartLevelParam> GenStartLevelParam() override;
    std::optional<BattleParam> GenBattleParam() override;
    std::optional<VisitStartParam> GenVisitParam() override { return m_visitParam; }
    int32_t GetPlayerCnt() override;
    std::optional<BattleCore::BattleFreqLimitCfg> GetFreqLimitCfg(int32_t key) override;

private:
    BattleDataMgr* m_owner = nullptr;
    std::unique_ptr<net::CSLevelVerifyBattleReq> m_svrDataCache;
    std::optional<VisitStartParam> m_visitParam;
};

// A level the client starts alone, with the player's current fight plan.
class ClientOnlyBattleParamHandle final : public IBattleParamHandle {
public:
    // Picks the map from the level's map group, uniformly.
    void Init(uint32_t levelId);
    void SetOwner(BattleDataMgr* owner) override { m_owner = owner; }
    void Clear() override;
    std::unique_ptr<BattleCore::StartLevelParam> GenStartLevelParam() override;
    std::optional<BattleParam> GenBattleParam() override;
    int32_t GetPlayerCnt() override { return 1; }
    uint32_t GetMapId() const { return m_mapId; }

private:
    BattleDataMgr* m_owner = nullptr;
    uint32_t m_mapId = 0;
};

// The skill-editor preview: two players without heroes.
class SkillEditorBattleParamHandle final : public IBattleParamHandle {
public:
    void Init(uint32_t mapId, uint32_t levelId, const BattleCore::SkillEditorRunParam& runParam);
    void SetOwner(BattleDataMgr* owner) override { m_owner = owner; }
    void Clear() override;
    std::unique_ptr<BattleCore::StartLevelParam> GenStartLevelParam() override;
    std::optional<BattleParam> GenBattleParam() override;
    int32_t GetPlayerCnt() override { return 0; }

private:
    BattleDataMgr* m_owner = nullptr;
    uint32_t m_mapId = 0;
    uint32_t m_levelId = 0;
    BattleCore::SkillEditorRunParam m_skillEditorRunParam;
};

// The millisecond of the local time that seeds client-only battles (tests fix it).
struct BattleSeedSource {
    static inline std::function<int32_t()> LocalMillisecond;
    static int32_t Now();
};

}  // namespace KyvGame
