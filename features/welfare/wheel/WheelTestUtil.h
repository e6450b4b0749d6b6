/*
 * Builds protocol messages in memory and hands them straight to the SuperWelfareWheelDataMgr
 * singleton, so tests can drive the wheel without a connection. The pushed state lives in that
 * singleton and outlasts a test unless it is reset, for example with OnRoleLogout.
 */
#pragma once

// Lucky wheel pushes for tests: cells, boxes (needed turns), turn data and taken lists of wheel 1,
// and the parameters with a ladder price.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"
#include "protocol/schema/ActivityConsumeTurntable.h"

namespace KyvGame::WheelTest {

// Ids run from 1, so cell 4 sits at index 3. The award count is 100 * id, which tells the cells
// apart: cell 4 holds 400.
inline void PushCells(uint32_t n, uint32_t type = 1) {
    auto m = std::make_unique<net::CSNotifyTurnTableCellCfg>();
    for (uint32_t id = 1; id <= n; ++id) {
        net::CSTurnTableCellEntry& e = m->TurnTableCellList[m->CellCnt++];
        e.TurnTableType = type;
        e.CellID = id;
        e.BootyList.AwardItemCnt = 1;
        e.BootyList.AwardItem[0].AwardItemType = 2;
        e.BootyList.AwardItem[0].AwardItemCnt = static_cast<int32_t>(100 * id);
    }
    SuperWelfareWheelDataMgr::Instance().HandTurnTableCellList(*m);
}

// A need of 0 makes the free box. The rewards are all alike, so boxes differ only in the turns
// they need.
inline void PushBoxes(const std::vector<uint32_t>& needs, uint32_t type = 1) {
    auto m = std::make_unique<net::CSNotifyTurnTableBoxCfg>();
    for (uint32_t n : needs) {
        net::CSTurnTableBoxBootyCfgEntry& e = m->TurnTableBoxBootyCfgList[m->TurnTableBoxBootyCfgCnt++];
        e.TurnTableType = type;
        e.NeedTurnCnt = n;
        e.BootyList.AwardItemCnt = 1;
        e.BootyList.AwardItem[0].AwardItemType = 2;
        e.BootyList.AwardItem[0].AwardItemCnt = 10;
    }
    SuperWelfareWheelDataMgr::Instance().HandTurnTableBoxList(*m);
}

// Sets the total rather than adding to it, and carries no hit cells, so it leaves the hit count
// behind the ladder price alone.
inline void PushTurns(uint32_t total, uint32_t type = 1) {
    auto m = std::make_unique<net::CSNotifyTurnTableTurnData>();
    net::CSTurnTableEntry& e = m->TurnTableList[m->TurnTableTypeCnt++];
    e.TurnTableType = type;
    e.TotalTurnCnt = total;
    SuperWelfareWheelDataMgr::Instance().HandTurnTableData(*m);
}

// One wheel's taken lists. The cells are ids, not indices: {6} marks the widget at index 5.
struct Taken {
    uint32_t type;
    std::vector<uint32_t> boxes;
    std::vector<int32_t> cells;
};

inline void PushTaken(const std::vector<Taken>& entries) {
    auto m = std::make_unique<net::CSNotifyTurnTableAwardData>();
    for (const Taken& t : entries) {
        net::CSTurnTableAwardEntry& e = m->TurnTableAwardList[m->TurnTableTypeCnt++];
        e.TurnTableType = t.type;
        for (uint32_t b : t.boxes) e.AwardBoxList[e.AwardBoxCnt++] = b;
        for (int32_t c : t.cells) e.HisHitCellIdList[e.HisHitCellCnt++] = c;
    }
    SuperWelfareWheelDataMgr::Instance().HandTurnTableBoxAwardData(*m);
}

// With ladder 0 the id is still sent, but the entry sets no other price, so the page shows the
// turn as free.
inline void PushParams(uint8_t ladder, int32_t ladderId) {
    auto m = std::make_unique<net::CSNotifyTurnTableParamCfg>();
    net::CSTurnTableParamCfgEntry& e = m->TurnTableParamCfgList[m->TurnTableTypeCnt++];
    e.TurnTableType = 1;
    e.CostMoneyType = 3;
    e.IsUseLadderPrice = ladder;
    e.LadderID = ladderId;
    SuperWelfareWheelDataMgr::Instance().HandTurnTableParamCfg(*m);
}

}  // namespace KyvGame::WheelTest
