#pragma once

// The official rank: the ladder of ranks and their task groups, the player's current rank and task
// entries as the server pushes them, the claim and promotion checks, the attribute comparison rows of
// two ranks, the claim and promotion requests, and the colouring of a rank's title.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Head.h"
#include "config/schema/ResCommon.h"
#include "core/app/Singleton.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/FashionRankGuide.h"
#include "session/datacenter/DataCenterModule.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace net {
class CSPkg;
class CSZhanLingCfgEntry;
class CSZhanLingEntry;
}  // namespace net

namespace KyvGame {

// The rank battle pass as the rank windows see it for one rank.
struct OfficerPassInfo {
    // The pass level row whose target is the rank; none when no level targets it.
    const net::CSZhanLingCfgEntry* levelRow = nullptr;
    // The player's pass entry at that level; none before it is reached.
    const net::CSZhanLingEntry* entry = nullptr;
    int32_t passLevel = 0;
    // The level row's stage is bought.
    bool stageBought = false;
};

// What the rank windows ask of the battle passes; app/ fills them.
struct OfficerHooks {
    static constexpr int32_t kFuncPass = 627;
    static constexpr int32_t kPassPage = 2;
    // None while function 627 is closed or the pass data of activity 73 does not exist.
    static inline std::function<std::optional<OfficerPassInfo>(uint32_t guanZhiId)> PassInfo;
    // Opens the battle pass full screen on its rank page, then calls onOpened; with checkActivity the
    // pass activity must be open too.
    static inline std::function<void(bool checkActivity, std::function<void()> onOpened)> OpenPass;
};

// One row of an attribute comparison, or a reward row shown as texts or an item.
struct CommonAttrInfo {
    int32_t DataType = 0;
    uint8_t AddType = 0;
    float Value = 0;
    float NextValue = 0;
    bool IsItemType = false;
    bool IsStringType = false;
    std::string StrName;
    std::string StrValue;
    std::string ItemSpriteName;
};

class OfficerConfigMgr : public Singleton<OfficerConfigMgr> {
public:
    static constexpr int32_t kAttrAutoFight = 59;

    OfficerConfigMgr();
    const ResDef::GuanZhiConfig* GetGuanZhiConfig(uint32_t guanZhiId);
    std::vector<const ResDef::GuanZhiConfig*> GetGuanZhiConfigList();
    const ResDef::GuanZhiTaskConfig* GetGuanZhiTaskConfig(uint32_t taskId, uint32_t taskSubId);
    // The group's rows in file order; none when the group has no rows.
    std::optional<std::vector<const ResDef::GuanZhiTaskConfig*>> GetGuanZhiTaskConfigList(uint32_t taskId);
    std::vector<const ResDef::GuanZhiTaskConfig*> GetCurGuanZhiTaskConfigList();
    // One row per attribute of the higher rank, with the lower rank's value beside it.
    static std::vector<CommonAttrInfo> GetMergeAttrList(std::span<const ResDef::ResAttrImpactData> lastAttrArray,
                                                        std::span<const ResDef::ResAttrImpactData> curAttrArray,
                                                        bool isShowAutoFighting);

private:
    ResDictionary<uint32_t, ResDef::GuanZhiConfig> m_guanZhiConfigDic;
    ResDictionary<uint64_t, ResDef::GuanZhiTaskConfig> m_guanZhiTaskConfigDic;
    ResDictionaryList<uint32_t, ResDef::GuanZhiTaskConfig> m_guanZhiTaskConfigDicList;
};

class OfficerDataMgr : public DataCenterModule<OfficerDataMgr> {
public:
    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return !m_taskEntryDic.empty() || CurGuanZhiID != 0 || LastGuanZhiID != 0; }

    void UpdateGuanZhiData(const net::CSGuanZhiData& guanZhiData);
    const net::CSGuanZhiTaskEntry* GetTaskData(uint32_t taskId, uint32_t taskSubId) const;
    std::optional<std::vector<const net::CSGuanZhiTaskEntry*>> GetCurTaskingEntryList() const;
    bool CanGet(const net::CSGuanZhiTaskEntry* taskEntry) const;
    bool IsAlreadyGet(const net::CSGuanZhiTaskEntry* taskEntry) const {
        return taskEntry != nullptr && taskEntry->HaveDrawn == 1;
    }
    bool IsNeedGoto(const net::CSGuanZhiTaskEntry* taskEntry, uint32_t guanZhiId) const;
    bool IsTaskOpen(uint32_t guanZhiId) const { return CurGuanZhiID >= guanZhiId; }
    bool CanGuanZhiUp(const ResDef::GuanZhiConfig* guanZhiConfig,
                      const std::vector<const ResDef::GuanZhiTaskConfig*>* taskConfigList) const;
    bool HaveCurOfficerRedNote() const;
    bool IsEnd() const;
    uint32_t CurGuanZhiTaskID() const;
    uint32_t NextGuanZhiID() const;
    uint32_t NextGuanZhiTaskID() const;
    // The attributes the current rank gives the heroes of the fighting line-up.
    std::vector<const ResDef::ResAttrImpactData*> CurRankAttrs() const;

    uint32_t CurGuanZhiID = 0;
    uint32_t LastGuanZhiID = 0;

private:
    std::map<uint64_t, net::CSGuanZhiTaskEntry> m_taskEntryDic;
};

class OfficerNetMgr : public DataCenterModule<OfficerNetMgr>, public EventOwner {
public:
    void Init() override;
    void GetTaskBootyReq(uint32_t taskID, uint32_t taskSubID);
    void GuanZhiUpReq();
    void OnNotifyGuanZhiData(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

class OfficerSys : public Singleton<OfficerSys> {
public:
    void SetTextColor(const ResDef::GuanZhiConfig& guanZhiConfig, Engine::Text* text);
    static void SetGradient(Engine::Text* text, std::string_view up, std::string_view down, std::string_view outline);
};

}  // namespace KyvGame
