/*
 * Copies the rows into one notification, advancing each count as its list is filled, and passes it
 * by reference to the equipment data singleton; the message is freed when Notify returns.
 */
#include "features/equipment/EquipTestUtil.h"

#include <memory>

#include "features/equipment/equip/EquipDataMgr.h"
#include "protocol/schema/EquipmentTreasure.h"

namespace KyvGame::EquipTest {

namespace {

void FillItem(net::CSEquipEntry& e, uint32_t gid, uint32_t id, int32_t fight, const std::vector<int32_t>& extras) {
    e.EquipGID = gid;
    e.EquipID = id;
    e.FightVal = fight;
    // Stops at the shorter of the two lists: surplus extras are dropped, and entries past the
    // row's extras are left as they were.
    for (size_t i = 0; i < extras.size() && i < e.ExtraAttrIDList.size(); ++i) e.ExtraAttrIDList[i] = extras[i];
}

}  // namespace

void Notify(bool total, const std::vector<SlotRow>& slots, const std::vector<BagRow>& bag, const std::vector<uint32_t>& deleted) {
    auto n = std::make_unique<net::CSEquipDataNotify>();
    n->IsTotal = total ? 1 : 0;
    for (const SlotRow& s : slots) {
        net::CSEquipPosEntry& p = n->PosList[static_cast<size_t>(n->PosCnt++)];
        p.EquipHeroType = s.prof;
        p.EquipPosType = s.pos;
        p.PosLevel = s.level;
        p.PosCuiLianLevel = s.cuiLian;
        p.CuiLianFailCnt = s.fails;
        // The worn item goes in with gid 0; bag rows bring a gid of their own.
        FillItem(p.EquipData, 0, s.equipId, s.fight, s.extras);
    }
    for (const BagRow& b : bag) FillItem(n->EquipList[static_cast<size_t>(n->EquipCnt++)], b.gid, b.equipId, b.fight, b.extras);
    for (uint32_t gid : deleted) n->DeleteEquipGIDList[static_cast<size_t>(n->DeleteEquipCnt++)] = gid;
    EquipDataMgr::Instance().UpdateEquipData(*n);
}

}  // namespace KyvGame::EquipTest
