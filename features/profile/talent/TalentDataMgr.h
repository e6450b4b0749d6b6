#pragma once

// Talents: the normal path and the special chain of the talent tables, the player's active talents as
// the server pushes them, what can be unlocked next and at what price, the talent red note, the summed
// attributes every hero gets, and the two unlock requests.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/ResDictionary.h"
#include "config/schema/ResCommon.h"
#include "config/schema/Skill.h"
#include "core/app/ILogicSys.h"
#include "core/app/Singleton.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/SignSkinTalent.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}  // namespace net

namespace KyvGame {

// A copy of one attribute bonus, so that sums never touch the table's rows.
struct TalentAttr {
    int16_t DataType = 0;
    uint8_t AddType = 0;
    float Value = 0;
    static TalentAttr Of(const ResDef::ResAttrImpactData& a) { return {a.DataType, a.AddType, a.Value}; }
};

class TalentConfigMgr : public Singleton<TalentConfigMgr> {
public:
    TalentConfigMgr();
    int32_t GetNormalTalentCnt();
    const ResDef::NormalTalentConfig* GetNormalTalentConfigByIndex(int32_t index);
    const ResDef::SpecialTalentConfig* GetSpecialTalentConfigByIndex(int32_t index);
    const ResDef::NormalTalentConfig* GetNormalTalentConfigByID(uint32_t id);
    const ResDef::SpecialTalentConfig* GetSpTalentConfigByID(uint32_t id);
    bool TryGetSpecialTalentConfigByID(uint32_t id, const ResDef::SpecialTalentConfig*& config);
    bool TryGetSpecialTalentConfigByCorNormalTalentLv(uint32_t normalTalentLv,
                                                      const ResDef::SpecialTalentConfig*& config);
    // The first normal talent of a milestone, 0 when none.
    uint32_t GetNormalTalentIdByNormalTalentLv(uint32_t normalTalentLv);

private:
    ResDictionary<uint32_t, ResDef::NormalTalentConfig> m_normalCfgDic;
    ResDictionary<uint32_t, ResDef::SpecialTalentConfig> m_specialTalentDic;
    std::map<uint32_t, const ResDef::SpecialTalentConfig*> m_normalTalentLv2SpecialTalentDic;
};

class TalentDataMgr : public BaseLogicSys<TalentDataMgr> {
public:
    static constexpr int32_t kFuncTalent = 4;
    static constexpr int32_t kCurrencyGold = 2;
    static constexpr int32_t kCurrencyTalentPoint = 9;
    static constexpr int32_t kTextLevelLimit = 20580005;
    static constexpr int32_t kTextSpecialLevelLimit = 21041005;

    void OnRoleLogout() override;

    void UpdateNotifyTalentData(const net::CSNotifyTalentData& data);
    bool HasData() const { return m_data != nullptr; }
    int32_t GetNormalActiveCount() const;
    int32_t GetSpecialActiveCount() const;
    int32_t GetTalentPoint() const;
    int32_t GetTalentFightVal() const;
    uint32_t GetLastestActiveNormalTalentID() const;
    uint32_t GetLatestActiveSpecialTalentCorNormalTalentLv() const;
    int32_t GetNormalTalentIndexByNormalTalentLv(uint32_t normalTalentLv) const;
    bool IsNormalTalentAcivie(uint32_t id) const;
    bool IsSpecialTalentActive(uint32_t id) const;
    bool CanShowUnlockNormalTalentInfo(uint32_t id) const;
    bool CanShowUnlockSpecialTalentInfo(const ResDef::SpecialTalentConfig& config) const;
    bool IsUnlockNormalTalentMaterialEnough(uint32_t id, bool showTips) const;
    bool IsUnlockSpecialTalentMaterialEnough(uint32_t id, bool showTips) const;
    bool CanUnlockNormalTalent(uint32_t id) const;
    bool CanUnlockSpecialTalent(const ResDef::SpecialTalentConfig* config) const;
    bool CheckTalentPageRedPoint() const;
    void RefreshTalentRedNode() const;
    // A new list every call: one element per (AddType, DataType) in order of first appearance.
    std::vector<TalentAttr> GetTalentActiveAttrData() const;
    // Merges `entry` into `list` by (AddType, DataType), summing the values.
    static void MergeAttr(std::vector<TalentAttr>& list, const TalentAttr& entry);

private:
    // The valid entries of the two lists, bounded by their arrays.
    std::vector<uint32_t> NormalIds() const;
    std::vector<uint32_t> SpecialIds() const;

    std::unique_ptr<net::CSNotifyTalentData> m_data;
};

class TalentNetMgr : public DataCenterModule<TalentNetMgr>, public EventOwner {
public:
    void Init() override;
    bool HoldsRoleData() const override { return TalentDataMgr::HasInstance() && TalentDataMgr::Instance().HasData(); }
    void ActiviteNormalTalentReq(uint32_t talentID);
    void ActiviteSpecialTalentReq(uint32_t talentID);
    void NotifyTalentData(CSMsgResult result, const net::CSPkg* pkg);
    // The unlock answers, each checked under its own message name: a refusal shows its tip, and the
    // rows hear the answer either way.
    static void ActiviteNormalTalentRes(CSMsgResult result, const net::CSPkg* pkg);
    static void ActiviteSpecialTalentRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
