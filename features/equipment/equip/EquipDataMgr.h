#pragma once

// The client's copy of the player's equipment as the server notifies it: the bag of unworn items, one
// slot entry per profession and position, the master levels seen, the viewed other player's slots,
// and the equipment branch of the red-dot tree. The server decides every outcome.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "config/schema/Equip.h"
#include "config/schema/Shop.h"
#include "core/events/EventOwner.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSEquipDataNotify;
class CSEquipEntry;
class CSEquipPosEntry;
class CSPublicEquipData;
}  // namespace net

namespace KyvGame {

using ResDef::EquipPosType;
using ResDef::EquipTabType;

class FuncOpenTypeList;
class RedNoteBaseItem;

// One cost line as the growth pages keep it (the table's records do not copy).
struct EquipCost {
    int32_t CurrencyType = 0;
    int32_t CurrencyCnt = 0;
};

struct EquipMasterLvlData {
    int32_t professionID = 0;
    int32_t masterType = 0;
    int32_t oldLvl = 0;
    int32_t newLvl = 0;
};

using EquipEntryPtr = std::shared_ptr<const net::CSEquipEntry>;
using EquipPosEntryPtr = std::shared_ptr<const net::CSEquipPosEntry>;

class EquipDataMgr : public DataCenterModule<EquipDataMgr>, public EventOwner {
public:
    static constexpr int32_t kFuncEquip = 702;

    // Listeners that refresh the red dots on function, bag and currency changes.
    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void UpdateEquipData(const net::CSEquipDataNotify& csdata);
    void UpdateOtherPlayerEquippedList(const net::CSPublicEquipData& data);

    EquipPosEntryPtr GetEquipPosEntry(int32_t heroProfession, int32_t equipPosType) const;
    EquipPosEntryPtr GetOtherPlayerEquipPosEntry(int32_t heroProfession, int32_t equipPosType) const;
    EquipEntryPtr GetEquipDataByGID(uint32_t gid) const;
    std::vector<EquipEntryPtr> GetAllEquipBagEntryLst() const;
    size_t GetAllEquipCnt() const { return m_dicEquipList.size(); }
    std::vector<EquipEntryPtr> GetProfessionAndPosTypeEquipEntry(uint32_t profession, int32_t posType) const;
    std::vector<EquipEntryPtr> GetProfessionEquipEntry(uint32_t professionId) const;
    std::vector<EquipPosEntryPtr> GetProfessionEquipPosEntry(uint32_t professionId) const;
    // Every known slot of the role's professions, by SlotKey.
    const std::map<uint64_t, std::shared_ptr<net::CSEquipPosEntry>>& Slots() const { return m_dicEquippedList; }
    bool CheckEquip(uint32_t professionID) const;
    static bool CheckLevel(int32_t levelLimit);

    int32_t GetEquipMasterLevel(int32_t masterType, int32_t professionID) const;
    void HasShowMasterLvlUP(int32_t professionID, int32_t masterType, int32_t newLvl);
    std::vector<EquipMasterLvlData>& ChangeMasterLvlDataLst() { return m_masterChangeLvlLst; }
    // The stored master level of a key (-1 when none).
    int32_t KnownMasterLevel(int32_t professionID, int32_t masterType) const;

    void UpdateRedState();
    bool UpdateProfessionRed(int32_t professionId);
    void HideEquipShowRed(int32_t tab);
    static bool IsTodayEquipHideRed(int32_t tab);

    // Red-dot nodes of the branch (made on first lookup): profession, profession/1/position,
    // profession/1/position/66, and a child of one of them.
    static std::shared_ptr<RedNoteBaseItem> ProfessionNode(int32_t profession);
    static std::shared_ptr<RedNoteBaseItem> PositionNode(int32_t profession, int32_t position);
    static std::shared_ptr<RedNoteBaseItem> GrowNode(int32_t profession, int32_t position);
    static std::shared_ptr<RedNoteBaseItem> Child(const std::shared_ptr<RedNoteBaseItem>& node, uint64_t key);

    static void FillCurrencyCostList(std::span<const ResDef::CurrencyCostEntry> oldCurrencyList,
                                     std::vector<EquipCost>& outList);
    static bool CheckCurrency(const std::vector<EquipCost>* currencys, bool isShowTips);

    static int32_t GetLocalEquipMasterKey(int32_t professionID, int32_t masterType) { return professionID * 256 + masterType; }
    static uint64_t SlotKey(int32_t profession, int32_t position);

private:
    void UpdateMasterLevels(bool initial);
    void RecomputeHero(uint32_t profession) const;
    bool PosUpRed(const net::CSEquipPosEntry& slot) const;
    bool PosCuiLianRed(const net::CSEquipPosEntry& slot) const;
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);

    std::map<uint32_t, std::shared_ptr<net::CSEquipEntry>> m_dicEquipList;
    std::map<uint64_t, std::shared_ptr<net::CSEquipPosEntry>> m_dicEquippedList;
    std::map<int32_t, int32_t> m_dicEquipMasterLvl;
    std::vector<EquipMasterLvlData> m_masterChangeLvlLst;
    std::map<uint64_t, std::shared_ptr<net::CSEquipPosEntry>> m_dicOtherPlayerEquippedList;
    bool m_inited = false;
};

}  // namespace KyvGame
