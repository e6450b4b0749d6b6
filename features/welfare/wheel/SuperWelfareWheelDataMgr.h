#pragma once

// The lucky wheel (activity 9): per wheel kind the parameters, prize cells, reward boxes, turn data
// and the boxes taken and cells hit, as the server pushes them (each push is the whole state of its
// kind), with the queries of the wheel page, the super-welfare tab and the main screen's button.
// The server decides the hit cell, the price charged and every reward.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// A wheel kind (net::TurnTableType) as the messages carry it.
constexpr uint32_t WheelKind(net::TurnTableType type) { return static_cast<uint32_t>(type); }

// A wheel cell's kind, as CSTurnTableCellEntry.CellType carries it.
enum class SuperWelfareWheelRewardItemCellType : int32_t { Normal = 0, Big = 1, Rare = 2 };

class SuperWelfareWheelDataMgr : public BaseLogicSys<SuperWelfareWheelDataMgr> {
public:
    static constexpr std::string_view kSysName = "SuperWelfareWheelDataMgr";
    static constexpr int32_t kActivityType = 9;

    void OnRoleLogout() override;
    bool HoldsRoleData() const;

    void HandTurnTableParamCfg(const net::CSNotifyTurnTableParamCfg& msg);
    void HandTurnTableCellList(const net::CSNotifyTurnTableCellCfg& msg);
    void HandTurnTableBoxList(const net::CSNotifyTurnTableBoxCfg& msg);
    void HandTurnTableData(const net::CSNotifyTurnTableTurnData& msg);
    void HandTurnTableBoxAwardData(const net::CSNotifyTurnTableAwardData& msg);

    using CellList = std::vector<std::unique_ptr<net::CSTurnTableCellEntry>>;
    using BoxList = std::vector<std::unique_ptr<net::CSTurnTableBoxBootyCfgEntry>>;
    const net::CSTurnTableParamCfgEntry* GetCurTurnTableParamCfg(uint32_t type) const;
    const net::CSTurnTableEntry* GetTurnTableData(uint32_t type) const;
    const CellList* GetCurTableCellList(uint32_t type) const;
    const BoxList* GetCurBoxBootyCfgList(uint32_t type) const;
    uint32_t GetCurTableMaxCellCnt(uint32_t type) const;
    uint32_t GetCurTableHisHitCellCnt(uint32_t type) const;
    bool IsGotBoxReward(uint32_t type, uint32_t id) const;
    bool IsGotTurnTableReward(uint32_t type, uint32_t index) const;
    bool CheckTurnTableDataRedPoint() const;

private:
    std::map<uint32_t, std::unique_ptr<net::CSTurnTableParamCfgEntry>> m_TurnTableParamCfg;
    std::map<uint32_t, std::unique_ptr<net::CSTurnTableEntry>> m_TurnTableata;
    std::map<uint32_t, CellList> m_turnTableCellListDic;
    std::map<uint32_t, BoxList> m_boxBootyCfgEntryListDic;
    std::map<uint32_t, std::vector<uint32_t>> m_boxAwardData;
    std::map<uint32_t, std::vector<int32_t>> m_turnTableAwardData;
};

// The wheel's push handlers and its two requests. Its role logout empties the wheel's data, which is
// not one of the registered logic systems.
class SuperWelfareWheelNetMgr : public DataCenterModule<SuperWelfareWheelNetMgr> {
public:
    void Init() override;
    void OnRoleLogout() override { SuperWelfareWheelDataMgr::Instance().OnRoleLogout(); }
    bool HoldsRoleData() const override { return SuperWelfareWheelDataMgr::Instance().HoldsRoleData(); }

    static void NotifyTurnTableParamCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyTurnTableBoxCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyTurnTableCellCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyTurnTableAwardData(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyTurnTableTurnData(CSMsgResult result, const net::CSPkg* pkg);
    static void GetNotifyChargeTurnTableCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyTurnTableBuyDiamond(CSMsgResult result, const net::CSPkg* pkg);

    void SendTurntableTurnReq(uint32_t type, uint32_t turnCount);
    void SendTableBoxAwardReq(uint32_t type, uint32_t NeedTurnCnt);
    static void HandTurntableTurnRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandTableBoxAwardRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
